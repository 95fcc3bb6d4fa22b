#include "ClavesDelIni.h"

#include <string_view>

#include "FalloDeValor.h"
#include "errors/CitarNombre.h"
#include "errors/Fallo.h"

namespace sangrix {

namespace {

std::string_view Recortar(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos) {
        return {};
    }
    return texto.substr(inicio, texto.find_last_not_of(" \t") + 1 - inicio);
}

std::string Claves() {
    std::string claves;
    for (const config::Entrada& entrada : config::kEntradas) {
        claves += (claves.empty() ? "" : ", ") + std::string(entrada.clave);
    }
    return claves;
}

[[noreturn]] void Rechazar(const std::string& nombre, int linea, const std::string& motivo) {
    throw Fallo(numero_fallo::kTiposNoCoinciden,
                nombre + ":" + std::to_string(linea) + ": " + motivo);
}

// A piece of a line between quotes, its start when it is long, any control
// character in it escaped so that the message stays one line.
std::string Citado(std::string_view texto) {
    const std::string inicio =
        Cita(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()))).toStdString();
    return HayQueCitar(inicio) ? CitarNombre(inicio) : "\"" + inicio + "\"";
}

}  // namespace

std::vector<ClaveDelIni> LeerClavesDelIni(const QByteArray& contenido, const std::string& nombre) {
    // Binary data is no settings file at all, and has no lines to tell.
    if (contenido.contains('\0')) {
        throw Fallo(
            numero_fallo::kErrorEntradaSalida,
            "No se pudo leer la configuración del archivo " + nombre + ": el archivo está dañado");
    }
    std::vector<ClaveDelIni> claves;
    std::string_view resto(contenido.constData(), static_cast<std::size_t>(contenido.size()));
    std::string_view seccion;  // as written, empty before the first one
    for (int numero = 1; !resto.empty(); ++numero) {
        const std::size_t salto = resto.find('\n');
        std::string_view linea = resto.substr(0, salto);
        resto = salto == std::string_view::npos ? std::string_view() : resto.substr(salto + 1);
        if (linea.ends_with('\r')) {
            linea.remove_suffix(1);
        }
        linea = Recortar(linea);
        if (linea.empty() || linea.starts_with(';')) {
            continue;
        }
        if (linea.starts_with('[')) {
            if (!linea.ends_with(']')) {
                Rechazar(nombre, numero, "falta el \"]\" de la sección: " + Citado(linea));
            }
            seccion = Recortar(linea.substr(1, linea.size() - 2));
            if (!config::MismaClave(seccion, config::kSeccion)) {
                Rechazar(nombre, numero,
                         "sección desconocida " + Citado(linea) + " (solo vale [" +
                             config::kSeccion + "])");
            }
            continue;
        }
        const std::size_t igual = linea.find('=');
        if (igual == std::string_view::npos) {
            Rechazar(nombre, numero,
                     "no es \"clave=valor\", una sección ni un comentario (;): " + Citado(linea));
        }
        const std::string_view clave = Recortar(linea.substr(0, igual));
        const config::Entrada* entrada = config::BuscarEntrada(clave);
        if (entrada == nullptr) {
            Rechazar(nombre, numero,
                     "clave desconocida " + Citado(clave) + " (claves: " + Claves() + ")");
        }
        if (seccion.empty()) {
            Rechazar(nombre, numero,
                     "la clave " + Citado(clave) + " está fuera de la sección [" +
                         config::kSeccion + "]");
        }
        claves.push_back({entrada,
                          QString::fromUtf8(seccion.data(), qsizetype(seccion.size())) + u'/' +
                              QString::fromUtf8(clave.data(), qsizetype(clave.size())),
                          numero});
    }
    return claves;
}

}  // namespace sangrix
