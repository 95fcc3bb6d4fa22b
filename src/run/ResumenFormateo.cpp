#include "ResumenFormateo.h"

namespace sangrix {

std::string TextoResumen(const ResumenFormateo& resumen) {
    return "Escritos " + std::to_string(resumen.escritos) + ", ya formateados " +
           std::to_string(resumen.sinCambios) + ", no formateados " +
           std::to_string(resumen.rechazados.size()) + ", con error " +
           std::to_string(resumen.fallidos) +
           (resumen.noAlcanzados.empty()
                ? std::string()
                : ", sin llegar a " + std::to_string(resumen.noAlcanzados.size())) +
           ", en " + resumen.tiempo.toStdString();
}

}  // namespace sangrix
