#include "CargarGrupo.h"

#include <string>
#include <string_view>

#include "Carpetas.h"
#include "DecodificarLinea.h"
#include "LectorLineas.h"
#include "ObtenerRuta.h"

namespace sangrix {

namespace {

// The keys of a group's project lines; the first is the project that starts.
constexpr std::string_view kClaves[] = {"StartupProject=", "Project="};

}  // namespace

std::vector<ProyectoDelGrupo> CargarGrupo(const QString& rutaGrupo) {
    LectorLineas grupo(rutaGrupo);
    Carpetas carpetas;
    std::vector<ProyectoDelGrupo> proyectos;
    std::string linea;
    for (std::size_t numero = 1; grupo.Siguiente(linea); ++numero) {
        for (const std::string_view clave : kClaves) {
            if (linea.starts_with(clave)) {
                const QString texto = DecodificarLinea(linea);
                QString ruta = texto.sliced(static_cast<qsizetype>(clave.size()));
                while (ruta.startsWith(u' ')) {
                    ruta.remove(0, 1);
                }
                while (ruta.endsWith(u' ')) {
                    ruta.chop(1);
                }
                proyectos.push_back(
                    {numero, texto, BuscarDesdeProyecto(ruta, rutaGrupo, carpetas)});
                break;
            }
        }
    }
    return proyectos;
}

}  // namespace sangrix
