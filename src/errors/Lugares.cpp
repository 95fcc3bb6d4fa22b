#include "Lugares.h"

#include <array>
#include <utility>

namespace sangrix {

namespace {

const std::array<std::pair<Lugar, std::string>, 8> kLugares{{
    {Lugar::CargarObjetos, "frmMain - CargarObjetos()"},
    {Lugar::SetLog, "frmMain - SetLog()"},
    {Lugar::FormatearObjetos, "frmMain - FormatearObjetos()"},
    {Lugar::FormatearArchivo, "frmMain - FormatearArchivo()"},
    {Lugar::CargarConfiguracion, "frmMain - CargarConfiguracion()"},
    {Lugar::CargarValores, "frmConfig - CargarValores()"},
    {Lugar::GuardarValores, "frmConfig - GuardarValores()"},
    {Lugar::ProcesarArchivo, "sangrix-cli - ProcesarArchivo()"},
}};

}  // namespace

const std::string& TextoDeLugar(Lugar lugar) {
    for (const auto& [uno, texto] : kLugares) {
        if (uno == lugar) {
            return texto;
        }
    }
    static const std::string kNinguno;
    return kNinguno;
}

}  // namespace sangrix
