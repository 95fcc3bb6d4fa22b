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
#include "errors/FalloActual.h"

namespace sangrix {

namespace {

// No path the system takes is longer; what is kept of a longer line is only
// what tells its kind, and the whole of it is never held in memory.
constexpr std::size_t kLargoMaximoDeLinea = 64 * 1024;

// A line is named in a refusal by its start at most.
constexpr qsizetype kCaracteresCitados = 80;

// The kinds whose lines are listed when `tipo` is chosen, in the order a line
// is tried against them; none for a text that is no kind.
std::vector<const TipoDeMiembro*> TiposBuscados(const QString& tipo) {
    const std::string texto = tipo.toStdString();
    std::vector<const TipoDeMiembro*> tipos;
    for (const TipoDeMiembro& uno : kTiposDeMiembro) {
        if (texto == kTodo || texto == uno.nombre) {
            tipos.push_back(&uno);
        }
    }
    return tipos;
}

// The first kind whose name begins the line, character for character; only
// the name is looked at, not what follows it.
const TipoDeMiembro* TipoDeLinea(std::string_view linea,
                                 const std::vector<const TipoDeMiembro*>& tipos) {
    for (const TipoDeMiembro* tipo : tipos) {
        if (linea.starts_with(tipo->nombre)) {
            return tipo;
        }
    }
    return nullptr;
}

QString Cita(const QString& linea) {
    return linea.size() <= kCaracteresCitados
               ? linea
               : linea.first(kCaracteresCitados) + QStringLiteral("…");
}

}  // namespace

void CargarObjetos(const QString& tipo, const QString& rutaProyecto, ListaArchivos& lista,
                   Avisos& avisos) {
    try {
        LectorLineas proyecto(rutaProyecto, kLargoMaximoDeLinea);
        lista.Vaciar();

        const std::vector<const TipoDeMiembro*> tipos = TiposBuscados(tipo);
        const std::vector<const TipoDeMiembro*> todos = TiposBuscados(QString::fromUtf8(kTodo));
        bool nombraMiembros = false;
        Carpetas carpetas;
        std::string linea;
        for (std::size_t numero = 1; proyecto.Siguiente(linea); ++numero) {
            nombraMiembros = nombraMiembros || TipoDeLinea(linea, todos) != nullptr;
            const TipoDeMiembro* tipoDeLinea = TipoDeLinea(linea, tipos);
            if (tipoDeLinea == nullptr) {
                continue;
            }
            const QString texto = DecodificarLinea(linea);
            if (proyecto.Cortada()) {
                lista.Rechazar(numero, Cita(texto), QStringLiteral("la ruta es demasiado larga"));
                continue;
            }
            const MiembroDelProyecto miembro =
                ObtenerMiembro(texto, *tipoDeLinea, rutaProyecto, carpetas);
            if (!miembro.rechazo.isEmpty()) {
                lista.Rechazar(numero, Cita(texto), miembro.rechazo);
            } else if (miembro.ruta.isEmpty()) {
                lista.NoEncontrado(numero, Cita(texto),
                                   DescribirMiembro(texto, *tipoDeLinea, rutaProyecto));
            } else {
                lista.Agregar(miembro.ruta);
            }
        }
        // A file that is no project, or one in an encoding not read, would
        // otherwise list nothing and say nothing.
        if (!nombraMiembros) {
            lista.SinMiembros();
        }
    } catch (...) {
        avisos.MostrarError(Lugar::CargarObjetos, "",
                            FalloActual("leer el proyecto " + rutaProyecto.toStdString()));
    }
}

}  // namespace sangrix
