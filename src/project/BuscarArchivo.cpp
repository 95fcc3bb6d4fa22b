#include "BuscarArchivo.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "RutaInexistente.h"
#include "errors/FalloDeArchivo.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/ErrorDeArchivo.h"
#include "plataforma/Leer.h"

namespace sangrix {

namespace {

// The components of `base` followed by those of `relativa` with "." and ".."
// resolved, below the root of `base`; `fijos` tells how many leading ones
// still come from `base`.
struct RutaResuelta {
    QString raiz;
    QStringList componentes;
    qsizetype fijos = 0;
};

RutaResuelta Resolver(const QString& base, const QString& relativa) {
    RutaResuelta ruta;
    const qsizetype raiz = LargoDeRaiz(base);
    ruta.raiz = base.left(raiz);
    if (!ruta.raiz.endsWith(u'/')) {
        ruta.raiz += u'/';
    }
    ruta.componentes = base.sliced(raiz).split(u'/', Qt::SkipEmptyParts);
    ruta.fijos = ruta.componentes.size();
    for (const QString& componente : relativa.split(u'/', Qt::SkipEmptyParts)) {
        if (componente == u".") {
            continue;
        }
        if (componente == u"..") {
            // Above the root is the root, as the system itself has it.
            if (!ruta.componentes.isEmpty()) {
                ruta.componentes.removeLast();
            }
            ruta.fijos = std::min(ruta.fijos, ruta.componentes.size());
            continue;
        }
        ruta.componentes.append(componente);
    }
    return ruta;
}

QString Unir(const QString& carpeta, const QString& nombre) {
    return carpeta.endsWith(u'/') ? carpeta + nombre : carpeta + u'/' + nombre;
}

QString Absoluta(const RutaResuelta& ruta, qsizetype cuantos) {
    return ruta.raiz + ruta.componentes.first(cuantos).join(u'/');
}

// What Resolver and Absoluta give for a plain name (no folder in it) in a
// clean absolute folder, without taking the paths apart: most members are
// named so. None for any other.
std::optional<QString> ExactaDeUnNombre(const QString& base, const QString& relativa) {
    if (relativa.isEmpty() || relativa.contains(u'/') || relativa == u"." || relativa == u"..") {
        return std::nullopt;
    }
    const qsizetype raiz = LargoDeRaiz(base);
    if (raiz == 0) {
        return std::nullopt;
    }
    QStringView resto = QStringView(base).sliced(raiz);
    if (resto.endsWith(u'/')) {
        resto.chop(1);
    }
    if (!resto.isEmpty()) {
        for (const QStringView componente : resto.tokenize(u'/')) {
            if (componente.isEmpty() || componente == u"." || componente == u"..") {
                return std::nullopt;
            }
        }
    }
    QString exacta = base.left(raiz);
    if (!exacta.endsWith(u'/')) {
        exacta += u'/';
    }
    if (!resto.isEmpty()) {
        exacta += resto;
        exacta += u'/';
    }
    return exacta + relativa;
}

// Follows the components after the fixed ones through every folder whose name
// matches regardless of case; gives the one ordinary file reached, if only one.
Hallazgo BuscarSinMayusculas(const RutaResuelta& ruta, const QString& rutaBuscada,
                             Carpetas& carpetas) {
    QStringList candidatos{Absoluta(ruta, ruta.fijos)};
    for (qsizetype i = ruta.fijos; i < ruta.componentes.size(); ++i) {
        QStringList siguientes;
        for (const QString& carpeta : candidatos) {
            for (const QString& nombre :
                 carpetas.Coincidencias(carpeta, ruta.componentes[i], rutaBuscada)) {
                siguientes.append(Unir(carpeta, nombre));
            }
        }
        if (siguientes.isEmpty()) {
            return {};
        }
        candidatos = std::move(siguientes);
    }
    QString hallado;
    int archivos = 0;
    for (const QString& candidato : candidatos) {
        if (!Examinar(candidato).ruta.isEmpty()) {
            hallado = candidato;
            ++archivos;
        }
    }
    return {archivos == 1 ? hallado : QString(), {}};
}

}  // namespace

qsizetype LargoDeRaiz(const QString& ruta) {
#ifdef _WIN32
    if (ruta.startsWith(QStringLiteral("//"))) {
        const qsizetype servidor = ruta.indexOf(u'/', 2);
        const qsizetype recurso = servidor < 0 ? -1 : ruta.indexOf(u'/', servidor + 1);
        return recurso < 0 ? ruta.size() : recurso + 1;
    }
    if (ruta.size() >= 3 && ruta[1] == u':' && ruta[2] == u'/' && ruta[0].isLetter()) {
        return 3;
    }
#endif
    return ruta.startsWith(u'/') ? 1 : 0;
}

Hallazgo Examinar(const QString& ruta) {
    using plataforma::ErrorDeArchivo;
    using plataforma::TipoDeArchivo;
    TipoDeArchivo tipo = TipoDeArchivo::Otro;
    bool enlace = false;
    const std::error_code error = plataforma::TipoDeRuta(RutaDelSistema(ruta), tipo, &enlace);
    if (!error) {
        switch (tipo) {
            case TipoDeArchivo::Regular:
                return {ruta, {}, enlace};
            case TipoDeArchivo::Carpeta:
                return {{}, ErrorDeArchivo::Carpeta};
            case TipoDeArchivo::Fifo:
                return {{}, ErrorDeArchivo::Fifo};
            case TipoDeArchivo::Dispositivo:
                return {{}, ErrorDeArchivo::Dispositivo};
            case TipoDeArchivo::Socket:
                return {{}, ErrorDeArchivo::Socket};
            default:
                return {{}, ErrorDeArchivo::OtroTipo};
        }
    }
    if (error == std::errc::filename_too_long) {
        return {{}, error};
    }
    if (!EsRutaInexistente(error.value())) {
        throw FalloDeArchivo(error, "buscar", ruta.toStdString());
    }
    return {};
}

Hallazgo BuscarArchivo(const QString& base, const QString& relativa, Carpetas& carpetas) {
    // A name with a NUL in it would be cut short by the system.
    if (base.contains(QChar(u'\0')) || relativa.contains(QChar(u'\0'))) {
        return {};
    }
    // The path taken apart only when it is needed.
    std::optional<RutaResuelta> resuelta;
    const auto ruta = [&]() -> const RutaResuelta& {
        if (!resuelta) {
            resuelta = Resolver(base, relativa);
        }
        return *resuelta;
    };
    const std::optional<QString> sencilla = ExactaDeUnNombre(base, relativa);
    const QString exacta = sencilla ? *sencilla : Absoluta(ruta(), ruta().componentes.size());
#ifdef _WIN32
    // The system finds the file whatever the case of its name: the exact
    // path would keep the project's spelling, the folders give the disk's.
    if (Hallazgo hallazgo = BuscarSinMayusculas(ruta(), exacta, carpetas);
        !hallazgo.ruta.isEmpty()) {
        return hallazgo;
    }
#endif
    if (Hallazgo hallazgo = Examinar(exacta); !hallazgo.ruta.isEmpty() || hallazgo.rechazo) {
        return hallazgo;
    }
    return BuscarSinMayusculas(ruta(), exacta, carpetas);
}

}  // namespace sangrix
