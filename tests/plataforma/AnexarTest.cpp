// Appending an entry to a log that other programs append to as well.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "plataforma/Anexar.h"

namespace sangrix::plataforma {
namespace {

namespace fs = std::filesystem;

std::string Leer(const fs::path& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    std::ostringstream bytes;
    bytes << archivo.rdbuf();
    return bytes.str();
}

// The child tells the parent through `aviso` that a write of its went past
// the size limit, and waits until the parent closes `seguir`.
int aviso[2];
int seguir[2];

extern "C" void AlPasarElLimite(int) {
    char c = 'x';
    [[maybe_unused]] const ssize_t escrito = ::write(aviso[1], &c, 1);
    [[maybe_unused]] const ssize_t leido = ::read(seguir[0], &c, 1);
}

// A child whose entry does not fit under its size limit, and another
// program (the parent, without a limit) that appends its own entry while
// the child's write is failing, or once it has given up: the other entry
// is whole at the end of the log, and what was there before is kept.
TEST(AnexarArchivo, EntryThatDoesNotFitNeverCutsAnotherProgramsEntry) {
    char plantilla[] = "/tmp/sangrix-anexar-XXXXXX";
    ASSERT_NE(::mkdtemp(plantilla), nullptr);
    const fs::path carpeta = plantilla;
    const fs::path log = carpeta / "Errores.log";
    std::ofstream(log, std::ios::binary) << "vieja\n";
    ASSERT_EQ(::pipe(aviso), 0);
    ASSERT_EQ(::pipe(seguir), 0);

    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::close(aviso[0]);
        ::close(seguir[1]);
        struct sigaction atender {};
        atender.sa_handler = &AlPasarElLimite;
        ::sigaction(SIGXFSZ, &atender, nullptr);
        const struct rlimit limite { 16, 16 };
        ::setrlimit(RLIMIT_FSIZE, &limite);
        const bool fallo = static_cast<bool>(AnexarArchivo(log.string(), std::string(64, 'e')));
        ::_exit(fallo ? 0 : 1);
    }
    ::close(aviso[1]);
    ::close(seguir[0]);
    char c = 0;
    [[maybe_unused]] const ssize_t leido = ::read(aviso[0], &c, 1);  // 0 once the child is over
    std::ofstream(log, std::ios::binary | std::ios::app) << "otra\n";
    ::close(seguir[1]);
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ::close(aviso[0]);

    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the entry that did not fit "
                                                                  "was not told as a failure";
    const std::string queda = Leer(log);
    EXPECT_TRUE(queda.starts_with("vieja\n")) << queda;
    EXPECT_TRUE(queda.ends_with("otra\n")) << queda;
    fs::remove_all(carpeta);
}

}  // namespace
}  // namespace sangrix::plataforma
