// Times what the language server does with a generated module of 1.5 MB
// against what sangrix-cli --stdout does with the same file: a formatting
// request (the message read, the edits found and written as the answer), and
// a change notification (the whole text sent again, or one line typed) with
// the diagnostics it leads to; against --stdout's reading, formatting and
// printing of the file in the same process ("stdout"), and against the
// command itself, a process started for it as an editor's filter does
// ("stdout-command"). Both on the module as the generator makes it, every
// line indented the wrong way, and once formatted. Ends with the ratios.
//
//   bench_lsp [Google Benchmark's options]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "GenerarModulo.h"
#include "cli/MostrarResultado.h"
#include "lsp/BytesDelDocumento.h"
#include "lsp/Servidor.h"
#include "lsp/Transporte.h"
#include "run/Juzgar.h"

namespace {

namespace fs = std::filesystem;
using sangrix::ConfigIndentacion;
using namespace sangrix::lsp;

constexpr const char* kUri = "file:///banco/Modulo.bas";

class Predeterminada : public FuenteDeConfiguracion {
  public:
    ConfigIndentacion Para(const std::optional<QString>&) override { return {}; }
};

// The two forms of the module, and each in a file of its own.
struct Modulo {
    std::string bytes;
    fs::path ruta;
};

const Modulo& Generado(bool formateado) {
    static const std::array<Modulo, 2> modulos = [] {
        const std::string crudo = sangrix::bench::GenerarModulo(1'500'000);
        const sangrix::Juicio juicio = sangrix::Juzgar(crudo, {});
        const std::string& hecho = juicio.formateado.texto;
        const fs::path carpeta = fs::temp_directory_path() / "sangrix-bench-lsp";
        fs::create_directories(carpeta);
        std::ofstream(carpeta / "crudo.bas", std::ios::binary) << crudo;
        std::ofstream(carpeta / "hecho.bas", std::ios::binary) << hecho;
        return std::array<Modulo, 2>{Modulo{crudo, carpeta / "crudo.bas"},
                                     Modulo{hecho, carpeta / "hecho.bas"}};
    }();
    return modulos[formateado ? 1 : 0];
}

std::string Enmarcar(const QJsonObject& mensaje) {
    std::ostringstream salida;
    EscribirMensaje(salida, mensaje);
    return salida.str();
}

// A server with the module open, whose messages go to a string.
class ServidorAbierto {
  public:
    explicit ServidorAbierto(const std::string& bytes)
        : servidor_(
              fuente_, [this](const QByteArray& m) { EscribirMensaje(salida_, m); },
              std::chrono::milliseconds(0)) {
        Atender(Enmarcar({{"jsonrpc", "2.0"},
                          {"id", 1},
                          {"method", "initialize"},
                          {"params", QJsonObject{{"capabilities", QJsonObject{}}}}}));
        Atender(Enmarcar(
            {{"jsonrpc", "2.0"},
             {"method", "textDocument/didOpen"},
             {"params", QJsonObject{{"textDocument", QJsonObject{{"uri", kUri},
                                                                 {"languageId", "vb"},
                                                                 {"version", 1},
                                                                 {"text", TextoDe(bytes)}}}}}}));
    }

    // Reads one message from its bytes, handles it, publishes whatever
    // diagnostics it leads to; gives how much the server wrote.
    std::size_t Atender(const std::string& mensaje) {
        salida_.str({});
        std::istringstream entrada(mensaje);
        servidor_.Atender(LeerMensaje(entrada), Reloj::now());
        servidor_.Avisar(Reloj::now());
        return salida_.str().size();
    }

  private:
    Predeterminada fuente_;
    std::ostringstream salida_;
    Servidor servidor_;
};

void Stdout(benchmark::State& estado, bool formateado) {
    const Modulo& modulo = Generado(formateado);
    for (auto _ : estado) {
        std::ostringstream salida;
        std::ostringstream errores;
        sangrix::cli::Mensajero mensajes(sangrix::cli::Formato::Texto, salida, errores);
        sangrix::cli::MostrarResultado(modulo.ruta.string(), {}, salida, mensajes);
        benchmark::DoNotOptimize(salida.str().size());
    }
}

// sangrix-cli --stdout as an editor runs it on a buffer: a process started
// afresh, its output thrown away.
void Orden(benchmark::State& estado, bool formateado) {
    const std::string ruta = Generado(formateado).ruta.string();
    for (auto _ : estado) {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            const int nulo = ::open("/dev/null", O_WRONLY);
            ::dup2(nulo, STDOUT_FILENO);
            ::execl(SANGRIX_CLI, SANGRIX_CLI, "--stdout", ruta.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int estadoHijo = 0;
        ::waitpid(hijo, &estadoHijo, 0);
        if (!WIFEXITED(estadoHijo) || WEXITSTATUS(estadoHijo) != 0) {
            estado.SkipWithError("sangrix-cli --stdout failed");
        }
    }
}

void Formatear(benchmark::State& estado, bool formateado) {
    ServidorAbierto servidor(Generado(formateado).bytes);
    const std::string peticion =
        Enmarcar({{"jsonrpc", "2.0"},
                  {"id", 2},
                  {"method", "textDocument/formatting"},
                  {"params",
                   QJsonObject{{"textDocument", QJsonObject{{"uri", kUri}}},
                               {"options", QJsonObject{{"tabSize", 4}, {"insertSpaces", true}}}}}});
    std::size_t escrito = 0;
    for (auto _ : estado) {
        escrito = servidor.Atender(peticion);
    }
    estado.counters["answer_bytes"] = static_cast<double>(escrito);
}

// The whole text again, as a client that syncs in full sends it.
void CambiarTodo(benchmark::State& estado, bool formateado) {
    const std::string& bytes = Generado(formateado).bytes;
    ServidorAbierto servidor(bytes);
    const std::string cambio = Enmarcar(
        {{"jsonrpc", "2.0"},
         {"method", "textDocument/didChange"},
         {"params",
          QJsonObject{{"textDocument", QJsonObject{{"uri", kUri}, {"version", 2}}},
                      {"contentChanges", QJsonArray{QJsonObject{{"text", TextoDe(bytes)}}}}}}});
    for (auto _ : estado) {
        servidor.Atender(cambio);
    }
}

// One character typed in the middle of the module, and taken away again.
void Teclear(benchmark::State& estado, bool formateado) {
    ServidorAbierto servidor(Generado(formateado).bytes);
    const auto cambio = [](int version, int caracter, const char* texto) {
        return Enmarcar(
            {{"jsonrpc", "2.0"},
             {"method", "textDocument/didChange"},
             {"params",
              QJsonObject{
                  {"textDocument", QJsonObject{{"uri", kUri}, {"version", version}}},
                  {"contentChanges",
                   QJsonArray{QJsonObject{
                       {"range",
                        QJsonObject{
                            {"start", QJsonObject{{"line", 20000}, {"character", 0}}},
                            {"end", QJsonObject{{"line", 20000}, {"character", caracter}}}}},
                       {"text", texto}}}}}}});
    };
    const std::string poner = cambio(2, 0, "'");
    const std::string quitar = cambio(3, 1, "");
    bool puesto = false;
    for (auto _ : estado) {
        servidor.Atender(puesto ? quitar : poner);
        puesto = !puesto;
    }
}

BENCHMARK_CAPTURE(Stdout, raw, false)->Name("stdout/raw")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Orden, raw, false)
    ->Name("stdout-command/raw")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Formatear, raw, false)->Name("formatting/raw")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambiarTodo, raw, false)->Name("change-full/raw")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Teclear, raw, false)->Name("change-one/raw")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stdout, formatted, true)->Name("stdout/formatted")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Orden, formatted, true)
    ->Name("stdout-command/formatted")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Formatear, formatted, true)
    ->Name("formatting/formatted")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambiarTodo, formatted, true)
    ->Name("change-full/formatted")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Teclear, formatted, true)
    ->Name("change-one/formatted")
    ->Unit(benchmark::kMillisecond);

class Recolector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            tiempos_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Tiempo(const std::string& nombre) const {
        for (const auto& [medida, tiempo] : tiempos_) {
            if (medida == nombre || medida.starts_with(nombre + "/")) {
                return tiempo;
            }
        }
        return 0;
    }

  private:
    std::map<std::string, double> tiempos_;
};

}  // namespace

int main(int argc, char** argv) {
    std::printf("module: %.2f MB\n", static_cast<double>(Generado(false).bytes.size()) / 1e6);
    benchmark::Initialize(&argc, argv);
    Recolector recolector;
    benchmark::RunSpecifiedBenchmarks(&recolector);
    for (const char* forma : {"raw", "formatted"}) {
        for (const char* base : {"stdout", "stdout-command"}) {
            const double tiempoBase = recolector.Tiempo(std::string(base) + "/" + forma);
            for (const char* medida : {"formatting", "change-full", "change-one"}) {
                const double tiempo = recolector.Tiempo(std::string(medida) + "/" + forma);
                std::printf("%s/%s time ratio (%s): %.2f\n", medida, base, forma,
                            tiempoBase > 0 ? tiempo / tiempoBase : 0.0);
            }
        }
    }
    benchmark::Shutdown();
    fs::remove_all(fs::temp_directory_path() / "sangrix-bench-lsp");
    return 0;
}
