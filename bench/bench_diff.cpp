// Times the diff of sangrix-cli --diff against GNU diff -u on the same pair
// of files: a generated module of 2 MB and the same module with one line in
// ten changed. Both read the two files and write the diff to /dev/null; the
// runs take turns and the median of each is kept. Prints the peak memory the
// diff adds to a process that holds the two texts, against the module's
// size, and ends with `diff/gnu-diff time ratio: R`.
//
//   bench_diff [--repeat N]
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GenerarModulo.h"
#include "diferencias/DiferenciaUnificada.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBytes = 2'000'000;

// Read straight into a string of the file's size, so that reading leaves no
// peak of its own behind in the memory figures.
std::string Leer(const fs::path& ruta) {
    std::string texto(fs::file_size(ruta), '\0');
    std::ifstream(ruta, std::ios::binary)
        .read(texto.data(), static_cast<std::streamsize>(texto.size()));
    return texto;
}

// One line in ten gets text in front of it.
std::string Cambiar(const std::string& texto) {
    std::string cambiado;
    std::size_t inicio = 0;
    for (std::size_t n = 0; inicio < texto.size(); ++n) {
        const std::size_t fin = std::min(texto.find('\n', inicio), texto.size() - 1) + 1;
        if (n % 10 == 5) {
            cambiado += "  ' cambiada\r\n";
        }
        if (n % 10 != 5) {
            cambiado.append(texto, inicio, fin - inicio);
        }
        inicio = fin;
    }
    return cambiado;
}

double Segundos(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

double DiferenciaPropia(const fs::path& a, const fs::path& b) {
    const auto inicio = std::chrono::steady_clock::now();
    const std::string diferencia =
        sangrix::diferencias::DiferenciaUnificada(Leer(a), Leer(b), "a.bas");
    std::FILE* nulo = std::fopen("/dev/null", "wb");
    std::fwrite(diferencia.data(), 1, diferencia.size(), nulo);
    std::fclose(nulo);
    return Segundos(inicio);
}

double DiferenciaDeGnu(const fs::path& a, const fs::path& b) {
    const auto inicio = std::chrono::steady_clock::now();
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string sa = a.string();
    std::string sb = b.string();
    char u[] = "-u";
    char programa[] = "diff";
    char* argv[] = {programa, u, sa.data(), sb.data(), nullptr};
    pid_t hijo = 0;
    if (posix_spawnp(&hijo, "diff", &acciones, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "bench_diff: no se pudo ejecutar diff\n");
        std::exit(2);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    posix_spawn_file_actions_destroy(&acciones);
    return Segundos(inicio);
}

// A figure of /proc/self/status in bytes: "VmRSS:" the resident memory now,
// "VmHWM:" its peak. Both are of this program's own image; the peak that
// getrusage gives would carry over that of the process it replaced.
double Memoria(const std::string& campo) {
    std::ifstream estado("/proc/self/status");
    std::string palabra;
    while (estado >> palabra) {
        if (palabra == campo) {
            double kilobytes = 0;
            estado >> kilobytes;
            return kilobytes * 1024.0;
        }
    }
    return 0;
}

// What the diff adds to the peak memory of a fresh process that already
// holds both texts: this program run again with --memoria.
double MemoriaAnadida(const fs::path& a, const fs::path& b) {
    const std::string salida = (a.parent_path() / "memoria").string();
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, salida.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string programa = fs::read_symlink("/proc/self/exe").string();
    std::string opcion = "--memoria";
    std::string sa = a.string();
    std::string sb = b.string();
    char* argv[] = {programa.data(), opcion.data(), sa.data(), sb.data(), nullptr};
    pid_t hijo = 0;
    if (posix_spawn(&hijo, programa.c_str(), &acciones, nullptr, argv, environ) != 0) {
        return -1;
    }
    waitpid(hijo, nullptr, 0);
    posix_spawn_file_actions_destroy(&acciones);
    return std::atof(Leer(salida).c_str());
}

// The library's start-up, a fixed cost, is paid by a first diff of two
// small texts; what the big diff adds after it grows with the texts.
int MedirMemoria(const char* a, const char* b) {
    const std::string antes = Leer(a);
    const std::string despues = Leer(b);
    (void)sangrix::diferencias::DiferenciaUnificada("a\n", "b\n", "a.bas");
    const double base = Memoria("VmRSS:");
    const std::string diferencia =
        sangrix::diferencias::DiferenciaUnificada(antes, despues, "a.bas");
    std::printf("%f\n", Memoria("VmHWM:") - base);
    return diferencia.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--memoria") == 0) {
        return MedirMemoria(argv[2], argv[3]);
    }
    int repeticiones = 9;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0) {
            repeticiones = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    std::string plantilla = (fs::temp_directory_path() / "bench-diff-XXXXXX").string();
    if (mkdtemp(plantilla.data()) == nullptr) {
        return 2;
    }
    const fs::path carpeta = plantilla;
    const std::string modulo = sangrix::bench::GenerarModulo(kBytes);
    std::ofstream(carpeta / "a.bas", std::ios::binary) << modulo;
    std::ofstream(carpeta / "b.bas", std::ios::binary) << Cambiar(modulo);

    std::vector<double> propias;
    std::vector<double> deGnu;
    for (int r = 0; r < repeticiones; ++r) {
        propias.push_back(DiferenciaPropia(carpeta / "a.bas", carpeta / "b.bas"));
        deGnu.push_back(DiferenciaDeGnu(carpeta / "a.bas", carpeta / "b.bas"));
    }
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double propia = mediana(propias);
    const double gnu = mediana(deGnu);
    const double memoria = MemoriaAnadida(carpeta / "a.bas", carpeta / "b.bas");
    std::printf("module: %.2f MB, %d runs each\n", static_cast<double>(modulo.size()) / 1e6,
                repeticiones);
    std::printf("sangrix diff: %.4f s\ngnu diff -u:  %.4f s\n", propia, gnu);
    std::printf("memory added by the diff: %.2f MB (%.2f x the module)\n", memoria / 1e6,
                memoria / static_cast<double>(modulo.size()));
    std::printf("diff/gnu-diff time ratio: %.2f\n", propia / gnu);
    fs::remove_all(carpeta);
    return 0;
}
