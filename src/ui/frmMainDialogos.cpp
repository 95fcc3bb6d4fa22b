#include "frmMain.h"

namespace sangrix {

// The settings dialog is shown here once it exists.
void frmMain::MostrarConfiguracion() {}

// The about box is shown here once it exists.
void frmMain::MostrarAcercaDe() {}

}  // namespace sangrix
