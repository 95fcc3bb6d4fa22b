// What the next run removes of what a killed one left: only a temporary
// file of the write-back, by its name, unchanged for a minute and held by no
// running write-back.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apoyo/Archivos.h"
#include "apoyo/CarpetaTemporal.h"
#include "plataforma/Abandonados.h"

namespace sangrix::plataforma {
namespace {

namespace fs = std::filesystem;

// Two minutes ago, as a kill some time back would have left it.
void Envejecer(const fs::path& ruta) {
    const struct timespec tiempos[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, ruta.c_str(), tiempos, AT_SYMLINK_NOFOLLOW), 0) << ruta;
}

struct CasoAbandonado {
    const char* nombre;
    const char* archivo;  // its name in the folder
    std::function<void(const fs::path& ruta)> preparar;
    bool seBorra;
    bool bloqueado = false;  // a write-back still running holds it locked
    friend void PrintTo(const CasoAbandonado& caso, std::ostream* os) { *os << caso.nombre; }
};

class AbandonadoTest : public testing::TestWithParam<CasoAbandonado> {
  protected:
    const prueba::CarpetaTemporal carpeta_;
};

TEST_P(AbandonadoTest, IsRemovedOnlyWhenItIsAWriteBacksLeftOver) {
    const CasoAbandonado& caso = GetParam();
    const fs::path ruta = carpeta_ / caso.archivo;
    prueba::Escribir(carpeta_ / "m.bas", "miembro\r\n");
    caso.preparar(ruta);
    const int abierto = caso.bloqueado ? ::open(ruta.c_str(), O_WRONLY | O_CLOEXEC) : -1;
    if (caso.bloqueado) {
        ASSERT_EQ(::flock(abierto, LOCK_EX), 0);
    }
    EXPECT_EQ(BorrarTemporalesAbandonados(carpeta_.string()), caso.seBorra ? 1u : 0u);
    EXPECT_EQ(fs::exists(fs::symlink_status(ruta)), !caso.seBorra);
    EXPECT_EQ(prueba::Leer(carpeta_ / "m.bas"), "miembro\r\n");
    if (abierto >= 0) {
        ::close(abierto);
    }
}

constexpr const char* kTemporal = ".m.bas.sangrix-Ab12Cd";

void Viejo(const fs::path& ruta) {
    prueba::Escribir(ruta, "nuevo a medias");
    Envejecer(ruta);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casos, AbandonadoTest,
    testing::Values(
        CasoAbandonado{"DejadoHaceDosMinutos", kTemporal, &Viejo, true},
        CasoAbandonado{"DeAhoraMismo", kTemporal,
                       [](const fs::path& r) { prueba::Escribir(r, "nuevo"); }, false},
        CasoAbandonado{"AbiertoPorUnaEscrituraEnMarcha", kTemporal, &Viejo, false, true},
        CasoAbandonado{"ConNombreDeMiembro", "otro.bas", &Viejo, false},
        CasoAbandonado{"ConNombreParecido", ".m.bas.sangrix-Ab12C", &Viejo, false},
        CasoAbandonado{"EnlaceConEseNombre", kTemporal,
                       [](const fs::path& r) {
                           fs::create_symlink("m.bas", r);
                           Envejecer(r);
                       },
                       false},
        CasoAbandonado{"CarpetaConEseNombre", kTemporal,
                       [](const fs::path& r) {
                           fs::create_directory(r);
                           Envejecer(r);
                       },
                       false}),
    [](const testing::TestParamInfo<CasoAbandonado>& info) {
        return std::string(info.param.nombre);
    });
// clang-format on

}  // namespace
}  // namespace sangrix::plataforma
