#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "plataforma/Leer.h"
#include "plataforma/Reemplazar.h"
#include "plataforma/Rutas.h"

namespace sangrix::plataforma {
namespace {

namespace fs = std::filesystem;

// Paths travel through the program as UTF-8.
std::string Utf8(const fs::path& ruta) {
    const std::u8string texto = ruta.u8string();
    return {texto.begin(), texto.end()};
}

std::string Leer(const fs::path& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) {
        return "<sin archivo>";
    }
    std::ostringstream bytes;
    bytes << archivo.rdbuf();
    return bytes.str();
}

void Escribir(const fs::path& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
}

// Bytes that text mode would change: CR LF, a lone CR, a Ctrl+Z mid-file.
const std::string kViejo = "viejo\r\nuno\rdos\x1Atres\r\n";

class ReemplazarTest : public testing::Test {
  protected:
    void SetUp() override {
        carpeta_ =
            fs::temp_directory_path() /
            fs::path(
                u8"sangrix-reemplazar-ñ-" + std::u8string(1, u8'0' + std::random_device{}() % 10) +
                reinterpret_cast<const char8_t*>(std::to_string(::GetCurrentProcessId()).c_str()));
        fs::remove_all(carpeta_);
        ASSERT_TRUE(fs::create_directory(carpeta_));
        ruta_ = carpeta_ / fs::path(u8"Módulo Ñandú.bas");
        Escribir(ruta_, kViejo);
    }
    void TearDown() override {
        ::SetFileAttributesW(ruta_.c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(carpeta_);
    }

    // Opens and reads the file as the write-back does, then replaces it with
    // "nuevo" CR LF; `antes` runs between the two.
    std::error_code Reemplazar(const LlamadasDeReemplazo& llamadas = LlamadasDelSistema(),
                               const std::function<void()>& antes = {}) {
        Descriptor original;
        EstadoArchivo estado;
        if (const std::error_code error = AbrirArchivoRegular(Utf8(ruta_), original, estado)) {
            return error;
        }
        std::string contenido;
        if (const std::error_code error =
                LeerTodo(original, estado.identidad.tamano, 1 << 20, contenido)) {
            return error;
        }
        leido_ = contenido;
        if (antes) {
            antes();
        }
        return ReemplazarArchivo(Utf8(ruta_), original, estado, {"nuevo", "\r\n"}, llamadas);
    }

    std::vector<fs::path> Nombres() const {
        std::vector<fs::path> nombres;
        for (const fs::directory_entry& entrada : fs::directory_iterator(carpeta_)) {
            nombres.push_back(entrada.path().filename());
        }
        return nombres;
    }

    fs::path carpeta_;
    fs::path ruta_;
    std::string leido_;
};

std::vector<std::string> llamadasHechas;
DWORD errorDeSincronizar = 0;

int SincronizarAnotando(int descriptor) {
    llamadasHechas.push_back("sincronizar");
    if (errorDeSincronizar != 0) {
        errno = EIO;
        return -1;
    }
    return LlamadasDelSistema().sincronizar(descriptor);
}

int RenombrarAnotando(int carpeta, const char* desde, int carpetaDestino, const char* hacia) {
    llamadasHechas.push_back("renombrar");
    return LlamadasDelSistema().renombrar(carpeta, desde, carpetaDestino, hacia);
}

TEST_F(ReemplazarTest, BytesAreReadAndWrittenAsTheyAreAndReachTheDiskBeforeTheRename) {
    llamadasHechas.clear();
    errorDeSincronizar = 0;
    ASSERT_FALSE(Reemplazar({&SincronizarAnotando, &RenombrarAnotando}));
    EXPECT_EQ(leido_, kViejo);
    EXPECT_EQ(Leer(ruta_), "nuevo\r\n");
    EXPECT_EQ(llamadasHechas, (std::vector<std::string>{"sincronizar", "renombrar"}));
    EXPECT_EQ(Nombres(), std::vector<fs::path>{ruta_.filename()});
}

TEST_F(ReemplazarTest, FailedSyncLeavesTheOldFileAndNoTemporary) {
    llamadasHechas.clear();
    errorDeSincronizar = ERROR_IO_DEVICE;
    EXPECT_EQ(Reemplazar({&SincronizarAnotando, &RenombrarAnotando}), std::errc::io_error);
    errorDeSincronizar = 0;
    EXPECT_EQ(Leer(ruta_), kViejo);
    EXPECT_EQ(Nombres(), std::vector<fs::path>{ruta_.filename()});
}

TEST_F(ReemplazarTest, ReadOnlyFileIsRefusedAndKept) {
    ASSERT_TRUE(::SetFileAttributesW(ruta_.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(Reemplazar(), make_error_code(ErrorDeArchivo::SoloLectura));
    EXPECT_EQ(Leer(ruta_), kViejo);
    EXPECT_EQ(Nombres(), std::vector<fs::path>{ruta_.filename()});
}

TEST_F(ReemplazarTest, FileChangedAfterItWasReadIsKept) {
    EXPECT_EQ(Reemplazar(LlamadasDelSistema(), [&] { Escribir(ruta_, kViejo + "más\r\n"); }),
              make_error_code(ErrorDeArchivo::CambioAlFormatear));
    EXPECT_EQ(Leer(ruta_), kViejo + "más\r\n");
    EXPECT_EQ(Nombres(), std::vector<fs::path>{ruta_.filename()});
}

// A program that keeps the file open and lets nobody delete or rename it,
// as an editor may: the file is busy, and stays as it was.
TEST_F(ReemplazarTest, FileHeldOpenByAnotherProgramIsBusyAndKept) {
    HANDLE otro = INVALID_HANDLE_VALUE;
    const std::error_code error = Reemplazar(LlamadasDelSistema(), [&] {
        otro = ::CreateFileW(ruta_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    });
    ASSERT_NE(otro, INVALID_HANDLE_VALUE);
    ::CloseHandle(otro);
    EXPECT_EQ(error, std::errc::device_or_resource_busy);
    EXPECT_EQ(Leer(ruta_), kViejo);
    EXPECT_EQ(Nombres(), std::vector<fs::path>{ruta_.filename()});
}

TEST_F(ReemplazarTest, FileOpenedWithoutSharingCannotEvenBeRead) {
    const HANDLE otro = ::CreateFileW(ruta_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(otro, INVALID_HANDLE_VALUE);
    const std::error_code error = Reemplazar();
    ::CloseHandle(otro);
    EXPECT_EQ(error, std::errc::device_or_resource_busy);
    EXPECT_EQ(Leer(ruta_), kViejo);
}

TEST_F(ReemplazarTest, FolderAndDeviceAreNotOpened) {
    Descriptor archivo;
    EstadoArchivo estado;
    EXPECT_EQ(AbrirArchivoRegular(Utf8(carpeta_), archivo, estado),
              make_error_code(ErrorDeArchivo::Carpeta));
    EXPECT_EQ(AbrirArchivoRegular("NUL", archivo, estado),
              make_error_code(ErrorDeArchivo::Dispositivo));
    EXPECT_EQ(AbrirArchivoRegular(Utf8(carpeta_ / "no-existe.bas"), archivo, estado),
              std::errc::no_such_file_or_directory);
}

// A link gets its target rewritten and stays a link, as on Linux, and
// RutaReal names the target. The system makes a link only with developer
// mode or as an administrator; Wine's call makes none.
TEST_F(ReemplazarTest, SymbolicLinkKeepsPointingAtItsRewrittenTarget) {
    const fs::path objetivo = carpeta_ / "objetivo.bas";
    fs::rename(ruta_, objetivo);
    ::CreateSymbolicLinkW(ruta_.c_str(), L"objetivo.bas",
                          SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD atributos = ::GetFileAttributesW(ruta_.c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES || (atributos & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        GTEST_SKIP() << "this system made no symbolic link";
    }
    std::string real;
    ASSERT_FALSE(RutaReal(Utf8(ruta_), real));
    EXPECT_EQ(fs::path(std::u8string(real.begin(), real.end())), objetivo);
    ASSERT_FALSE(Reemplazar());
    EXPECT_NE(::GetFileAttributesW(ruta_.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
    EXPECT_EQ(Leer(objetivo), "nuevo\r\n");
}

TEST(NombreTemporal, IsToldFromEveryMemberName) {
    EXPECT_TRUE(EsNombreTemporal(".Modulo.bas.sangrix-a1B2c3"));
    EXPECT_FALSE(EsNombreTemporal("Modulo.bas"));
    EXPECT_FALSE(EsNombreTemporal(".Modulo.bas.sangrix-a1B2"));
}

}  // namespace
}  // namespace sangrix::plataforma
