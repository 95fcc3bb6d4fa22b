// Formats a generated module of about 100 MB in memory and, on the same text,
// a baseline that only splits it at CR LF, trims every line and joins the
// lines again. Prints both throughputs and their ratio, and the peak memory.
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

const std::string& Modulo() {
    static const std::string modulo = sangrix::bench::GenerarModulo(100u * 1000 * 1000);
    return modulo;
}

double MemoriaPicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

double g_picoMotorMB = 0;

void Motor(benchmark::State& estado) {
    const std::string& modulo = Modulo();
    for (auto _ : estado) {
        sangrix::TextoFormateado r = sangrix::FormatearTexto(modulo, {});
        if (!sangrix::Escribible(r.veredicto)) {
            estado.SkipWithError("the generated module does not balance");
        }
        benchmark::DoNotOptimize(r.texto.data());
    }
    g_picoMotorMB = MemoriaPicoMB();
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * modulo.size()));
}

// Splits at CR LF, trims every line and joins the lines again.
std::string RecortarYUnir(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    bool primera = true;
    sangrix::ParaCadaLinea(texto, "\r\n", [&](std::string_view linea) {
        if (!primera) {
            salida += "\r\n";
        }
        primera = false;
        salida += sangrix::texto::Recortar(linea);
    });
    return salida;
}

void Base(benchmark::State& estado) {
    const std::string& modulo = Modulo();
    for (auto _ : estado) {
        std::string r = RecortarYUnir(modulo);
        benchmark::DoNotOptimize(r.data());
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * modulo.size()));
}

// The engine runs first, so that the process's peak memory read after it is
// the engine's own.
BENCHMARK(Motor)->Name("engine")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Base)->Name("baseline")->Unit(benchmark::kMillisecond)->Iterations(5);

class Recolector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            segundos_[run.benchmark_name()] = run.GetAdjustedRealTime() / 1e3;  // ms to s
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double MBs(const std::string& nombre) const {
        const auto it = segundos_.find(nombre);
        if (it == segundos_.end() || it->second <= 0) {
            return 0;
        }
        return static_cast<double>(Modulo().size()) / 1e6 / it->second;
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
    const double motor = recolector.MBs("engine/iterations:5");
    const double base = recolector.MBs("baseline/iterations:5");
    std::printf("engine throughput: %.1f MB/s\n", motor);
    std::printf("baseline throughput: %.1f MB/s\n", base);
    std::printf("peak memory while formatting: %.1f MB = %.2f x input\n", g_picoMotorMB,
                g_picoMotorMB / entradaMB);
    std::printf("engine/baseline throughput ratio: %.2f\n", base > 0 ? motor / base : 0.0);
    benchmark::Shutdown();
    return 0;
}
