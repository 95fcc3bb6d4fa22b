#include "Opciones.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <string_view>

#include "EsProyecto.h"
#include "TablaOpciones.h"
#include "errors/RutaDelSistema.h"
#include "project/TiposDeMiembro.h"
#include "settings/EntradasConfig.h"

namespace sangrix::cli {

namespace {

constexpr unsigned kMaximoHilos = 1024;

std::string Texto(const QString& texto) {
    return RutaDelSistema(texto);
}

QCommandLineOption Opcion(const DefinicionOpcion& definicion) {
    QStringList nombres;
    if (definicion.corta != nullptr) {
        nombres << QString::fromUtf8(definicion.corta);
    }
    nombres << QString::fromUtf8(definicion.larga);
    QCommandLineOption opcion(nombres);
    if (definicion.valor != nullptr) {
        opcion.setValueName(QString::fromUtf8(definicion.valor));
    }
    return opcion;
}

const DefinicionOpcion* BuscarOpcion(std::string_view nombre) {
    for (const DefinicionOpcion& definicion : kOpciones) {
        if (nombre == definicion.larga ||
            (definicion.corta != nullptr && nombre == definicion.corta)) {
            return &definicion;
        }
    }
    return nullptr;
}

// The parser's own messages are in English; this says the same in Spanish,
// naming the option as the user wrote it.
[[noreturn]] void RechazarLinea(const QCommandLineParser& lector,
                                const std::vector<std::string>& argumentos) {
    if (!lector.unknownOptionNames().isEmpty()) {
        const std::string nombre = Texto(lector.unknownOptionNames().front());
        throw ErrorDeUso("opción desconocida: " + std::string(nombre.size() == 1 ? "-" : "--") +
                         nombre);
    }
    // An option that takes a value takes the next argument whatever it is,
    // so only the last one can lack it.
    const std::string& ultimo = argumentos.back();
    const std::string nombre = ultimo.substr(ultimo.starts_with("--") ? 2 : 1);
    const DefinicionOpcion* definicion = BuscarOpcion(nombre);
    if (definicion != nullptr && definicion->valor != nullptr) {
        throw ErrorDeUso("falta el valor de " + ultimo);
    }
    for (const std::string& argumento : argumentos) {
        if (argumento == "--") {
            break;
        }
        const std::size_t igual = argumento.find('=');
        if (argumento.starts_with("--") && igual != std::string::npos) {
            const std::string opcion = argumento.substr(0, igual);
            throw ErrorDeUso("la opción " + opcion + " no lleva valor");
        }
    }
    throw ErrorDeUso(Texto(lector.errorText()));
}

unsigned LeerHilos(std::string_view valor, std::string_view opcion) {
    unsigned hilos = 0;
    const char* fin = valor.data() + valor.size();
    const auto [ptr, ec] = std::from_chars(valor.data(), fin, hilos);
    if (valor.empty() || ec != std::errc() || ptr != fin || hilos < 1 || hilos > kMaximoHilos) {
        throw ErrorDeUso("valor no válido para " + std::string(opcion) + ": \"" +
                         std::string(valor) + "\" (debe ser un número de 1 a " +
                         std::to_string(kMaximoHilos) + ")");
    }
    return hilos;
}

std::string LeerTipo(const std::string& tipo) {
    if (tipo == kTodo ||
        std::find(kNombresDeTipo.begin(), kNombresDeTipo.end(), tipo) != kNombresDeTipo.end()) {
        return tipo;
    }
    std::string tipos = "\"" + std::string(kTodo) + "\"";
    for (const std::string_view nombre : kNombresDeTipo) {
        tipos += ", " + std::string(nombre);
    }
    throw ErrorDeUso("tipo de miembro desconocido en --kind: \"" + tipo + "\" (tipos: " + tipos +
                     ")");
}

// How the user wrote -j: "--jobs" or "-j".
std::string_view NombreDeHilos(const std::vector<std::string>& argumentos) {
    for (auto it = argumentos.rbegin(); it != argumentos.rend(); ++it) {
        if (it->starts_with("--jobs")) {
            return "--jobs";
        }
        if (it->starts_with("-j")) {
            return "-j";
        }
    }
    return "-j";
}

void ElegirModo(Opciones& opciones, const QCommandLineParser& lector) {
    const bool comprobar = lector.isSet(QStringLiteral("check"));
    const bool diferencias = lector.isSet(QStringLiteral("diff"));
    const bool porSalida = lector.isSet(QStringLiteral("stdout"));
    const bool imprimir = lector.isSet(QStringLiteral("print-config"));
    const bool servidor = lector.isSet(QStringLiteral("lsp"));
    if (comprobar + diferencias + porSalida + imprimir + servidor > 1 &&
        !(comprobar && diferencias && !porSalida && !imprimir && !servidor)) {
        throw ErrorDeUso(
            "--stdout, --print-config y --lsp no se pueden combinar con otro modo (solo "
            "--check con --diff)");
    }
    opciones.estricto = comprobar;
    if (diferencias) {
        opciones.modo = Modo::Diferencias;
    } else if (comprobar) {
        opciones.modo = Modo::Comprobar;
    } else if (porSalida) {
        opciones.modo = Modo::Stdout;
    } else if (imprimir) {
        opciones.modo = Modo::ImprimirConfig;
    } else if (servidor) {
        opciones.modo = Modo::Lsp;
    }
}

void ComprobarRutas(const Opciones& opciones) {
    if (opciones.modo == Modo::ImprimirConfig) {
        if (!opciones.rutas.empty()) {
            throw ErrorDeUso("--print-config lleva una sola ruta, como valor");
        }
        return;
    }
    if (opciones.modo == Modo::Lsp) {
        if (!opciones.rutas.empty() || opciones.rutaEntrada) {
            throw ErrorDeUso("--lsp no lleva rutas: los documentos llegan del editor");
        }
        return;
    }
    if (opciones.rutas.empty()) {
        throw ErrorDeUso("falta al menos un archivo o proyecto");
    }
    const bool conEntrada = std::find(opciones.rutas.begin(), opciones.rutas.end(),
                                      kEntradaEstandar) != opciones.rutas.end();
    if (conEntrada && opciones.rutas.size() != 1) {
        throw ErrorDeUso("\"-\" (la entrada estándar) va sola, sin otras rutas");
    }
    if (opciones.rutaEntrada && !conEntrada) {
        throw ErrorDeUso("--stdin-filepath solo vale con \"-\" (la entrada estándar)");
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

std::string ValorNoVacio(const QCommandLineParser& lector, const char* nombre) {
    const std::string valor = Texto(lector.value(QString::fromUtf8(nombre)));
    if (valor.empty()) {
        throw ErrorDeUso("falta el valor de --" + std::string(nombre));
    }
    return valor;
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
        const bool conocida =
            std::any_of(config::kAnchos.begin(), config::kAnchos.end(),
                        [&](const config::EntradaAncho& ancho) { return nombre == ancho.clave; });
        if (!conocida) {
            std::string claves;
            for (const config::EntradaAncho& ancho : config::kAnchos) {
                claves += (claves.empty() ? "" : ", ") + std::string(ancho.clave);
            }
            throw ErrorDeUso("clave desconocida en --widths: \"" + std::string(nombre) +
                             "\" (claves: " + claves + ")");
        }
        anchos.push_back({std::string(nombre), std::string(par.substr(igual + 1))});
    }
}

Opciones LeerOpciones(const std::vector<std::string>& argumentos) {
    QCommandLineParser lector;
    lector.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    for (const DefinicionOpcion& definicion : kOpciones) {
        lector.addOption(Opcion(definicion));
    }
    QStringList lista{QStringLiteral("sangrix-cli")};
    for (const std::string& argumento : argumentos) {
        const QString texto = RutaDeTexto(argumento);
        // Paths are handed on as text: one that does not come back to the
        // same bytes would name another file.
        if (Texto(texto) != argumento) {
            throw ErrorDeUso("el argumento " + argumento +
                             " no está en la codificación del sistema");
        }
        lista << texto;
    }
    if (!lector.parse(lista)) {
        RechazarLinea(lector, argumentos);
    }

    Opciones opciones;
    if (lector.isSet(QStringLiteral("help"))) {
        opciones.modo = Modo::Ayuda;
        return opciones;
    }
    if (lector.isSet(QStringLiteral("version"))) {
        opciones.modo = Modo::Version;
        return opciones;
    }
    ElegirModo(opciones, lector);
    if (lector.isSet(QStringLiteral("kind"))) {
        opciones.tipo = LeerTipo(Texto(lector.value(QStringLiteral("kind"))));
    }
    for (const QString& lista : lector.values(QStringLiteral("widths"))) {
        LeerAnchos(Texto(lista), opciones.anchos);
    }
    if (lector.isSet(QStringLiteral("blank-line"))) {
        opciones.lineaVacia = Texto(lector.value(QStringLiteral("blank-line")));
    }
    if (lector.isSet(QStringLiteral("settings"))) {
        opciones.archivoConfig = ValorNoVacio(lector, "settings");
    }
    if (lector.isSet(QStringLiteral("stdin-filepath"))) {
        opciones.rutaEntrada = ValorNoVacio(lector, "stdin-filepath");
    }
    for (const QString& patron : lector.values(QStringLiteral("exclude"))) {
        if (patron.isEmpty()) {
            throw ErrorDeUso("falta el valor de --exclude");
        }
        opciones.excluidos.push_back(Texto(patron));
    }
    if (lector.isSet(QStringLiteral("jobs"))) {
        opciones.hilos =
            LeerHilos(Texto(lector.value(QStringLiteral("jobs"))), NombreDeHilos(argumentos));
    }
    opciones.silencioso = lector.isSet(QStringLiteral("quiet"));
    for (const QString& ruta : lector.positionalArguments()) {
        opciones.rutas.push_back(Texto(ruta));
    }
    if (opciones.modo == Modo::ImprimirConfig) {
        ComprobarRutas(opciones);
        opciones.rutas.push_back(ValorNoVacio(lector, "print-config"));
        return opciones;
    }
    ComprobarRutas(opciones);
    return opciones;
}

}  // namespace sangrix::cli
