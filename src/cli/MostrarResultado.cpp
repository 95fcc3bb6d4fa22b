#include "MostrarResultado.h"

#include <iterator>

#include "EsMiembro.h"
#include "LineaDeError.h"
#include "ProcesarArchivo.h"
#include "errors/Fallo.h"
#include "run/LeerArchivo.h"

namespace sangrix::cli {

namespace {

int Mostrar(const std::string& original, const std::string& nombre, Modo modo, bool estricto,
            const ConfigIndentacion& config, std::ostream& salida, std::ostream& errores) {
    const ResultadoArchivo resultado = ProcesarTexto(original, nombre, modo, config);
    salida << resultado.salida;
    if (modo == Modo::Comprobar && resultado.estado == Estado::PorFormatear) {
        salida << "por formatear: " << nombre << '\n';
    }
    salida.flush();
    errores << resultado.mensajes << std::flush;
    switch (resultado.estado) {
        case Estado::NoCuadra:
            return 1;
        case Estado::Fallido:
            return 2;
        case Estado::PorFormatear:
            return estricto ? 1 : 0;
        default:
            return 0;
    }
}

}  // namespace

int MostrarResultado(const std::string& ruta, const ConfigIndentacion& config, std::ostream& salida,
                     std::ostream& errores) {
    if (!EsMiembro(ruta)) {
        errores << ruta << ": " << kNoEsMiembro << '\n';
        return 2;
    }
    std::string original;
    try {
        original = LeerArchivo(ruta);
    } catch (const Fallo& fallo) {
        errores << LineaDeError(ruta, fallo.Descripcion()) << '\n';
        return 2;
    }
    return Mostrar(original, ruta, Modo::Stdout, false, config, salida, errores);
}

int FormatearEntrada(std::istream& entrada, const std::string& nombre, Modo modo, bool estricto,
                     const ConfigIndentacion& config, std::ostream& salida, std::ostream& errores) {
    const std::string original{std::istreambuf_iterator<char>(entrada),
                               std::istreambuf_iterator<char>()};
    if (entrada.bad()) {
        errores << nombre << ": no se pudo leer la entrada estándar\n";
        return 2;
    }
    return Mostrar(original, nombre, modo, estricto, config, salida, errores);
}

}  // namespace sangrix::cli
