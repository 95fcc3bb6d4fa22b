#include "Informe.h"

#include <string>
#include <string_view>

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
                 std::ostream& errores, Progreso& progreso)
    : modo_(modo),
      estricto_(estricto),
      silencioso_(silencioso),
      salida_(salida),
      errores_(errores),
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
            break;
    }
    // A file passed over is told as a notice, which -q leaves out.
    const bool callar = resultado.estado == Estado::Omitido && silencioso_;
    const std::string_view mensajes = callar ? std::string_view() : resultado.mensajes;
    std::string lista;
    if (modo_ == Modo::Comprobar && !silencioso_) {
        if (resultado.estado == Estado::PorFormatear) {
            lista = "por formatear: " + archivo.ruta + "\n";
        } else if (resultado.estado == Estado::NoCuadra) {
            lista = "sin cuadrar: " + archivo.ruta + "\n";
        }
    }
    if (!mensajes.empty() || !resultado.salida.empty() || !lista.empty()) {
        progreso_.Borrar();
        // Standard output first: a diff read on the terminal comes before the
        // reason a later file has none.
        salida_ << resultado.salida << lista << std::flush;
        errores_ << mensajes << std::flush;
    }
    progreso_.Mostrar(++hechos_);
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
