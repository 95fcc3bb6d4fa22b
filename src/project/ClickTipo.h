#pragma once

#include <QString>

#include "errors/Avisos.h"
#include "project/ListaArchivos.h"

namespace sangrix {

// A kind was picked in the combo, or a project was just chosen: lists the
// project's members of kind `tipo` when both a project and a kind are set,
// otherwise does nothing.
void ClickTipo(const QString& rutaProyecto, const QString& tipo, ListaArchivos& lista,
               Avisos& avisos);

}  // namespace sangrix
