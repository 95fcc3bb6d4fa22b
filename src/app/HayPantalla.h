#pragma once

namespace sangrix {

// Whether the window can be shown: a display (X11 or Wayland) is named in the
// environment, or a Qt platform is chosen there explicitly.
bool HayPantalla();

}  // namespace sangrix
