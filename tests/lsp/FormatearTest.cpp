#include <gtest/gtest.h>

#include <filesystem>

#include "SesionLsp.h"
#include "apoyo/Archivos.h"
#include "apoyo/ImprimirQString.h"
#include "engine/Lineas.h"
#include "lsp/BytesDelDocumento.h"
#include "run/Juzgar.h"

// The three formatting requests through the server's streams, on buffers
// shaped like real modules, forms and classes.

namespace sangrix::prueba {
namespace {

constexpr const char* kUri = "file:///proyecto/Modulo1.bas";

ConfigIndentacion Anchos(std::int32_t ancho) {
    ConfigIndentacion c;
    c.If = c.With = c.SubFunction = c.For = c.DoWhile = c.TypeEnum = c.Select = c.Property = ancho;
    c.LineaVacia = false;
    return c;
}

QString DeCrlf(const char* texto) {
    return QString::fromUtf8(texto).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// What sangrix-cli --stdout prints for `bytes`: the text the run would write,
// or the bytes themselves when they are formatted already.
std::string LoQueSeEscribe(const std::string& bytes, const ConfigIndentacion& config) {
    const Juicio juicio = Juzgar(bytes, config);
    return juicio.desenlace == Desenlace::PorFormatear ? juicio.formateado.texto : bytes;
}

class FixtureFormateada : public testing::TestWithParam<const char*> {};

TEST_P(FixtureFormateada, EditsGiveWhatTheCommandLinePrintsAndAFormattedBufferGetsNone) {
    const std::string bytes = Leer(std::filesystem::path(SANGRIX_DATOS) / GetParam());
    const QString texto = lsp::TextoDe(bytes);
    const QString uri = QStringLiteral("file:///proyecto/") + GetParam();
    for (const std::int32_t ancho : {2, 4}) {
        SCOPED_TRACE("widths " + std::to_string(ancho));
        SesionLsp sesion;
        sesion.config.Poner(Anchos(ancho));
        sesion.Iniciar();
        sesion.Abrir(uri, texto);
        const QJsonValue ediciones = sesion.Formatear(uri);
        ASSERT_TRUE(ediciones.isArray());
        const QString formateado = ConEdiciones(texto, ediciones.toArray());
        EXPECT_EQ(lsp::BytesDe(formateado).bytes, LoQueSeEscribe(bytes, Anchos(ancho)));

        sesion.cliente.Notificar(
            "textDocument/didChange",
            {{"textDocument", QJsonObject{{"uri", uri}, {"version", 2}}},
             {"contentChanges", QJsonArray{QJsonObject{{"text", formateado}}}}});
        EXPECT_EQ(sesion.Formatear(uri), QJsonArray());
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureFormateada,
                         testing::Values("ejemplo.bas", "clsCuenta.cls", "clsVentana.cls",
                                         "frmPrincipal.frm"));

// A buffer whose only fault is its indentation gets edits that take or put
// spaces in front of lines and nothing else, so the cursor stays on its text.
TEST(FormatearLsp, EditsTouchOnlyTheSpacesThatChange) {
    SesionLsp sesion;
    sesion.config.Poner(Anchos(3));
    sesion.Iniciar();
    const QString texto = DeCrlf(
        "Attribute VB_Name = \"M\"\nSub A()\n        If x Then\ny = \"Año\"\n   End If\nEnd Sub");
    sesion.Abrir(kUri, texto);
    const QJsonArray ediciones = sesion.Formatear(kUri).toArray();
    ASSERT_EQ(ediciones.size(), 3);
    EXPECT_EQ(ediciones[0]["range"].toObject(), Rango(2, 3, 2, 8));
    EXPECT_EQ(ediciones[0]["newText"].toString(), "");
    EXPECT_EQ(ediciones[1]["range"].toObject(), Rango(3, 0, 3, 0));
    EXPECT_EQ(ediciones[1]["newText"].toString(), "      ");
    // The written file ends with a line break.
    EXPECT_EQ(ediciones[2]["range"].toObject(), Rango(5, 7, 5, 7));
    EXPECT_EQ(ediciones[2]["newText"].toString(), "\r\n");
}

TEST(FormatearLsp, ABufferWithoutAttributeLinesIsFormattedAsTheCodeAfterThem) {
    SesionLsp sesion;
    sesion.config.Poner(Anchos(3));
    sesion.Iniciar();
    const QString texto = DeCrlf("Sub A()\nIf x Then\ny = 1\nEnd If\nEnd Sub");
    sesion.Abrir(kUri, texto);
    EXPECT_EQ(sesion.cliente.Diagnosticos(kUri), QJsonArray());
    EXPECT_EQ(ConEdiciones(texto, sesion.Formatear(kUri).toArray()),
              DeCrlf("Sub A()\n   If x Then\n      y = 1\n   End If\nEnd Sub\n"));

    // Refused at the buffer's own lines, and the message counts them.
    sesion.Abrir("untitled:Untitled-1", DeCrlf("Sub A()\nIf x Then\nEnd Sub\n"));
    const QJsonArray diagnosticos = sesion.cliente.Diagnosticos("untitled:Untitled-1");
    ASSERT_EQ(diagnosticos.size(), 1);
    EXPECT_EQ(diagnosticos[0]["range"]["start"]["line"].toInt(), 2);
    EXPECT_EQ(diagnosticos[0]["message"].toString(),
              "End Sub, pero está abierto el If de la línea 2");
}

// The settings are those of the document's path, read for each request;
// the client's formatting options count for nothing.
TEST(FormatearLsp, TakesTheSettingsOfTheDocumentsPathAtEachRequest) {
    SesionLsp sesion;
    sesion.Iniciar({{"capabilities", QJsonObject{}},
                    {"workspaceFolders",
                     QJsonArray{QJsonObject{{"uri", "file:///proyecto"}, {"name", "p"}}}}});
    const QString texto = DeCrlf("Attribute VB_Name = \"M\"\nSub A()\nx\nEnd Sub\n");
    sesion.Abrir(kUri, texto);
    for (const std::int32_t ancho : {2, 5}) {
        sesion.config.Poner(Anchos(ancho));
        EXPECT_EQ(ConEdiciones(texto, sesion.Formatear(kUri).toArray()).split("\r\n")[2],
                  QString(ancho, ' ') + "x");
    }
    EXPECT_EQ(sesion.config.UltimaPedida(), "/proyecto/Modulo1.bas");

    // A buffer with no file takes the workspace folder's.
    sesion.Abrir("untitled:Untitled-1", texto);
    sesion.Formatear("untitled:Untitled-1");
    EXPECT_EQ(sesion.config.UltimaPedida(), "/proyecto");

    // A setting that cannot be used is told where the buffer shows it.
    sesion.config.Fallar(Fallo(5, "/proyecto/.sangrix.ini: el valor de \"If\" no es un ancho"));
    sesion.cliente.Diagnosticos(kUri);  // those of didOpen
    EXPECT_EQ(sesion.Formatear(kUri), QJsonArray());
    const QJsonArray diagnosticos = sesion.cliente.Diagnosticos(kUri);
    ASSERT_EQ(diagnosticos.size(), 1);
    EXPECT_EQ(diagnosticos[0]["message"].toString(),
              "/proyecto/.sangrix.ini: el valor de \"If\" no es un ancho");
}

TEST(FormatearLsp, AnUntitledBufferWithoutAWorkspaceTakesTheUsersSettings) {
    SesionLsp sesion;
    sesion.Iniciar();
    sesion.Abrir("untitled:Untitled-1", "Sub A()\r\nEnd Sub\r\n");
    sesion.Formatear("untitled:Untitled-1");
    EXPECT_EQ(sesion.config.UltimaPedida(), std::nullopt);
}

TEST(FormatearLsp, DocumentsOfOtherKindsAreLeftAlone) {
    SesionLsp sesion;
    sesion.Iniciar();
    sesion.Abrir("file:///proyecto/script.vbs", "If x Then\r\n");
    sesion.Abrir("file:///proyecto/Form1.frx", "If x Then\r\n");
    EXPECT_TRUE(sesion.Formatear("file:///proyecto/script.vbs").isNull());
    EXPECT_TRUE(sesion.Formatear("file:///proyecto/Form1.frx").isNull());
    // Any case of a member's extension is one.
    sesion.Abrir("file:///proyecto/MODULO.BAS", "Attribute VB_Name = \"M\"\r\n");
    EXPECT_TRUE(sesion.Formatear("file:///proyecto/MODULO.BAS").isArray());
    EXPECT_FALSE(sesion.cliente.Esperar("textDocument/publishDiagnostics",
                                        "file:///proyecto/script.vbs",
                                        std::chrono::milliseconds(200)));
}

// The client's buffer after incremental changes, as it holds it, is what
// the server formats.
TEST(FormatearLsp, IncrementalChangesEditTheBufferAsTheClientHoldsIt) {
    SesionLsp sesion;
    sesion.config.Poner(Anchos(3));
    sesion.Iniciar();
    QString texto = DeCrlf("Attribute VB_Name = \"M\"\nSub A()\nx = \"ñ\"\nEnd Sub");
    sesion.Abrir(kUri, texto);
    const QJsonObject cambios[] = {
        {{"range", Rango(2, 0, 2, 0)}, {"text", "If y Then\r\n"}},
        {{"range", Rango(3, 4, 3, 7)}, {"text", "\"😀é\" & _\r\n  z\r\nEnd If"}},
        {{"range", Rango(1, 4, 1, 5)}, {"text", "Bé"}},
        {{"range", Rango(6, 0, 6, 7)}, {"text", "End Sub\r\n"}},
        {{"range", Rango(3, 5, 3, 7)}, {"text", "o"}},
    };
    int version = 1;
    for (const QJsonObject& cambio : cambios) {
        sesion.cliente.Notificar(
            "textDocument/didChange",
            {{"textDocument", QJsonObject{{"uri", kUri}, {"version", ++version}}},
             {"contentChanges", QJsonArray{cambio}}});
        QJsonObject edicion = cambio;
        edicion["newText"] = cambio.value("text");
        texto = ConEdiciones(texto, {edicion});
    }
    ASSERT_EQ(texto, DeCrlf("Attribute VB_Name = \"M\"\nSub Bé()\nIf y Then\nx = \"oé\" & _\n"
                            "  z\nEnd If\nEnd Sub\n"));
    EXPECT_EQ(ConEdiciones(texto, sesion.Formatear(kUri).toArray()),
              lsp::TextoDe(LoQueSeEscribe(lsp::BytesDe(texto).bytes, Anchos(3))));
}

// Range formatting: the lines in the range get the indentation formatting
// the whole buffer gives them; nothing else changes.
TEST(FormatearLsp, ARangeChangesOnlyTheIndentationOfItsLines) {
    SesionLsp sesion;
    sesion.config.Poner(Anchos(3));
    sesion.Iniciar();
    const QString texto = DeCrlf(
        "Attribute VB_Name = \"M\"\n"
        "Sub A()\n"
        "x = 1\n"
        "If x Then\n"
        "y = f(1, _\n"
        "      2)\n"
        "        \n"
        "z = 3   \n"
        "   \n"
        "End If\n"
        "End Sub\n");
    sesion.Abrir(kUri, texto);
    struct Caso {
        QJsonObject rango;
        const char* esperado;
    };
    const Caso casos[] = {
        // Lines 3 to 7: the continued line moves with its first line, the
        // line of spaces gets the spaces of its level and stays; trailing
        // spaces stay.
        {Rango(3, 0, 7, 2),
         "Attribute VB_Name = \"M\"\nSub A()\nx = 1\n   If x Then\n      y = f(1, _\n"
         "            2)\n      \n      z = 3   \n   \nEnd If\nEnd Sub\n"},
        // A range that ends at the start of a line leaves that line out.
        {Rango(2, 4, 3, 0),
         "Attribute VB_Name = \"M\"\nSub A()\n   x = 1\nIf x Then\ny = f(1, _\n      2)\n"
         "        \nz = 3   \n   \nEnd If\nEnd Sub\n"},
    };
    for (const Caso& caso : casos) {
        const QJsonObject respuesta = sesion.cliente.Pedir(
            "textDocument/rangeFormatting",
            {{"textDocument", QJsonObject{{"uri", kUri}}}, {"range", caso.rango}});
        EXPECT_EQ(ConEdiciones(texto, respuesta.value("result").toArray()), DeCrlf(caso.esperado));
    }
}

// With the line of the block it concerns, for a client that shows it.
TEST(FormatearLsp, ARefusedBufferGetsNoEditsAndItsDiagnostic) {
    SesionLsp sesion;
    sesion.Iniciar({{"capabilities",
                     QJsonObject{{"textDocument",
                                  QJsonObject{{"publishDiagnostics",
                                               QJsonObject{{"relatedInformation", true}}}}}}}});
    const QString texto = DeCrlf("Attribute VB_Name = \"M\"\nSub A()\nFor i = 1 To 2\nEnd Sub\n");
    sesion.Abrir(kUri, texto);
    sesion.cliente.Diagnosticos(kUri);
    for (const char* metodo : {"textDocument/formatting", "textDocument/rangeFormatting"}) {
        SCOPED_TRACE(metodo);
        const QJsonObject respuesta = sesion.cliente.Pedir(
            metodo, {{"textDocument", QJsonObject{{"uri", kUri}}}, {"range", Rango(0, 0, 4, 0)}});
        EXPECT_EQ(respuesta.value("result"), QJsonArray());
        const QJsonArray diagnosticos = sesion.cliente.Diagnosticos(kUri);
        ASSERT_EQ(diagnosticos.size(), 1);
        EXPECT_EQ(diagnosticos[0]["range"].toObject(), Rango(3, 0, 3, 7));
        EXPECT_EQ(diagnosticos[0]["message"].toString(),
                  "End Sub, pero está abierto el For de la línea 3");
        const QJsonValue bloque = diagnosticos[0]["relatedInformation"].toArray().at(0);
        EXPECT_EQ(bloque["location"]["uri"].toString(), kUri);
        EXPECT_EQ(bloque["location"]["range"].toObject(), Rango(2, 0, 2, 14));
    }
}

// Typing: `antes` is the buffer with "|" where the cursor stands after the
// character typed; `despues` the buffer once the edits are made.
struct Tecleo {
    const char* nombre;
    const char* antes;
    const char* tecla;
    const char* despues;
};

void PrintTo(const Tecleo& caso, std::ostream* os) {
    *os << caso.nombre;
}

class AlEscribir : public testing::TestWithParam<Tecleo> {};

TEST_P(AlEscribir, IndentsAsTheBlocksOpenAboveSay) {
    const Tecleo& caso = GetParam();
    QString texto = DeCrlf(caso.antes);
    const qsizetype cursor = texto.indexOf('|');
    texto.remove(cursor, 1);
    const QString delante = texto.left(cursor);
    const int linea = static_cast<int>(delante.count('\n'));
    const int caracter = static_cast<int>(cursor - (delante.lastIndexOf('\n') + 1));

    SesionLsp sesion;
    sesion.config.Poner(Anchos(3));
    sesion.Iniciar();
    sesion.Abrir(kUri, texto);
    const QJsonObject respuesta = sesion.cliente.Pedir(
        "textDocument/onTypeFormatting", {{"textDocument", QJsonObject{{"uri", kUri}}},
                                          {"position", Posicion(linea, caracter)},
                                          {"ch", caso.tecla},
                                          {"options", QJsonObject{{"tabSize", 4}}}});
    EXPECT_EQ(ConEdiciones(texto, respuesta.value("result").toArray()), DeCrlf(caso.despues));
}

#define A "Attribute VB_Name = \"M\"\n"

// clang-format off
const Tecleo kTecleos[] = {
    {"EnterAfterABlockIfIndentsTheNewLine",
     A "Sub A()\nIf x Then\n|", "\n",
     A "Sub A()\n   If x Then\n      "},
    {"EnterReplacesTheBlanksTheEditorPutOnTheNewLine",
     A "Sub A()\n   For i = 1 To 3\n \t |\nEnd Sub\n", "\n",
     A "Sub A()\n   For i = 1 To 3\n      \nEnd Sub\n"},
    {"EnterInTheMiddleOfALineIndentsBothHalves",
     A "Sub A()\nWith x\n|.Y = 1\n", "\n",
     A "Sub A()\n   With x\n      .Y = 1\n"},
    {"EnterGivesTheLineJustLeftBlankTheSpacesOfItsLevel",
     A "Sub A()\n      \n|", "\n",
     A "Sub A()\n   \n   "},
    {"EnterAfterAContinuedLineLeavesTheNextOneAlone",
     A "Sub A()\n   x = f(1, _\n|", "\n",
     A "Sub A()\n   x = f(1, _\n"},
    {"EnterInABufferWithoutAttributeLines",
     "Sub A()\nDo\n|", "\n",
     "Sub A()\n   Do\n      "},
    {"TheLastLetterOfEndIfBringsItBack",
     A "Sub A()\n   If x Then\n      y\n      End If|\n", "f",
     A "Sub A()\n   If x Then\n      y\n   End If\n"},
    {"TheLastLetterOfNextInAnyCase",
     A "Sub A()\n   For i = 1 To 3\n      y\n      NEXT|", "T",
     A "Sub A()\n   For i = 1 To 3\n      y\n   NEXT"},
    {"ALaterCaseStandsUnderTheFirst",
     A "Sub A()\n   Select Case x\n      Case 1\n         y\n         Case|", "e",
     A "Sub A()\n   Select Case x\n      Case 1\n         y\n      Case"},
    {"ElseWhileTheFileDoesNotBalance",
     A "Sub A()\n   If x Then\n      y\n      Else|\n   For i = 1 To 2\n", "e",
     A "Sub A()\n   If x Then\n      y\n   Else\n   For i = 1 To 2\n"},
    {"ALetterThatEndsNoCloserChangesNothing",
     A "Sub A()\n   If x Then\n         y = Left|", "t",
     A "Sub A()\n   If x Then\n         y = Left"},
    {"LinesKeptByTheMarksAreLeftAlone",
     A "Sub A()\n' sangrix: off\n   If x Then\n  End If|\n' sangrix: on\nEnd Sub\n", "f",
     A "Sub A()\n' sangrix: off\n   If x Then\n  End If\n' sangrix: on\nEnd Sub\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casos, AlEscribir, testing::ValuesIn(kTecleos),
                         [](const testing::TestParamInfo<Tecleo>& info) {
                             return std::string(info.param.nombre);
                         });

}  // namespace
}  // namespace sangrix::prueba
