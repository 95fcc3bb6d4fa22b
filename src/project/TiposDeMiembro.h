#pragma once

#include <QStringList>
#include <array>
#include <cstddef>
#include <string_view>

namespace sangrix {

// The entry of the kind combo that stands for every kind at once.
inline constexpr std::string_view kTodo = "< Todo >";

// One kind of member of a project: the name that begins its lines in the
// project file, what comes before the member's path in such a line, and the
// extension its file must have.
struct TipoDeMiembro {
    std::string_view nombre;
    char separador;
    std::string_view extension;
};

// The seven kinds, in the order a line is tried against them when all kinds
// are listed.
inline constexpr std::array<TipoDeMiembro, 7> kTiposDeMiembro{{
    {"Form", '=', ".frm"},
    {"Module", ';', ".bas"},
    {"Class", ';', ".cls"},
    {"UserControl", '=', ".ctl"},
    {"PropertyPage", '=', ".pag"},
    {"Designer", '=', ".dsr"},
    {"UserDocument", '=', ".dob"},
}};

// The extension of a project file itself.
inline constexpr std::string_view kExtensionProyecto = ".vbp";

// The extension of a project group, which lists projects.
inline constexpr std::string_view kExtensionGrupo = ".vbg";

// The seven names alone, in the same order.
inline constexpr std::array<std::string_view, kTiposDeMiembro.size()> kNombresDeTipo = [] {
    std::array<std::string_view, kTiposDeMiembro.size()> nombres{};
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        nombres[i] = kTiposDeMiembro[i].nombre;
    }
    return nombres;
}();

// The kind named exactly `nombre`; none for any other text.
const TipoDeMiembro* BuscarTipo(std::string_view nombre) noexcept;

// True when the name in `ruta` ends in `extension` in any case, as names
// written on a system that does not tell case apart may ("APP.VBP").
bool TieneExtension(std::string_view ruta, std::string_view extension) noexcept;

// True when the name in `ruta` has the extension of a member file (.bas,
// .cls, .frm, .ctl, .dsr, .pag, .dob), in any case: only those are text that
// Sangrix may rewrite; a form's binary data (.frx) and the like are not.
bool EsMiembro(std::string_view ruta) noexcept;

// Why a file that is no member file is refused.
inline constexpr const char* kNoEsMiembro =
    "no es un archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, .dob); no se toca";

// The eight texts of the kind combo: "< Todo >" and then the seven kinds.
QStringList TiposDeMiembro();

}  // namespace sangrix
