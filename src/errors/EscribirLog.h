#pragma once

#include <QString>

namespace sangrix {

// "Errores.log" inside `carpeta`.
QString RutaLog(const QString& carpeta);

// Appends `entrada`, in Windows-1252, to the log at `ruta`, creating the file.
// Where that file cannot be written (a program installed in a system folder,
// a link, a pipe or anything but a regular file in its place),
// the entry goes to the log of the same name in the user's data folder, and
// where that fails too, to standard error. Never fails itself: the report of
// a failure must not become one.
void EscribirLog(const QString& ruta, const QString& entrada);

}  // namespace sangrix
