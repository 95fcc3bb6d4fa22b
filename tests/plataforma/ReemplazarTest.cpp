// Replacing a file in place: the order of the calls that keeps it whole, and
// what of the old file the new one keeps or why it is refused.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apoyo/Archivos.h"
#include "apoyo/CarpetaTemporal.h"
#include "plataforma/Leer.h"
#include "plataforma/Reemplazar.h"

namespace sangrix::plataforma {
namespace {

namespace fs = std::filesystem;

using prueba::Escribir;
using prueba::Leer;

class ReemplazarTest : public testing::Test {
  protected:
    void SetUp() override {
        ruta_ = carpeta_ / "m.bas";
        Escribir(ruta_, "viejo\r\n");
    }

    // Opens the file as the write-back does, then replaces it with "nuevo".
    std::error_code Reemplazar(const LlamadasDeReemplazo& llamadas = LlamadasDelSistema(),
                               const std::function<void()>& antes = {}) {
        Descriptor original;
        EstadoArchivo estado;
        if (const std::error_code error = AbrirArchivoRegular(ruta_.string(), original, estado)) {
            return error;
        }
        if (antes) {
            antes();
        }
        return ReemplazarArchivo(ruta_.string(), original, estado, {"nuevo", "\r\n"}, llamadas);
    }

    const prueba::CarpetaTemporal carpeta_;
    fs::path ruta_;
};

// What the system was asked, in order, by the two calls of the seam.
std::vector<std::string> llamadasHechas;
int errorDeSincronizar = 0;

int SincronizarAnotando(int descriptor) {
    llamadasHechas.push_back("sincronizar");
    if (errorDeSincronizar != 0) {
        errno = errorDeSincronizar;
        return -1;
    }
    return ::fsync(descriptor);
}

int RenombrarAnotando(int carpeta, const char* desde, int carpetaDestino, const char* hacia) {
    llamadasHechas.push_back("renombrar");
    return ::renameat(carpeta, desde, carpetaDestino, hacia);
}

int IntercambiarAnotando(int carpeta, const char* uno, int carpetaOtro, const char* otro) {
    llamadasHechas.push_back("intercambiar");
    return LlamadasDelSistema().intercambiar(carpeta, uno, carpetaOtro, otro);
}

const auto kEnlazar = LlamadasDelSistema().enlazar;
const auto kIntercambiar = LlamadasDelSistema().intercambiar;

TEST_F(ReemplazarTest, NewBytesReachTheDiskBeforeTheyTakeTheFilesPlace) {
    llamadasHechas.clear();
    errorDeSincronizar = 0;
    ASSERT_FALSE(
        Reemplazar({&SincronizarAnotando, &RenombrarAnotando, kEnlazar, &IntercambiarAnotando}));
    EXPECT_EQ(llamadasHechas, (std::vector<std::string>{"sincronizar", "intercambiar"}));
    EXPECT_EQ(Leer(ruta_), "nuevo\r\n");
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

TEST_F(ReemplazarTest, FileSystemThatCannotSyncTheBytesLeavesTheOldFileAndNoTemporary) {
    llamadasHechas.clear();
    errorDeSincronizar = EIO;
    const std::error_code error =
        Reemplazar({&SincronizarAnotando, &RenombrarAnotando, kEnlazar, &IntercambiarAnotando});
    errorDeSincronizar = 0;
    EXPECT_EQ(error, std::error_code(EIO, std::system_category()));
    EXPECT_EQ(llamadasHechas, std::vector<std::string>{"sincronizar"});
    EXPECT_EQ(Leer(ruta_), "viejo\r\n");
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

// Another program appends to the file while the new bytes go to the disk:
// its line must not be lost under the rename.
fs::path anadirAl;

int SincronizarTrasAnadir(int descriptor) {
    std::ofstream(anadirAl, std::ios::binary | std::ios::app) << "otra\r\n";
    return ::fsync(descriptor);
}

TEST_F(ReemplazarTest, LineAppendedWhileTheNewBytesAreSyncedIsKept) {
    anadirAl = ruta_;
    EXPECT_EQ(Reemplazar({&SincronizarTrasAnadir, LlamadasDelSistema().renombrar, kEnlazar,
                          kIntercambiar}),
              std::error_code(ErrorDeArchivo::CambioAlFormatear));
    EXPECT_EQ(Leer(ruta_), "viejo\r\notra\r\n");
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

// Without /proc the file written without a name cannot be given one: the
// bytes go to a named temporary file instead, which takes the file's place.
// No other failure of a step is taken for a file that is gone.
std::vector<std::string> renombradosDesde;

int EnlazarSinProc(int, int, const char*) {
    errno = ENOENT;
    return -1;
}

int RenombrarAnotandoDesde(int carpeta, const char* desde, int carpetaDestino, const char* hacia) {
    renombradosDesde.emplace_back(desde);
    return ::renameat(carpeta, desde, carpetaDestino, hacia);
}

int RenombrarSinArchivo(int, const char*, int, const char*) {
    errno = ENOENT;
    return -1;
}

// A file system that cannot exchange two names: the rename is the step.
int IntercambiarComoRenombrar(int, const char*, int, const char*) {
    errno = EINVAL;
    return -1;
}

TEST_F(ReemplazarTest, WithoutProcTheNewFileTakesThePlaceUnderANamedTemporary) {
    renombradosDesde.clear();
    ASSERT_FALSE(Reemplazar({LlamadasDelSistema().sincronizar, &RenombrarAnotandoDesde,
                             &EnlazarSinProc, &IntercambiarComoRenombrar}));
    EXPECT_EQ(Leer(ruta_), "nuevo\r\n");
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
    ASSERT_EQ(renombradosDesde.size(), 1u);
    EXPECT_TRUE(EsNombreTemporal(renombradosDesde[0])) << renombradosDesde[0];
    EXPECT_TRUE(renombradosDesde[0].starts_with(".m.bas.sangrix-")) << renombradosDesde[0];

    Escribir(ruta_, "viejo\r\n");
    const std::error_code error =
        Reemplazar({LlamadasDelSistema().sincronizar, &RenombrarSinArchivo, &EnlazarSinProc,
                    &IntercambiarComoRenombrar});
    EXPECT_EQ(error, std::error_code(ENOENT, std::system_category()));
    EXPECT_EQ(Leer(ruta_), "viejo\r\n");
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

TEST_F(ReemplazarTest, ExactModeAndExtendedAttributesAreKept) {
    for (const mode_t modo : {0200, 0640, 04755, 02775, 01777}) {
        SCOPED_TRACE(modo);
        Escribir(ruta_, "viejo\r\n");
        ASSERT_EQ(::chmod(ruta_.c_str(), modo), 0);
        const bool conAtributo = ::setxattr(ruta_.c_str(), "user.sangrix", "valor", 5, 0) == 0;
        ASSERT_FALSE(Reemplazar());
        struct stat st {};
        ASSERT_EQ(::stat(ruta_.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, modo);
        if (conAtributo) {
            char valor[16] = {};
            EXPECT_EQ(::getxattr(ruta_.c_str(), "user.sangrix", valor, sizeof valor), 5);
            EXPECT_STREQ(valor, "valor");
        }
        EXPECT_EQ(Leer(ruta_), "nuevo\r\n");
    }
}

TEST_F(ReemplazarTest, SymbolicLinkKeepsPointingAtItsRewrittenTarget) {
    const fs::path objetivo = carpeta_ / "objetivo.bas";
    fs::rename(ruta_, objetivo);
    fs::create_symlink("objetivo.bas", ruta_);
    ASSERT_FALSE(Reemplazar());
    EXPECT_TRUE(fs::is_symlink(ruta_));
    EXPECT_EQ(Leer(objetivo), "nuevo\r\n");
}

TEST_F(ReemplazarTest, NameOfTheLongestLengthCanBeReplaced) {
    const fs::path largo = carpeta_ / (std::string(251, 'n') + ".bas");
    fs::rename(ruta_, largo);
    ruta_ = largo;
    ASSERT_FALSE(Reemplazar());
    EXPECT_EQ(Leer(largo), "nuevo\r\n");
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{largo.filename().string()});
}

struct CasoRechazo {
    const char* nombre;
    std::function<void(const fs::path& carpeta, const fs::path& ruta)> cambiar;
    std::error_code error;
    const char* queda;
    std::vector<std::string> nombres;  // what the folder holds afterwards
    friend void PrintTo(const CasoRechazo& caso, std::ostream* os) { *os << caso.nombre; }
};

class RechazoTest : public ReemplazarTest, public testing::WithParamInterface<CasoRechazo> {};

// Each change comes between the reading of the file and its replacement.
TEST_P(RechazoTest, FileIsLeftAsItWasAndTheReasonIsGiven) {
    const CasoRechazo& caso = GetParam();
    const std::error_code error =
        Reemplazar(LlamadasDelSistema(), [&] { caso.cambiar(carpeta_, ruta_); });
    EXPECT_EQ(error, caso.error) << error.message();
    EXPECT_EQ(Leer(ruta_), caso.queda);
    EXPECT_EQ(carpeta_.Nombres(), caso.nombres);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cambios, RechazoTest,
    testing::Values(
        CasoRechazo{"OtroEnlaceDuro",
                    [](const fs::path& carpeta, const fs::path& ruta) {
                        fs::create_hard_link(ruta, carpeta / "otro.bas");
                    },
                    ErrorDeArchivo::VariosEnlaces, "viejo\r\n", {"m.bas", "otro.bas"}},
        CasoRechazo{"LineaAnadida",
                    [](const fs::path&, const fs::path& ruta) {
                        std::ofstream(ruta, std::ios::binary | std::ios::app) << "x\r\n";
                    },
                    ErrorDeArchivo::CambioAlFormatear, "viejo\r\nx\r\n", {"m.bas"}},
        CasoRechazo{"CambiadoPorUnEnlaceAOtroArchivo",
                    [](const fs::path& carpeta, const fs::path& ruta) {
                        Escribir(carpeta / "ajeno", "ajeno");
                        fs::remove(ruta);
                        fs::create_symlink(carpeta / "ajeno", ruta);
                    },
                    ErrorDeArchivo::CambioAlFormatear, "ajeno", {"ajeno", "m.bas"}},
        CasoRechazo{"SinPermisoDeEscritura",
                    [](const fs::path&, const fs::path& ruta) { ::chmod(ruta.c_str(), 0444); },
                    ErrorDeArchivo::SoloLectura, "viejo\r\n", {"m.bas"}},
        CasoRechazo{"Borrado", [](const fs::path&, const fs::path& ruta) { fs::remove(ruta); },
                    ErrorDeArchivo::Desaparecido, "<sin archivo>", {}}),
    [](const testing::TestParamInfo<CasoRechazo>& info) { return std::string(info.param.nombre); });
// clang-format on

// The last moment: another program appends to the file, or an editor saves
// it by writing a new file and renaming it over, right before the new file
// takes its place or right after. Whatever it wrote is never lost: the
// changed file keeps (or gets back) its place, and the answer says so.
struct CasoUltimoMomento {
    const char* nombre;
    // What happens in the exchange's step, around the real exchange; the
    // temporary's name, which the old file holds after it, is given.
    std::function<void(const fs::path& ruta)> antes;
    std::function<void(const fs::path& temporal)> despues;
    std::vector<int> fallos;  // errno of each exchange asked, 0 to let it be
    std::error_code error;
    const char* queda;
    friend void PrintTo(const CasoUltimoMomento& caso, std::ostream* os) { *os << caso.nombre; }
};

const CasoUltimoMomento* ultimoMomento = nullptr;
fs::path rutaDelUltimoMomento;
std::size_t intercambiosPedidos = 0;

int IntercambiarEnElUltimoMomento(int carpeta, const char* uno, int carpetaOtro, const char* otro) {
    const CasoUltimoMomento& caso = *ultimoMomento;
    const std::size_t pedido = intercambiosPedidos++;
    if (pedido < caso.fallos.size() && caso.fallos[pedido] != 0) {
        errno = caso.fallos[pedido];
        return -1;
    }
    if (pedido == 0 && caso.antes) {
        caso.antes(rutaDelUltimoMomento);
    }
    const int hecho = kIntercambiar(carpeta, uno, carpetaOtro, otro);
    if (pedido == 0 && caso.despues) {
        caso.despues(rutaDelUltimoMomento.parent_path() / uno);
    }
    return hecho;
}

void Anadir(const fs::path& ruta) {
    std::ofstream(ruta, std::ios::binary | std::ios::app) << "otra\r\n";
}

void GuardarComoUnEditor(const fs::path& ruta) {
    Escribir(ruta.parent_path() / "editor.tmp", "del editor\r\n");
    fs::rename(ruta.parent_path() / "editor.tmp", ruta);
}

// A program that opened the file to append to it before the exchange, and
// writes once the replacement is over.
int anexadorAbierto = -1;

void AbrirParaAnadir(const fs::path& ruta) {
    anexadorAbierto = ::open(ruta.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
}

class UltimoMomentoTest : public ReemplazarTest,
                          public testing::WithParamInterface<CasoUltimoMomento> {};

TEST_P(UltimoMomentoTest, NothingAnotherProgramWroteIsLost) {
    ultimoMomento = &GetParam();
    rutaDelUltimoMomento = ruta_;
    intercambiosPedidos = 0;
    const std::error_code error =
        Reemplazar({LlamadasDelSistema().sincronizar, LlamadasDelSistema().renombrar, kEnlazar,
                    &IntercambiarEnElUltimoMomento});
    if (anexadorAbierto >= 0) {
        EXPECT_EQ(::write(anexadorAbierto, "otra\r\n", 6), 6);
        ::close(anexadorAbierto);
        anexadorAbierto = -1;
    }
    EXPECT_EQ(error, GetParam().error) << error.message();
    EXPECT_EQ(Leer(ruta_), GetParam().queda);
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Carreras, UltimoMomentoTest,
    testing::Values(
        CasoUltimoMomento{"AnadidoJustoAntes", &Anadir, {}, {},
                          ErrorDeArchivo::CambioAlFormatear, "viejo\r\notra\r\n"},
        CasoUltimoMomento{"GuardadoPorUnEditorJustoAntes", &GuardarComoUnEditor, {}, {},
                          ErrorDeArchivo::CambioAlFormatear, "del editor\r\n"},
        // By a program that opened the file before the exchange.
        CasoUltimoMomento{"AnadidoJustoDespues", {}, &Anadir, {},
                          ErrorDeArchivo::CambioAlFormatear, "viejo\r\notra\r\n"},
        CasoUltimoMomento{"AbiertoAntesParaAnadirYEscritoDespues", &AbrirParaAnadir, {}, {},
                          ErrorDeArchivo::AbiertoParaEscribir,
                          "viejo\r\notra\r\n"},
        // The editor's file replaces the new one: it stands, the old goes.
        CasoUltimoMomento{"GuardadoPorUnEditorJustoDespues", {},
                          [](const fs::path& temporal) {
                              GuardarComoUnEditor(temporal.parent_path() / "m.bas");
                          },
                          {}, {}, "del editor\r\n"},
        CasoUltimoMomento{"SinIntercambioEnElSistemaDeArchivos", {}, {}, {EINVAL}, {},
                          "nuevo\r\n"},
        // The exchange back fails: the changed file gets its place by a rename.
        CasoUltimoMomento{"AnadidoYElIntercambioDeVueltaFalla", &Anadir, {}, {0, EIO},
                          ErrorDeArchivo::CambioAlFormatear, "viejo\r\notra\r\n"}),
    [](const testing::TestParamInfo<CasoUltimoMomento>& info) {
        return std::string(info.param.nombre);
    });
// clang-format on

TEST(NombreTemporal, IsToldFromEveryMemberName) {
    EXPECT_TRUE(EsNombreTemporal(".m.bas.sangrix-Ab12Cd"));
    for (const char* nombre :
         {"m.bas", ".m.bas", "m.bas.sangrix-Ab12Cd", ".m.bas.sangrix-", "c1_p366.cls.npDxei"}) {
        EXPECT_FALSE(EsNombreTemporal(nombre)) << nombre;
    }
}

}  // namespace
}  // namespace sangrix::plataforma
