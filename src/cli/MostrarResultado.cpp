#include "MostrarResultado.h"

#include <QFile>
#include <array>

#include "ProcesarArchivo.h"
#include "errors/RutaDelSistema.h"
#include "project/TiposDeMiembro.h"
#include "run/EsTexto.h"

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
    // One byte past the limit is enough to refuse the text, so no more is kept.
    std::string original;
    std::array<char, 64 * 1024> bloque;
    while (original.size() <= kTamanoMaximoTexto) {
        entrada.read(bloque.data(), bloque.size());
        if (entrada.gcount() == 0) {
            break;
        }
        original.append(bloque.data(), static_cast<std::size_t>(entrada.gcount()));
    }
    if (entrada.bad()) {
        errores << nombre << ": no se pudo leer la entrada estándar\n";
        return 2;
    }
    return Mostrar(ProcesarTexto(original, nombre, modo, config), nombre, modo, estricto, salida,
                   errores);
}

}  // namespace sangrix::cli
