// Formats a generated module of about 100 MB in memory and, on the same text,
// a baseline that only splits it at CR LF, trims every line and joins the
// lines again. Prints both throughputs and their ratio, and the peak memory.
// Then the same on a text shaped as real code bases are (LF breaks, about 50
// bytes a line). The engine is called as sangrix-cli calls it, each result's
// memory given back for the next text (the memory for the first is taken
// before the timing starts).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "GenerarModulo.h"
#include "engine/FormatearTexto.h"
#include "engine/Lineas.h"
#include "engine/Texto.h"

namespace {

constexpr std::size_t kBytes = 100u * 1000 * 1000;

const std::string& Modulo() {
    static const std::string modulo = sangrix::bench::GenerarModulo(kBytes);
    return modulo;
}

// Made only when its benchmarks run, after the peak memory is read.
const std::string& CodigoReal() {
    static const std::string codigo = sangrix::bench::GenerarCodigoReal(kBytes);
    return codigo;
}

double MemoriaPicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

double g_picoMotorMB = 0;

void Formatear(benchmark::State& estado, const std::string& texto) {
    // Memory taken once, as a thread of sangrix-cli takes it for its first
    // file: not timed.
    std::string lugar = sangrix::FormatearTexto(texto, {}).texto;
    for (auto _ : estado) {
        sangrix::TextoFormateado r = sangrix::FormatearTexto(texto, {}, std::move(lugar));
        if (!sangrix::Escribible(r.veredicto)) {
            estado.SkipWithError("the generated text does not balance");
        }
        benchmark::DoNotOptimize(r.texto.data());
        lugar = std::move(r.texto);
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * texto.size()));
}

void Motor(benchmark::State& estado) {
    Formatear(estado, Modulo());
    g_picoMotorMB = MemoriaPicoMB();
}

void MotorCodigoReal(benchmark::State& estado) {
    Formatear(estado, CodigoReal());
}

// Splits at `salto`, trims every line and joins the lines again.
std::string RecortarYUnir(std::string_view texto, std::string_view salto) {
    std::string salida;
    salida.reserve(texto.size());
    bool primera = true;
    sangrix::ParaCadaLinea(texto, salto, [&](std::string_view linea) {
        if (!primera) {
            salida += salto;
        }
        primera = false;
        salida += sangrix::texto::Recortar(linea);
    });
    return salida;
}

void RecortarYUnir(benchmark::State& estado, const std::string& texto, std::string_view salto) {
    for (auto _ : estado) {
        std::string r = RecortarYUnir(texto, salto);
        benchmark::DoNotOptimize(r.data());
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * texto.size()));
}

void Base(benchmark::State& estado) {
    RecortarYUnir(estado, Modulo(), "\r\n");
}

void BaseCodigoReal(benchmark::State& estado) {
    RecortarYUnir(estado, CodigoReal(), "\n");
}

// The engine runs first, so that the process's peak memory read after it is
// the engine's own.
BENCHMARK(Motor)->Name("engine")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Base)->Name("baseline")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MotorCodigoReal)
    ->Name("engine_real_code_shape")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BaseCodigoReal)
    ->Name("baseline_real_code_shape")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

class Recolector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            segundos_[run.benchmark_name()] = run.GetAdjustedRealTime() / 1e3;  // ms to s
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double MBs(const std::string& nombre, const std::string& texto) const {
        const auto it = segundos_.find(nombre);
        if (it == segundos_.end() || it->second <= 0) {
            return 0;
        }
        return static_cast<double>(texto.size()) / 1e6 / it->second;
    }

  private:
    std::map<std::string, double> segundos_;
};

}  // namespace

int main(int argc, char** argv) {
    const double antesMB = MemoriaPicoMB();
    const double entradaMB = static_cast<double>(Modulo().size()) / (1024.0 * 1024.0);
    std::printf("input: %.1f MB (process before: %.1f MB)\n", entradaMB, antesMB);
    benchmark::Initialize(&argc, argv);
    Recolector recolector;
    benchmark::RunSpecifiedBenchmarks(&recolector);
    const double motor = recolector.MBs("engine/iterations:5", Modulo());
    const double base = recolector.MBs("baseline/iterations:5", Modulo());
    const double motorReal = recolector.MBs("engine_real_code_shape/iterations:5", CodigoReal());
    const double baseReal = recolector.MBs("baseline_real_code_shape/iterations:5", CodigoReal());
    std::printf("engine throughput: %.1f MB/s\n", motor);
    std::printf("baseline throughput: %.1f MB/s\n", base);
    std::printf("peak memory while formatting: %.1f MB = %.2f x input\n", g_picoMotorMB,
                g_picoMotorMB / entradaMB);
    std::printf("engine/baseline throughput ratio: %.2f\n", base > 0 ? motor / base : 0.0);
    std::printf("engine throughput, real-code shape (LF, 50 bytes a line): %.1f MB/s\n", motorReal);
    std::printf("baseline throughput, real-code shape: %.1f MB/s\n", baseReal);
    std::printf("engine/baseline throughput ratio, real-code shape: %.2f\n",
                baseReal > 0 ? motorReal / baseReal : 0.0);
    benchmark::Shutdown();
    return 0;
}
