#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

namespace sangrix::prueba {

struct Ejecucion {
    int estado = -1;  // the exit status; -1 when it did not exit normally
    std::string salida;
    std::string errores;
};

// Runs `programa` with `argumentos` in the folder `carpeta`, with the
// environment of the tests and the file `entrada` as its standard input, and
// gathers what it writes on both streams.
inline Ejecucion EjecutarPrograma(const std::string& programa,
                                  const std::vector<std::string>& argumentos,
                                  const std::string& carpeta,
                                  const std::string& entrada = "/dev/null") {
    Ejecucion ejecucion;
    int salida[2];
    int errores[2];
    if (::pipe2(salida, O_CLOEXEC) != 0 || ::pipe2(errores, O_CLOEXEC) != 0) {
        return ejecucion;
    }
    std::vector<std::string> todos{programa};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& a : todos) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::dup2(salida[1], STDOUT_FILENO);
        ::dup2(errores[1], STDERR_FILENO);
        const int leida = ::open(entrada.c_str(), O_RDONLY);
        ::dup2(leida, STDIN_FILENO);
        if (::chdir(carpeta.c_str()) != 0) {
            ::_exit(126);
        }
        ::execv(programa.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(salida[1]);
    ::close(errores[1]);
    std::array<pollfd, 2> fds{{{salida[0], POLLIN, 0}, {errores[0], POLLIN, 0}}};
    std::array<std::string*, 2> destinos{&ejecucion.salida, &ejecucion.errores};
    int abiertos = 2;
    char bufer[65536];
    while (abiertos > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t n = ::read(fds[i].fd, bufer, sizeof bufer);
            if (n > 0) {
                destinos[i]->append(bufer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --abiertos;
            }
        }
    }
    int estado = 0;
    while (::waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    ejecucion.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return ejecucion;
}

}  // namespace sangrix::prueba
