#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <string>

#include "ProyectoDePrueba.h"
#include "apoyo/AvisosAnotados.h"
#include "apoyo/ImprimirQString.h"
#include "apoyo/ListasAnotadas.h"
#include "apoyo/Sistema.h"
#include "errors/Fallo.h"
#include "project/CargarObjetos.h"

namespace sangrix {
namespace {

using prueba::AvisosAnotados;
using prueba::ListaArchivosAnotada;
using prueba::ProyectoDePrueba;

// Every line shape that matters, one member line of each kind among them.
const char* const kLineasDelProyecto[] = {
    "Type=Exe",
    "Form=Principal.frm",
    "Form=pantallas\\DATOS.FRM",
    "Module=Utiles; Utiles.bas",
    "Module=Rutinas; ..\\Comun\\Rutinas.bas",
    "Class=clsCuenta; Cuenta.cls",
    "UserControl=Control.ctl",
    "PropertyPage=Pagina.pag",
    "Designer=Informe.Dsr",
    "UserDocument=Documento.dob",
    "Form=NoExiste.frm",
    "Formato=1",
    "form=Principal.frm",
    "  Form=Principal.frm",
    "Module=SinPuntoYComa",
    "Form=Principal.frm",
    "Form=doble.frm",
    "Startup=\"frmPrincipal\"",
};

QByteArray Proyecto(const char* salto) {
    QByteArray contenido;
    for (const char* linea : kLineasDelProyecto) {
        contenido += linea;
        contenido += salto;
    }
    return contenido;
}

// Two files whose names differ only in case make a member ambiguous where
// the file system tells case apart; where it does not, there is one.
#ifdef _WIN32
const QString kDoble = QStringLiteral("App/Doble.frm");
#else
const QString kDoble;
#endif

// Entries in the order of the project's lines, as the tree's paths.
const QStringList kTodos{
    "App/Principal.frm",
    "App/Pantallas/Datos.frm",
    "App/Utiles.bas",
    "Comun/Rutinas.bas",
    "App/Cuenta.cls",
    "App/Control.ctl",
    "App/Pagina.pag",
    "App/Informe.Dsr",
    "App/Documento.dob",
    "",  // NoExiste.frm
    // Formato=1 is a Form line naming "1", Module=SinPuntoYComa a Module line
    // naming its whole self: neither has its kind's extension, so no entry.
    "App/Principal.frm",
    kDoble,
};

class CargarObjetosTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(proyecto_.Valido()); }

    QStringList Esperadas(const QStringList& relativas) const {
        QStringList rutas;
        for (const QString& relativa : relativas) {
            rutas.append(proyecto_.Ruta(relativa));
        }
        return rutas;
    }

    void Cargar(const char* tipo) {
        CargarObjetos(QString::fromUtf8(tipo), proyecto_.RutaProyecto(), lista_, avisos_);
    }

    ProyectoDePrueba proyecto_;
    ListaArchivosAnotada lista_;
    AvisosAnotados avisos_;
};

struct CasoTipo {
    const char* tipo;
    QStringList esperadas;
};

void PrintTo(const CasoTipo& caso, std::ostream* os) {
    *os << caso.tipo;
}

class ListadoPorTipo : public CargarObjetosTest, public testing::WithParamInterface<CasoTipo> {};

TEST_P(ListadoPorTipo, ListsEveryMemberLineOfTheKindAndNothingElse) {
    proyecto_.EscribirProyecto(Proyecto("\r\n"));
    lista_.entradas = {"previa"};
    Cargar(GetParam().tipo);
    EXPECT_EQ(lista_.vaciados, 1);
    EXPECT_EQ(lista_.entradas, Esperadas(GetParam().esperadas));
    EXPECT_TRUE(avisos_.reportes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, ListadoPorTipo,
    testing::Values(
        CasoTipo{"< Todo >", kTodos},
        CasoTipo{"Form",
                 {"App/Principal.frm", "App/Pantallas/Datos.frm", "", "App/Principal.frm", kDoble}},
        CasoTipo{"Module", {"App/Utiles.bas", "Comun/Rutinas.bas"}},
        CasoTipo{"Class", {"App/Cuenta.cls"}}, CasoTipo{"UserControl", {"App/Control.ctl"}},
        CasoTipo{"PropertyPage", {"App/Pagina.pag"}}, CasoTipo{"Designer", {"App/Informe.Dsr"}},
        CasoTipo{"UserDocument", {"App/Documento.dob"}}, CasoTipo{"Startup", {}}),
    [](const testing::TestParamInfo<CasoTipo>& info) {
        const std::string tipo = info.param.tipo;
        return tipo == "< Todo >" ? std::string("Todo") : tipo;
    });

TEST_F(CargarObjetosTest, LineFeedOnlyProjectListsLikeCrLf) {
    proyecto_.EscribirProyecto(Proyecto("\n"));
    Cargar("< Todo >");
    EXPECT_EQ(lista_.entradas, Esperadas(kTodos));
    EXPECT_TRUE(avisos_.reportes.empty());
}

// A file that names no member at all (empty, no project, or in an
// encoding not read) empties the list and says so; one whose members are
// of another kind than the chosen one only empties it.
TEST_F(CargarObjetosTest, ProjectThatNamesNoMemberEmptiesTheListAndSaysSo) {
    for (const QByteArray& contenido : {QByteArray(), QByteArray("Type=Exe\r\nName=\"App\"\r\n")}) {
        SCOPED_TRACE(contenido.toStdString());
        proyecto_.EscribirProyecto(contenido);
        lista_.entradas = {"previa"};
        lista_.sinMiembros = 0;
        Cargar("< Todo >");
        EXPECT_TRUE(lista_.entradas.isEmpty());
        EXPECT_EQ(lista_.sinMiembros, 1);
        EXPECT_TRUE(avisos_.reportes.empty());
    }
    proyecto_.EscribirProyecto("Type=Exe\r\nForm=Principal.frm\r\n");
    lista_.sinMiembros = 0;
    Cargar("Module");
    EXPECT_TRUE(lista_.entradas.isEmpty());
    EXPECT_EQ(lista_.sinMiembros, 0);
}

// Lines that end at CR alone, or a project saved in UTF-16, list as any.
TEST_F(CargarObjetosTest, CrOnlyAndUtf16ProjectsListTheirMembers) {
    const QString texto =
        QString::fromUtf8("Type=Exe\r\nForm=Principal.frm\r\nModule=Modulo; Módulo.bas\r\n");
    QByteArray soloCr = texto.toUtf8();
    soloCr.replace("\r\n", "\r");
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
    for (const QByteArray& contenido : {soloCr, utf16}) {
        proyecto_.EscribirProyecto(contenido);
        Cargar("< Todo >");
        EXPECT_EQ(lista_.entradas,
                  Esperadas({"App/Principal.frm", QString::fromUtf8("App/Módulo.bas")}));
        EXPECT_TRUE(avisos_.reportes.empty());
    }
}

struct CasoCodificacion {
    const char* nombre;
    const char* linea;
};

void PrintTo(const CasoCodificacion& caso, std::ostream* os) {
    *os << caso.nombre;
}

class NombreNoAscii : public CargarObjetosTest,
                      public testing::WithParamInterface<CasoCodificacion> {};

TEST_P(NombreNoAscii, FindsTheUtf8NameOnDisk) {
    proyecto_.EscribirProyecto(QByteArray("Type=Exe\r\n") + GetParam().linea + "\r\n");
    Cargar("Module");
    EXPECT_EQ(lista_.entradas, Esperadas({QString::fromUtf8("App/Módulo.bas")}));
    EXPECT_TRUE(avisos_.reportes.empty());
}

INSTANTIATE_TEST_SUITE_P(Codificaciones, NombreNoAscii,
                         testing::Values(CasoCodificacion{"Windows1252",
                                                          "Module=Modulo; M\xF3"
                                                          "dulo.bas"},
                                         CasoCodificacion{"Utf8",
                                                          "Module=Modulo; M\xC3\xB3"
                                                          "dulo.bas"},
                                         CasoCodificacion{"Windows1252OtherCase",
                                                          "Module=Modulo; M\xD3"
                                                          "DULO.BAS"},
                                         CasoCodificacion{"Utf8OtherCase",
                                                          "Module=Modulo; M\xC3\x93"
                                                          "DULO.BAS"}),
                         [](const testing::TestParamInfo<CasoCodificacion>& info) {
                             return std::string(info.param.nombre);
                         });

TEST_F(CargarObjetosTest, BinaryDataAndMegabyteLinesAreReadThrough) {
    QByteArray contenido("\x00\x01\xFF\xFE\x80\r\x00\n", 8);
    contenido += "Form=" + QByteArray(1 << 20, 'x') + "\r\n";
    contenido += "Form=" + QByteArray(1 << 20, '\\') + "\r\n";
    contenido += "Form=" + QByteArray("a\\").repeated(1 << 19) + "\r\n";
    contenido += "Form=" + QByteArray("..\\").repeated(1 << 18) + "Principal.frm\r\n";
    contenido += QByteArray("Form=Princ\x00ipal.frm\r\n", 21);
    contenido += QByteArray(1 << 20, '\0');
    contenido += "\r\nForm=Principal.frm";
    proyecto_.EscribirProyecto(contenido);
    Cargar("Form");
    EXPECT_EQ(lista_.entradas, Esperadas({"", "App/Principal.frm"}));
    EXPECT_EQ(lista_.rechazos.size(), 4);
    for (const QString& rechazo : lista_.rechazos) {
        EXPECT_TRUE(rechazo.endsWith("…: la ruta es demasiado larga")) << rechazo.toStdString();
        EXPECT_LT(rechazo.size(), 200);
    }
    EXPECT_TRUE(avisos_.reportes.empty());
}

// What a crafted project names is listed only when it is a member file of
// its kind: anything else is refused with the reason, without being read.
TEST_F(CargarObjetosTest, LineThatNamesNoMemberFileIsRefusedWithTheReason) {
    SALTAR_SIN_TUBERIAS();
    ASSERT_EQ(prueba::CrearTuberia(proyecto_.Ruta("App/Tuberia.frm")), 0);
    const std::string largo = "Form=" + QByteArray("a\\").repeated(3000).toStdString() + "x.frm";
    // A refused line is quoted whole up to 80 characters, and cut past them.
    const std::string de80 = "Form=" + std::string(71, 'c') + ".txt";
    const std::string de81 = "Form=" + std::string(72, 'c') + ".txt";
    proyecto_.EscribirProyecto(
        QByteArray("Module=S; ..\\..\\script.py\r\n"
                   "Form=App.vbp\r\n"
                   "Module=U; \\\\servidor\\recurso\\Utiles.bas\r\n"
                   "Form=Carpeta.frm\r\n"
                   "Form=Tuberia.frm\r\n"
                   "Module=M; .bas\r\n") +
        QByteArray::fromStdString(largo + "\r\n" + de80 + "\r\n" + de81 + "\r\n"));
    Cargar("< Todo >");
    EXPECT_EQ(lista_.entradas, QStringList{""});  // the network share is found nowhere
    const QString sinExtension = ": no tiene la extensión .frm de los miembros Form";
    EXPECT_EQ(
        lista_.rechazos,
        (QStringList{"Module=S; ..\\..\\script.py: no tiene la extensión .bas de los "
                     "miembros Module",
                     "Form=App.vbp: no tiene la extensión .frm de los miembros Form",
                     "Form=Carpeta.frm: la ruta es una carpeta, no un archivo",
                     "Form=Tuberia.frm: es una tubería con nombre (FIFO), no un archivo",
                     "Module=M; .bas: no tiene la extensión .bas de los miembros Module",
                     QString::fromStdString(largo.substr(0, 80)) + "…: la ruta es demasiado larga",
                     QString::fromStdString(de80) + sinExtension,
                     QString::fromStdString(de81.substr(0, 80)) + "…" + sinExtension}));
    EXPECT_TRUE(avisos_.reportes.empty());
}

TEST_F(CargarObjetosTest, HundredThousandMembersAreAllListed) {
    constexpr int kMiembros = 100000;
    QByteArray contenido;
    for (int i = 0; i < kMiembros; ++i) {
        switch (i % 3) {
            case 0:
                contenido += "Form=Principal.frm\r\n";
                break;
            case 1:
                contenido += "Form=pantallas\\datos.frm\r\n";
                break;
            default:
                contenido += "Form=Falta" + QByteArray::number(i) + ".frm\r\n";
        }
    }
    proyecto_.EscribirProyecto(contenido);
    Cargar("< Todo >");
    ASSERT_EQ(lista_.entradas.size(), kMiembros);
    EXPECT_EQ(lista_.entradas[0], proyecto_.Ruta("App/Principal.frm"));
    EXPECT_EQ(lista_.entradas[1], proyecto_.Ruta("App/Pantallas/Datos.frm"));
    EXPECT_EQ(lista_.entradas[2], QString());
    EXPECT_EQ(lista_.entradas[kMiembros - 1], proyecto_.Ruta("App/Principal.frm"));
}

// What stands where the project should be; the listing refuses it before
// emptying the list, without waiting on it.
enum class ProyectoMalo { Ausente, Carpeta, Tuberia, SinPermisoDeLectura };

struct CasoAbrir {
    const char* nombre;
    ProyectoMalo proyecto;
    std::int32_t numero;
    const char* motivo;  // after "No se pudo abrir el archivo <ruta>: "
    friend void PrintTo(const CasoAbrir& caso, std::ostream* os) { *os << caso.nombre; }
};

class ProyectoQueNoSeAbre : public CargarObjetosTest,
                            public testing::WithParamInterface<CasoAbrir> {};

TEST_P(ProyectoQueNoSeAbre, KeepsTheListAndIsReportedOnceWithTheReason) {
    const CasoAbrir& caso = GetParam();
    QString ruta = proyecto_.RutaProyecto();
    switch (caso.proyecto) {
        case ProyectoMalo::Ausente:
            break;
        case ProyectoMalo::Carpeta:
            ruta = proyecto_.Ruta("App/Pantallas");
            break;
        case ProyectoMalo::Tuberia:
            SALTAR_SIN_TUBERIAS();
            ASSERT_EQ(prueba::CrearTuberia(ruta), 0);
            break;
        case ProyectoMalo::SinPermisoDeLectura:
            SALTAR_SIN_PERMISOS();
            proyecto_.EscribirProyecto(Proyecto("\r\n"));
            QFile::setPermissions(ruta, QFileDevice::Permissions());
            break;
    }
    lista_.entradas = {"previa"};
    CargarObjetos("Form", ruta, lista_, avisos_);

    EXPECT_EQ(lista_.vaciados, 0);
    EXPECT_EQ(lista_.entradas, QStringList{"previa"});
    ASSERT_EQ(avisos_.reportes.size(), 1u);
    EXPECT_EQ(avisos_.reportes[0].lugar, "frmMain - CargarObjetos()");
    EXPECT_EQ(avisos_.reportes[0].mensaje, "");
    EXPECT_EQ(avisos_.reportes[0].numero, caso.numero);
    EXPECT_EQ(avisos_.reportes[0].origen, "Sangrix");
    EXPECT_EQ(
        avisos_.reportes[0].descripcion,
        "No se pudo abrir el archivo " + prueba::Mostrada(ruta.toStdString()) + ": " + caso.motivo);
}

INSTANTIATE_TEST_SUITE_P(
    Proyectos, ProyectoQueNoSeAbre,
    testing::Values(CasoAbrir{"Ausente", ProyectoMalo::Ausente, 53, "el archivo no existe"},
                    CasoAbrir{"Carpeta", ProyectoMalo::Carpeta, 75,
                              "la ruta es una carpeta, no un archivo"},
                    CasoAbrir{"Tuberia", ProyectoMalo::Tuberia, 75,
                              "es una tubería con nombre (FIFO), no un archivo"},
                    CasoAbrir{"SinPermisoDeLectura", ProyectoMalo::SinPermisoDeLectura, 70,
                              "permiso denegado"}),
    [](const testing::TestParamInfo<CasoAbrir>& info) { return std::string(info.param.nombre); });

TEST_F(CargarObjetosTest, ReadFailureIsReportedOnceAfterTheListWasEmptied) {
    // Opens, then fails on the first read: nothing is mapped at address 0.
    const QString ruta = QStringLiteral("/proc/self/mem");
    if (!QFile::exists(ruta)) {
        GTEST_SKIP() << "no /proc";
    }
    lista_.entradas = {"previa"};
    CargarObjetos("Form", ruta, lista_, avisos_);
    EXPECT_EQ(lista_.vaciados, 1);
    EXPECT_TRUE(lista_.entradas.isEmpty());
    ASSERT_EQ(avisos_.reportes.size(), 1u);
    EXPECT_EQ(avisos_.reportes[0].lugar, "frmMain - CargarObjetos()");
    EXPECT_EQ(avisos_.reportes[0].mensaje, "");
    EXPECT_EQ(avisos_.reportes[0].numero, numero_fallo::kErrorEntradaSalida);
    EXPECT_EQ(avisos_.reportes[0].descripcion, "No se pudo leer el archivo " +
                                                   prueba::Mostrada("/proc/self/mem") +
                                                   ": error de entrada/salida del dispositivo");
}

TEST_F(CargarObjetosTest, MemberThatCannotBeTestedEndsTheListingKeepingEarlierEntries) {
    SALTAR_SIN_PERMISOS();
    proyecto_.EscribirProyecto(
        "Form=Principal.frm\r\nForm=Pantallas\\Datos.frm\r\nForm=Principal.frm\r\n");
    const QString cerrada = proyecto_.Ruta("App/Pantallas");
    QFile::setPermissions(cerrada, QFileDevice::Permissions());
    Cargar("Form");
    QFile::setPermissions(cerrada,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(lista_.entradas, Esperadas({"App/Principal.frm"}));
    ASSERT_EQ(avisos_.reportes.size(), 1u);
    EXPECT_EQ(avisos_.reportes[0].lugar, "frmMain - CargarObjetos()");
    EXPECT_EQ(avisos_.reportes[0].numero, numero_fallo::kPermisoDenegado);
}

TEST_F(CargarObjetosTest, ChangesToTheProjectAreSeenByTheNextListing) {
    proyecto_.EscribirProyecto("Form=Principal.frm\r\n");
    Cargar("Form");
    proyecto_.EscribirProyecto("Form=Principal.frm\r\nForm=Doble.frm\r\n");
    Cargar("Form");
    EXPECT_EQ(lista_.vaciados, 2);
    EXPECT_EQ(lista_.entradas, Esperadas({"App/Principal.frm", "App/Doble.frm"}));
}

}  // namespace
}  // namespace sangrix
