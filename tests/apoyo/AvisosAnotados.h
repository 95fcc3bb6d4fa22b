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
    void AnotarError(Lugar lugar, const Fallo& fallo) override {
        anotados.push_back(
            {TextoDeLugar(lugar), "", fallo.Numero(), fallo.Origen(), fallo.Descripcion()});
    }
    void MostrarError(Lugar lugar, const std::string& mensaje, const Fallo& fallo) override {
        reportes.push_back(
            {TextoDeLugar(lugar), mensaje, fallo.Numero(), fallo.Origen(), fallo.Descripcion()});
    }

    std::vector<std::string> log;
    std::vector<Reporte> reportes;
    std::vector<Reporte> anotados;  // through AnotarError: on record, not shown
};

}  // namespace sangrix::prueba
