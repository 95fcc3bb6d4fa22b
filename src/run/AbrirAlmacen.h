#pragma once

#include <functional>
#include <memory>

#include "settings/AlmacenConfig.h"

namespace sangrix {

// Opens the settings store afresh, so that what it gives is what is stored
// at that moment: the user's own store, or an INI file in tests.
using AbrirAlmacen = std::function<std::unique_ptr<AlmacenConfig>()>;

}  // namespace sangrix
