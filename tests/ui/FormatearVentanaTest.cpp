#include <QFileDevice>
#include <algorithm>

#include "VentanaDePrueba.h"

namespace sangrix {
namespace {

using prueba::Leer;
using prueba::VentanaDePrueba;

// Members a1 to a5 of one project, listed in that order: a1 and a5 balanced,
// a2 with a block left open.
class FormatearVentanaTest : public VentanaDePrueba {
  protected:
    void SetUp() override {
        VentanaDePrueba::SetUp();
        a1_ = Crear("a1.bas", QByteArray::fromStdString(Rutina("a1")));
        a2_ = Crear("a2.bas", kAbierto);
        a3_ = Crear("a3.bas", QByteArray::fromStdString(Rutina("a3")));
        a4_ = Crear("a4.bas", QByteArray::fromStdString(Rutina("a4")));
        a5_ = Crear("a5.bas", QByteArray::fromStdString(Rutina("a5")));
        QByteArray lineas;
        for (const char* nombre : {"a5", "a3", "a1", "a4", "a2"}) {
            lineas += QByteArray("Module=") + nombre + "; " + nombre + ".bas\r\n";
        }
        ventana_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
        ElegirProyecto(EscribirProyecto(lineas));
        ASSERT_EQ(Entradas(), (QStringList{a1_, a2_, a3_, a4_, a5_}));
        horas_ = {Momento(0), Momento(3)};
    }

    static std::string Rutina(const char* nombre) {
        return std::string("Attribute VB_Name = \"") + nombre + "\"\r\nSub A()\r\nx = 1\r\nEnd Sub";
    }
    // The engine's text for Rutina with the widths stored by default.
    static std::string Escrita(const char* nombre) {
        return std::string("Attribute VB_Name = \"") + nombre +
               "\"\r\n\r\nSub A()\r\n   x = 1\r\nEnd Sub\r\n";
    }
    static constexpr const char* kAbierto =
        "Attribute VB_Name = \"a2\"\r\nSub B()\r\nIf x Then\r\n";

    void MarcarTodos() {
        ClicEnMarca(0);
        Accion("mnuSelec0")->trigger();
    }

    void Formatear(RespuestaMensaje respuesta) {
        interaccion_.respuestas = {respuesta};
        Accion("mnuArch3")->trigger();
    }

    // Whether "&Archivo", "Acerca de &Sangrix", the combo and the list are on.
    QList<bool> Desbloqueada() const {
        return {Menu("mnuArchivo")->menuAction()->isEnabled(), Accion("mnuAbout")->isEnabled(),
                Combo()->isEnabled(), Lista()->isEnabled()};
    }

    QString a1_, a2_, a3_, a4_, a5_;
};

// Every file written ends with its last line and one break, whether it
// ended with one or not.
TEST_F(FormatearVentanaTest, RunWritesTheTickedFilesInListOrderAndLogsThem) {
    Crear("a5.bas", QByteArray::fromStdString(Rutina("a5") + "\r\n"));
    ClicEnMarca(4);
    ClicEnMarca(0);
    ventana_->SetLog("de antes");

    Formatear(RespuestaMensaje::Si);

    EXPECT_EQ(Log()->toPlainText(),
              "Empezando formateo\n"
              "Formateando archivo " +
                  a1_ +
                  "\n"
                  "Formateando archivo " +
                  a5_ +
                  "\n"
                  "Terminó el formateo\n"
                  "Tiempo: 00:00:03\n"
                  "Escritos 2, ya formateados 0, no formateados 0, con error 0, en 00:00:03\n"
                  "Copias para deshacer: " +
                  deshacer_->Ultimo()->carpeta + "\n");
    EXPECT_EQ(Leer(a1_), Escrita("a1"));
    EXPECT_EQ(Leer(a5_), Escrita("a5"));
    EXPECT_EQ(Leer(a3_), Rutina("a3"));
    EXPECT_EQ(ventana_->ValorProgreso(), 0.0f);
    EXPECT_EQ(Barra()->value(), 0);
    EXPECT_EQ(Desbloqueada(), QList<bool>(4, true));
    EXPECT_EQ(interaccion_.cambiosDePuntero, (std::vector<bool>{true, false}));
    ASSERT_EQ(interaccion_.mensajes.size(), 1u);
    EXPECT_EQ(interaccion_.mensajes[0].texto,
              "Se va a formatear 2 archivo(s).\r\n"
              "Antes debería sacar una copia de seguridad. ¿Desea continuar?");
}

TEST_F(FormatearVentanaTest, StoredWidthsTakeEffectAtTheNextRun) {
    Guardar("SubFunction", "5");
    Guardar("LineaVacia", "0");
    ClicEnMarca(0);
    Formatear(RespuestaMensaje::Si);
    EXPECT_EQ(Leer(a1_), "Attribute VB_Name = \"a1\"\r\nSub A()\r\n     x = 1\r\nEnd Sub\r\n");
}

// The switches of a project's style that the dialog does not show are taken
// from the store all the same.
TEST_F(FormatearVentanaTest, StoredStyleSwitchesTakeEffectToo) {
    Guardar("AtributosAlMargen", "1");
    Guardar("LineaVacia", "0");
    Crear("a1.bas",
          "Attribute VB_Name = \"a1\"\r\nSub A()\r\nAttribute A.VB_UserMemId = 0\r\n"
          "x = 1\r\nEnd Sub\r\n");
    ClicEnMarca(0);
    Formatear(RespuestaMensaje::Si);
    EXPECT_EQ(Leer(a1_),
              "Attribute VB_Name = \"a1\"\r\nSub A()\r\nAttribute A.VB_UserMemId = 0\r\n"
              "   x = 1\r\nEnd Sub\r\n");
}

// a2 is left open, a3 is gone, a4 cannot be written: the run goes on past
// the first two and stops at the third, leaving a5 as it was.
TEST_F(FormatearVentanaTest, RunStopsAtAFileThatCannotBeWrittenAndStillEndsItsLog) {
    MarcarTodos();
    ASSERT_TRUE(QFile::remove(a3_));
    ASSERT_TRUE(QFile::setPermissions(
        a4_, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    std::vector<QList<bool>> alMostrar;
    interaccion_.alMostrar = [&](const Mensaje&) { alMostrar.push_back(Desbloqueada()); };

    Formatear(RespuestaMensaje::Si);

    EXPECT_EQ(Log()->toPlainText(),
              "Empezando formateo\n"
              "Formateando archivo " +
                  a1_ +
                  "\n"
                  "Formateando archivo " +
                  a2_ +
                  "\n"
                  "No se formateó el archivo " +
                  a2_ +
                  ":3: If abierto en la línea 3 sin End If\n"
                  "Formateando archivo " +
                  a3_ +
                  "\n"
                  "No se pudo abrir el archivo " +
                  a3_ +
                  ": el archivo no existe\n"
                  "Formateando archivo " +
                  a4_ +
                  "\n"
                  "No se pudo escribir el archivo " +
                  a4_ +
                  ": el archivo es de solo lectura\n"
                  "No se llegó al archivo " +
                  a5_ +
                  "\n"
                  "Terminó el formateo\n"
                  "Tiempo: 00:00:03\n"
                  "Escritos 1, ya formateados 0, no formateados 1, con error 2, sin llegar a 1, "
                  "en 00:00:03\n"
                  "Copias para deshacer: " +
                  deshacer_->Ultimo()->carpeta +
                  "\n"
                  "Los detalles quedan anotados en " +
                  CarpetaLog() + "/Errores.log\n");
    EXPECT_EQ(Leer(a1_), Escrita("a1"));
    EXPECT_EQ(Leer(a2_), kAbierto);
    EXPECT_FALSE(QFile::exists(a3_));
    EXPECT_EQ(Leer(a4_), Rutina("a4"));
    EXPECT_EQ(Leer(a5_), Rutina("a5"));

    ASSERT_EQ(interaccion_.mensajes.size(), 3u);
    EXPECT_TRUE(interaccion_.mensajes[1].texto.startsWith("Nro: 53\r\nOrigen: Sangrix\r\n"))
        << interaccion_.mensajes[1].texto.toStdString();
    EXPECT_EQ(interaccion_.mensajes[2].texto,
              "Hubo un error al intentar formatear el archivo:\r\n" + a4_);
    EXPECT_EQ(interaccion_.mensajes[2].icono, IconoMensaje::Critico);
    EXPECT_EQ(interaccion_.mensajes[2].titulo, "Sangrix");
    const QList<bool> bloqueada(4, false);
    EXPECT_EQ(alMostrar, (std::vector<QList<bool>>{QList<bool>(4, true), bloqueada, bloqueada}));

    const QByteArray log = LogDeErrores();
    EXPECT_TRUE(log.contains("\"Proc./Func. : frmMain - FormatearArchivo()\"\r\n"));
    EXPECT_TRUE(log.contains("\"Proc./Func. : frmMain - FormatearObjetos()\"\r\n"));
    EXPECT_TRUE(log.contains("solo lectura"));
    EXPECT_TRUE(log.contains("a2.bas:3: If abierto en la l"));  // the refused file, on record
    EXPECT_FALSE(log.contains("Hubo un error"));  // the log keeps the failure, not the message

    EXPECT_EQ(ventana_->ValorProgreso(), 80.0f);  // four of five shares
    EXPECT_EQ(Barra()->value(), 80);
    EXPECT_EQ(Desbloqueada(), QList<bool>(4, true));
    EXPECT_FALSE(interaccion_.punteroOcupado);
}

// A member found nowhere (named by the project as it writes it, which sorts
// it first), a1 written, a2 left open, a3 already formatted, a4 read-only:
// one line sums the run up after its time, and the next ones say where the
// copies and the details are.
TEST_F(FormatearVentanaTest, LastLineSumsUpWhatBecameOfEachFile) {
    QByteArray lineas = "Module=F; ..\\Comun\\Falta.bas\r\n";
    for (const char* nombre : {"a1", "a2", "a3", "a4"}) {
        lineas += QByteArray("Module=") + nombre + "; " + nombre + ".bas\r\n";
    }
    Crear("a3.bas", QByteArray::fromStdString(Escrita("a3")));
    ElegirProyecto(EscribirProyecto(lineas));
    ASSERT_EQ(Entradas(),
              (QStringList{"..\\Comun\\Falta.bas (no se encuentra)", a1_, a2_, a3_, a4_}));
    ASSERT_TRUE(QFile::setPermissions(a4_, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    for (int fila = 0; fila < 5; ++fila) {
        ClicEnMarca(fila);
    }

    Formatear(RespuestaMensaje::Si);

    EXPECT_TRUE(Log()->toPlainText().endsWith(
        "Tiempo: 00:00:03\n"
        "Escritos 1, ya formateados 1, no formateados 1, con error 2, en 00:00:03\n"
        "Copias para deshacer: " +
        deshacer_->Ultimo()->carpeta +
        "\n"
        "Los detalles quedan anotados en " +
        CarpetaLog() + "/Errores.log\n"))
        << Log()->toPlainText().toStdString();
    EXPECT_EQ(Leer(a1_), Escrita("a1"));
    EXPECT_EQ(Leer(a3_), Escrita("a3"));
    EXPECT_EQ(Leer(a4_), Rutina("a4"));
    ASSERT_EQ(interaccion_.mensajes.size(), 3u);
    EXPECT_EQ(interaccion_.mensajes[1].texto,
              "Nro: 53\r\nOrigen: Sangrix\r\nDescripción: No se pudo abrir el archivo "
              "\"..\\Comun\\Falta.bas\" del proyecto (buscado como " +
                  Miembro("../Comun/Falta.bas") + "): el archivo no existe");
    EXPECT_TRUE(LogDeErrores().contains("\"Proc./Func. : frmMain - FormatearArchivo()\"\r\n"));
}

TEST_F(FormatearVentanaTest, AnsweringNoChangesNothing) {
    MarcarTodos();
    ventana_->SetLog("de antes");
    ventana_->SetValorProgreso(40.0f);

    Formatear(RespuestaMensaje::No);

    EXPECT_EQ(Log()->toPlainText(), "de antes\n");
    EXPECT_EQ(ventana_->ValorProgreso(), 40.0f);
    EXPECT_EQ(Leer(a1_), Rutina("a1"));
    EXPECT_TRUE(interaccion_.cambiosDePuntero.empty());
    EXPECT_EQ(horas_.size(), 2u);  // the clock was not started
}

TEST_F(FormatearVentanaTest, UnreadableStoredSettingStopsTheRunBeforeLocking) {
    MarcarTodos();
    Guardar("If", "abc");
    ventana_->SetLog("de antes");
    std::vector<QList<bool>> alMostrar;
    interaccion_.alMostrar = [&](const Mensaje&) { alMostrar.push_back(Desbloqueada()); };

    Formatear(RespuestaMensaje::Si);

    ASSERT_EQ(interaccion_.mensajes.size(), 2u);
    const QString& caja = interaccion_.mensajes[1].texto;
    EXPECT_TRUE(caja.startsWith("Nro: 13\r\nOrigen: Sangrix\r\nDescripción: "))
        << caja.toStdString();
    EXPECT_TRUE(caja.contains("If")) << caja.toStdString();
    EXPECT_TRUE(caja.contains("abc")) << caja.toStdString();
    EXPECT_TRUE(LogDeErrores().contains("\"Proc./Func. : frmMain - CargarConfiguracion()\"\r\n"));
    EXPECT_EQ(alMostrar, (std::vector<QList<bool>>(2, QList<bool>(4, true))));
    EXPECT_EQ(Log()->toPlainText(), "de antes\n");
    EXPECT_EQ(Leer(a1_), Rutina("a1"));
    EXPECT_EQ(interaccion_.cambiosDePuntero, (std::vector<bool>{true, false}));  // the log write
}

// Closing the window during a run asks whether to stop it; No lets it go on
// to its end, and the window stays.
TEST_F(FormatearVentanaTest, ClosingTheWindowDuringARunAsksAndNoLetsTheRunFinish) {
    MarcarTodos();
    ASSERT_TRUE(QFile::remove(a3_));
    interaccion_.alMostrar = [&](const Mensaje& mensaje) {
        if (mensaje.icono == IconoMensaje::Critico) {
            ventana_->close();
        }
    };

    Formatear(RespuestaMensaje::Si);

    EXPECT_EQ(std::count_if(interaccion_.mensajes.begin(), interaccion_.mensajes.end(),
                            [](const Mensaje& m) {
                                return m.texto ==
                                       "¿Detener el formateo después del archivo actual?";
                            }),
              1);
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_EQ(Leer(a5_), Escrita("a5"));
    EXPECT_TRUE(Log()->toPlainText().contains("Tiempo: 00:00:03\nEscritos "));
    ventana_->close();
    EXPECT_FALSE(ventana_->isVisible());
}

}  // namespace
}  // namespace sangrix
