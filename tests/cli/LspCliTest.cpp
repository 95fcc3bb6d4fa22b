#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "ProyectoCli.h"
#include "apoyo/ClienteLsp.h"
#include "apoyo/ImprimirQString.h"

// sangrix-cli --lsp as an editor starts it: a program on the other end of a
// pair of pipes, with the settings the command line finds for each file.

namespace sangrix::prueba {
namespace {

// sangrix-cli --lsp running, and a client on its standard streams.
class ServidorEnMarcha {
  public:
    ServidorEnMarcha(const std::vector<std::string>& argumentos, const std::string& carpeta)
        : cliente_([this](const QByteArray& b) { Escribir(b); },
                   [this](ClienteLsp::Reloj::time_point hasta) { return LeerHasta(hasta); }) {
        proceso_.setProgram(QFileInfo(QStringLiteral(SANGRIX_CLI)).absoluteFilePath());
        QStringList lista{QStringLiteral("--lsp")};
        for (const std::string& argumento : argumentos) {
            lista << QString::fromStdString(argumento);
        }
        proceso_.setArguments(lista);
        proceso_.setWorkingDirectory(QString::fromStdString(carpeta));
        proceso_.start();
        proceso_.waitForStarted();
    }

    ~ServidorEnMarcha() {
        if (proceso_.state() != QProcess::NotRunning) {
            proceso_.kill();
            proceso_.waitForFinished();
        }
    }

    ClienteLsp& Cliente() { return cliente_; }

    // Its exit status once the client has closed its end.
    int Terminar() {
        proceso_.closeWriteChannel();
        if (!proceso_.waitForFinished(20000)) {
            return -1;
        }
        return proceso_.exitStatus() == QProcess::NormalExit ? proceso_.exitCode() : -1;
    }

  private:
    void Escribir(const QByteArray& bytes) {
        proceso_.write(bytes);
        proceso_.waitForBytesWritten();
    }

    QByteArray LeerHasta(ClienteLsp::Reloj::time_point hasta) {
        if (proceso_.bytesAvailable() == 0) {
            const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(
                hasta - ClienteLsp::Reloj::now());
            proceso_.waitForReadyRead(std::max<int>(1, static_cast<int>(falta.count())));
        }
        return proceso_.readAllStandardOutput();
    }

    QProcess proceso_;
    ClienteLsp cliente_;
};

class LspCli : public ProyectoCli {
  protected:
    QString Uri(const std::string& relativa) const {
        return QUrl::fromLocalFile(QString::fromStdString(Ruta(relativa))).toString();
    }

    // What the client's buffer becomes once the formatting's edits are made.
    QString Formateado(ServidorEnMarcha& servidor, const QString& uri, const QString& texto) {
        const QJsonObject respuesta =
            servidor.Cliente().Pedir("textDocument/formatting", DelDocumento(uri));
        EXPECT_TRUE(respuesta.value("result").isArray())
            << respuesta.value("error")["message"].toString().toStdString();
        return ConEdiciones(texto, respuesta.value("result").toArray());
    }
};

QString Ini(const char* anchoDeSub) {
    return QStringLiteral("[Config]\nSubFunction=%1\nIf=2\n").arg(anchoDeSub);
}

TEST_F(LspCli, FormatsAsStdoutWithTheNearestIniReadAgainAtEachRequest) {
    Escribir("App/.sangrix.ini", Ini("4").toStdString());
    ServidorEnMarcha servidor({}, Ruta("."));
    ClienteLsp& cliente = servidor.Cliente();
    cliente.Pedir("initialize", {{"capabilities", QJsonObject{}}, {"rootUri", Uri(".")}});
    cliente.Notificar("initialized");
    const QString uri = Uri("App/Uno.bas");
    const QString texto = QString::fromStdString(kUno);
    cliente.Notificar(
        "textDocument/didOpen",
        {{"textDocument",
          QJsonObject{{"uri", uri}, {"languageId", "vb"}, {"version", 1}, {"text", texto}}}});

    const std::string conCuatro = CliSinConfig({"--stdout", "App/Uno.bas"}).salida;
    EXPECT_EQ(Formateado(servidor, uri, texto).toStdString(), conCuatro);

    Escribir("App/.sangrix.ini", Ini("6").toStdString());
    const std::string conSeis = CliSinConfig({"--stdout", "App/Uno.bas"}).salida;
    ASSERT_NE(conSeis, conCuatro);
    EXPECT_EQ(Formateado(servidor, uri, texto).toStdString(), conSeis);

    Escribir("App/.sangrix.ini", Ini("cien").toStdString());
    cliente.Diagnosticos(uri);  // those of didOpen
    EXPECT_EQ(cliente.Pedir("textDocument/formatting", DelDocumento(uri)).value("result"),
              QJsonArray());
    const QJsonArray diagnosticos = cliente.Diagnosticos(uri);
    ASSERT_EQ(diagnosticos.size(), 1);
    // The file named as the system writes paths.
    EXPECT_EQ(
        diagnosticos[0]["message"].toString().toStdString(),
        QDir::toNativeSeparators(QString::fromStdString(Ruta("App/.sangrix.ini"))).toStdString() +
            ":2: el valor de \"SubFunction\" no es un ancho de 0 a 99 espacios: \"cien\"");

    EXPECT_TRUE(cliente.Pedir("shutdown").value("result").isNull());
    cliente.Notificar("exit");
    EXPECT_EQ(servidor.Terminar(), 0);
}

TEST_F(LspCli, TheCommandLinesSettingsCountForEveryDocument) {
    ServidorEnMarcha servidor({"--settings", Ruta("config.ini"), "--widths", "SubFunction=7"},
                              Ruta("."));
    ClienteLsp& cliente = servidor.Cliente();
    cliente.Pedir("initialize", {{"capabilities", QJsonObject{}}});
    const QString texto = QStringLiteral("Sub A()\r\nx = 1\r\nEnd Sub");
    cliente.Notificar("textDocument/didOpen",
                      {{"textDocument", QJsonObject{{"uri", "untitled:Untitled-1"},
                                                    {"languageId", "vb"},
                                                    {"version", 1},
                                                    {"text", texto}}}});
    // As if after the Attribute lines: the blank line before routines goes
    // above it, where the editor of Visual Basic shows it.
    EXPECT_EQ(Formateado(servidor, "untitled:Untitled-1", texto),
              "\r\nSub A()\r\n       x = 1\r\nEnd Sub\r\n");
    EXPECT_EQ(servidor.Terminar(), 1);  // ended without shutdown
}

TEST_F(LspCli, TakesNoPathsAndNoOtherMode) {
    for (const std::vector<std::string>& argumentos :
         {std::vector<std::string>{"--lsp", "App/Uno.bas"},
          std::vector<std::string>{"--lsp", "--check"},
          std::vector<std::string>{"--lsp", "--stdin-filepath", "x.bas"}}) {
        const Ejecucion e = CliSinConfig(argumentos);
        EXPECT_EQ(e.estado, 2) << argumentos[1];
        EXPECT_NE(e.errores.find("--lsp"), std::string::npos) << e.errores;
    }
}

}  // namespace
}  // namespace sangrix::prueba
