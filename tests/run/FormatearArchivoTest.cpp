/*
 * Checks that formatting one file returns the new text and its line break without writing to the
 * file, and that the outcome reaches the caller through a flag, a log and error reports. Each test
 * writes its input into a fresh temporary folder, calls FormatearArchivo with the fixture's
 * settings and recorder, then compares the returned text with what was recorded. Text that is
 * refused still comes back, with the flag set and the reason logged. A failure comes back as empty
 * text with one report, which EsperarFallo checks after the call.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "apoyo/AvisosAnotados.h"
#include "run/FormatearArchivo.h"

namespace sangrix {
namespace {

namespace fs = std::filesystem;

using prueba::AvisosAnotados;
using prueba::Reporte;

class FormatearArchivoTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X in the string's own buffer, so the name must end in them, and
        // carpeta_ is taken from the string only after the call.
        std::string plantilla = (fs::temp_directory_path() / "sangrix-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        carpeta_ = plantilla;
    }
    void TearDown() override {
        // Deleting entries needs write and search rights on the folder, so the owner gets them
        // back first. A file left with no permissions needs no such step.
        fs::permissions(carpeta_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(carpeta_);
    }

    // Writing truncates, so a name can be used again within a test. Binary mode keeps CRLF and LF
    // as given, and the temporary stream closes at the end of its statement, so the bytes are in
    // the file before the path is returned.
    std::string Escribir(const std::string& nombre, const std::string& contenido) {
        const fs::path ruta = carpeta_ / nombre;
        std::ofstream(ruta, std::ios::binary) << contenido;
        return ruta.string();
    }

    // Reads the exact bytes back. An empty file makes the insertion set the fail state on s, but
    // str() still gives an empty string.
    static std::string Leer(const std::string& ruta) {
        std::ifstream archivo(ruta, std::ios::binary);
        std::ostringstream s;
        s << archivo.rdbuf();
        return s.str();
    }

    fs::path carpeta_;
    AvisosAnotados avisos_;
    ConfigIndentacion config_;
    bool noValido_ = false;
};

TEST_F(FormatearArchivoTest, BalancedFileGivesItsTextAndLeavesTheFileAlone) {
    const std::string original = "Attribute x\r\nSub A()\r\nx\r\nEnd Sub\r\n";
    const std::string ruta = Escribir("m.bas", original);
    // Starts as true so that the later check proves the call clears the flag and does not merely
    // leave it alone.
    noValido_ = true;
    const ArchivoFormateado r = FormatearArchivo(ruta, config_, avisos_, noValido_);
    // With the default settings a blank line goes in before the Sub and its body is indented by
    // three spaces.
    EXPECT_EQ(r.texto, "Attribute x\r\n\r\nSub A()\r\n   x\r\nEnd Sub\r\n");
    EXPECT_EQ(r.salto, SaltoLinea::CrLf);
    EXPECT_FALSE(noValido_);
    EXPECT_TRUE(avisos_.log.empty());
    EXPECT_TRUE(avisos_.reportes.empty());
    EXPECT_EQ(Leer(ruta), original);
}

// A refused file is logged with its line and reason, and kept on record in
// the error log, without an error box.
TEST_F(FormatearArchivoTest, RefusedFileIsLoggedWithItsLineAndReasonAndKept) {
    struct Caso {
        const char* entrada;
        const char* texto;
        // Holds just the end of the message, because the path before it is known only once the
        // file is written.
        const char* rechazo;
    };
    const Caso casos[] = {
        {"Attribute x\r\nSub A()\r\nx", "Attribute x\r\nSub A()\r\n   x",
         ": Sub abierto en la línea 2 sin End Sub"},
        {"Attribute x\r\n\r\nEnd If\r\nx", "Attribute x\r\n\r\n'''End If\r\n'''x",
         ": línea 3: End If sin If abierto"},
    };
    // Without this a blank line would be added before the Sub, and the expected text would differ
    // by more than the indentation.
    config_.LineaVacia = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        // A recorder per case keeps the entries of the first case out of the counts of the second.
        AvisosAnotados avisos;
        const std::string ruta = Escribir("m.bas", c.entrada);
        const ArchivoFormateado r = FormatearArchivo(ruta, config_, avisos, noValido_);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_TRUE(noValido_);
        const std::string rechazo = "No se formateó el archivo " + ruta + c.rechazo;
        EXPECT_EQ(avisos.log, std::vector<std::string>{rechazo});
        ASSERT_EQ(avisos.anotados.size(), 1u);
        EXPECT_EQ(avisos.anotados[0].lugar, "frmMain - FormatearArchivo()");
        EXPECT_EQ(avisos.anotados[0].descripcion, rechazo);
        EXPECT_TRUE(avisos.reportes.empty());
        EXPECT_EQ(Leer(ruta), c.entrada);
    }
}

TEST_F(FormatearArchivoTest, EmptyFileIsValidAndEmpty) {
    const ArchivoFormateado r =
        FormatearArchivo(Escribir("vacio.bas", ""), config_, avisos_, noValido_);
    EXPECT_EQ(r.texto, "");
    EXPECT_FALSE(noValido_);
    EXPECT_TRUE(avisos_.log.empty());
    EXPECT_TRUE(avisos_.reportes.empty());
}

TEST_F(FormatearArchivoTest, LineFeedFileTellsItsBreak) {
    const ArchivoFormateado r = FormatearArchivo(
        Escribir("lf.bas", "Attribute x\nSub A()\nEnd Sub\n"), config_, avisos_, noValido_);
    EXPECT_EQ(r.texto, "Attribute x\n\nSub A()\nEnd Sub\n");
    EXPECT_EQ(r.salto, SaltoLinea::Lf);
}

// Each failure: reported once at the engine's place with no message, the
// empty text returned, the file marked, nothing logged.
void EsperarFallo(const AvisosAnotados& avisos, const ArchivoFormateado& r, bool noValido,
                  std::int32_t numero, const std::string& ruta) {
    EXPECT_TRUE(noValido);
    EXPECT_EQ(r.texto, "");
    EXPECT_TRUE(avisos.log.empty());
    ASSERT_EQ(avisos.reportes.size(), 1u);
    const Reporte& reporte = avisos.reportes[0];
    EXPECT_EQ(reporte.lugar, "frmMain - FormatearArchivo()");
    EXPECT_EQ(reporte.mensaje, "");
    EXPECT_EQ(reporte.numero, numero);
    EXPECT_EQ(reporte.origen, "Sangrix");
    // The wording differs from one failure to another, so only the path is required here.
    EXPECT_NE(reporte.descripcion.find(ruta), std::string::npos) << reporte.descripcion;
}

TEST_F(FormatearArchivoTest, MissingFileIsReported) {
    const std::string ruta = (carpeta_ / "no-existe.bas").string();
    const ArchivoFormateado r = FormatearArchivo(ruta, config_, avisos_, noValido_);
    EsperarFallo(avisos_, r, noValido_, numero_fallo::kArchivoNoEncontrado, ruta);
    EXPECT_NE(avisos_.reportes[0].descripcion.find("no existe"), std::string::npos);
    // Trying to read a missing path must not create it.
    EXPECT_FALSE(fs::exists(ruta));
}

TEST_F(FormatearArchivoTest, DirectoryIsReported) {
    const std::string ruta = (carpeta_ / "carpeta.bas").string();
    fs::create_directory(ruta);
    const ArchivoFormateado r = FormatearArchivo(ruta, config_, avisos_, noValido_);
    EsperarFallo(avisos_, r, noValido_, numero_fallo::kErrorAccesoRuta, ruta);
}

TEST_F(FormatearArchivoTest, UnreadableFileIsReported) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads files whatever their permissions";
    }
    const std::string ruta = Escribir("cerrado.bas", "Attribute x\r\n");
    // The path can still be found but not opened, which tells this failure from a missing file by
    // its number.
    fs::permissions(ruta, fs::perms::none);
    const ArchivoFormateado r = FormatearArchivo(ruta, config_, avisos_, noValido_);
    EsperarFallo(avisos_, r, noValido_, numero_fallo::kPermisoDenegado, ruta);
}

TEST_F(FormatearArchivoTest, FailureInsideTheTextIsReportedAndTheFileKept) {
    // A Private with no word after it makes the formatting itself fail once the file has been
    // read. The failure is reported in the same way as one of reading.
    const std::string original = "Attribute x\r\nPrivate\r\n";
    const std::string ruta = Escribir("m.bas", original);
    const ArchivoFormateado r = FormatearArchivo(ruta, config_, avisos_, noValido_);
    EsperarFallo(avisos_, r, noValido_, numero_fallo::kSubindiceFueraDeRango, ruta);
    EXPECT_EQ(Leer(ruta), original);
}

}  // namespace
}  // namespace sangrix
