#include "LectorLineas.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <string_view>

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
        if (saltarLf_) {
            saltarLf_ = false;
            if (bufer_[inicio_] == '\n') {
                ++inicio_;
                continue;
            }
        }
        const char* desde = bufer_.data() + inicio_;
        const char* hasta = bufer_.data() + fin_;
        const char* salto =
            std::find_if(desde, hasta, [](char c) { return c == '\n' || c == '\r'; });
        Anadir(linea, desde, static_cast<std::size_t>(salto - desde));
        if (salto == hasta) {
            inicio_ = fin_;
            continue;
        }
        inicio_ += static_cast<std::size_t>(salto - desde) + 1;
        // The LF of a CR LF may come in the next block.
        saltarLf_ = *salto == '\r';
        return true;
    }
}

std::size_t LectorLineas::Leer(char* destino, std::size_t cuantos) {
    std::size_t leidos = 0;
    if (const std::error_code error = plataforma::LeerBloque(archivo_, destino, cuantos, leidos)) {
        throw FalloDeArchivo(error, "leer", ruta_);
    }
    return leidos;
}

// The byte-order mark, at the start of the first block.
void LectorLineas::LeerMarca() {
    alPrincipio_ = false;
    const std::string_view inicio(bufer_.data(), fin_);
    if (inicio.starts_with("\xEF\xBB\xBF")) {
        inicio_ = 3;
        return;
    }
    const bool le = inicio.starts_with("\xFF\xFE");
    if (!le && !inicio.starts_with("\xFE\xFF")) {
        return;
    }
    desdeUtf16_.emplace(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    crudo_.assign(bufer_.begin() + 2, bufer_.begin() + static_cast<std::ptrdiff_t>(fin_));
}

bool LectorLineas::Rellenar() {
    inicio_ = 0;
    fin_ = 0;
    if (alPrincipio_) {
        fin_ = Leer(bufer_.data(), bufer_.size());
        LeerMarca();
        if (!desdeUtf16_) {
            return inicio_ < fin_;
        }
    } else if (!desdeUtf16_) {
        fin_ = Leer(bufer_.data(), bufer_.size());
        return fin_ > 0;
    } else {
        crudo_.resize(kTamanoBufer);
        crudo_.resize(Leer(crudo_.data(), crudo_.size()));
    }
    // UTF-16 to UTF-8, a byte or the first half of a pair cut at the
    // block's end kept for the next; what is left at the file's end comes
    // out as a replacement.
    for (;;) {
        const bool alFinal = crudo_.empty();
        QString texto = mitadDelPar_;
        texto += alFinal ? (*desdeUtf16_)(QByteArrayView())
                         : (*desdeUtf16_)(QByteArrayView(crudo_.data(),
                                                         static_cast<qsizetype>(crudo_.size())));
        mitadDelPar_.clear();
        if (!alFinal && !texto.isEmpty() && texto.back().isHighSurrogate()) {
            mitadDelPar_ = texto.back();
            texto.chop(1);
        }
        const QByteArray utf8 = texto.toUtf8();
        bufer_.assign(utf8.begin(), utf8.end());
        fin_ = bufer_.size();
        if (fin_ > 0 || alFinal) {
            return fin_ > 0;
        }
        crudo_.resize(kTamanoBufer);
        crudo_.resize(Leer(crudo_.data(), crudo_.size()));
    }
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
