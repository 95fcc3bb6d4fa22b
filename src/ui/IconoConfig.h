#pragma once

#include <QIcon>

namespace sangrix {

// The settings dialog's own icon, at 16 and 32 pixels.
QIcon IconoConfig();

}  // namespace sangrix
