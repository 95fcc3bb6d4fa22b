#include "CargarObjetos.h"

#include <string>
#include <string_view>
#include <vector>

#include "Carpetas.h"
#include "DecodificarLinea.h"
#include "LectorLineas.h"
#include "ObtenerRuta.h"
#include "TiposDeMiembro.h"
#include "errors/Fallo.h"

namespace sangrix {

namespace {

constexpr const char* kLugar = "frmMain - CargarObjetos()";

// The kinds whose lines are listed when `tipo` is chosen, in the order a line
// is tried against them; none for a text that is no kind.
std::vector<std::string_view> TiposBuscados(const QString& tipo) {
    const QByteArray elegido = tipo.toUtf8();
    const std::string_view texto(elegido.constData(), static_cast<std::size_t>(elegido.size()));
    if (texto == kTodo) {
        return {kNombresDeTipo.begin(), kNombresDeTipo.end()};
    }
    for (const std::string_view nombre : kNombresDeTipo) {
        if (texto == nombre) {
            return {nombre};
        }
    }
    return {};
}

// The first kind whose name begins the line, character for character; only
// the name is looked at, not what follows it.
const std::string_view* TipoDeLinea(std::string_view linea,
                                    const std::vector<std::string_view>& tipos) {
    for (const std::string_view& tipo : tipos) {
        if (linea.starts_with(tipo)) {
            return &tipo;
        }
    }
    return nullptr;
}

QString Texto(std::string_view ascii) {
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

}  // namespace

void CargarObjetos(const QString& tipo, const QString& rutaProyecto, ListaArchivos& lista,
                   Avisos& avisos) {
    try {
        LectorLineas proyecto(rutaProyecto);
        lista.Vaciar();

        const std::vector<std::string_view> tipos = TiposBuscados(tipo);
        Carpetas carpetas;
        std::string linea;
        for (std::size_t numero = 1; proyecto.Siguiente(linea); ++numero) {
            if (const std::string_view* tipoDeLinea = TipoDeLinea(linea, tipos)) {
                const QString texto = DecodificarLinea(linea);
                const QString ruta =
                    ObtenerRuta(texto, Texto(*tipoDeLinea), rutaProyecto, carpetas);
                if (ruta.isEmpty()) {
                    lista.NoEncontrado(numero, texto);
                } else {
                    lista.Agregar(ruta);
                }
            }
        }
    } catch (const Fallo& fallo) {
        avisos.MostrarError(kLugar, "", fallo);
    }
}

}  // namespace sangrix
