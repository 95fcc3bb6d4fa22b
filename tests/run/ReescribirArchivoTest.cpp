// The one write-back: what it makes of one member file, and of everything
// that is not one, byte for byte and with the reason it gives.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apoyo/Acl.h"
#include "apoyo/Archivos.h"
#include "apoyo/AvisosAnotados.h"
#include "apoyo/CarpetaTemporal.h"
#include "plataforma/Senales.h"
#include "run/FormatearArchivo.h"
#include "run/ReescribirArchivo.h"

namespace sangrix {
namespace {

namespace fs = std::filesystem;

using prueba::AvisosAnotados;
using prueba::Reporte;

// A member that formatting changes, and what the write-back makes of it.
constexpr const char* kOriginal = "Attribute VB_Name = \"m\"\r\nSub A()\r\nx\r\nEnd Sub\r\n";
constexpr const char* kEscrito = "Attribute VB_Name = \"m\"\r\n\r\nSub A()\r\n   x\r\nEnd Sub\r\n";

using prueba::Escribir;
using prueba::Leer;

class ReescribirArchivoTest : public testing::Test {
  protected:
    std::string Crear(const std::string& nombre, const std::string& contenido) const {
        const fs::path ruta = carpeta_ / nombre;
        Escribir(ruta, contenido);
        return ruta.string();
    }

    const prueba::CarpetaTemporal carpeta_;
    AvisosAnotados avisos_;
    ConfigIndentacion config_;
};

TEST_F(ReescribirArchivoTest, WritesTheFormattedTextWholeKeepingItsBreakAndCodePageBytes) {
    struct Caso {
        const char* original;
        const char* escrito;
    };
    for (const Caso& caso : {
             Caso{kOriginal, kEscrito},
             Caso{"Attribute VB_Name = \"m\"\nSub A()\nEnd Sub\n\n\n",
                  "Attribute VB_Name = \"m\"\n\nSub A()\nEnd Sub\n"},
             Caso{"Attribute VB_Name = \"m\"\r\n  A\xF1o = \x80",
                  "Attribute VB_Name = \"m\"\r\nA\xF1o = \x80\r\n"},
         }) {
        SCOPED_TRACE(caso.original);
        const std::string ruta = Crear("m.bas", caso.original);
        const ResultadoReescritura r = ReescribirArchivo(ruta, config_);
        EXPECT_EQ(r.desenlace, Desenlace::Escrito);
        EXPECT_EQ(Leer(ruta), caso.escrito);
    }
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

// A file that formatting gives back the same is left alone, by the window
// as by sangrix-cli.
TEST_F(ReescribirArchivoTest, FileAlreadyAsItWouldBeWrittenIsNotWrittenAgain) {
    ASSERT_EQ(FormatearTexto(kEscrito, config_).texto, kEscrito);
    const std::string ruta = Crear("m.bas", kEscrito);
    fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write);
    const auto antes = fs::last_write_time(ruta);
    EXPECT_EQ(ReescribirArchivo(ruta, config_).desenlace, Desenlace::SinCambios);
    EXPECT_EQ(fs::last_write_time(ruta), antes);
    EXPECT_EQ(Leer(ruta), kEscrito);
}

// A member without the Attribute VB_Name line the editor writes is another
// tool's file: refused and left byte for byte, whatever it holds.
TEST_F(ReescribirArchivoTest, FileThatIsNoVisualBasicCodeIsRefusedUntouched) {
    for (const char* contenido :
         {"", "  A\xF1o = \x80\r\n", "LOAD DATA\nINFILE 'a.csv'\n   INTO TABLE t\n\n\n"}) {
        SCOPED_TRACE(contenido);
        const std::string ruta = Crear("m.ctl", contenido);
        AvisosAnotados avisos;
        const ResultadoReescritura r = FormatearArchivo(ruta, config_, avisos);
        EXPECT_EQ(r.desenlace, Desenlace::Rechazado);
        EXPECT_EQ(r.veredicto.motivo, Motivo::NoEsCodigoVb);
        EXPECT_EQ(Leer(ruta), contenido);
        EXPECT_EQ(avisos.log, std::vector<std::string>{"No se formateó el archivo " + ruta +
                                                       ": no es código de Visual Basic 6 (no "
                                                       "tiene la línea Attribute VB_Name)"});
        EXPECT_TRUE(avisos.reportes.empty());
    }
}

TEST_F(ReescribirArchivoTest, CheckOnlyReadsAndKeepsBothTexts) {
    const std::string ruta = Crear("m.bas", kOriginal);
    Reescritura como;
    como.escribir = false;
    como.conservarTextos = true;
    const ResultadoReescritura r = ReescribirArchivo(ruta, config_, como);
    EXPECT_EQ(r.desenlace, Desenlace::PorFormatear);
    EXPECT_EQ(r.original, kOriginal);
    EXPECT_EQ(r.formateado.texto, kEscrito);
    EXPECT_EQ(Leer(ruta), kOriginal);
}

// The window's write-back: a refused file is logged with its line and
// reason, kept on record in the error log without a box, and left as it was;
// a failure to read it is reported at the engine's place, and the run goes on.
TEST_F(ReescribirArchivoTest, WindowLogsTheRefusedFileAndReportsWhatCannotBeRead) {
    struct Caso {
        const char* entrada;
        const char* rechazo;
    };
    const Caso casos[] = {
        {"Attribute VB_Name = \"m\"\r\nSub A()\r\nx", ":2: Sub abierto en la línea 2 sin End Sub"},
        {"Attribute VB_Name = \"m\"\r\n\r\nEnd If\r\nx", ":3: End If sin If abierto"},
    };
    config_.LineaVacia = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        AvisosAnotados avisos;
        const std::string ruta = Crear("m.bas", c.entrada);
        EXPECT_EQ(FormatearArchivo(ruta, config_, avisos).desenlace, Desenlace::Rechazado);
        const std::string rechazo = "No se formateó el archivo " + ruta + c.rechazo;
        EXPECT_EQ(avisos.log, std::vector<std::string>{rechazo});
        ASSERT_EQ(avisos.anotados.size(), 1u);
        EXPECT_EQ(avisos.anotados[0].lugar, "frmMain - FormatearArchivo()");
        EXPECT_EQ(avisos.anotados[0].descripcion, rechazo);
        EXPECT_TRUE(avisos.reportes.empty());
        EXPECT_EQ(Leer(ruta), c.entrada);
    }

    const std::string falta = (carpeta_ / "falta.bas").string();
    EXPECT_EQ(FormatearArchivo(falta, config_, avisos_).desenlace, Desenlace::Fallido);
    ASSERT_EQ(avisos_.reportes.size(), 1u);
    const Reporte& reporte = avisos_.reportes[0];
    EXPECT_EQ(reporte.lugar, "frmMain - FormatearArchivo()");
    EXPECT_EQ(reporte.mensaje, "");
    EXPECT_EQ(reporte.numero, numero_fallo::kArchivoNoEncontrado);
    EXPECT_EQ(reporte.origen, "Sangrix");
    EXPECT_EQ(reporte.descripcion,
              "No se pudo abrir el archivo " + falta + ": el archivo no existe");
    EXPECT_FALSE(fs::exists(falta));
}

// A row: how the member is made (or what stands in its place), what happens
// between its formatting and its writing, and what the write-back must say.
struct CasoArchivo {
    const char* nombre;
    std::function<void(const fs::path& carpeta, const fs::path& ruta)> preparar;
    std::function<void(const fs::path& carpeta, const fs::path& ruta)> antesDeEscribir;
    Desenlace desenlace;
    std::int32_t numero;
    const char* descripcion;  // after "No se pudo <accion> el archivo <ruta>: "
    // What `ruta` holds afterwards: "original" or the bytes; nothing for what
    // is no file to read, or stays as it was made.
    const char* queda;
    bool soloRoot = false;
    std::vector<std::string> nombres = {"m.bas"};  // what the folder holds afterwards
    friend void PrintTo(const CasoArchivo& caso, std::ostream* os) { *os << caso.nombre; }
};

class ArchivoQueNoSeReescribe : public ReescribirArchivoTest,
                                public testing::WithParamInterface<CasoArchivo> {};

TEST_P(ArchivoQueNoSeReescribe, IsLeftExactlyAsItWasWithItsReason) {
    const CasoArchivo& caso = GetParam();
    if (caso.soloRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "device nodes are only made by root";
    }
    const fs::path ruta = carpeta_ / "m.bas";
    Escribir(ruta, kOriginal);
    if (caso.preparar) {
        caso.preparar(carpeta_, ruta);
    }
    Reescritura como;
    if (caso.antesDeEscribir) {
        como.antesDeEscribir = [&](const std::string&) { caso.antesDeEscribir(carpeta_, ruta); };
    }
    const ResultadoReescritura r = ReescribirArchivo(ruta.string(), config_, como);

    EXPECT_EQ(r.desenlace, caso.desenlace);
    ASSERT_TRUE(r.fallo);
    EXPECT_EQ(r.fallo->Numero(), caso.numero);
    const std::string descripcion = r.fallo->Descripcion();
    EXPECT_TRUE(descripcion.ends_with(ruta.string() + ": " + caso.descripcion)) << descripcion;
    if (caso.queda != nullptr) {
        EXPECT_EQ(Leer(ruta), caso.queda == std::string("original") ? kOriginal : caso.queda);
    }
    EXPECT_EQ(carpeta_.Nombres(), caso.nombres);
}

void HacerNodo(const fs::path& ruta, mode_t tipo) {
    fs::remove(ruta);
    ASSERT_EQ(::mknod(ruta.c_str(), tipo | 0666, tipo == S_IFCHR ? ::makedev(1, 3) : 0), 0) << ruta;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoQueNoSeReescribe,
    testing::Values(
        CasoArchivo{"Carpeta",
                    [](const fs::path&, const fs::path& r) { fs::remove(r); fs::create_directory(r); },
                    {}, Desenlace::Fallido, 75, "la ruta es una carpeta, no un archivo", nullptr},
        CasoArchivo{"Fifo", [](const fs::path&, const fs::path& r) { HacerNodo(r, S_IFIFO); }, {},
                    Desenlace::Fallido, 75, "es una tubería con nombre (FIFO), no un archivo", nullptr},
        CasoArchivo{"Dispositivo", [](const fs::path&, const fs::path& r) { HacerNodo(r, S_IFCHR); },
                    {}, Desenlace::Fallido, 75, "es un dispositivo, no un archivo", nullptr, true},
        CasoArchivo{"DispositivoDeBloques",
                    [](const fs::path&, const fs::path& r) { HacerNodo(r, S_IFBLK); },
                    {}, Desenlace::Fallido, 75, "es un dispositivo, no un archivo", nullptr, true},
        CasoArchivo{"EnlaceAUnDispositivo",
                    [](const fs::path& c, const fs::path& r) {
                        HacerNodo(c / "nulo", S_IFCHR);
                        fs::remove(r);
                        fs::create_symlink(c / "nulo", r);
                    },
                    {}, Desenlace::Fallido, 75, "es un dispositivo, no un archivo", nullptr, true,
                    {"m.bas", "nulo"}},
        CasoArchivo{"ConUnByteNulo",
                    [](const fs::path&, const fs::path& r) {
                        Escribir(r, std::string("Sub A()\r\nx = 1\0\r\nEnd Sub\r\n", 24));
                    },
                    {}, Desenlace::Fallido, 57, "no es un archivo de texto (contiene bytes nulos)",
                    nullptr},
        CasoArchivo{"MayorQueElLimiteDelTexto",
                    [](const fs::path&, const fs::path& r) {
                        fs::resize_file(r, kTamanoMaximoTexto + std::uintmax_t{1});
                    },
                    {}, Desenlace::Fallido, 7,
                    "el archivo es demasiado grande (más de 2.147.483.647 bytes)", nullptr},
        CasoArchivo{"ConOtroEnlaceDuro",
                    [](const fs::path& c, const fs::path& r) { fs::create_hard_link(r, c / "otro"); },
                    {}, Desenlace::Fallido, 70,
                    "el archivo tiene más de un enlace duro, y los otros conservarían el texto "
                    "anterior", "original", false, {"m.bas", "otro"}},
        CasoArchivo{"LineaAnadidaAlFormatear", {},
                    [](const fs::path&, const fs::path& r) {
                        std::ofstream(r, std::ios::binary | std::ios::app) << "y = 2\r\n";
                    },
                    Desenlace::Fallido, 57, "el archivo cambió mientras se formateaba",
                    "Attribute VB_Name = \"m\"\r\nSub A()\r\nx\r\nEnd Sub\r\ny = 2\r\n"},
        CasoArchivo{"CambiadoPorUnEnlaceAOtroArchivoAlFormatear", {},
                    [](const fs::path& c, const fs::path& r) {
                        Escribir(c / "ajeno.txt", "ajeno");
                        fs::remove(r);
                        fs::create_symlink(c / "ajeno.txt", r);
                    },
                    Desenlace::Fallido, 57, "el archivo cambió mientras se formateaba", "ajeno",
                    false, {"ajeno.txt", "m.bas"}},
        CasoArchivo{"DeSoloLecturaAlFormatear", {},
                    [](const fs::path&, const fs::path& r) {
                        fs::permissions(r, fs::perms::owner_read | fs::perms::group_read);
                    },
                    Desenlace::Fallido, 70, "el archivo es de solo lectura", "original"},
        CasoArchivo{"BorradoAlFormatear", {},
                    [](const fs::path&, const fs::path& r) { fs::remove(r); },
                    Desenlace::Desaparecido, 53, "el archivo ya no existe", nullptr, false, {}},
        CasoArchivo{"CarpetaEnSuLugarAlFormatear", {},
                    [](const fs::path&, const fs::path& r) {
                        fs::remove(r);
                        fs::create_directory(r);
                    },
                    Desenlace::Fallido, 75, "la ruta es una carpeta, no un archivo", nullptr}),
    [](const testing::TestParamInfo<CasoArchivo>& info) { return std::string(info.param.nombre); });
// clang-format on

// However the path was come by (a ticked entry, a file named by hand), the
// write-back rewrites only a member: a link that leads to a script is left,
// and so is the script. A link to a member is followed and stays a link.
TEST_F(ReescribirArchivoTest, LinkIsJudgedByTheFileItLeadsTo) {
    const std::string script = "def f():\n    return 1\n";
    Crear("s.py", script);
    fs::create_symlink("s.py", carpeta_ / "m.bas");
    const std::string ruta = (carpeta_ / "m.bas").string();
    const ResultadoReescritura r = ReescribirArchivo(ruta, config_);
    EXPECT_EQ(r.desenlace, Desenlace::Fallido);
    ASSERT_TRUE(r.fallo);
    EXPECT_EQ(r.fallo->Numero(), numero_fallo::kErrorAccesoRuta);
    EXPECT_EQ(r.fallo->Descripcion(),
              "No se pudo abrir el archivo " + ruta + ": es un enlace a " +
                  fs::canonical(carpeta_ / "s.py").string() +
                  ", que no es un archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, .dob); no "
                  "se toca");
    EXPECT_EQ(Leer(carpeta_ / "s.py"), script);

    Crear("otro.bas", kOriginal);
    fs::remove(carpeta_ / "m.bas");
    fs::create_symlink("otro.bas", carpeta_ / "m.bas");
    EXPECT_EQ(ReescribirArchivo(ruta, config_).desenlace, Desenlace::Escrito);
    EXPECT_TRUE(fs::is_symlink(carpeta_ / "m.bas"));
    EXPECT_EQ(Leer(carpeta_ / "otro.bas"), kEscrito);
    EXPECT_EQ(carpeta_.Nombres(), (std::vector<std::string>{"m.bas", "otro.bas", "s.py"}));
}

TEST_F(ReescribirArchivoTest, ExactModeExtendedAttributesAndOwnerAreKept) {
    const std::string ruta = Crear("m.bas", kOriginal);
    ASSERT_EQ(::chmod(ruta.c_str(), 06750), 0);
    const bool conAtributo = ::setxattr(ruta.c_str(), "user.sangrix", "v", 1, 0) == 0;
    constexpr uid_t kNadie = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(ruta.c_str(), kNadie, kNadie), 0);
        ASSERT_EQ(::chmod(ruta.c_str(), 06750), 0);  // chown clears setuid and setgid
    }
    ASSERT_EQ(ReescribirArchivo(ruta, config_).desenlace, Desenlace::Escrito);
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 06750u);
    if (root) {
        EXPECT_EQ(st.st_uid, kNadie);
        EXPECT_EQ(st.st_gid, kNadie);
    }
    if (conAtributo) {
        char valor[4] = {};
        EXPECT_EQ(::getxattr(ruta.c_str(), "user.sangrix", valor, sizeof valor), 1);
    }
    EXPECT_EQ(Leer(ruta), kEscrito);
}

// An access list that gives one more user the file: lost, that user could
// no longer write it.
TEST_F(ReescribirArchivoTest, AccessControlListIsKept) {
    const std::string ruta = Crear("m.bas", kOriginal);
    const auto entrada = [](std::uint16_t etiqueta, std::uint16_t permisos, std::uint32_t id) {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &etiqueta, 2);
        std::memcpy(bytes.data() + 2, &permisos, 2);
        std::memcpy(bytes.data() + 4, &id, 4);
        return bytes;
    };
    constexpr std::uint32_t kNadie = 0xFFFFFFFF;
    const std::uint32_t version = 2;
    std::string acl(4, '\0');
    std::memcpy(acl.data(), &version, 4);
    acl += entrada(0x01, 6, kNadie) + entrada(0x02, 6, 65534) + entrada(0x04, 4, kNadie) +
           entrada(0x10, 6, kNadie) + entrada(0x20, 0, kNadie);
    if (::setxattr(ruta.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
        GTEST_SKIP() << "this file system keeps no access lists";
    }
    struct stat antes {};
    ASSERT_EQ(::stat(ruta.c_str(), &antes), 0);

    ASSERT_EQ(ReescribirArchivo(ruta, config_).desenlace, Desenlace::Escrito);

    std::string puesta(64, '\0');
    const ssize_t largo =
        ::getxattr(ruta.c_str(), "system.posix_acl_access", puesta.data(), puesta.size());
    ASSERT_GT(largo, 0);
    puesta.resize(static_cast<std::size_t>(largo));
    EXPECT_EQ(puesta, acl);
    struct stat despues {};
    ASSERT_EQ(::stat(ruta.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_mode, antes.st_mode);
    EXPECT_EQ(Leer(ruta), kEscrito);
}

TEST_F(ReescribirArchivoTest, NameOfTheLongestLengthIsRewritten) {
    const std::string nombre = std::string(251, 'n') + ".bas";
    const std::string ruta = Crear(nombre, kOriginal);
    ASSERT_EQ(ReescribirArchivo(ruta, config_).desenlace, Desenlace::Escrito);
    EXPECT_EQ(Leer(ruta), kEscrito);
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{nombre});
}

// Without /proc the file written without a name cannot be given one: it is
// written all the same. A step that fails with "no such file" while the file
// is still there is that step's failure, never a file gone.
int SinArchivo() {
    errno = ENOENT;
    return -1;
}

TEST_F(ReescribirArchivoTest, OnlyAFileGoneWhenCheckedIsToldAsGone) {
    Reescritura sinProc;
    sinProc.llamadas.enlazar = [](int, int, const char*) { return SinArchivo(); };
    const std::string ruta = Crear("m.bas", kOriginal);
    EXPECT_EQ(ReescribirArchivo(ruta, config_, sinProc).desenlace, Desenlace::Escrito);
    EXPECT_EQ(Leer(ruta), kEscrito);
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});

    Reescritura sinRenombrar = sinProc;
    sinRenombrar.llamadas.renombrar = [](int, const char*, int, const char*) {
        return SinArchivo();
    };
    sinRenombrar.llamadas.intercambiar = sinRenombrar.llamadas.renombrar;
    Crear("m.bas", kOriginal);
    const ResultadoReescritura r = ReescribirArchivo(ruta, config_, sinRenombrar);
    EXPECT_EQ(r.desenlace, Desenlace::Fallido);
    ASSERT_TRUE(r.fallo);
    EXPECT_EQ(r.fallo->Numero(), numero_fallo::kArchivoNoEncontrado);
    EXPECT_EQ(r.fallo->Descripcion(),
              "No se pudo escribir el archivo " + ruta + ": el archivo no existe");
    EXPECT_EQ(Leer(ruta), kOriginal);
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

// The new file gets exactly the old one's metadata whichever way its
// temporary file is made (without a name first, or named from the start
// where it cannot get one later): a folder whose default access list gives
// another user every file made in it adds nothing to the rewritten file.
struct CasoMetadatos {
    const char* nombre;
    mode_t modo;
    std::string acl;   // the file's own access list; empty for none
    bool conAtributo;  // a user.* attribute besides
    bool nombradoDesdeElPrincipio;
    friend void PrintTo(const CasoMetadatos& caso, std::ostream* os) { *os << caso.nombre; }
};

class MetadatosEnUnaCarpetaConAclPredeterminada
    : public ReescribirArchivoTest,
      public testing::WithParamInterface<CasoMetadatos> {};

TEST_P(MetadatosEnUnaCarpetaConAclPredeterminada, AreExactlyTheOldFilesAfterTheRewrite) {
    using namespace prueba;
    const CasoMetadatos& caso = GetParam();
    const std::string predeterminada = BytesDeAcl({{kDuenoAcl, 7},
                                                   {kUsuarioAcl, 7, 65534},
                                                   {kGrupoDelDuenoAcl, 5},
                                                   {kMascaraAcl, 7},
                                                   {kOtrosAcl, 0}});
    if (::setxattr(carpeta_.c_str(), kAclPredeterminada, predeterminada.data(),
                   predeterminada.size(), 0) != 0) {
        GTEST_SKIP() << "this file system keeps no access lists";
    }
    const std::string ruta = Crear("m.bas", kOriginal);
    ASSERT_EQ(::removexattr(ruta.c_str(), kAclDeAcceso), 0) << "the folder gave it its list";
    ASSERT_EQ(::chmod(ruta.c_str(), caso.modo), 0);
    if (!caso.acl.empty()) {
        ASSERT_EQ(::setxattr(ruta.c_str(), kAclDeAcceso, caso.acl.data(), caso.acl.size(), 0), 0);
    }
    if (caso.conAtributo) {
        ASSERT_EQ(::setxattr(ruta.c_str(), "user.sangrix", "v", 1, 0), 0);
    }
    const std::map<std::string, std::string> antes = Atributos(ruta);
    struct stat estadoAntes {};
    ASSERT_EQ(::stat(ruta.c_str(), &estadoAntes), 0);

    Reescritura como;
    if (caso.nombradoDesdeElPrincipio) {
        como.llamadas.enlazar = [](int, int, const char*) { return SinArchivo(); };
    }
    ASSERT_EQ(ReescribirArchivo(ruta, config_, como).desenlace, Desenlace::Escrito);

    EXPECT_EQ(Atributos(ruta), antes);
    struct stat despues {};
    ASSERT_EQ(::stat(ruta.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_mode, estadoAntes.st_mode);
    EXPECT_EQ(Leer(ruta), kEscrito);
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

const std::string kAclDeOtroUsuario = prueba::BytesDeAcl({{prueba::kDuenoAcl, 6},
                                                          {prueba::kUsuarioAcl, 6, 65533},
                                                          {prueba::kGrupoDelDuenoAcl, 4},
                                                          {prueba::kMascaraAcl, 6},
                                                          {prueba::kOtrosAcl, 0}});

INSTANTIATE_TEST_SUITE_P(
    Casos, MetadatosEnUnaCarpetaConAclPredeterminada,
    testing::Values(
        CasoMetadatos{"SinAcl", 0640, "", false, false},
        CasoMetadatos{"SinAclNombradoDesdeElPrincipio", 0640, "", false, true},
        CasoMetadatos{"ConSuAcl", 0660, kAclDeOtroUsuario, false, false},
        CasoMetadatos{"ConSuAclNombradoDesdeElPrincipio", 0660, kAclDeOtroUsuario, false, true},
        CasoMetadatos{"SetgidYUnAtributo", 02750, "", true, false},
        CasoMetadatos{"SetgidYUnAtributoNombradoDesdeElPrincipio", 02750, "", true, true}),
    [](const testing::TestParamInfo<CasoMetadatos>& info) {
        return std::string(info.param.nombre);
    });

// What cannot be checked in this process, run in a child of its own: under
// a user that is not root, with a limit of the system lowered. The child
// exits 0 when the write-back said what it must and left the file alone.
void EnUnHijo(const std::function<bool()>& prueba) {
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::_exit(prueba() ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
}

bool Dice(const ResultadoReescritura& r, std::int32_t numero, const std::string& final) {
    if (!r.fallo || r.fallo->Numero() != numero || !r.fallo->Descripcion().ends_with(final)) {
        std::fprintf(stderr, "%s\n", r.fallo ? r.fallo->Descripcion().c_str() : "sin fallo");
        return false;
    }
    return true;
}

TEST_F(ReescribirArchivoTest, RunningOutOfDescriptorsIsToldAsSuch) {
    const std::string ruta = Crear("m.bas", kOriginal);
    EnUnHijo([&] {
        const struct rlimit limite { 4, 4 };
        ::setrlimit(RLIMIT_NOFILE, &limite);
        const ResultadoReescritura r = ReescribirArchivo(ruta, config_);
        return Dice(r, numero_fallo::kDemasiadosArchivos, "hay demasiados archivos abiertos");
    });
    EXPECT_EQ(Leer(ruta), kOriginal);
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

// Without the signal ignored the system ends the program halfway through it.
TEST_F(ReescribirArchivoTest, WritePastTheSystemsSizeLimitIsReported) {
    const std::string ruta = Crear("m.bas", kOriginal);
    EnUnHijo([&] {
        plataforma::IgnorarLimiteDeTamano();
        const struct rlimit limite { 16, 16 };
        ::setrlimit(RLIMIT_FSIZE, &limite);
        const ResultadoReescritura r = ReescribirArchivo(ruta, config_);
        return Dice(r, numero_fallo::kDiscoLleno, "el archivo es demasiado grande");
    });
    EXPECT_EQ(Leer(ruta), kOriginal);
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

// A file of another user that the group may write: the new file would be
// the runner's own, so it is refused rather than silently taken over.
TEST_F(ReescribirArchivoTest, FileWhoseOwnerCannotBeKeptIsRefusedAsAnOrdinaryUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file of one user and run as another";
    }
    constexpr uid_t kDueno = 65534;
    constexpr uid_t kOtro = 65533;
    constexpr gid_t kGrupo = 65532;
    const std::string ruta = Crear("m.bas", kOriginal);
    ASSERT_EQ(::chown(ruta.c_str(), kDueno, kGrupo), 0);
    ASSERT_EQ(::chmod(ruta.c_str(), 0664), 0);
    ASSERT_EQ(::chown(carpeta_.c_str(), kOtro, kGrupo), 0);
    EnUnHijo([&] {
        const gid_t grupos[] = {kGrupo};
        if (::setgroups(1, grupos) != 0 || ::setgid(kGrupo) != 0 || ::setuid(kOtro) != 0) {
            return false;
        }
        const ResultadoReescritura r = ReescribirArchivo(ruta, config_);
        return Dice(r, numero_fallo::kPermisoDenegado,
                    "no se pueden conservar su dueño y su grupo");
    });
    EXPECT_EQ(Leer(ruta), kOriginal);
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kDueno);
    EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"m.bas"});
}

}  // namespace
}  // namespace sangrix
