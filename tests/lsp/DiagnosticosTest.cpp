#include <gtest/gtest.h>

#include "SesionLsp.h"
#include "apoyo/ImprimirQString.h"

// What the server publishes of a buffer it would refuse: at its place, once
// the user pauses, and gone once the buffer balances.

namespace sangrix::prueba {
namespace {

using std::chrono::milliseconds;

constexpr const char* kUri = "file:///proyecto/Modulo1.bas";

QString DeCrlf(const char* texto) {
    return QString::fromUtf8(texto).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

void Cambiar(SesionLsp& sesion, int version, const QJsonArray& cambios) {
    sesion.cliente.Notificar("textDocument/didChange",
                             {{"textDocument", QJsonObject{{"uri", kUri}, {"version", version}}},
                              {"contentChanges", cambios}});
}

TEST(DiagnosticosLsp, ComeOnOpenAtTheRefusedLineAndGoWhenTheBufferBalances) {
    SesionLsp sesion;
    sesion.Iniciar();
    sesion.Abrir(kUri, DeCrlf("Attribute VB_Name = \"M\"\n   End If\nSub A()\nEnd Sub"), 4);
    const std::optional<QJsonObject> aviso =
        sesion.cliente.Esperar("textDocument/publishDiagnostics", kUri);
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->value("params")["version"].toInt(), 4);
    const QJsonArray diagnosticos = aviso->value("params")["diagnostics"].toArray();
    ASSERT_EQ(diagnosticos.size(), 1);
    EXPECT_EQ(diagnosticos[0]["range"].toObject(), Rango(1, 3, 1, 9));
    EXPECT_EQ(diagnosticos[0]["severity"].toInt(), 1);
    EXPECT_EQ(diagnosticos[0]["source"].toString(), "sangrix");
    EXPECT_EQ(diagnosticos[0]["message"].toString(), "End If sin If abierto");

    Cambiar(sesion, 5, {QJsonObject{{"range", Rango(1, 0, 2, 0)}, {"text", ""}}});
    EXPECT_EQ(sesion.cliente.Diagnosticos(kUri), QJsonArray());
    Cambiar(sesion, 6,
            {QJsonObject{{"text", QStringLiteral("Attribute VB_Name = \"M\"\r\nSub A()\r\n")}}});
    EXPECT_EQ(sesion.cliente.Diagnosticos(kUri).at(0)["message"].toString(),
              "Sub abierto en la línea 2 sin End Sub");
    sesion.cliente.Notificar("textDocument/didClose", DelDocumento(kUri));
    EXPECT_EQ(sesion.cliente.Diagnosticos(kUri), QJsonArray());
}

// A burst of keystrokes is judged once, after it.
TEST(DiagnosticosLsp, WaitForAPauseInTheChanges) {
    SesionLsp sesion(milliseconds(400));
    sesion.Iniciar();
    sesion.Abrir(kUri, DeCrlf("Attribute VB_Name = \"M\"\nSub A()\nEnd Sub"));
    EXPECT_EQ(sesion.cliente.Diagnosticos(kUri), QJsonArray());
    const char* tecleado = "If x";
    for (int i = 0; i < 4; ++i) {
        Cambiar(sesion, 2 + i,
                {QJsonObject{{"range", Rango(2, i, 2, i)}, {"text", QString(tecleado[i])}}});
    }
    const std::optional<QJsonObject> aviso =
        sesion.cliente.Esperar("textDocument/publishDiagnostics", kUri);
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->value("params")["version"].toInt(), 5);
    // "If xEnd Sub" is a single-line If: the Sub is left open.
    EXPECT_EQ(aviso->value("params")["diagnostics"][0]["message"].toString(),
              "Sub abierto en la línea 2 sin End Sub");
    EXPECT_FALSE(
        sesion.cliente.Esperar("textDocument/publishDiagnostics", kUri, milliseconds(800)));
}

// The place of a character Windows-1252 has not, in each encoding.
TEST(DiagnosticosLsp, ACharacterOutsideWindows1252IsToldAtItsPlace) {
    struct Caso {
        const char* codificacion;
        QJsonObject rango;
    };
    for (const Caso& caso : {Caso{"utf-16", Rango(2, 8, 2, 10)}, Caso{"utf-8", Rango(2, 9, 2, 13)},
                             Caso{"utf-32", Rango(2, 8, 2, 9)}}) {
        SCOPED_TRACE(caso.codificacion);
        SesionLsp sesion;
        sesion.Iniciar({{"capabilities",
                         QJsonObject{{"general", QJsonObject{{"positionEncodings",
                                                              QJsonArray{caso.codificacion}}}}}}});
        sesion.Abrir(kUri, DeCrlf("Attribute VB_Name = \"M\"\nSub A()\n  x = \"é😀€\"\nEnd Sub"));
        const QJsonArray diagnosticos = sesion.cliente.Diagnosticos(kUri);
        ASSERT_EQ(diagnosticos.size(), 1);
        EXPECT_EQ(diagnosticos[0]["range"].toObject(), caso.rango);
        EXPECT_TRUE(diagnosticos[0]["message"].toString().contains("U+1F600"));
        EXPECT_EQ(sesion.Formatear(kUri), QJsonArray());
    }
}

TEST(DiagnosticosLsp, ANulCharacterMakesTheBufferNoText) {
    SesionLsp sesion;
    sesion.Iniciar();
    sesion.Abrir(kUri, QStringLiteral("Attribute VB_Name = \"M\"\r\nx = 1") + QChar(0) + "\r\n");
    const QJsonArray diagnosticos = sesion.cliente.Diagnosticos(kUri);
    ASSERT_EQ(diagnosticos.size(), 1);
    EXPECT_EQ(diagnosticos[0]["range"].toObject(), Rango(1, 5, 1, 6));
}

// Settings that change on disk count for the buffers already open: a client
// that can is asked to watch them.
TEST(DiagnosticosLsp, AChangedSettingsFileJudgesTheOpenBuffersAgain) {
    SesionLsp sesion;
    sesion.Iniciar(
        {{"capabilities",
          QJsonObject{{"workspace", QJsonObject{{"didChangeWatchedFiles",
                                                 QJsonObject{{"dynamicRegistration", true}}}}}}}});
    const std::optional<QJsonObject> registro = sesion.cliente.Esperar("client/registerCapability");
    ASSERT_TRUE(registro);
    const QJsonValue registrado = registro->value("params")["registrations"].toArray().at(0);
    EXPECT_EQ(registrado["method"].toString(), "workspace/didChangeWatchedFiles");
    EXPECT_EQ(registrado["registerOptions"]["watchers"].toArray().at(0)["globPattern"].toString(),
              "**/.sangrix.ini");
    sesion.cliente.Enviar(
        {{"jsonrpc", "2.0"}, {"id", registro->value("id")}, {"result", QJsonValue()}});

    sesion.Abrir(kUri, DeCrlf("Attribute VB_Name = \"M\"\nSub A()\nEnd Sub"));
    EXPECT_EQ(sesion.cliente.Diagnosticos(kUri), QJsonArray());
    sesion.config.Fallar(Fallo(5, "/proyecto/.sangrix.ini: el valor de \"If\" no es un ancho"));
    sesion.cliente.Notificar(
        "workspace/didChangeWatchedFiles",
        {{"changes",
          QJsonArray{QJsonObject{{"uri", "file:///proyecto/.sangrix.ini"}, {"type", 2}}}}});
    const QJsonArray diagnosticos = sesion.cliente.Diagnosticos(kUri);
    ASSERT_EQ(diagnosticos.size(), 1);
    EXPECT_EQ(diagnosticos[0]["range"].toObject(), Rango(0, 0, 0, 0));
    EXPECT_EQ(diagnosticos[0]["message"].toString(),
              "/proyecto/.sangrix.ini: el valor de \"If\" no es un ancho");
}

}  // namespace
}  // namespace sangrix::prueba
