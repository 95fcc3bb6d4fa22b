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
    const bool iniciar = lector.isSet(QStringLiteral("init"));
    const bool servidor = lector.isSet(QStringLiteral("lsp"));
    if (comprobar + diferencias + porSalida + imprimir + iniciar + servidor > 1 &&
        !(comprobar && diferencias && !porSalida && !imprimir && !iniciar && !servidor)) {
        throw ErrorDeUso(
            "--stdout, --print-config, --init y --lsp no se pueden combinar con otro modo (solo "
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
    } else if (iniciar) {
        opciones.modo = Modo::Iniciar;
    } else if (servidor) {
        opciones.modo = Modo::Lsp;
    }
}

void ComprobarRutas(const Opciones& opciones) {
    if (opciones.forzar && opciones.modo != Modo::Iniciar) {
        throw ErrorDeUso("--force solo vale con --init");
    }
    if (opciones.modo == Modo::Iniciar) {
        if (opciones.rutas.size() > 1 || opciones.archivoDeRutas) {
            throw ErrorDeUso("--init lleva una sola ruta, o ninguna para la carpeta actual");
        }
        return;
    }
    if (opciones.modo == Modo::ImprimirConfig) {
        if (!opciones.rutas.empty() || opciones.archivoDeRutas) {
            throw ErrorDeUso("--print-config lleva una sola ruta, como valor");
        }
        return;
    }
    if (opciones.modo == Modo::Lsp) {
        if (!opciones.rutas.empty() || opciones.rutaEntrada || opciones.archivoDeRutas) {
            throw ErrorDeUso("--lsp no lleva rutas: los documentos llegan del editor");
        }
        return;
    }
    if (opciones.separadasPorNulo && !opciones.archivoDeRutas) {
        throw ErrorDeUso("-0 solo vale con --files-from");
    }
    if (opciones.rutas.empty() && !opciones.archivoDeRutas) {
        throw ErrorDeUso("falta al menos un archivo o proyecto");
    }
    const bool conEntrada = std::find(opciones.rutas.begin(), opciones.rutas.end(),
                                      kEntradaEstandar) != opciones.rutas.end();
    if (conEntrada && opciones.archivoDeRutas == std::string(kEntradaEstandar)) {
        throw ErrorDeUso("\"-\" no puede ser una ruta cuando --files-from lee la entrada estándar");
    }
    if (conEntrada && (opciones.rutas.size() != 1 || opciones.archivoDeRutas)) {
        throw ErrorDeUso("\"-\" (la entrada estándar) va sola, sin otras rutas");
    }
    if (opciones.rutaEntrada && !conEntrada) {
        throw ErrorDeUso(
            "--stdin-filepath nombra la entrada estándar, que va sola, sin otras "
            "rutas");
    }
    if (opciones.formato == Formato::Json &&
        (opciones.modo == Modo::Stdout || opciones.modo == Modo::Diferencias ||
         (conEntrada && opciones.modo == Modo::EnSitio))) {
        throw ErrorDeUso(
            "--output-format=json no se puede combinar con un texto en la salida "
            "(--diff, --stdout, \"-\")");
    }
    if (opciones.modo != Modo::Stdout) {
        return;
    }
    if (opciones.rutas.size() != 1 || opciones.archivoDeRutas) {
        throw ErrorDeUso("--stdout necesita exactamente un archivo");
    }
    if (EsProyecto(opciones.rutas.front())) {
        throw ErrorDeUso("--stdout necesita un archivo de código, no un proyecto: " +
                         opciones.rutas.front());
    }
}

Formato LeerFormato(const std::string& valor) {
    if (valor == "text") {
        return Formato::Texto;
    }
    if (valor == "github") {
        return Formato::Github;
    }
    if (valor == "json") {
        return Formato::Json;
    }
    throw ErrorDeUso("formato desconocido en --output-format: \"" + valor +
                     "\" (formatos: text, github, json)");
}

// Every setting that has an option of its own is an option of the table.
constexpr bool TieneOpcion(const char* opcion) {
    for (const DefinicionOpcion& definicion : kOpciones) {
        if (std::string_view(definicion.larga) == opcion) {
            return definicion.valor != nullptr;
        }
    }
    return false;
}
static_assert([] {
    for (const config::Entrada& entrada : config::kEntradas) {
        if (entrada.opcion != nullptr && !TieneOpcion(entrada.opcion)) {
            return false;
        }
    }
    return true;
}());

std::string ValorNoVacio(const QCommandLineParser& lector, const char* nombre) {
    const std::string valor = Texto(lector.value(QString::fromUtf8(nombre)));
    if (valor.empty()) {
        throw ErrorDeUso("falta el valor de --" + std::string(nombre));
    }
    return valor;
}

}  // namespace

void LeerAnchos(const std::string& lista, std::vector<AjusteElegido>& ajustes) {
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
        const config::Entrada* entrada = config::BuscarEntrada(nombre);
        if (entrada == nullptr || entrada->tipo != config::TipoEntrada::Ancho ||
            entrada->opcion != nullptr) {
            std::string claves;
            for (const config::Entrada& ancho : config::kEntradas) {
                if (ancho.tipo == config::TipoEntrada::Ancho && ancho.opcion == nullptr) {
                    claves += (claves.empty() ? "" : ", ") + std::string(ancho.clave);
                }
            }
            throw ErrorDeUso("clave desconocida en --widths: \"" + std::string(nombre) +
                             "\" (claves: " + claves + ")");
        }
        ajustes.push_back({"--widths", entrada->clave, std::string(par.substr(igual + 1))});
    }
}

bool PideEntradaEstandar(const std::vector<std::string>& argumentos) {
    bool soloRutas = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        if (!soloRutas && argumento.starts_with("--stdin-filepath")) {
            return true;
        }
        if (argumento == kEntradaEstandar) {
            // The value of an option that takes one is no path.
            const bool esValor = !soloRutas && i > 0 && argumentos[i - 1].starts_with("-") &&
                                 argumentos[i - 1].find('=') == std::string::npos && [&] {
                                     const std::string& opcion = argumentos[i - 1];
                                     const std::string nombre =
                                         opcion.substr(opcion.starts_with("--") ? 2 : 1);
                                     const DefinicionOpcion* definicion = BuscarOpcion(nombre);
                                     return definicion != nullptr && definicion->valor != nullptr;
                                 }();
            if (!esValor) {
                return true;
            }
        }
        soloRutas = soloRutas || argumento == "--";
    }
    return false;
}

std::vector<std::string> RutasDeLista(const std::string& texto, bool nulos) {
    std::vector<std::string> rutas;
    const char fin = nulos ? '\0' : '\n';
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t hasta = texto.find(fin, inicio);
        if (hasta == std::string::npos) {
            hasta = texto.size();
        }
        std::string ruta = texto.substr(inicio, hasta - inicio);
        if (!nulos && ruta.ends_with('\r')) {
            ruta.pop_back();
        }
        if (!ruta.empty()) {
            rutas.push_back(std::move(ruta));
        }
        inicio = hasta + 1;
    }
    return rutas;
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
        LeerAnchos(Texto(lista), opciones.ajustes);
    }
    for (const config::Entrada& entrada : config::kEntradas) {
        if (entrada.opcion != nullptr && lector.isSet(QString::fromUtf8(entrada.opcion))) {
            opciones.ajustes.push_back({"--" + std::string(entrada.opcion), entrada.clave,
                                        Texto(lector.value(QString::fromUtf8(entrada.opcion)))});
        }
    }
    if (lector.isSet(QStringLiteral("settings"))) {
        opciones.archivoConfig = ValorNoVacio(lector, "settings");
    }
    opciones.confiar = lector.isSet(QStringLiteral("trust-settings"));
    opciones.aislada = lector.isSet(QStringLiteral("isolated"));
    if (lector.isSet(QStringLiteral("stdin-filepath"))) {
        opciones.rutaEntrada = ValorNoVacio(lector, "stdin-filepath");
    }
    if (lector.isSet(QStringLiteral("files-from"))) {
        opciones.archivoDeRutas = ValorNoVacio(lector, "files-from");
    }
    opciones.separadasPorNulo = lector.isSet(QStringLiteral("null"));
    for (const QString& patron : lector.values(QStringLiteral("exclude"))) {
        if (patron.isEmpty()) {
            throw ErrorDeUso("falta el valor de --exclude");
        }
        opciones.excluidos.push_back(Texto(patron));
    }
    opciones.forzarExclusion = lector.isSet(QStringLiteral("force-exclude"));
    if (lector.isSet(QStringLiteral("output-format"))) {
        opciones.formato = LeerFormato(Texto(lector.value(QStringLiteral("output-format"))));
    }
    if (lector.isSet(QStringLiteral("jobs"))) {
        opciones.hilos =
            LeerHilos(Texto(lector.value(QStringLiteral("jobs"))), NombreDeHilos(argumentos));
    }
    opciones.silencioso = lector.isSet(QStringLiteral("quiet"));
    opciones.forzar = lector.isSet(QStringLiteral("force"));
    for (const QString& ruta : lector.positionalArguments()) {
        opciones.rutas.push_back(Texto(ruta));
    }
    // --stdin-filepath alone stands for "-", as editors call formatters.
    if (opciones.rutaEntrada && opciones.rutas.empty() && !opciones.archivoDeRutas &&
        opciones.modo != Modo::ImprimirConfig) {
        opciones.rutas.push_back(kEntradaEstandar);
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
