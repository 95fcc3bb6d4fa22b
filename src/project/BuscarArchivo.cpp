#include "BuscarArchivo.h"

#include <sys/stat.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "RutaInexistente.h"
#include "errors/Fallo.h"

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
QString BuscarSinMayusculas(const RutaResuelta& ruta, const QString& rutaBuscada,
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
        if (EsArchivoComun(candidato)) {
            hallado = candidato;
            ++archivos;
        }
    }
    return archivos == 1 ? hallado : QString();
}

}  // namespace

bool EsArchivoComun(const QString& ruta) {
    struct stat estado {};
    if (::stat(QFile::encodeName(ruta).constData(), &estado) != 0) {
        if (EsRutaInexistente(errno)) {
            return false;
        }
        throw FalloDeSistema(errno, "buscar", ruta.toStdString());
    }
    return S_ISREG(estado.st_mode);
}

QString BuscarArchivo(const QString& base, const QString& relativa, Carpetas& carpetas) {
    // A name with a NUL in it would be cut short by the system.
    if (base.contains(QChar(u'\0')) || relativa.contains(QChar(u'\0'))) {
        return {};
    }
    const RutaResuelta ruta = Resolver(base, relativa);
    const QString exacta = Absoluta(ruta.componentes, ruta.componentes.size());
    if (EsArchivoComun(exacta)) {
        return exacta;
    }
    return BuscarSinMayusculas(ruta, exacta, carpetas);
}

}  // namespace sangrix
