#include "BuscarArchivo.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "RutaInexistente.h"
#include "errors/FalloDeArchivo.h"
#include "plataforma/ErrorDeArchivo.h"

namespace sangrix {

namespace {

// The components of `base` followed by those of `relativa` with "." and ".."
// resolved; `fijos` tells how many leading ones still come from `base`.
struct RutaResuelta {
    QStringList componentes;
    qsizetype fijos = 0;
};

RutaResuelta Resolver(const QString& base, const QString& relativa) {
    RutaResuelta ruta;
    ruta.componentes = base.split(u'/', Qt::SkipEmptyParts);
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

QString Absoluta(const QStringList& componentes, qsizetype cuantos) {
    return u'/' + componentes.first(cuantos).join(u'/');
}

// Follows the components after the fixed ones through every folder whose name
// matches regardless of case; gives the one ordinary file reached, if only one.
Hallazgo BuscarSinMayusculas(const RutaResuelta& ruta, const QString& rutaBuscada,
                             Carpetas& carpetas) {
    QStringList candidatos{Absoluta(ruta.componentes, ruta.fijos)};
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

Hallazgo Examinar(const QString& ruta) {
    namespace fs = std::filesystem;
    using plataforma::ErrorDeArchivo;
    std::error_code error;
    const fs::file_status estado = fs::status(QFile::encodeName(ruta).toStdString(), error);
    switch (estado.type()) {
        case fs::file_type::regular:
            return {ruta, {}};
        case fs::file_type::directory:
            return {{}, ErrorDeArchivo::Carpeta};
        case fs::file_type::fifo:
            return {{}, ErrorDeArchivo::Fifo};
        case fs::file_type::block:
        case fs::file_type::character:
            return {{}, ErrorDeArchivo::Dispositivo};
        case fs::file_type::socket:
            return {{}, ErrorDeArchivo::Socket};
        case fs::file_type::not_found:
            return {};
        default:
            break;
    }
    if (error == std::errc::filename_too_long) {
        return {{}, error};
    }
    if (error && !EsRutaInexistente(error.value())) {
        throw FalloDeArchivo(error, "buscar", ruta.toStdString());
    }
    return error ? Hallazgo{} : Hallazgo{{}, ErrorDeArchivo::OtroTipo};
}

Hallazgo BuscarArchivo(const QString& base, const QString& relativa, Carpetas& carpetas) {
    // A name with a NUL in it would be cut short by the system.
    if (base.contains(QChar(u'\0')) || relativa.contains(QChar(u'\0'))) {
        return {};
    }
    const RutaResuelta ruta = Resolver(base, relativa);
    const QString exacta = Absoluta(ruta.componentes, ruta.componentes.size());
    if (Hallazgo hallazgo = Examinar(exacta); !hallazgo.ruta.isEmpty() || hallazgo.rechazo) {
        return hallazgo;
    }
    return BuscarSinMayusculas(ruta, exacta, carpetas);
}

}  // namespace sangrix
