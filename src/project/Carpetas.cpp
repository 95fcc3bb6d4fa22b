#include "Carpetas.h"

#include <QFile>
#include <string_view>
#include <vector>

#include "RutaInexistente.h"
#include "errors/Cp1252.h"
#include "errors/FalloDeArchivo.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Carpeta.h"
#include "plataforma/Reemplazar.h"

namespace sangrix {

namespace {

bool EsPuntoOPuntoPunto(std::string_view nombre) {
    return nombre == "." || nombre == "..";
}

}  // namespace

QStringList Carpetas::Coincidencias(const QString& carpeta, const QString& nombre,
                                    const QString& rutaBuscada) {
    return Listar(carpeta, rutaBuscada).value(nombre.toCaseFolded());
}

const QString& Carpetas::DelProyecto(const QString& rutaProyecto,
                                     QString (*hallar)(const QString& rutaProyecto)) {
    auto visto = deProyectos_.find(rutaProyecto);
    if (visto == deProyectos_.end()) {
        visto = deProyectos_.insert(rutaProyecto, hallar(rutaProyecto));
    }
    return *visto;
}

const Carpetas::Listado& Carpetas::Listar(const QString& carpeta, const QString& rutaBuscada) {
    if (const auto visto = listados_.constFind(carpeta); visto != listados_.cend()) {
        return *visto;
    }
    Listado listado;
    std::vector<plataforma::EntradaDeCarpeta> entradas;
    const std::error_code error = plataforma::LeerCarpeta(RutaDelSistema(carpeta), entradas);
    for (const plataforma::EntradaDeCarpeta& entrada : entradas) {
        const std::string& nombre = entrada.nombre;
        // A name that is not UTF-8 could not be opened again from its text;
        // a temporary file of a write-back is never anybody's member.
        if (EsPuntoOPuntoPunto(nombre) || !cp1252::EsUtf8Valido(nombre) ||
            plataforma::EsNombreTemporal(nombre)) {
            continue;
        }
        const QString texto =
            QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size()));
        listado[texto.toCaseFolded()].append(texto);
    }
    if (error && !EsRutaInexistente(error.value())) {
        throw FalloDeArchivo(error, "buscar", rutaBuscada.toStdString());
    }
    return *listados_.insert(carpeta, listado);
}

}  // namespace sangrix
