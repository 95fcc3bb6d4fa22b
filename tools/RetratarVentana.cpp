// Draws the main window as it looks after a run over a small sample project,
// offscreen, into the PNG file named by the only argument.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <iostream>
#include <memory>

#include "errors/ReporteroErrores.h"
#include "run/Cronometro.h"
#include "settings/AlmacenConfig.h"
#include "ui/frmMain.h"

namespace {

// Answers as the person would: the sample project, and Yes.
class InteraccionDeMuestra : public sangrix::Interaccion {
  public:
    explicit InteraccionDeMuestra(QString proyecto) : proyecto_(std::move(proyecto)) {}

    // No message waits for a person: the text goes to stderr, a yes/no question gets Si and
    // everything else gets Aceptar.
    sangrix::RespuestaMensaje MostrarMensaje(const sangrix::Mensaje& mensaje) override {
        std::cerr << "sangrix-retrato: " << mensaje.texto.toStdString() << '\n';
        return mensaje.botones == sangrix::BotonesMensaje::SiNo
                   ? sangrix::RespuestaMensaje::Si
                   : sangrix::RespuestaMensaje::Aceptar;
    }
    // Gives the same project whatever the dialog asks for, and never an empty optional, so no
    // choice counts as cancelled.
    std::optional<QString> ElegirArchivo(const sangrix::DialogoAbrir&) override {
        return proyecto_;
    }
    void SetPunteroOcupado(bool) override {}

  private:
    QString proyecto_;
};

// Replaces the contents of an existing file. If the file cannot be opened, nothing is written and
// the caller is not told.
void Escribir(const QString& ruta, const QByteArray& contenido) {
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly)) {
        archivo.write(contenido);
    }
}

// A project of five members, one of them with an unbalanced block. The
// folder has a fixed name so that every drawing shows the same paths.
QString CrearMuestra(const QString& carpeta) {
    // Empties the folder first, so that neither files nor an ini left by an earlier run can change
    // the drawing.
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta);
    const QByteArray rutina =
        "Attribute VB_Name = \"x\"\r\nPublic Sub Calcular()\r\nIf a Then\r\nb = 1\r\n"
        "End If\r\nEnd Sub\r\n";
    Escribir(carpeta + "/frmPrincipal.frm", rutina);
    Escribir(carpeta + "/frmClientes.frm", rutina);
    Escribir(carpeta + "/modUtiles.bas", rutina);
    Escribir(carpeta + "/clsCuenta.cls", rutina);
    // The unbalanced member: neither its For nor its Sub is closed.
    Escribir(carpeta + "/modInformes.bas",
             "Attribute VB_Name = \"modInformes\"\r\nSub Imprimir()\r\nFor i = 1 To 3\r\n");
    const QString proyecto = carpeta + "/Conta.vbp";
    Escribir(proyecto,
             "Type=Exe\r\nForm=frmPrincipal.frm\r\nForm=frmClientes.frm\r\n"
             "Module=modUtiles; modUtiles.bas\r\nModule=modInformes; modInformes.bas\r\n"
             "Class=clsCuenta; clsCuenta.cls\r\n");
    return proyecto;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before QApplication is built, so Qt's own options would count as arguments here too.
    if (argc != 2) {
        std::cerr << "uso: sangrix-retrato ARCHIVO.png\n";
        return 2;
    }
    QApplication aplicacion(argc, argv);
    const QString carpeta = QDir::tempPath() + "/sangrix-muestra";
    // The sample files are written while this argument is evaluated, before the window exists.
    InteraccionDeMuestra interaccion(CrearMuestra(carpeta));
    sangrix::ReporteroErrores reportero(interaccion, carpeta);
    int lectura = 0;
    // A made-up clock, so that times do not differ between drawings. Each reading is two seconds
    // after the last: 10:00:00, 10:00:02, 10:00:04. The counter is captured by reference and must
    // outlive the stopwatch.
    sangrix::Cronometro cronometro(
        [&lectura] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)).addSecs(2 * lectura++); });
    const QString ini = carpeta + "/Sangrix.ini";
    sangrix::frmMain ventana(
        interaccion, reportero, [ini] { return std::make_unique<sangrix::AlmacenConfig>(ini); },
        cronometro);
    ventana.show();

    // The project has to be loaded by the time trigger returns, since the loop below reads the
    // list at once. The names looked up must match the object names set in the window.
    ventana.findChild<QAction*>("mnuArch0")->trigger();
    auto* lista = ventana.findChild<QListWidget*>("lstVBProj");
    // Leaves the second row unticked so that the drawing shows both states; with five rows, 0, 2,
    // 3 and 4 are ticked.
    for (int i = 0; i < lista->count(); ++i) {
        lista->setCurrentRow(i);
        lista->item(i)->setCheckState(i == 1 ? Qt::Unchecked : Qt::Checked);
    }
    // The loop leaves the last row current, so the selection goes back to the top.
    lista->setCurrentRow(0);
    ventana.findChild<QAction*>("mnuArch3")->trigger();
    // Lets events still queued after the run be handled before the window is grabbed.
    QApplication::processEvents();

    // The format is given outright, so the file's suffix does not matter.
    const bool guardado = ventana.grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
    // The result is kept and tested afterwards, so the sample folder is removed on failure as
    // well.
    QDir(carpeta).removeRecursively();
    if (!guardado) {
        std::cerr << "sangrix-retrato: no se pudo guardar " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
