#include <gtest/gtest.h>

#include "SesionLsp.h"

// The session as a client lives it, and the messages a client gets wrong:
// each is answered with the protocol's code, and the session goes on.

namespace sangrix::prueba {
namespace {

constexpr const char* kUri = "file:///proyecto/Modulo1.bas";

int Codigo(const QJsonObject& respuesta) {
    return respuesta.value("error")["code"].toInt();
}

TEST(SesionLsp, GoesFromInitializeToExitAndSaysWhatItServes) {
    SesionLsp sesion;
    const QJsonObject iniciado = sesion.Iniciar();
    const QJsonObject capacidades = iniciado.value("result")["capabilities"].toObject();
    EXPECT_EQ(capacidades.value("positionEncoding").toString(), "utf-16");
    EXPECT_EQ(capacidades.value("textDocumentSync")["change"].toInt(), 2);
    EXPECT_TRUE(capacidades.value("documentFormattingProvider").toBool());
    EXPECT_TRUE(capacidades.value("documentRangeFormattingProvider").toBool());
    const QJsonValue alEscribir = capacidades.value("documentOnTypeFormattingProvider");
    EXPECT_EQ(alEscribir["firstTriggerCharacter"].toString(), "\n");
    for (const char* letra : {"f", "t", "p", "e", "b"}) {
        EXPECT_TRUE(alEscribir["moreTriggerCharacter"].toArray().contains(QString(letra))) << letra;
    }
    EXPECT_EQ(iniciado.value("result")["serverInfo"]["name"].toString(), "sangrix");

    sesion.Abrir(kUri, "Attribute VB_Name = \"M\"\r\n");
    EXPECT_TRUE(sesion.Formatear(kUri).isArray());
    sesion.cliente.Notificar("textDocument/didSave", DelDocumento(kUri));
    sesion.cliente.Notificar("textDocument/didClose", DelDocumento(kUri));
    const QJsonObject cierre = sesion.cliente.Pedir("shutdown");
    EXPECT_TRUE(cierre.contains("result"));
    EXPECT_TRUE(cierre.value("result").isNull());
    sesion.cliente.Notificar("exit");
    EXPECT_EQ(sesion.Terminar(), 0);
}

TEST(SesionLsp, EndsWithOneWithoutShutdownOrWhenTheStreamEnds) {
    {
        SesionLsp sesion;
        sesion.Iniciar();
        sesion.cliente.Notificar("exit");
        EXPECT_EQ(sesion.Terminar(), 1);
    }
    SesionLsp sesion;
    sesion.Iniciar();
    EXPECT_EQ(sesion.Terminar(), 1);
}

TEST(SesionLsp, TakesThePositionEncodingTheClientPrefers) {
    struct Caso {
        QJsonArray delCliente;
        const char* elegida;
    };
    for (const Caso& caso : {Caso{{"utf-8", "utf-16"}, "utf-8"}, Caso{{"utf-32"}, "utf-32"},
                             Caso{{"utf-7", "utf-16"}, "utf-16"}, Caso{{}, "utf-16"}}) {
        SesionLsp sesion;
        const QJsonObject iniciado = sesion.Iniciar(
            {{"capabilities",
              QJsonObject{{"general", QJsonObject{{"positionEncodings", caso.delCliente}}}}}});
        EXPECT_EQ(iniciado.value("result")["capabilities"]["positionEncoding"].toString(),
                  caso.elegida);
    }
}

TEST(SesionLsp, RequestsBeforeInitializeOrAfterShutdownAreRefused) {
    SesionLsp sesion;
    EXPECT_EQ(Codigo(sesion.cliente.Pedir("textDocument/formatting", DelDocumento(kUri))), -32002);
    // A notification before initialize is dropped: the document is not open.
    sesion.Abrir(kUri, "Attribute VB_Name = \"M\"\r\n");
    sesion.Iniciar();
    EXPECT_EQ(Codigo(sesion.cliente.Pedir("textDocument/formatting", DelDocumento(kUri))), -32602);
    EXPECT_EQ(Codigo(sesion.cliente.Pedir("initialize", {{"capabilities", QJsonObject{}}})),
              -32600);
    sesion.cliente.Pedir("shutdown");
    EXPECT_EQ(Codigo(sesion.cliente.Pedir("textDocument/formatting", DelDocumento(kUri))), -32600);
    sesion.cliente.Notificar("exit");
    EXPECT_EQ(sesion.Terminar(), 0);
}

// What a client may send wrong, and the answer it gets; after each the
// server still answers.
struct Mal {
    const char* nombre;
    QByteArray bytes;
    int codigo;
    QJsonValue id = QJsonValue::Null;
    std::size_t errores = 1;
};

QByteArray Enmarcado(const QByteArray& cuerpo) {
    return "Content-Length: " + QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo;
}

TEST(SesionLsp, AnswersMalformedMessagesWithTheProtocolsCodesAndGoesOn) {
    const QByteArray valido = R"({"jsonrpc":"2.0","id":7,"method":"shutdown"})";
    const Mal casos[] = {
        {"not JSON", Enmarcado(R"({"jsonrpc":"2.0","id":1,"method":)"), -32700},
        {"a length too short",
         "Content-Length: 20\r\n\r\n"
         R"({"jsonrpc":"2.0","id":1,"method":"shutdown"})",
         -32700},
        {"a length too long", "Content-Length: 60\r\n\r\n" + valido, -32700, QJsonValue::Null, 2},
        {"no length", "Content-Type: application/json\r\n\r\n" + valido, -32700},
        {"a length that is no number", "Content-Length: doce\r\n\r\n", -32700},
        {"a JSON array", Enmarcado("[1,2]"), -32600},
        {"no jsonrpc", Enmarcado(R"({"id":3,"method":"shutdown"})"), -32600, 3},
        {"a method that is no text", Enmarcado(R"({"jsonrpc":"2.0","id":4,"method":5})"), -32600,
         4},
        {"an id that is an object", Enmarcado(R"({"jsonrpc":"2.0","id":{},"method":"shutdown"})"),
         -32600},
        {"params that are a number",
         Enmarcado(R"({"jsonrpc":"2.0","id":"x","method":"shutdown","params":3})"), -32602, "x"},
        {"an unknown method", Enmarcado(R"({"jsonrpc":"2.0","id":5,"method":"sangrix/nada"})"),
         -32601, 5},
        {"a request without its params",
         Enmarcado(R"({"jsonrpc":"2.0","id":6,"method":"textDocument/formatting"})"), -32602, 6},
    };
    for (const Mal& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        SesionLsp sesion;
        sesion.Iniciar();
        sesion.cliente.EnviarCrudo(caso.bytes);
        // A length too long takes the start of what follows: a notification
        // whose loss costs nothing. Unknown notifications get no answer.
        sesion.cliente.Notificar("sangrix/nada");
        sesion.cliente.Notificar("$/cancelRequest", {{"id", 1}});
        const QJsonObject respuesta = sesion.cliente.Pedir("shutdown");
        EXPECT_TRUE(respuesta.contains("result"));
        // What a length too long leaves of the notification is one more
        // message without a length.
        ASSERT_EQ(sesion.cliente.Notificaciones().size(), caso.errores);
        const QJsonObject& error = sesion.cliente.Notificaciones().front();
        EXPECT_EQ(Codigo(error), caso.codigo);
        EXPECT_EQ(error.value("id"), caso.id);
        EXPECT_FALSE(error.value("error")["message"].toString().isEmpty());
    }
}

}  // namespace
}  // namespace sangrix::prueba
