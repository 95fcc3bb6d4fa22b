#include "Opciones.h"

#include <array>
#include <charconv>
#include <string_view>

#include "Aplicacion.h"

namespace sangrix::cli {

namespace {

struct Clave {
    std::string_view nombre;
    std::int32_t ConfigIndentacion::*campo;
};

using C = ConfigIndentacion;
constexpr std::array<Clave, 8> kClaves{{
    {"If", &C::If},
    {"With", &C::With},
    {"SubFunction", &C::SubFunction},
    {"For", &C::For},
    {"DoWhile", &C::DoWhile},
    {"TypeEnum", &C::TypeEnum},
    {"Select", &C::Select},
    {"Property", &C::Property},
}};

std::int32_t LeerEntero(std::string_view texto, std::string_view que) {
    std::int32_t valor = 0;
    const char* fin = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
    if (texto.empty() || ec != std::errc() || ptr != fin) {
        throw ErrorDeUso("valor no válido para " + std::string(que) + ": \"" + std::string(texto) +
                         "\"");
    }
    return valor;
}

void LeerLineaVacia(std::string_view valor, ConfigIndentacion& config) {
    if (valor != "0" && valor != "1") {
        throw ErrorDeUso("valor no válido para --blank-line: \"" + std::string(valor) +
                         "\" (debe ser 0 o 1)");
    }
    config.LineaVacia = valor == "1";
}

}  // namespace

void LeerAnchos(const std::string& lista, ConfigIndentacion& config) {
    std::string_view resto = lista;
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
        const Clave* clave = nullptr;
        for (const Clave& c : kClaves) {
            if (c.nombre == nombre) {
                clave = &c;
            }
        }
        if (clave == nullptr) {
            throw ErrorDeUso("clave desconocida en --widths: \"" + std::string(nombre) +
                             "\" (claves: If, With, SubFunction, For, DoWhile, TypeEnum, "
                             "Select, Property)");
        }
        config.*clave->campo = LeerEntero(par.substr(igual + 1), nombre);
    }
}

Opciones LeerOpciones(const std::vector<std::string>& argumentos) {
    Opciones opciones;
    bool stdoutPedido = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& arg = argumentos[i];
        auto valor = [&](std::string_view opcion) -> std::string {
            const std::string conIgual = std::string(opcion) + "=";
            if (arg.rfind(conIgual, 0) == 0) {
                return arg.substr(conIgual.size());
            }
            if (i + 1 >= argumentos.size()) {
                throw ErrorDeUso("falta el valor de " + std::string(opcion));
            }
            return argumentos[++i];
        };
        auto es = [&](std::string_view opcion) {
            return arg == opcion || arg.rfind(std::string(opcion) + "=", 0) == 0;
        };
        if (arg == "-h" || arg == "--help") {
            opciones.modo = Modo::Ayuda;
            return opciones;
        } else if (arg == "-V" || arg == "--version") {
            opciones.modo = Modo::Version;
            return opciones;
        } else if (arg == "--stdout") {
            stdoutPedido = true;
        } else if (es("--widths")) {
            LeerAnchos(valor("--widths"), opciones.config);
        } else if (es("--blank-line")) {
            LeerLineaVacia(valor("--blank-line"), opciones.config);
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
    if (!stdoutPedido) {
        throw ErrorDeUso("falta --stdout: por ahora solo se puede mostrar el resultado");
    }
    if (opciones.rutas.size() != 1) {
        throw ErrorDeUso("--stdout necesita exactamente un archivo");
    }
    return opciones;
}

std::string TextoAyuda() {
    return std::string(
        "Uso: sangrix-cli --stdout [OPCIONES] ARCHIVO\n"
        "Reindenta un archivo de código fuente de Visual Basic y muestra el\n"
        "resultado en la salida estándar, sin modificar el archivo.\n"
        "\n"
        "Opciones:\n"
        "  --stdout              muestra el resultado en lugar de escribirlo\n"
        "  --widths K=N,...      anchos en espacios (claves If, With, SubFunction,\n"
        "                        For, DoWhile, TypeEnum, Select, Property; 3 si no\n"
        "                        se indican)\n"
        "  --blank-line=0|1      línea vacía antes de cada rutina (1 si no se indica)\n"
        "  -h, --help            muestra esta ayuda\n"
        "  -V, --version         muestra la versión\n"
        "\n"
        "Estado de salida: 0 se puede escribir; 1 los bloques no cuadran;\n"
        "2 error de uso o de lectura.\n");
}

}  // namespace sangrix::cli
