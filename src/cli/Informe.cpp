#include "Informe.h"

#include <string>

#include "errors/CitarNombre.h"

namespace sangrix::cli {

namespace {

constexpr int kCorrecto = 0;
constexpr int kNoValido = 1;
constexpr int kError = 2;

std::string Contar(int cuantos, const char* uno, const char* varios) {
    return std::to_string(cuantos) + " " + (cuantos == 1 ? uno : varios);
}

}  // namespace

Informe::Informe(Modo modo, bool estricto, bool silencioso, std::ostream& salida,
                 std::ostream& errores, Mensajero& mensajero, Progreso& progreso)
    : modo_(modo),
      estricto_(estricto),
      silencioso_(silencioso),
      salida_(salida),
      errores_(errores),
      mensajero_(mensajero),
      progreso_(progreso) {}

void Informe::SumarFallidos(int cuantos) {
    fallidos_ += cuantos;
}

void Informe::Anotar(const ArchivoPorFormatear& archivo, const ResultadoArchivo& resultado) {
    switch (resultado.estado) {
        case Estado::Escrito:
            ++escritos_;
            break;
        case Estado::PorFormatear:
            ++porFormatear_;
            break;
        case Estado::YaFormateado:
            ++yaFormateados_;
            break;
        case Estado::NoCuadra:
            ++noCuadran_;
            break;
        case Estado::Fallido:
            ++fallidos_;
            break;
        case Estado::Omitido:
            // A file passed over is told as a notice, which -q leaves out.
            if (!silencioso_ && !resultado.avisos.empty()) {
                progreso_.Borrar();
                for (const Aviso& aviso : resultado.avisos) {
                    mensajero_.Nota(aviso);
                }
                errores_.flush();
            }
            progreso_.Mostrar(++hechos_);
            return;
    }
    const bool enLista = modo_ == Modo::Comprobar && (resultado.estado == Estado::PorFormatear ||
                                                      resultado.estado == Estado::NoCuadra);
    if (resultado.salida.empty() && resultado.avisos.empty() && !enLista &&
        mensajero_.formato() == Formato::Texto) {
        progreso_.Mostrar(++hechos_);
        return;
    }
    progreso_.Borrar();
    // Standard output first: a diff read on the terminal comes before the
    // reason a later file has none.
    salida_ << resultado.salida;
    Listar(archivo, resultado);
    // Before what goes to standard error, so that the two keep their order
    // where they meet; standard output alone is written as it fills.
    // (Standard error is tied to it: flushed, it flushes standard output
    // first, so only when something was told there.)
    if (!resultado.avisos.empty()) {
        salida_.flush();
        for (const Aviso& aviso : resultado.avisos) {
            mensajero_.Error(aviso, resultado.estado);
        }
        errores_.flush();
    }
    progreso_.Mostrar(++hechos_);
}

void Informe::Listar(const ArchivoPorFormatear& archivo, const ResultadoArchivo& resultado) {
    if (mensajero_.formato() != Formato::Texto) {
        if (resultado.avisos.empty()) {
            const bool porFormatear = resultado.estado == Estado::PorFormatear;
            mensajero_.Archivo(
                {archivo.ruta, resultado.primeraLinea, porFormatear ? kSinFormato : ""},
                resultado.estado);
        }
        return;
    }
    if (modo_ != Modo::Comprobar) {
        return;
    }
    if (resultado.estado == Estado::PorFormatear) {
        salida_ << "por formatear: " << CitarNombre(archivo.ruta) << '\n';
    } else if (resultado.estado == Estado::NoCuadra) {
        salida_ << "sin cuadrar: " << CitarNombre(archivo.ruta) << '\n';
    }
}

void Informe::Terminar() {
    progreso_.Borrar();
    if (silencioso_) {
        return;
    }
    const bool escribe = modo_ == Modo::EnSitio;
    errores_ << "Archivos: "
             << (escribe ? Contar(escritos_, "escrito", "escritos")
                         : std::to_string(porFormatear_) + " por formatear")
             << ", " << Contar(yaFormateados_, "ya formateado", "ya formateados") << ", "
             << noCuadran_ << " sin cuadrar, " << Contar(fallidos_, "con error", "con errores")
             << ".\n"
             << std::flush;
}

int Informe::EstadoDeSalida() const {
    if (fallidos_ > 0) {
        return kError;
    }
    if (noCuadran_ > 0 || (estricto_ && porFormatear_ > 0)) {
        return kNoValido;
    }
    return kCorrecto;
}

}  // namespace sangrix::cli
