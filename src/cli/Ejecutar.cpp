#include "Ejecutar.h"

#include <optional>
#include <thread>

#include "ConfiguracionDeEjecucion.h"
#include "Informe.h"
#include "ListarArchivos.h"
#include "MostrarResultado.h"
#include "ProcesarArchivo.h"
#include "ProcesarEnOrden.h"
#include "Progreso.h"
#include "ServirLsp.h"
#include "errors/Fallo.h"
#include "errors/FalloActual.h"
#include "plataforma/Senales.h"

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

int FormatearLista(const Opciones& opciones, ConfiguracionDeEjecucion& configuracion,
                   std::ostream& salida, std::ostream& errores, bool terminal) {
    const Listado listado = ListarArchivos(
        {opciones.rutas, opciones.tipo, opciones.excluidos, opciones.silencioso}, errores);
    const std::vector<ArchivoPorFormatear>& archivos = listado.archivos;

    // Every file's settings are known, and good, before any file is touched.
    std::vector<const ConfigIndentacion*> configs;
    configs.reserve(archivos.size());
    try {
        for (const ArchivoPorFormatear& archivo : archivos) {
            configs.push_back(&configuracion.Para(archivo.ruta).config);
        }
    } catch (const Fallo& fallo) {
        errores << fallo.Descripcion() << '\n';
        return kError;
    }

    Progreso progreso(errores, terminal && !opciones.silencioso && archivos.size() > kPocosArchivos,
                      Accion(opciones.modo), archivos.size());
    Informe informe(opciones.modo, opciones.estricto, opciones.silencioso, salida, errores,
                    progreso);
    informe.SumarFallidos(listado.fallidos);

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
            return ProcesarArchivo(archivos[i], opciones.modo, *configs[i]);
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

}  // namespace

int Ejecutar(const Opciones& opciones, std::istream& entrada, std::ostream& salida,
             std::ostream& errores, bool terminal) {
    try {
        // The server reads its settings for each document, and tells the
        // editor what is wrong with them.
        if (opciones.modo == Modo::Lsp) {
            return ServirLsp(opciones, entrada, salida);
        }
        ConfiguracionDeEjecucion configuracion(opciones);
        if (opciones.modo == Modo::ImprimirConfig) {
            salida << DescribirConfiguracion(configuracion.Para(opciones.rutas.front()));
            return 0;
        }
        if (opciones.rutas.front() == kEntradaEstandar) {
            const std::string nombre = opciones.rutaEntrada.value_or(kNombreDeLaEntrada);
            // Without a name, the settings are those of the current folder.
            const ConfigIndentacion& config =
                configuracion.Para(opciones.rutaEntrada.value_or(".")).config;
            return FormatearEntrada(entrada, nombre, opciones.modo, opciones.estricto, config,
                                    salida, errores);
        }
        if (opciones.modo == Modo::Stdout) {
            const std::string& ruta = opciones.rutas.front();
            return MostrarResultado(ruta, configuracion.Para(ruta).config, salida, errores);
        }
        return FormatearLista(opciones, configuracion, salida, errores, terminal);
    } catch (const Fallo& fallo) {
        errores << fallo.Descripcion() << '\n';
        return kError;
    } catch (...) {
        errores << "sangrix-cli: " << FalloActual("terminar la ejecución").Descripcion() << '\n';
        return kError;
    }
}

}  // namespace sangrix::cli
