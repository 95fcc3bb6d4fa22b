#include "Mensajero.h"

#include <cstdio>

#include "errors/CitarNombre.h"
#include "errors/Cp1252.h"

namespace sangrix::cli {

namespace {

const char* NombreDeEstado(Estado estado) {
    switch (estado) {
        case Estado::Escrito:
            return "escrito";
        case Estado::PorFormatear:
            return "por_formatear";
        case Estado::YaFormateado:
            return "ya_formateado";
        case Estado::NoCuadra:
            return "sin_cuadrar";
        case Estado::Omitido:
            return "omitido";
        case Estado::Fallido:
            break;
    }
    return "error";
}

std::string ObjetoJson(const Aviso& aviso, const char* estado, bool conRuta = true) {
    std::string objeto = "{\"path\":" + (conRuta ? CadenaJson(aviso.ruta) : "null") +
                         ",\"status\":\"" + estado + "\",\"line\":";
    objeto += aviso.linea > 0 ? std::to_string(aviso.linea) : "null";
    objeto += ",\"reason\":" + (aviso.motivo.empty() ? "null" : CadenaJson(aviso.motivo)) + "}\n";
    return objeto;
}

std::string AnotacionGithub(const char* tipo, const Aviso& aviso) {
    std::string anotacion =
        std::string("::") + tipo + " file=" + EscaparPropiedadGithub(aviso.ruta);
    if (aviso.linea > 0) {
        anotacion += ",line=" + std::to_string(aviso.linea);
    }
    return anotacion + "::" + EscaparMensajeGithub(aviso.motivo) + "\n";
}

std::string Escapar(const std::string& texto, bool propiedad) {
    std::string escapado;
    for (const char c : texto) {
        switch (c) {
            case '%':
                escapado += "%25";
                break;
            case '\r':
                escapado += "%0D";
                break;
            case '\n':
                escapado += "%0A";
                break;
            case ':':
                escapado += propiedad ? "%3A" : ":";
                break;
            case ',':
                escapado += propiedad ? "%2C" : ",";
                break;
            default:
                escapado += c;
        }
    }
    return escapado;
}

}  // namespace

std::string LineaDeAviso(const Aviso& aviso) {
    std::string linea = CitarNombre(aviso.ruta);
    if (aviso.linea > 0) {
        linea += ":" + std::to_string(aviso.linea);
    }
    return linea + ": " + aviso.motivo;
}

std::string EscaparMensajeGithub(const std::string& texto) {
    return Escapar(texto, false);
}

std::string EscaparPropiedadGithub(const std::string& texto) {
    return Escapar(texto, true);
}

std::string CadenaJson(const std::string& texto) {
    const std::string utf8 = cp1252::EsUtf8Valido(texto) ? texto : cp1252::HaciaUtf8(texto);
    std::string cadena = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            cadena += '\\';
            cadena += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            cadena += escape;
        } else {
            cadena += c;
        }
    }
    return cadena + "\"";
}

void Mensajero::Error(const Aviso& aviso, Estado estado) {
    switch (formato_) {
        case Formato::Texto:
            errores_ << LineaDeAviso(aviso) << '\n';
            break;
        case Formato::Github:
            salida_ << AnotacionGithub("error", aviso);
            break;
        case Formato::Json:
            salida_ << ObjetoJson(aviso, NombreDeEstado(estado));
            break;
    }
}

void Mensajero::Nota(const Aviso& aviso) {
    switch (formato_) {
        case Formato::Texto:
            errores_ << CitarNombre(aviso.ruta) << ": aviso: " << aviso.motivo << '\n';
            break;
        case Formato::Github:
            salida_ << AnotacionGithub("warning", aviso);
            break;
        case Formato::Json:
            salida_ << ObjetoJson(aviso, "aviso");
            break;
    }
}

void Mensajero::Archivo(const Aviso& aviso, Estado estado) {
    switch (formato_) {
        case Formato::Texto:
            break;
        case Formato::Github:
            if (estado == Estado::PorFormatear) {
                salida_ << AnotacionGithub("error", aviso);
            }
            break;
        case Formato::Json:
            salida_ << ObjetoJson(aviso, NombreDeEstado(estado));
            break;
    }
}

void Mensajero::Fallo(const std::string& descripcion) {
    switch (formato_) {
        case Formato::Texto:
            errores_ << descripcion << '\n';
            break;
        case Formato::Github:
            salida_ << "::error::" << EscaparMensajeGithub(descripcion) << '\n';
            break;
        case Formato::Json:
            salida_ << ObjetoJson({{}, 0, descripcion}, "error", false);
            break;
    }
}

}  // namespace sangrix::cli
