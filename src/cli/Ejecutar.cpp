#include "Ejecutar.h"

#include <QFile>
#include <iterator>
#include <optional>
#include <thread>

#include "ConfiguracionDeEjecucion.h"
#include "Informe.h"
#include "Iniciar.h"
#include "LineaDeError.h"
#include "ListarArchivos.h"
#include "MostrarResultado.h"
#include "ProcesarArchivo.h"
#include "ProcesarEnOrden.h"
#include "Progreso.h"
#include "ServirLsp.h"
#include "errors/Fallo.h"
#include "errors/FalloActual.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Senales.h"
#include "run/BorrarAbandonados.h"

namespace sangrix::cli {

namespace {

constexpr int kError = 2;

// With this many files or fewer a run is over before a progress line helps.
constexpr std::size_t kPocosArchivos = 10;

// Results that may wait for their turn to be printed, per thread. A result
// holds little more than its messages, so many may wait, and a file that is
// slow to write back does not hold the other threads up; a diff may be as
// large as its file, so fewer of those.
constexpr std::size_t kVentanaPorHilo = 64;
constexpr std::size_t kVentanaDeDiferenciasPorHilo = 4;

// How standard input is named without --stdin-filepath.
constexpr const char* kNombreDeLaEntrada = "<entrada estándar>";

unsigned Hilos(const Opciones& opciones) {
    if (opciones.hilos > 0) {
        return opciones.hilos;
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

const char* Accion(Modo modo) {
    return modo == Modo::EnSitio ? "Formateando" : "Comprobando";
}

int FormatearLista(const Opciones& opciones, const std::vector<std::string>& rutas,
                   ConfiguracionDeEjecucion& configuracion, std::ostream& salida,
                   std::ostream& errores, Mensajero& mensajes, Terminal terminal) {
    const Listado listado = ListarArchivos(
        {rutas, opciones.tipo, opciones.excluidos, opciones.forzarExclusion, opciones.silencioso},
        mensajes);
    const std::vector<ArchivoPorFormatear>& archivos = listado.archivos;

    // Every file's settings are known, and good, before any file is touched.
    std::vector<const ConfigIndentacion*> configs;
    configs.reserve(archivos.size());
    try {
        for (const ArchivoPorFormatear& archivo : archivos) {
            configs.push_back(&configuracion.Para(archivo.ruta).config);
        }
    } catch (const Fallo& fallo) {
        mensajes.Fallo(fallo.Descripcion());
        return kError;
    }

    Progreso progreso(errores, terminal, !opciones.silencioso && archivos.size() > kPocosArchivos,
                      Accion(opciones.modo), archivos.size());
    Informe informe(opciones.modo, opciones.estricto, opciones.silencioso, salida, errores,
                    mensajes, progreso);
    const bool conLinea = opciones.formato != Formato::Texto;
    informe.SumarFallidos(listado.fallidos);

    if (opciones.modo == Modo::EnSitio) {
        std::vector<std::string> rutas;
        for (const ArchivoPorFormatear& archivo : archivos) {
            rutas.push_back(archivo.ruta);
        }
        BorrarAbandonados(rutas);
    }
    const unsigned hilos = Hilos(opciones);
    const std::size_t ventana =
        hilos *
        (opciones.modo == Modo::Diferencias ? kVentanaDeDiferenciasPorHilo : kVentanaPorHilo);
    // After a SIGINT or SIGTERM the files at hand are finished and no other
    // is started. Only here: anything else the program does ends on them as
    // any program does, a read of standard input waiting for text included.
    const plataforma::InterrupcionesAtendidas interrupciones;
    ProcesarEnOrden<std::optional<ResultadoArchivo>>(
        archivos.size(), hilos, ventana,
        [&](std::size_t i) -> std::optional<ResultadoArchivo> {
            if (plataforma::SenalRecibida() != 0) {
                return std::nullopt;
            }
            return ProcesarArchivo(archivos[i], opciones.modo, *configs[i], conLinea);
        },
        [&](std::size_t i, std::optional<ResultadoArchivo>&& resultado) {
            if (resultado) {
                informe.Anotar(archivos[i], *resultado);
            }
        });
    informe.Terminar();
    if (const int senal = plataforma::SenalRecibida()) {
        errores << "sangrix-cli: interrumpido por " << plataforma::NombreDeSenal(senal)
                << ": los archivos que faltan quedan como estaban\n";
        return plataforma::EstadoDeSalidaPorSenal(senal);
    }
    return informe.EstadoDeSalida();
}

// The paths named, then those of --files-from. Throws Fallo when its file
// cannot be read.
std::vector<std::string> Rutas(const Opciones& opciones, std::istream& entrada) {
    std::vector<std::string> rutas = opciones.rutas;
    if (!opciones.archivoDeRutas) {
        return rutas;
    }
    std::string texto;
    if (*opciones.archivoDeRutas == kEntradaEstandar) {
        texto.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    } else {
        QFile archivo(RutaDeTexto(*opciones.archivoDeRutas));
        if (!archivo.open(QIODevice::ReadOnly)) {
            throw Fallo(numero_fallo::kArchivoNoEncontrado,
                        LineaDeError(*opciones.archivoDeRutas,
                                     "no se pudo leer la lista de rutas de --files-from"));
        }
        texto = archivo.readAll().toStdString();
    }
    for (std::string& ruta : RutasDeLista(texto, opciones.separadasPorNulo)) {
        rutas.push_back(std::move(ruta));
    }
    return rutas;
}

int EjecutarModo(const Opciones& opciones, std::istream& entrada, std::ostream& salida,
                 std::ostream& errores, Mensajero& mensajes, Terminal terminal) {
    // The server reads its settings for each document, and tells the editor
    // what is wrong with them.
    if (opciones.modo == Modo::Lsp) {
        return ServirLsp(opciones, entrada, salida);
    }
    ConfiguracionDeEjecucion configuracion(opciones);
    if (opciones.modo == Modo::ImprimirConfig) {
        salida << DescribirConfiguracion(configuracion.Para(opciones.rutas.front()));
        return 0;
    }
    if (opciones.modo == Modo::Iniciar) {
        return IniciarConfiguracion(opciones, salida, mensajes);
    }
    if (!opciones.rutas.empty() && opciones.rutas.front() == kEntradaEstandar) {
        const std::string nombre = opciones.rutaEntrada.value_or(kNombreDeLaEntrada);
        // Without a name, the settings are those of the current folder.
        const ConfigIndentacion& config =
            configuracion.Para(opciones.rutaEntrada.value_or(".")).config;
        return FormatearEntrada(entrada, nombre, opciones.modo, opciones.estricto, config, salida,
                                mensajes);
    }
    if (opciones.modo == Modo::Stdout) {
        const std::string& ruta = opciones.rutas.front();
        return MostrarResultado(ruta, configuracion.Para(ruta).config, salida, mensajes);
    }
    return FormatearLista(opciones, Rutas(opciones, entrada), configuracion, salida, errores,
                          mensajes, terminal);
}

}  // namespace

bool EsFiltro(const Opciones& opciones) {
    return opciones.rutas.size() == 1 && opciones.rutas.front() == kEntradaEstandar &&
           (opciones.modo == Modo::EnSitio || opciones.modo == Modo::Stdout);
}

int Ejecutar(const Opciones& opciones, std::istream& entrada, std::ostream& salida,
             std::ostream& errores, Terminal terminal) {
    Mensajero mensajes(opciones.formato, salida, errores);
    std::optional<std::string> fallo;
    try {
        return EjecutarModo(opciones, entrada, salida, errores, mensajes, terminal);
    } catch (const Fallo& error) {
        fallo = error.Descripcion();
    } catch (...) {
        fallo = "sangrix-cli: " + FalloActual("terminar la ejecución").Descripcion();
    }
    // An editor that filters its text through the program must get it back.
    if (EsFiltro(opciones)) {
        DevolverEntrada(entrada, salida);
    }
    mensajes.Fallo(*fallo);
    return kError;
}

}  // namespace sangrix::cli
