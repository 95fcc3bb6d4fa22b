#pragma once

#include <QStringList>
#include <array>
#include <string_view>

namespace sangrix {

// The entry of the kind combo that stands for every kind at once.
inline constexpr std::string_view kTodo = "< Todo >";

// The seven member kinds, in the order a line is tried against them when all
// kinds are listed. Each name is also the prefix of its lines in a project file.
inline constexpr std::array<std::string_view, 7> kNombresDeTipo{
    "Form", "Module", "Class", "UserControl", "PropertyPage", "Designer", "UserDocument",
};

// The eight texts of the kind combo: "< Todo >" and then the seven kinds.
QStringList TiposDeMiembro();

}  // namespace sangrix
