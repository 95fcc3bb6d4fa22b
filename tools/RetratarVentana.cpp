// Draws the main window as it looks after a run over a small sample project,
// offscreen, into the PNG file named by the first argument; with two more,
// the view of that run's changes, before it, and the window once the run is
// undone.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <iostream>
#include <memory>

#include "errors/ReporteroErrores.h"
#include "run/AlmacenDeshacer.h"
#include "run/ConfigDelFormateo.h"
#include "run/Cronometro.h"
#include "run/PreverCambios.h"
#include "settings/AlmacenConfig.h"
#include "ui/frmCambios.h"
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

bool Guardar(QWidget& ventana, const char* ruta) {
    QApplication::processEvents();
    if (ventana.grab().save(QString::fromLocal8Bit(ruta), "PNG")) {
        return true;
    }
    std::cerr << "sangrix-retrato: no se pudo guardar " << ruta << '\n';
    return false;
}

// The view as "Ver cambios..." opens it for the ticked files, the first
// one's diff shown.
bool RetratarCambios(sangrix::frmMain& ventana, const QString& ini, const char* ruta) {
    std::vector<sangrix::ArchivoMarcado> marcados;
    auto* lista = ventana.findChild<QListWidget*>("lstVBProj");
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->checkState() == Qt::Checked) {
            marcados.push_back({lista->item(i)->text(), {}});
        }
    }
    QString delProyecto;
    const sangrix::ConfigIndentacion config =
        sangrix::ConfigDelFormateo([ini] { return std::make_unique<sangrix::AlmacenConfig>(ini); },
                                   ventana.RutaProyecto(), delProyecto);
    sangrix::frmCambios vista(sangrix::PreverCambios(marcados, config), config,
                              QFileInfo(ventana.RutaProyecto()).absolutePath());
    vista.show();
    return Guardar(vista, ruta);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::cerr << "uso: sangrix-retrato ARCHIVO.png [CAMBIOS.png DESHACER.png]\n";
        return 2;
    }
    QApplication aplicacion(argc, argv);
    const QString carpeta = QDir::tempPath() + "/sangrix-muestra";
    InteraccionDeMuestra interaccion(CrearMuestra(carpeta));
    sangrix::ReporteroErrores reportero(interaccion, carpeta);
    int lectura = 0;
    sangrix::Cronometro cronometro(
        [&lectura] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)).addSecs(2 * lectura++); });
    const QString ini = carpeta + "/Sangrix.ini";
    sangrix::AlmacenDeshacer deshacer(carpeta + "/d");
    sangrix::frmMain ventana(
        interaccion, reportero, [ini] { return std::make_unique<sangrix::AlmacenConfig>(ini); },
        cronometro, &deshacer);
    ventana.show();

    ventana.findChild<QAction*>("mnuArch0")->trigger();
    auto* lista = ventana.findChild<QListWidget*>("lstVBProj");
    for (int i = 0; i < lista->count(); ++i) {
        lista->setCurrentRow(i);
        lista->item(i)->setCheckState(i == 1 ? Qt::Unchecked : Qt::Checked);
    }
    lista->setCurrentRow(0);
    bool guardados = argc == 2 || RetratarCambios(ventana, ini, argv[2]);
    ventana.findChild<QAction*>("mnuArch3")->trigger();
    guardados = Guardar(ventana, argv[1]) && guardados;
    if (argc == 4) {
        ventana.findChild<QAction*>("mnuDeshacer")->trigger();
        guardados = Guardar(ventana, argv[3]) && guardados;
    }
    QDir(carpeta).removeRecursively();
    return guardados ? 0 : 1;
}
