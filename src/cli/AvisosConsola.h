#pragma once

#include <string>
#include <utility>

#include "Mensajero.h"
#include "errors/Avisos.h"

namespace sangrix::cli {

// Failure reports about the file at `ruta`, told by the run's Mensajero
// ("RUTA: motivo"); log lines are not shown.
class AvisosConsola : public Avisos {
  public:
    AvisosConsola(Mensajero& mensajero, std::string ruta)
        : mensajero_(mensajero), ruta_(std::move(ruta)) {}

    void SetLog(const std::string& texto) override;
    void MostrarError(Lugar lugar, const std::string& mensaje, const Fallo& fallo) override;

    bool HuboError() const { return huboError_; }

  private:
    Mensajero& mensajero_;
    std::string ruta_;
    bool huboError_ = false;
};

}  // namespace sangrix::cli
