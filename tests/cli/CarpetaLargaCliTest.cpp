// sangrix-cli run in a current folder deeper than the longest path the
// system takes: a relative path is never resolved against the root (a
// project's member "m.bas" looked for as "/m.bas", a file written outside
// the project); the run says why it cannot go on and touches nothing.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ProyectoCli.h"
#include "apoyo/CarpetaTemporal.h"

namespace sangrix::prueba {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

constexpr int kNiveles = 25;
const std::string kNombre(200, 'd');  // 25 of them make more than 5,000 bytes

void EscribirEn(int carpeta, const char* nombre, const std::string& bytes) {
    const int archivo = ::openat(carpeta, nombre, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(archivo, 0);
    ASSERT_EQ(::write(archivo, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(archivo);
}

std::string LeerDe(int carpeta, const char* nombre) {
    const int archivo = ::openat(carpeta, nombre, O_RDONLY | O_CLOEXEC);
    std::string bytes;
    char bloque[4096];
    for (ssize_t n; archivo >= 0 && (n = ::read(archivo, bloque, sizeof bloque)) > 0;) {
        bytes.append(bloque, static_cast<std::size_t>(n));
    }
    ::close(archivo);
    return bytes;
}

// Everything below the open folder `carpeta`, by descriptor: its paths are
// too long to be named whole.
void VaciarPorDescriptor(int carpeta) {
    for (const char* nombre : {"P.vbp", "m.bas", ".sangrix.ini"}) {
        ::unlinkat(carpeta, nombre, 0);
    }
    const int dentro = ::openat(carpeta, kNombre.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dentro >= 0) {
        VaciarPorDescriptor(dentro);
        ::close(dentro);
        ::unlinkat(carpeta, kNombre.c_str(), AT_REMOVEDIR);
    }
}

class CarpetaActualLarga : public testing::TestWithParam<std::vector<std::string>> {
  protected:
    void SetUp() override {
        int carpeta = ::open(raiz_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int i = 0; i < kNiveles; ++i) {
            ASSERT_EQ(::mkdirat(carpeta, kNombre.c_str(), 0755), 0);
            const int dentro =
                ::openat(carpeta, kNombre.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(carpeta);
            carpeta = dentro;
        }
        hondo_ = carpeta;
        EscribirEn(hondo_, "P.vbp", "Type=Exe\r\nModule=m; m.bas\r\n");
        EscribirEn(hondo_, "m.bas", kUno);
    }
    void TearDown() override {
        ::close(hondo_);
        const int carpeta = ::open(raiz_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        VaciarPorDescriptor(carpeta);
        ::close(carpeta);
    }

    // Runs sangrix-cli in the deepest folder, reached one level at a time.
    Ejecucion EnLoHondo(const std::vector<std::string>& argumentos) const {
        std::FILE* errores = std::tmpfile();
        std::vector<std::string> todos{SANGRIX_CLI};
        todos.insert(todos.end(), argumentos.begin(), argumentos.end());
        std::vector<char*> argv;
        for (std::string& a : todos) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::dup2(::fileno(errores), STDERR_FILENO);
            ::dup2(::open("/dev/null", O_RDWR), STDOUT_FILENO);
            ::dup2(::open("/dev/null", O_RDONLY), STDIN_FILENO);
            if (::fchdir(hondo_) != 0) {
                ::_exit(126);
            }
            ::execv(SANGRIX_CLI, argv.data());
            ::_exit(127);
        }
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        Ejecucion ejecucion;
        ejecucion.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        std::rewind(errores);
        char bloque[4096];
        for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, errores)) > 0;) {
            ejecucion.errores.append(bloque, n);
        }
        std::fclose(errores);
        return ejecucion;
    }

    const CarpetaTemporal raiz_;
    int hondo_ = -1;
};

std::string NombreDelCaso(const testing::TestParamInfo<std::vector<std::string>>& info) {
    const char* const nombres[] = {"Proyecto", "Archivo", "Carpeta", "Stdout"};
    return nombres[info.index];
}

TEST_P(CarpetaActualLarga, RelativePathIsNeverTakenFromTheRootAndNothingIsTouched) {
    const bool habiaUno = ::access("/m.bas", F_OK) == 0;
    const Ejecucion e = EnLoHondo(GetParam());
    EXPECT_EQ(e.estado, 2) << e.errores;
    EXPECT_THAT(e.errores, AnyOf(HasSubstr("la ruta es demasiado larga"),
                                 HasSubstr("no se puede nombrar la carpeta actual")));
    EXPECT_THAT(e.errores, Not(HasSubstr("como /m.bas")));
    EXPECT_EQ(LeerDe(hondo_, "m.bas"), kUno);
    EXPECT_EQ(::access("/m.bas", F_OK) == 0, habiaUno);
}

INSTANTIATE_TEST_SUITE_P(Casos, CarpetaActualLarga,
                         testing::Values(std::vector<std::string>{"P.vbp"},
                                         std::vector<std::string>{"m.bas"},
                                         std::vector<std::string>{"."},
                                         std::vector<std::string>{"--stdout", "m.bas"}),
                         NombreDelCaso);

}  // namespace
}  // namespace sangrix::prueba
