#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "EjecutarPrograma.h"

namespace sangrix::prueba {

// sangrix-cli started in the background in `carpeta`, so that a test can act
// on its files while it runs, or end it. Its two streams go to unnamed files
// of their own, so nothing is added to the folders the test looks at, and it
// never waits for the test to read them. `limiteDeTamano` is the system's
// limit on the size of the files it writes, for it alone, with SIGXFSZ as the
// system leaves it; `limiteDeMemoria` its limit on the memory it may map.
// Its standard input is `entrada` when given (a descriptor), else empty. It
// runs as the user `usuario` (with that number as its group too) when given,
// which only root can ask.
class CliEnMarcha {
  public:
    CliEnMarcha(const std::vector<std::string>& argumentos, const std::string& carpeta,
                std::optional<rlim_t> limiteDeTamano = std::nullopt,
                std::optional<rlim_t> limiteDeMemoria = std::nullopt,
                std::optional<int> entrada = std::nullopt,
                std::optional<uid_t> usuario = std::nullopt)
        : salida_(std::tmpfile()), errores_(std::tmpfile()) {
        std::vector<std::string> todos{SANGRIX_CLI};
        todos.insert(todos.end(), argumentos.begin(), argumentos.end());
        std::vector<char*> argv;
        for (std::string& a : todos) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);

        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(::fileno(salida_), STDOUT_FILENO);
            ::dup2(::fileno(errores_), STDERR_FILENO);
            ::dup2(entrada ? *entrada : ::open("/dev/null", O_RDONLY), STDIN_FILENO);
            ::signal(SIGXFSZ, SIG_DFL);
            if (limiteDeTamano) {
                struct rlimit limite {};
                ::getrlimit(RLIMIT_FSIZE, &limite);
                limite.rlim_cur = *limiteDeTamano;
                ::setrlimit(RLIMIT_FSIZE, &limite);
            }
            if (limiteDeMemoria) {
                const struct rlimit limite { *limiteDeMemoria, *limiteDeMemoria };
                ::setrlimit(RLIMIT_AS, &limite);
            }
            if (usuario && (::setgroups(0, nullptr) != 0 || ::setgid(*usuario) != 0 ||
                            ::setuid(*usuario) != 0)) {
                ::_exit(125);
            }
            if (::chdir(carpeta.c_str()) != 0) {
                ::_exit(126);
            }
            ::execv(SANGRIX_CLI, argv.data());
            ::_exit(127);
        }
    }
    ~CliEnMarcha() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Recoger();
        }
        std::fclose(salida_);
        std::fclose(errores_);
    }
    CliEnMarcha(const CliEnMarcha&) = delete;
    CliEnMarcha& operator=(const CliEnMarcha&) = delete;

    void Matar(int senal = SIGKILL) const { ::kill(pid_, senal); }

    // Waits for its end: the exit status (-1 when a signal ended it, then
    // Senal() tells which) and what it wrote.
    Ejecucion Esperar() {
        Ejecucion ejecucion;
        const int estado = Recoger();
        ejecucion.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        senal_ = WIFSIGNALED(estado) ? WTERMSIG(estado) : 0;
        ejecucion.salida = Contenido(salida_);
        ejecucion.errores = Contenido(errores_);
        return ejecucion;
    }

    int Senal() const { return senal_; }

    // How many bytes it has written on its standard output so far.
    std::size_t BytesDeSalida() const {
        struct stat estado {};
        ::fstat(::fileno(salida_), &estado);
        return static_cast<std::size_t>(estado.st_size);
    }

    // As Esperar, for at most `plazo`: a program still running then is
    // ended, and nothing is given.
    std::optional<Ejecucion> EsperarComoMucho(std::chrono::milliseconds plazo) {
        const auto fin = std::chrono::steady_clock::now() + plazo;
        while (std::chrono::steady_clock::now() < fin) {
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == pid_) {
                return Esperar();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

  private:
    int Recoger() {
        int estado = 0;
        while (::waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return estado;
    }

    static std::string Contenido(std::FILE* archivo) {
        std::string texto;
        std::rewind(archivo);
        char bufer[65536];
        std::size_t n = 0;
        while ((n = std::fread(bufer, 1, sizeof bufer, archivo)) > 0) {
            texto.append(bufer, n);
        }
        return texto;
    }

    std::FILE* salida_;
    std::FILE* errores_;
    pid_t pid_ = -1;
    int senal_ = 0;
};

}  // namespace sangrix::prueba
