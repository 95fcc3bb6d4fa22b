#pragma once

#include <ostream>

#include "errors/Avisos.h"

namespace sangrix::cli {

// Log lines and failure reports written as lines on a stream (standard error).
class AvisosConsola : public Avisos {
  public:
    explicit AvisosConsola(std::ostream& salida) : salida_(salida) {}

    void SetLog(const std::string& texto) override;
    void MostrarError(Lugar lugar, const std::string& mensaje, const Fallo& fallo) override;

    bool HuboError() const { return huboError_; }

  private:
    std::ostream& salida_;
    bool huboError_ = false;
};

}  // namespace sangrix::cli
