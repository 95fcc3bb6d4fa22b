#include "Transporte.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <new>
#include <optional>
#include <string>

#include "Rpc.h"

namespace sangrix::lsp {

namespace {

constexpr std::string_view kLargo = "content-length:";

std::string Minusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texto;
}

// The length a header line gives, if it is a Content-Length line, or ends
// in one after bytes that belong to no header.
std::optional<long long> LargoDe(const std::string& linea) {
    const std::size_t donde = Minusculas(linea).rfind(kLargo);
    if (donde == std::string::npos) {
        return std::nullopt;
    }
    std::string_view valor = std::string_view(linea).substr(donde + kLargo.size());
    while (!valor.empty() && (valor.front() == ' ' || valor.front() == '\t')) {
        valor.remove_prefix(1);
    }
    while (!valor.empty() && (valor.back() == ' ' || valor.back() == '\t')) {
        valor.remove_suffix(1);
    }
    long long largo = -1;
    const auto [fin, error] = std::from_chars(valor.data(), valor.data() + valor.size(), largo);
    if (valor.empty() || error != std::errc() || fin != valor.data() + valor.size() || largo < 0) {
        return -1;
    }
    return largo;
}

Entrada Ilegible(int codigo, const QString& motivo) {
    Entrada entrada;
    entrada.tipo = Entrada::Tipo::Ilegible;
    entrada.codigo = codigo;
    entrada.motivo = motivo;
    return entrada;
}

}  // namespace

Entrada LeerMensaje(std::istream& entrada) {
    // The headers: lines up to an empty one. Empty lines before any header
    // are skipped.
    std::optional<long long> largo;
    bool cabeceras = false;
    for (std::string linea; std::getline(entrada, linea);) {
        if (!linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        if (linea.empty()) {
            if (!cabeceras) {
                continue;
            }
            break;
        }
        cabeceras = true;
        if (const std::optional<long long> dicho = LargoDe(linea)) {
            largo = dicho;
        }
    }
    if (!cabeceras) {
        return {};
    }
    if (!largo || *largo < 0) {
        return Ilegible(codigo::kErrorDeSintaxis,
                        QStringLiteral("falta la cabecera Content-Length o su valor no es un "
                                       "número de bytes"));
    }
    if (*largo > kLargoMaximoMensaje) {
        entrada.ignore(static_cast<std::streamsize>(*largo));
        return Ilegible(codigo::kErrorDeSintaxis,
                        QStringLiteral("el mensaje pasa de %1 bytes").arg(kLargoMaximoMensaje));
    }

    QByteArray cuerpo;
    try {
        cuerpo.resize(static_cast<qsizetype>(*largo));
    } catch (const std::bad_alloc&) {
        entrada.ignore(static_cast<std::streamsize>(*largo));
        return Ilegible(
            codigo::kErrorInterno,
            QStringLiteral("memoria insuficiente para un mensaje de %1 bytes").arg(*largo));
    }
    entrada.read(cuerpo.data(), static_cast<std::streamsize>(cuerpo.size()));
    if (entrada.gcount() != static_cast<std::streamsize>(cuerpo.size())) {
        return {};
    }
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(cuerpo, &error);
    if (error.error != QJsonParseError::NoError) {
        return Ilegible(codigo::kErrorDeSintaxis,
                        QStringLiteral("el mensaje no es JSON válido: %1 (byte %2)")
                            .arg(error.errorString())
                            .arg(error.offset));
    }
    if (!documento.isObject()) {
        return Ilegible(codigo::kPeticionNoValida,
                        QStringLiteral("el mensaje no es un objeto JSON"));
    }
    Entrada mensaje;
    mensaje.tipo = Entrada::Tipo::Mensaje;
    mensaje.mensaje = documento.object();
    return mensaje;
}

void EscribirMensaje(std::ostream& salida, const QJsonObject& mensaje) {
    EscribirMensaje(salida, QJsonDocument(mensaje).toJson(QJsonDocument::Compact));
}

void EscribirMensaje(std::ostream& salida, const QByteArray& cuerpo) {
    salida << "Content-Length: " << cuerpo.size() << "\r\n\r\n";
    salida.write(cuerpo.constData(), static_cast<std::streamsize>(cuerpo.size()));
    salida.flush();
}

}  // namespace sangrix::lsp
