#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "TextoDelMotor.h"

namespace sangrix::lsp {

// The lines of a document as the engine splits its text, and where each
// begins and ends in the document (the line put in front left out).
class LineasDelMotor {
  public:
    explicit LineasDelMotor(const TextoDelMotor& motor);

    // The engine's line (from 0, the line put in front counted) that begins
    // at `inicio` in the document; none when no line does.
    std::optional<std::size_t> LineaQueEmpiezaEn(std::size_t inicio) const;
    std::size_t Inicio(std::size_t linea) const;
    // Where the line ends, before its break.
    std::size_t Fin(std::size_t linea) const;

  private:
    std::size_t prefijo_;
    std::size_t lineasDelPrefijo_;
    std::size_t largoDelSalto_;
    std::size_t largo_;
    std::vector<std::size_t> inicios_;  // in the engine's text
};

}  // namespace sangrix::lsp
