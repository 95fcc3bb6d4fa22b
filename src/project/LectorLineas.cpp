#include "LectorLineas.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "errors/FalloActual.h"
#include "errors/FalloDeArchivo.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Leer.h"

namespace sangrix {

namespace {

constexpr std::size_t kTamanoBufer = 64 * 1024;

}  // namespace

LectorLineas::LectorLineas(const QString& ruta, std::size_t largoMaximo)
    : ruta_(ruta.toStdString()), largoMaximo_(largoMaximo) {
    // A name with a NUL in it would open a shorter one.
    if (ruta.contains(QChar(u'\0'))) {
        throw FalloDeArchivo(std::make_error_code(std::errc::no_such_file_or_directory), "abrir",
                             ruta_);
    }
    plataforma::EstadoArchivo estado;
    if (const std::error_code error =
            plataforma::AbrirArchivoRegular(RutaDelSistema(ruta), archivo_, estado)) {
        throw FalloDeArchivo(error, "abrir", ruta_);
    }
    bufer_.resize(kTamanoBufer);
}

bool LectorLineas::Siguiente(std::string& linea) {
    linea.clear();
    cortada_ = false;
    for (;;) {
        if (inicio_ == fin_ && !Rellenar()) {
            return !linea.empty() || cortada_;
        }
        const char* desde = bufer_.data() + inicio_;
        const std::size_t disponibles = fin_ - inicio_;
        const auto* salto = static_cast<const char*>(std::memchr(desde, '\n', disponibles));
        if (salto == nullptr) {
            Anadir(linea, desde, disponibles);
            inicio_ = fin_;
            continue;
        }
        Anadir(linea, desde, static_cast<std::size_t>(salto - desde));
        inicio_ += static_cast<std::size_t>(salto - desde) + 1;
        // The CR may have come in the previous block, so it is dropped here.
        if (!cortada_ && !linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        return true;
    }
}

bool LectorLineas::Rellenar() {
    std::size_t leidos = 0;
    if (const std::error_code error =
            plataforma::LeerBloque(archivo_, bufer_.data(), bufer_.size(), leidos)) {
        throw FalloDeArchivo(error, "leer", ruta_);
    }
    inicio_ = 0;
    fin_ = leidos;
    return leidos > 0;
}

void LectorLineas::Anadir(std::string& linea, const char* desde, std::size_t cuantos) {
    const std::size_t sitio = largoMaximo_ - std::min(largoMaximo_, linea.size());
    if (cuantos > sitio) {
        cortada_ = true;
        cuantos = sitio;
    }
    try {
        linea.append(desde, cuantos);
    } catch (...) {
        throw FalloActual("leer una línea del archivo " + ruta_);
    }
}

}  // namespace sangrix
