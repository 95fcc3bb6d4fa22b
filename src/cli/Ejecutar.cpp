#include "Ejecutar.h"

#include <QFile>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <thread>

#include "ConfiguracionDeEjecucion.h"
#include "Informe.h"
#include "Iniciar.h"
#include "LineaDeError.h"
#include "ListarArchivos.h"
#include "MostrarResultado.h"
#include "ProcesarAlListar.h"
#include "ProcesarArchivo.h"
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
// holds little more than its messages, so many may wait: the threads go on
// while the listing lasts, and a file that is slow to write back does not
// hold the others up. A diff may be as large as its file, so fewer of those.
constexpr std::size_t kVentanaPorHilo = 1024;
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

// A file listed, with the settings that rule it; none when they cannot be
// had (the run stops then, if it is one of the files to format).
struct Pedido {
    const ArchivoPorFormatear* archivo;
    const ConfigIndentacion* config;
};

// What a file gave, and the file's identity, when its path names one.
struct Hecho {
    ResultadoArchivo resultado;
    std::optional<plataforma::Identidad> identidad;
};

// What the listing found at a file's path, or what is found now: the
// reading needs no other look-up.
RutaVista Mirar(const ArchivoPorFormatear& archivo) {
    RutaVista vista;
    if (archivo.vista) {
        vista = *archivo.vista;
    } else if (archivo.regular) {
        vista.estado.tipo = plataforma::TipoDeArchivo::Regular;
    } else {
        vista.error = plataforma::EstadoDeRuta(archivo.ruta, vista.estado);
    }
    vista.enlace = archivo.enlace;
    return vista;
}

// The identity of the file that a result is about: the one read, or, when
// it could not be read, the one its path names now, if any.
std::optional<plataforma::Identidad> IdentidadDe(const ArchivoPorFormatear& archivo,
                                                 const RutaVista& vista,
                                                 const ResultadoArchivo& resultado) {
    if (resultado.identidad) {
        return resultado.identidad;
    }
    plataforma::EstadoArchivo estado;
    if (archivo.vista || !archivo.regular) {
        if (vista.error) {
            return std::nullopt;
        }
        estado = vista.estado;
    } else if (plataforma::EstadoDeRuta(archivo.ruta, estado)) {
        return std::nullopt;
    }
    return estado.identidad;
}

using Resultado = std::optional<Hecho>;

// The files are formatted as they are listed. Every file's settings are
// known, and good, before any file is touched: in place, a file formatted
// while the listing lasts waits for its end to be written.
int FormatearLista(const Opciones& opciones, const std::vector<std::string>& rutas,
                   ConfiguracionDeEjecucion& configuracion, std::ostream& salida,
                   std::ostream& errores, Mensajero& mensajes, Terminal terminal) {
    const unsigned hilos = Hilos(opciones);
    const std::size_t ventana =
        hilos *
        (opciones.modo == Modo::Diferencias ? kVentanaDeDiferenciasPorHilo : kVentanaPorHilo);
    const bool conLinea = opciones.formato != Formato::Texto;
    // Before the threads, which read it: they end first, however this does.
    Listado listado;
    ProcesarAlListar<Pedido, Resultado, EspacioDeTrabajo> trabajo(
        hilos, ventana,
        [&](const Pedido& pedido, EspacioDeTrabajo& espacio,
            const std::function<bool()>& confirmar) -> Resultado {
            if (pedido.config == nullptr || plataforma::SenalRecibida() != 0) {
                return std::nullopt;
            }
            const ArchivoPorFormatear& archivo = *pedido.archivo;
            const RutaVista vista = Mirar(archivo);
            Hecho hecho;
            hecho.resultado = ProcesarArchivo(archivo, opciones.modo, *pedido.config, conLinea,
                                              &vista, &espacio, confirmar);
            hecho.identidad = IdentidadDe(archivo, vista, hecho.resultado);
            return hecho;
        });
    std::map<std::size_t, Fallo> sinConfig;  // by place in the listing
    ListarArchivos(
        // In place, the same file named twice must be known before any file
        // is written; otherwise the threads look the paths up.
        {rutas, opciones.tipo, opciones.excluidos, opciones.forzarExclusion, opciones.silencioso,
         opciones.modo == Modo::EnSitio},
        mensajes, listado, [&](const ArchivoPorFormatear& archivo) {
            Pedido pedido{&archivo, nullptr};
            try {
                const bool carpeta =
                    archivo.vista && !archivo.vista->error &&
                    archivo.vista->estado.tipo == plataforma::TipoDeArchivo::Carpeta;
                pedido.config = &configuracion.ParaArchivo(archivo.rutaQt, carpeta).config;
            } catch (const Fallo& fallo) {
                // The file is the last listed so far.
                sinConfig.emplace(listado.archivos.size() - 1, fallo);
            }
            trabajo.Anadir(pedido);
        });
    const std::deque<ArchivoPorFormatear>& archivos = listado.archivos;
    for (const std::size_t i : listado.orden) {
        if (const auto fallo = sinConfig.find(i); fallo != sinConfig.end()) {
            mensajes.Fallo(fallo->second.Descripcion());
            return kError;
        }
    }

    Progreso progreso(errores, terminal,
                      !opciones.silencioso && listado.orden.size() > kPocosArchivos,
                      Accion(opciones.modo), listado.orden.size());
    Informe informe(opciones.modo, opciones.estricto, opciones.silencioso, salida, errores,
                    mensajes, progreso);
    informe.SumarFallidos(listado.fallidos);

    // What a run that was killed left beside the files goes before any of
    // them is written.
    if (opciones.modo == Modo::EnSitio) {
        std::vector<std::string> aFormatear;
        for (const std::size_t i : listado.orden) {
            aFormatear.push_back(archivos[i].ruta);
        }
        BorrarAbandonados(aFormatear);
    }

    // After a SIGINT or SIGTERM the files at hand are finished and no other
    // is started. Only from here, where files may be written: anything else
    // the program does ends on them as any program does, the listing and a
    // read of standard input waiting for text included.
    const plataforma::InterrupcionesAtendidas interrupciones;
    // A file named twice is told once, under the name that sorts first.
    ArchivosVistos vistos;
    trabajo.Entregar(listado.orden, [&](std::size_t i, Resultado&& hecho) {
        if (hecho && vistos.Nuevo(archivos[i].ruta, hecho->identidad)) {
            informe.Anotar(archivos[i], hecho->resultado);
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
        return MostrarResultado(ruta, configuracion.ParaArchivo(RutaDeTexto(ruta), false).config,
                                salida, mensajes);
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
