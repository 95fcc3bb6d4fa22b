// The real boxes of the window, as the program shows them.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <csignal>

#include "plataforma/Senales.h"
#include "ui/InteraccionQt.h"

namespace sangrix {
namespace {

// A SIGTERM or SIGINT during a run, while an error box waits for a person:
// the box closes within a second, taking the safe answer, and the run goes
// on to end the program; a box asked for after the signal is not shown.
TEST(InteraccionQtTest, SignalDuringARunClosesTheOpenBoxWithinASecond) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows sends no SIGTERM to a program";
#else
    InteraccionQt interaccion;
    for (const int senal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(senal);
        const plataforma::InterrupcionesAtendidas interrupciones;
        QTimer::singleShot(200, [senal] { ::raise(senal); });
        Mensaje error;
        error.titulo = "Sangrix";
        error.texto = "No se pudo escribir el archivo";
        error.icono = IconoMensaje::Critico;
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_EQ(interaccion.MostrarMensaje(error), RespuestaMensaje::Aceptar);
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(1200));

        Mensaje pregunta = error;
        pregunta.botones = BotonesMensaje::SiNo;
        pregunta.predeterminado = 0;
        const auto despues = std::chrono::steady_clock::now();
        EXPECT_EQ(interaccion.MostrarMensaje(pregunta), RespuestaMensaje::No);
        EXPECT_LT(std::chrono::steady_clock::now() - despues, std::chrono::milliseconds(200));
    }
#endif
}

}  // namespace
}  // namespace sangrix
