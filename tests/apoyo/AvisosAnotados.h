#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "errors/Avisos.h"

namespace sangrix::prueba {

// One report made through MostrarError, with the failure's details copied.
struct Reporte {
    std::string lugar;
    std::string mensaje;
    std::int32_t numero = 0;
    std::string origen;
    std::string descripcion;
};

// Keeps every log line and every report, for the test to read.
class AvisosAnotados : public Avisos {
  public:
    void SetLog(const std::string& texto) override { log.push_back(texto); }
    void AnotarError(const std::string& lugar, const Fallo& fallo) override {
        anotados.push_back({lugar, "", fallo.Numero(), fallo.Origen(), fallo.Descripcion()});
    }
    void MostrarError(const std::string& lugar, const std::string& mensaje,
                      const Fallo& fallo) override {
        reportes.push_back({lugar, mensaje, fallo.Numero(), fallo.Origen(), fallo.Descripcion()});
    }

    std::vector<std::string> log;
    std::vector<Reporte> reportes;
    std::vector<Reporte> anotados;  // through AnotarError: on record, not shown
};

}  // namespace sangrix::prueba
