#include "MostrarResultado.h"

#include <iterator>

#include <QFile>
#include "EsMiembro.h"

#include "ProcesarArchivo.h"
#include "errors/RutaDelSistema.h"

namespace sangrix::cli {

namespace {

int Mostrar(const ResultadoArchivo& resultado, const std::string& nombre, Modo modo, bool estricto,
            std::ostream& salida, std::ostream& errores) {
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
    const ArchivoPorFormatear archivo{ruta, RutaDeTexto(ruta)};
    return Mostrar(ProcesarArchivo(archivo, Modo::Stdout, config), ruta, Modo::Stdout, false,
                   salida, errores);
}

int FormatearEntrada(std::istream& entrada, const std::string& nombre, Modo modo, bool estricto,
                     const ConfigIndentacion& config, std::ostream& salida, std::ostream& errores) {
    const std::string original{std::istreambuf_iterator<char>(entrada),
                               std::istreambuf_iterator<char>()};
    if (entrada.bad()) {
        errores << nombre << ": no se pudo leer la entrada estándar\n";
        return 2;
    }
    return Mostrar(ProcesarTexto(original, nombre, modo, config), nombre, modo, estricto, salida,
                   errores);
}

}  // namespace sangrix::cli
