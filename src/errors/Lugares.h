#pragma once

#include <string>

namespace sangrix {

// The guarded routines, by the place the error log names them with.
enum class Lugar {
    CargarObjetos,
    SetLog,
    FormatearObjetos,
    FormatearArchivo,
    CargarConfiguracion,
    CargarValores,
    GuardarValores,
    ProcesarArchivo,
};

// "frmMain - CargarObjetos()": the form, " - ", the routine and "()".
const std::string& TextoDeLugar(Lugar lugar);

}  // namespace sangrix
