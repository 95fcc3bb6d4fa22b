#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "errors/Avisos.h"

namespace sangrix::cli {

// Log lines and failure reports written as lines on a stream (standard
// error); a failure as "RUTA: motivo", for the file at `ruta`.
class AvisosConsola : public Avisos {
  public:
    AvisosConsola(std::ostream& salida, std::string ruta)
        : salida_(salida), ruta_(std::move(ruta)) {}

    void SetLog(const std::string& texto) override;
    void MostrarError(Lugar lugar, const std::string& mensaje, const Fallo& fallo) override;

    bool HuboError() const { return huboError_; }

  private:
    std::ostream& salida_;
    std::string ruta_;
    bool huboError_ = false;
};

}  // namespace sangrix::cli
