// The main window's two menu commands that open a dialog. Each dialog is
// created for this opening and gone when it closes.
#include "frmMain.h"

#include <memory>

#include "frmAbout.h"
#include "frmConfig.h"
#include "settings/AlmacenConfig.h"

namespace sangrix {

// The store is opened here, not kept, so the dialog shows what is stored at
// this moment even when it was changed outside the program.
void frmMain::MostrarConfiguracion() {
    const std::unique_ptr<AlmacenConfig> almacen = abrirAlmacen_();
    frmConfig dialogo(*almacen, interaccion_, reportero_, this);
    dialogo.exec();
}

void frmMain::MostrarAcercaDe() {
    frmAbout dialogo(this);
    dialogo.exec();
}

}  // namespace sangrix
