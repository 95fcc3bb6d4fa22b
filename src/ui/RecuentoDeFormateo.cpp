#include "RecuentoDeFormateo.h"

namespace sangrix {

std::string TextoResumen(const RecuentoDeFormateo& recuento, const QString& tiempo) {
    return "Escritos " + std::to_string(recuento.escritos) + ", ya formateados " +
           std::to_string(recuento.yaFormateados) + ", no formateados " +
           std::to_string(recuento.rechazados) + ", con error " +
           std::to_string(recuento.fallidos) + ", en " + tiempo.toStdString();
}

}  // namespace sangrix
