/*
 * Checks what one report leaves behind: the bytes of the log entry, the message box and the state
 * of the pointer. The tests drive ReporteroErrores through the shared fixture, whose clock is
 * fixed and whose simulated interaction records boxes and pointer changes instead of showing them.
 * Reportar writes the entry, sets the pointer back to default, shows the box and then clears the
 * current failure; Anotar does the writing alone. The log is read back from disk, so the entry
 * must have reached the file by the time the call returns.
 */
#include <QFileInfo>
#include <vector>

#include "EntornoErrores.h"

namespace sangrix::prueba {
namespace {

using ReporteroErroresTest = EntornoErrores;

// The accented letters in the label and in the path are single Windows-1252 bytes, although the
// failure is given in UTF-8.
const std::string kEntradaArchivoNoEncontrado =
    "\"Fecha/Hora  : 2024/3/5 - 9:7:3\"\r\n"
    "\"Projecto    : Sangrix\"\r\n"
    "\"Proc./Func. : frmMain - CargarObjetos()\"\r\n"
    "\"Nro. Error  : 53\"\r\n"
    "\"Origen      : Sangrix\"\r\n"
    "\"Descripci\xF3n : No se pudo abrir el archivo /p/Men\xFA.vbp: el archivo no existe\"\r\n"
    "\r\n"
    "\"----------------------------------------\"\r\n"
    "\r\n";

TEST_F(ReporteroErroresTest, FirstReportCreatesTheLogWithOneWindows1252Entry) {
    ReporteroErrores reportero = Reportero(carpetaExe_);
    reportero.Reportar(Lugar::CargarObjetos, "",
                       Fallo(53, "No se pudo abrir el archivo /p/Menú.vbp: el archivo no existe"));

    EXPECT_EQ(Leer(LogDelExe()), kEntradaArchivoNoEncontrado);
    // The user's folder is a fallback only: when the log beside the executable could be written,
    // no second copy may appear there.
    EXPECT_EQ(Leer(LogDelUsuario()), "<sin archivo>");
}

TEST_F(ReporteroErroresTest, LaterReportsAppendAfterTheLastEntry) {
    ReporteroErrores reportero = Reportero(carpetaExe_);
    reportero.Reportar(Lugar::CargarObjetos, "",
                       Fallo(53, "No se pudo abrir el archivo /p/Menú.vbp: el archivo no existe"));
    // An origin given as empty stays empty and doesn't turn into the default "Sangrix" that the
    // two-argument form gets. The negative number keeps its sign, and the labels remain even with
    // nothing after them.
    reportero.Reportar(Lugar::SetLog, "", Fallo(-2147024891, "", ""));

    EXPECT_EQ(Leer(LogDelExe()), kEntradaArchivoNoEncontrado +
                                     "\"Fecha/Hora  : 2024/3/5 - 9:7:3\"\r\n"
                                     "\"Projecto    : Sangrix\"\r\n"
                                     "\"Proc./Func. : frmMain - SetLog()\"\r\n"
                                     "\"Nro. Error  : -2147024891\"\r\n"
                                     "\"Origen      : \"\r\n"
                                     "\"Descripci\xF3n : \"\r\n"
                                     "\r\n"
                                     "\"----------------------------------------\"\r\n"
                                     "\r\n");
}

// A refused file is kept on record while a run goes on: no box, the run's
// busy pointer left alone, no failure taken as the one being handled.
TEST_F(ReporteroErroresTest, EntryOnRecordShowsNothingAndLeavesThePointer) {
    ReporteroErrores reportero = Reportero(carpetaExe_);
    reportero.Anotar(Lugar::FormatearArchivo,
                     Fallo(5, "No se formateó el archivo a.bas: línea 3: End If sin If abierto"));

    EXPECT_NE(Leer(LogDelExe())
                  .find("\"Descripci\xF3n : No se formate\xF3 el archivo a.bas: "
                        "l\xEDnea 3: End If sin If abierto\"\r\n"),
              std::string::npos)
        << Leer(LogDelExe());
    EXPECT_TRUE(interaccion_.mensajes.empty());
    // Checks the record of changes and not just the final state, since switching the pointer on
    // and off again would also end in the default.
    EXPECT_TRUE(interaccion_.cambiosDePuntero.empty());
    EXPECT_EQ(reportero.ErrorActual().numero, 0);
}

struct CasoTexto {
    const char* nombre;
    const char* descripcion;  // UTF-8
    const char* linea;        // bytes in the log
    friend void PrintTo(const CasoTexto& caso, std::ostream* os) { *os << caso.nombre; }
};

// EntornoErrores is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class TextoEnElLogTest : public EntornoErrores, public testing::WithParamInterface<CasoTexto> {};

TEST_P(TextoEnElLogTest, DescriptionIsWrittenAsItIsInWindows1252) {
    ReporteroErrores reportero = Reportero(carpetaExe_);
    reportero.Reportar(Lugar::FormatearArchivo, "", Fallo(5, GetParam().descripcion));
    // The text looked for runs from the line break before the label to the blank line after the
    // closing quote, so anything added before or after the description fails. For "5 €" the line
    // must end in the byte 80, a quote and two CR LF pairs.
    EXPECT_NE(Leer(LogDelExe())
                  .find(std::string("\r\n\"Descripci\xF3n : ") + GetParam().linea + "\"\r\n\r\n"),
              std::string::npos)
        << Leer(LogDelExe());
}

INSTANTIATE_TEST_SUITE_P(
    Textos, TextoEnElLogTest,
    testing::Values(CasoTexto{"ComillasSinDoblar", "dijo \"no\"", "dijo \"no\""},
                    CasoTexto{"AcentoEnUnByte", "canción", "canci\xF3n"},
                    CasoTexto{"EuroEnUnByte", "5 €", "5 \x80"},
                    CasoTexto{"FueraDeLaPaginaComoInterrogacion", "日本 Ω", "?? ?"},
                    CasoTexto{"VaciaDejaLaEtiquetaSola", "", ""}),
    [](const testing::TestParamInfo<CasoTexto>& info) { return std::string(info.param.nombre); });

// An empty message makes the box fall back to the failure's own number, origin and description.
// The lines are joined by CR LF with none after the last.
TEST_F(ReporteroErroresTest, BoxWithoutMessageShowsExactlyTheThreeDetailLines) {
    ReporteroErrores reportero = Reportero(carpetaExe_);
    reportero.Reportar(Lugar::SetLog, "", Fallo(-5, "Algo falló", "Componente"));

    ASSERT_EQ(interaccion_.mensajes.size(), 1u);
    const Mensaje& caja = interaccion_.mensajes.front();
    EXPECT_EQ(caja.texto.toStdString(), "Nro: -5\r\nOrigen: Componente\r\nDescripción: Algo falló");
    EXPECT_EQ(caja.titulo.toStdString(), "Sangrix");
    EXPECT_EQ(caja.icono, IconoMensaje::Critico);
    EXPECT_EQ(caja.botones, BotonesMensaje::Aceptar);
}

// Box and log serve different readers: the caller's message replaces the details in the box, while
// the log keeps the number, origin and description of the failure.
TEST_F(ReporteroErroresTest, BoxWithMessageShowsItAloneAndTheLogNeverHoldsIt) {
    const std::string mensaje =
        "Hubo un error al intentar formatear el archivo:\r\n/proyectos/Módulo1.bas";
    ReporteroErrores reportero = Reportero(carpetaExe_);
    reportero.Reportar(Lugar::FormatearObjetos, mensaje,
                       Fallo(61,
                             "No se pudo escribir el archivo /proyectos/Módulo1.bas: el disco "
                             "está lleno"));

    ASSERT_EQ(interaccion_.mensajes.size(), 1u);
    const Mensaje& caja = interaccion_.mensajes.front();
    EXPECT_EQ(caja.texto.toStdString(), mensaje);
    EXPECT_EQ(caja.titulo.toStdString(), "Sangrix");
    EXPECT_EQ(caja.icono, IconoMensaje::Critico);
    EXPECT_EQ(caja.botones, BotonesMensaje::Aceptar);

    const std::string log = Leer(LogDelExe());
    EXPECT_NE(log.find("\"Nro. Error  : 61\"\r\n"), std::string::npos);
    EXPECT_NE(log.find("\"Origen      : Sangrix\"\r\n"), std::string::npos);
    EXPECT_NE(log.find("\"Descripci\xF3n : No se pudo escribir el archivo /proyectos/M\xF3"
                       "dulo1.bas: el disco est\xE1 lleno\"\r\n"),
              std::string::npos);
    // Part of the message is enough here, because these words don't occur in the failure's own
    // description.
    EXPECT_EQ(log.find("Hubo un error"), std::string::npos);
}

TEST_F(ReporteroErroresTest, CurrentFailureIsClearedOnlyAfterTheBoxWasShown) {
    ReporteroErrores reportero = Reportero(carpetaExe_);
    reportero.Reportar(Lugar::CargarObjetos, "", Fallo(75, "x"));

    ASSERT_EQ(interaccion_.mensajes.size(), 1u);
    // The box still carries the failure's details, so clearing the record before the box text is
    // built would show up here.
    EXPECT_EQ(interaccion_.mensajes.front().texto.toStdString(),
              "Nro: 75\r\nOrigen: Sangrix\r\nDescripción: x");
    // Number, origin and description must all be reset, or a later reader of ErrorActual would see
    // parts of a failure already dealt with.
    EXPECT_EQ(reportero.ErrorActual().numero, 0);
    EXPECT_TRUE(reportero.ErrorActual().origen.isEmpty());
    EXPECT_TRUE(reportero.ErrorActual().descripcion.isEmpty());
}

// Notes how big the log was at every change of the pointer.
class InteraccionQueMiraElLog : public InteraccionSimulada {
  public:
    explicit InteraccionQueMiraElLog(QString ruta) : ruta_(std::move(ruta)) {}
    void SetPunteroOcupado(bool ocupado) override {
        const QFileInfo log(ruta_);
        // The size is taken before the change is passed on, and -1 stands for no file, which keeps
        // a missing log apart from an empty one.
        tamanoDelLog.push_back(log.exists() ? log.size() : -1);
        InteraccionSimulada::SetPunteroOcupado(ocupado);
    }
    std::vector<qint64> tamanoDelLog;

  private:
    QString ruta_;
};

// Uses the log's size as a clock: it tells whether each pointer change came before or after the
// write, which the list of changes alone can't show.
TEST_F(ReporteroErroresTest, PointerIsBusyDuringTheWriteAndDefaultWhileTheBoxShows) {
    InteraccionQueMiraElLog interaccion(LogDelExe());
    interaccion.SetPunteroOcupado(true);  // a report in the middle of a run
    // Built directly because the fixture's Reportero always passes its own interaccion_, not the
    // one that watches the log.
    ReporteroErrores reportero(interaccion, carpetaExe_, &MomentoFijo);
    reportero.Reportar(Lugar::FormatearObjetos, "", Fallo(57, "x"));

    // The first true is the test's own call; the reporter adds true before writing and false
    // afterwards. It sets busy again even though the pointer already was.
    EXPECT_EQ(interaccion.cambiosDePuntero, (std::vector<bool>{true, true, false}));
    ASSERT_EQ(interaccion.tamanoDelLog.size(), 3u);
    EXPECT_EQ(interaccion.tamanoDelLog[1], -1);  // busy set before the log was opened
    // Equal to the final size, so the whole entry was on disk when the pointer went back to
    // default, and nothing was written after that.
    EXPECT_EQ(interaccion.tamanoDelLog[2],
              static_cast<qint64>(Leer(LogDelExe()).size()));  // default once written
    EXPECT_GT(interaccion.tamanoDelLog[2], 0);
    // The pointer must be default while the box waits for the user, even though the run had it
    // busy.
    EXPECT_EQ(interaccion.punteroAlMostrar, std::vector<bool>{false});
    EXPECT_FALSE(interaccion.punteroOcupado);
}

}  // namespace
}  // namespace sangrix::prueba
