#pragma once

#include <QString>

namespace sangrix {

// The directory that holds the running executable, without a trailing "/"
// (except for the root).
QString CarpetaDelEjecutable();

}  // namespace sangrix
