#pragma once

#include <QString>
#include <QStringList>

namespace sangrix {

// What the window program was asked for on its command line.
struct ArgumentosVentana {
    enum class Pide { Ventana, Ayuda, Version, Error };
    Pide pide = Pide::Ventana;
    QString proyecto;  // the project to list at start; empty for none
    QString error;     // why the line was refused, for Pide::Error
};

// Reads the arguments that follow the program's name: at most one project
// path, "-h"/"--help", "-V"/"--version"; "--" ends the options. Help and
// version win over anything else on the line, so that they answer even
// before Qt has taken its own options out.
ArgumentosVentana LeerArgumentosVentana(const QStringList& argumentos);

QString TextoAyudaVentana();

}  // namespace sangrix
