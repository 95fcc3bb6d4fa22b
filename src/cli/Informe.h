#pragma once

#include <cstddef>
#include <ostream>

#include "ListarArchivos.h"
#include "Mensajero.h"
#include "Opciones.h"
#include "ProcesarArchivo.h"
#include "Progreso.h"

namespace sangrix::cli {

// What a run tells the user, file by file in the order it is given them, and
// at the end: the summary line and the exit status.
class Informe {
  public:
    Informe(Modo modo, bool estricto, bool silencioso, std::ostream& salida, std::ostream& errores,
            Mensajero& mensajero, Progreso& progreso);

    // Paths that named no file to format, already reported by the listing.
    void SumarFallidos(int cuantos);

    // Prints what one file gave: its diff on standard output, why it was
    // refused or failed, and in --check (even with -q, which only leaves the
    // summary and the notices out) the file itself when it would change or
    // cannot be formatted.
    void Anotar(const ArchivoPorFormatear& archivo, const ResultadoArchivo& resultado);

    // The summary line, unless silent.
    void Terminar();

    // 2 when a file could not be read or written, else 1 when a file does
    // not balance or --check (with --diff or not) found one to format, else 0.
    int EstadoDeSalida() const;

  private:
    void Listar(const ArchivoPorFormatear& archivo, const ResultadoArchivo& resultado);

    Modo modo_;
    bool estricto_;
    bool silencioso_;
    std::ostream& salida_;
    std::ostream& errores_;
    Mensajero& mensajero_;
    Progreso& progreso_;
    std::size_t hechos_ = 0;
    int escritos_ = 0;
    int porFormatear_ = 0;
    int yaFormateados_ = 0;
    int noCuadran_ = 0;
    int fallidos_ = 0;
};

// How a file that would change is told where a reason is needed.
inline constexpr const char* kSinFormato = "no está formateado";

}  // namespace sangrix::cli
