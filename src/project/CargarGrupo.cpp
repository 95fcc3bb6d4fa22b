#include "CargarGrupo.h"

#include <string>
#include <string_view>

#include "Carpetas.h"
#include "DecodificarLinea.h"
#include "LectorLineas.h"
#include "ObtenerRuta.h"
#include "TiposDeMiembro.h"

namespace sangrix {

namespace {

// The keys of a group's project lines; the first is the project that starts.
constexpr std::string_view kClaves[] = {"StartupProject=", "Project="};

// A group's line is read as a member line whose file is a project.
constexpr TipoDeMiembro kProyecto{"Project", '=', kExtensionProyecto};

// As long as the project reader reads a line.
constexpr std::size_t kLargoMaximoDeLinea = 64 * 1024;

constexpr qsizetype kCaracteresCitados = 80;

}  // namespace

std::vector<ProyectoDelGrupo> CargarGrupo(const QString& rutaGrupo) {
    LectorLineas grupo(rutaGrupo, kLargoMaximoDeLinea);
    Carpetas carpetas;
    std::vector<ProyectoDelGrupo> proyectos;
    std::string linea;
    for (std::size_t numero = 1; grupo.Siguiente(linea); ++numero) {
        for (const std::string_view clave : kClaves) {
            if (!linea.starts_with(clave)) {
                continue;
            }
            const QString texto = DecodificarLinea(linea);
            const QString cita = texto.size() <= kCaracteresCitados
                                     ? texto
                                     : texto.first(kCaracteresCitados) + QStringLiteral("…");
            if (grupo.Cortada()) {
                proyectos.push_back(
                    {numero, cita, {}, QStringLiteral("la ruta es demasiado larga")});
            } else {
                const MiembroDelProyecto proyecto =
                    ObtenerMiembro(texto, kProyecto, rutaGrupo, carpetas);
                proyectos.push_back({numero, cita, proyecto.ruta, proyecto.rechazo});
            }
            break;
        }
    }
    return proyectos;
}

}  // namespace sangrix
