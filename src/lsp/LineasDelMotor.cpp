#include "LineasDelMotor.h"

#include <algorithm>

#include "engine/Lineas.h"

namespace sangrix::lsp {

LineasDelMotor::LineasDelMotor(const TextoDelMotor& motor)
    : prefijo_(motor.prefijo),
      lineasDelPrefijo_(motor.lineasDelPrefijo),
      largoDelSalto_(TextoSalto(DetectarSalto(motor.texto)).size()),
      largo_(motor.texto.size() - motor.prefijo),
      inicios_(InicioDeLineas(motor.texto)) {}

std::optional<std::size_t> LineasDelMotor::LineaQueEmpiezaEn(std::size_t inicio) const {
    const auto linea =
        std::lower_bound(inicios_.begin() + static_cast<std::ptrdiff_t>(lineasDelPrefijo_),
                         inicios_.end(), inicio + prefijo_);
    if (linea == inicios_.end() || *linea != inicio + prefijo_) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(linea - inicios_.begin());
}

std::size_t LineasDelMotor::Inicio(std::size_t linea) const {
    return inicios_[linea] - prefijo_;
}

std::size_t LineasDelMotor::Fin(std::size_t linea) const {
    if (linea + 1 < inicios_.size()) {
        return inicios_[linea + 1] - prefijo_ - largoDelSalto_;
    }
    return largo_;
}

}  // namespace sangrix::lsp
