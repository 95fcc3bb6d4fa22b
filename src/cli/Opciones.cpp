#include "Opciones.h"

#include <charconv>
#include <string_view>

#include "EsProyecto.h"
#include "project/TiposDeMiembro.h"
#include "settings/EntradasConfig.h"
#include "settings/LeerEntero.h"

namespace sangrix::cli {

namespace {

constexpr unsigned kMaximoHilos = 1024;

// The store's rule, so that a width reads the same from either.
std::int32_t LeerAncho(std::string_view texto, std::string_view que) {
    const EnteroLeido leido = LeerEntero(texto);
    if (leido.lectura != Lectura::Entero) {
        throw ErrorDeUso("valor no válido para " + std::string(que) + ": \"" + std::string(texto) +
                         "\"");
    }
    return leido.valor;
}

bool LeerLineaVacia(std::string_view valor) {
    if (valor != "0" && valor != "1") {
        throw ErrorDeUso("valor no válido para --blank-line: \"" + std::string(valor) +
                         "\" (debe ser 0 o 1)");
    }
    return valor == "1";
}

unsigned LeerHilos(std::string_view valor) {
    unsigned hilos = 0;
    const char* fin = valor.data() + valor.size();
    const auto [ptr, ec] = std::from_chars(valor.data(), fin, hilos);
    if (valor.empty() || ec != std::errc() || ptr != fin || hilos < 1 || hilos > kMaximoHilos) {
        throw ErrorDeUso("valor no válido para -j: \"" + std::string(valor) +
                         "\" (debe ser un número de 1 a " + std::to_string(kMaximoHilos) + ")");
    }
    return hilos;
}

std::string LeerTipo(const std::string& tipo) {
    if (tipo == kTodo) {
        return tipo;
    }
    for (const std::string_view nombre : kNombresDeTipo) {
        if (tipo == nombre) {
            return tipo;
        }
    }
    std::string tipos = "\"" + std::string(kTodo) + "\"";
    for (const std::string_view nombre : kNombresDeTipo) {
        tipos += ", " + std::string(nombre);
    }
    throw ErrorDeUso("tipo de miembro desconocido en --kind: \"" + tipo + "\" (tipos: " + tipos +
                     ")");
}

void ElegirModo(Opciones& opciones, Modo modo, bool& elegido, std::string_view opcion) {
    if (elegido && opciones.modo != modo) {
        throw ErrorDeUso("--check, --diff y --stdout no se pueden combinar (" +
                         std::string(opcion) + ")");
    }
    opciones.modo = modo;
    elegido = true;
}

void ComprobarRutas(const Opciones& opciones) {
    if (opciones.rutas.empty()) {
        throw ErrorDeUso("falta al menos un archivo o proyecto");
    }
    if (opciones.modo != Modo::Stdout) {
        return;
    }
    if (opciones.rutas.size() != 1) {
        throw ErrorDeUso("--stdout necesita exactamente un archivo");
    }
    if (EsProyecto(opciones.rutas.front())) {
        throw ErrorDeUso("--stdout necesita un archivo de código, no un proyecto: " +
                         opciones.rutas.front());
    }
}

}  // namespace

void LeerAnchos(const std::string& lista, std::vector<AnchoElegido>& anchos) {
    std::string_view resto = lista;
    if (resto.empty()) {
        throw ErrorDeUso("falta el valor de --widths");
    }
    while (!resto.empty()) {
        const std::size_t coma = resto.find(',');
        const std::string_view par = resto.substr(0, coma);
        resto = coma == std::string_view::npos ? std::string_view() : resto.substr(coma + 1);
        const std::size_t igual = par.find('=');
        if (igual == std::string_view::npos) {
            throw ErrorDeUso("ancho no válido en --widths: \"" + std::string(par) +
                             "\" (se espera Clave=N)");
        }
        const std::string_view nombre = par.substr(0, igual);
        const config::EntradaAncho* entrada = nullptr;
        std::string claves;
        for (const config::EntradaAncho& ancho : config::kAnchos) {
            if (nombre == ancho.clave) {
                entrada = &ancho;
            }
            claves += (claves.empty() ? "" : ", ") + std::string(ancho.clave);
        }
        if (entrada == nullptr) {
            throw ErrorDeUso("clave desconocida en --widths: \"" + std::string(nombre) +
                             "\" (claves: " + claves + ")");
        }
        anchos.push_back({entrada->campo, LeerAncho(par.substr(igual + 1), nombre)});
    }
}

Opciones LeerOpciones(const std::vector<std::string>& argumentos) {
    Opciones opciones;
    bool modoElegido = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& arg = argumentos[i];
        // "--opcion=valor" or "--opcion valor".
        auto es = [&](std::string_view opcion) {
            return arg == opcion || arg.starts_with(std::string(opcion) + "=");
        };
        auto valor = [&](std::string_view opcion) -> std::string {
            if (arg.size() > opcion.size()) {
                return arg.substr(opcion.size() + 1);
            }
            if (i + 1 >= argumentos.size()) {
                throw ErrorDeUso("falta el valor de " + std::string(opcion));
            }
            return argumentos[++i];
        };
        if (arg == "-h" || arg == "--help") {
            opciones.modo = Modo::Ayuda;
            return opciones;
        } else if (arg == "-V" || arg == "--version") {
            opciones.modo = Modo::Version;
            return opciones;
        } else if (arg == "--check") {
            ElegirModo(opciones, Modo::Comprobar, modoElegido, arg);
        } else if (arg == "--diff") {
            ElegirModo(opciones, Modo::Diferencias, modoElegido, arg);
        } else if (arg == "--stdout") {
            ElegirModo(opciones, Modo::Stdout, modoElegido, arg);
        } else if (es("--kind")) {
            opciones.tipo = LeerTipo(valor("--kind"));
        } else if (es("--widths")) {
            LeerAnchos(valor("--widths"), opciones.anchos);
        } else if (es("--blank-line")) {
            opciones.lineaVacia = LeerLineaVacia(valor("--blank-line"));
        } else if (es("--settings")) {
            opciones.archivoConfig = valor("--settings");
            if (opciones.archivoConfig->empty()) {
                throw ErrorDeUso("falta el valor de --settings");
            }
        } else if (es("--jobs")) {
            opciones.hilos = LeerHilos(valor("--jobs"));
        } else if (arg == "-j") {
            if (i + 1 >= argumentos.size()) {
                throw ErrorDeUso("falta el valor de -j");
            }
            opciones.hilos = LeerHilos(argumentos[++i]);
        } else if (arg.starts_with("-j")) {
            opciones.hilos = LeerHilos(std::string_view(arg).substr(2));
        } else if (arg == "-q" || arg == "--quiet") {
            opciones.silencioso = true;
        } else if (arg == "--") {
            opciones.rutas.insert(opciones.rutas.end(), argumentos.begin() + i + 1,
                                  argumentos.end());
            break;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw ErrorDeUso("opción desconocida: " + arg);
        } else {
            opciones.rutas.push_back(arg);
        }
    }
    ComprobarRutas(opciones);
    return opciones;
}

}  // namespace sangrix::cli
