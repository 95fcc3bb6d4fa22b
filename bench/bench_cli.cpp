// Times sangrix-cli over a generated project of 10,000 members (about 100 MB)
// in a temporary folder, formatting in place with one thread and with one
// per core, against a baseline that reads and rewrites every file unchanged
// with the same calls (the write-back's reading and replacing). Every run
// starts from the same unformatted files, and the runs take turns. Prints the
// median of a few repetitions, the peak memory of sangrix-cli on 1,000 and on
// 10,000 files, and ends with the ratio of sangrix-cli on every core to the
// baseline on as many threads. Then times --check over the same project with
// one thread and with one per core, and prints how much faster the second is.
//
//   bench_cli [--repeat N] [--files N] [--cli PATH]
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "GenerarModulo.h"
#include "engine/Lineas.h"
#include "errors/Fallo.h"
#include "errors/FalloDeArchivo.h"
#include "plataforma/Reemplazar.h"
#include "run/LeerArchivo.h"
#include "run/ReescribirArchivo.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBytesPorMiembro = 10'000;

struct Medida {
    double segundos = 0;
    double picoMB = 0;  // peak resident memory of the child, when there is one
};

std::string Nombre(std::size_t i) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "M%05zu.bas", i);
    return nombre;
}

// A project of `miembros` modules in `carpeta`; the contents are kept to
// restore the files before every run.
class Proyecto {
  public:
    Proyecto(fs::path carpeta, std::size_t miembros) : carpeta_(std::move(carpeta)) {
        fs::create_directories(carpeta_);
        std::string vbp = "Type=Exe\r\n";
        for (std::size_t i = 0; i < miembros; ++i) {
            contenidos_.push_back(
                sangrix::bench::GenerarModulo(kBytesPorMiembro, static_cast<unsigned>(i + 1)));
            vbp += "Module=" + Nombre(i).substr(0, 6) + "; " + Nombre(i) + "\r\n";
        }
        std::ofstream(carpeta_ / "Banco.vbp", std::ios::binary) << vbp;
        std::ofstream(carpeta_ / "config.ini") << "[Config]\nLineaVacia=1\n";
    }

    // Puts back the unformatted files and flushes them, so that no run pays
    // for the writing of the one before.
    void Restaurar() const {
        for (std::size_t i = 0; i < contenidos_.size(); ++i) {
            std::ofstream(carpeta_ / Nombre(i), std::ios::binary | std::ios::trunc)
                << contenidos_[i];
        }
        ::sync();
    }

    std::size_t Bytes() const {
        std::size_t total = 0;
        for (const std::string& c : contenidos_) {
            total += c.size();
        }
        return total;
    }

    std::size_t Miembros() const { return contenidos_.size(); }
    const fs::path& Carpeta() const { return carpeta_; }

  private:
    fs::path carpeta_;
    std::vector<std::string> contenidos_;
};

// Run in a process of its own, started afresh: forks and runs the command in
// `argv`, and prints its time and its peak memory. A child forked from this
// program directly would count the generated project, which this program
// holds in memory, as the peak memory of sangrix-cli.
int Medir(char** argv) {
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, STDOUT_FILENO);
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    int estado = 0;
    rusage uso{};
    ::wait4(hijo, &estado, 0, &uso);
    const auto fin = std::chrono::steady_clock::now();
    std::printf("%.6f %ld\n", std::chrono::duration<double>(fin - inicio).count(), uso.ru_maxrss);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 2;
}

// `comprobar`: with --check, which exits with 1 when a file would change.
Medida EjecutarCli(const std::string& cli, const Proyecto& proyecto, unsigned hilos,
                   bool comprobar = false) {
    const std::string propio = fs::read_symlink("/proc/self/exe").string();
    const std::string j = std::to_string(hilos);
    const std::string config = (proyecto.Carpeta() / "config.ini").string();
    const std::string vbp = (proyecto.Carpeta() / "Banco.vbp").string();
    int tubo[2];
    if (::pipe(tubo) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t medidor = ::fork();
    if (medidor == 0) {
        ::dup2(tubo[1], STDOUT_FILENO);
        std::vector<const char*> argumentos = {propio.c_str(), "--medir",     cli.c_str(),
                                               "-q",           "-j",          j.c_str(),
                                               "--settings",   config.c_str()};
        if (comprobar) {
            argumentos.push_back("--check");
        }
        argumentos.push_back(vbp.c_str());
        argumentos.push_back(nullptr);
        ::execv(propio.c_str(), const_cast<char* const*>(argumentos.data()));
        ::_exit(127);
    }
    ::close(tubo[1]);
    char texto[128] = {};
    std::size_t leidos = 0;
    for (ssize_t n = 0; (n = ::read(tubo[0], texto + leidos, sizeof texto - 1 - leidos)) > 0;) {
        leidos += static_cast<std::size_t>(n);
    }
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(medidor, &estado, 0);
    Medida medida;
    long picoKB = 0;
    const int esperado = comprobar ? 1 : 0;
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != esperado ||
        std::sscanf(texto, "%lf %ld", &medida.segundos, &picoKB) != 2) {
        std::fprintf(stderr, "sangrix-cli failed on %s (status %d)\n", vbp.c_str(), estado);
        std::exit(1);
    }
    medida.picoMB = static_cast<double>(picoKB) / 1024.0;
    return medida;
}

// Reads every file and writes it back unchanged, on `hilos` threads.
Medida EjecutarBase(const Proyecto& proyecto, unsigned hilos) {
    std::atomic<std::size_t> siguiente{0};
    std::atomic<bool> fallo{false};
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<std::jthread> trabajadores;
    for (unsigned h = 0; h < hilos; ++h) {
        trabajadores.emplace_back([&] {
            for (std::size_t i = siguiente++; i < proyecto.Miembros(); i = siguiente++) {
                const std::string ruta = (proyecto.Carpeta() / Nombre(i)).string();
                try {
                    const sangrix::ArchivoLeido leido =
                        sangrix::AbrirYLeer(ruta, sangrix::kTamanoMaximoTexto);
                    if (const std::error_code error = sangrix::plataforma::ReemplazarArchivo(
                            ruta, leido.descriptor, leido.estado, {leido.contenido})) {
                        throw sangrix::FalloDeArchivo(error, "escribir", ruta);
                    }
                } catch (const sangrix::Fallo& f) {
                    std::fprintf(stderr, "%s\n", f.Descripcion().c_str());
                    fallo = true;
                }
            }
        });
    }
    trabajadores.clear();
    const auto fin = std::chrono::steady_clock::now();
    if (fallo) {
        std::exit(1);
    }
    return {std::chrono::duration<double>(fin - inicio).count(), 0};
}

double Mediana(std::vector<double> segundos) {
    std::sort(segundos.begin(), segundos.end());
    return segundos[segundos.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--medir") {
        return Medir(argv + 2);
    }
    int veces = 3;
    std::size_t miembros = 10'000;
    std::string cli = SANGRIX_CLI;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcion = argv[i];
        if (opcion == "--repeat") {
            veces = std::max(1, std::atoi(argv[i + 1]));
        } else if (opcion == "--files") {
            miembros = static_cast<std::size_t>(std::max(10, std::atoi(argv[i + 1])));
        } else if (opcion == "--cli") {
            cli = argv[i + 1];
        }
    }
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());

    char plantilla[] = "/tmp/sangrix-bench-cli-XXXXXX";
    if (::mkdtemp(plantilla) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path raiz = plantilla;
    {
        const Proyecto grande(raiz / "grande", miembros);
        const Proyecto pequeno(raiz / "pequeno", miembros / 10);
        std::printf("project: %zu members, %.1f MB, in %s; %u cores; median of %d\n",
                    grande.Miembros(), static_cast<double>(grande.Bytes()) / 1e6, raiz.c_str(),
                    nucleos, veces);

        // The four runs take turns, so that a change in the machine's load
        // falls on all of them alike.
        std::vector<double> uno, todos, base1, base;
        double picoGrande = 0;
        for (int vez = 0; vez < veces; ++vez) {
            grande.Restaurar();
            uno.push_back(EjecutarCli(cli, grande, 1).segundos);
            grande.Restaurar();
            const Medida medida = EjecutarCli(cli, grande, nucleos);
            todos.push_back(medida.segundos);
            picoGrande = std::max(picoGrande, medida.picoMB);
            grande.Restaurar();
            base1.push_back(EjecutarBase(grande, 1).segundos);
            grande.Restaurar();
            base.push_back(EjecutarBase(grande, nucleos).segundos);
        }
        std::printf("sangrix-cli -j 1:  %.3f s\n", Mediana(uno));
        std::printf("sangrix-cli -j %u: %.3f s\n", nucleos, Mediana(todos));
        std::printf("baseline, 1 thread:  %.3f s\n", Mediana(base1));
        std::printf("baseline, %u threads: %.3f s\n", nucleos, Mediana(base));

        pequeno.Restaurar();
        const Medida chico = EjecutarCli(cli, pequeno, nucleos);
        std::printf(
            "peak memory of sangrix-cli -j %u: %.1f MB on %zu files, %.1f MB on %zu files\n",
            nucleos, chico.picoMB, pequeno.Miembros(), picoGrande, grande.Miembros());
        std::printf("cli -j 1/baseline 1 thread time ratio: %.2f\n", Mediana(uno) / Mediana(base1));
        std::printf("sangrix-cli -j 1/-j %u speed-up: %.2f\n", nucleos,
                    Mediana(uno) / Mediana(todos));
        std::printf("cli/baseline time ratio: %.2f\n", Mediana(todos) / Mediana(base));

        // --check writes nothing: the files are put back once, and the two
        // runs take turns.
        grande.Restaurar();
        std::vector<double> revision1, revision;
        for (int vez = 0; vez < veces; ++vez) {
            revision1.push_back(EjecutarCli(cli, grande, 1, true).segundos);
            revision.push_back(EjecutarCli(cli, grande, nucleos, true).segundos);
        }
        std::printf("sangrix-cli --check -j 1:  %.3f s\n", Mediana(revision1));
        std::printf("sangrix-cli --check -j %u: %.3f s\n", nucleos, Mediana(revision));
        std::printf("cli -j%u/-j1 speed-up: %.2f\n", nucleos,
                    Mediana(revision1) / Mediana(revision));
    }
    fs::remove_all(raiz);
    return 0;
}
