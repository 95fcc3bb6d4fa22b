#pragma once

#include <string>

namespace sangrix::plataforma {

// The full path of the running program's executable, in the form the
// system's paths take (UTF-8 on Windows); empty when the system cannot tell.
std::string RutaDelEjecutable();

}  // namespace sangrix::plataforma
