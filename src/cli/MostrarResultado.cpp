#include "MostrarResultado.h"

#include <array>

#include "EsMiembro.h"
#include "Informe.h"
#include "ProcesarArchivo.h"
#include "errors/CitarNombre.h"
#include "errors/RutaDelSistema.h"
#include "run/EsTexto.h"

namespace sangrix::cli {

namespace {

constexpr std::size_t kBloque = 64 * 1024;

int Mostrar(const ResultadoArchivo& resultado, const std::string& nombre, Modo modo, bool estricto,
            std::ostream& salida, Mensajero& mensajes) {
    salida << resultado.salida;
    if (mensajes.formato() == Formato::Texto) {
        if (modo == Modo::Comprobar && resultado.estado == Estado::PorFormatear) {
            salida << "por formatear: " << CitarNombre(nombre) << '\n';
        }
    } else if (resultado.avisos.empty()) {
        mensajes.Archivo({nombre, resultado.primeraLinea,
                          resultado.estado == Estado::PorFormatear ? kSinFormato : ""},
                         resultado.estado);
    }
    salida.flush();
    for (const Aviso& aviso : resultado.avisos) {
        mensajes.Error(aviso, resultado.estado);
    }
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
                     Mensajero& mensajes) {
    const ArchivoPorFormatear archivo{RutaParaMostrar(RutaInterna(ruta)), RutaInterna(ruta)};
    if (!EsMiembro(ruta)) {
        mensajes.Error({archivo.ruta, 0, kNoEsMiembro});
        return 2;
    }
    return Mostrar(ProcesarArchivo(archivo, Modo::Stdout, config), archivo.ruta, Modo::Stdout,
                   false, salida, mensajes);
}

int FormatearEntrada(std::istream& entrada, const std::string& nombre, Modo modo, bool estricto,
                     const ConfigIndentacion& config, std::ostream& salida, Mensajero& mensajes) {
    // One byte past the limit is enough to refuse the text, so no more is kept.
    std::string original;
    std::array<char, kBloque> bloque;
    while (original.size() <= kTamanoMaximoTexto) {
        entrada.read(bloque.data(), bloque.size());
        if (entrada.gcount() == 0) {
            break;
        }
        original.append(bloque.data(), static_cast<std::size_t>(entrada.gcount()));
    }
    if (entrada.bad()) {
        if (modo == Modo::EnSitio || modo == Modo::Stdout) {
            salida << original << std::flush;
        }
        mensajes.Error({nombre, 0, "no se pudo leer la entrada estándar"});
        return 2;
    }
    return Mostrar(ProcesarTexto(original, nombre, modo, config), nombre, modo, estricto, salida,
                   mensajes);
}

void DevolverEntrada(std::istream& entrada, std::ostream& salida) {
    std::array<char, kBloque> bloque;
    while (entrada.read(bloque.data(), bloque.size()) || entrada.gcount() > 0) {
        salida.write(bloque.data(), entrada.gcount());
    }
    salida.flush();
}

}  // namespace sangrix::cli
