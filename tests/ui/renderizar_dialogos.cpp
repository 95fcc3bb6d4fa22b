// Draws the settings dialog and the about box, as they open for a user with
// nothing stored, to frmConfig.png and frmAbout.png in the folder given.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "apoyo/InteraccionSimulada.h"
#include "errors/ReporteroErrores.h"
#include "settings/AlmacenConfig.h"
#include "ui/frmAbout.h"
#include "ui/frmConfig.h"

namespace {

// Returns false both when the window is not exposed in time and when the image cannot be written.
// The format comes from the suffix of the path.
bool Guardar(QWidget& ventana, const QString& ruta) {
    ventana.show();
    if (!QTest::qWaitForWindowExposed(&ventana)) {
        return false;
    }
    return ventana.grab().save(ruta);
}

}  // namespace

int main(int argc, char** argv) {
    // The platform has to be chosen before QApplication is built, and a value already in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication aplicacion(argc, argv);
    // Counted after QApplication has taken Qt's own options out of argv, so only the folder should
    // remain.
    if (argc != 2) {
        std::fprintf(stderr, "uso: renderizar_dialogos CARPETA\n");
        return 2;
    }
    const QDir salida(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir temporal;
    // mkpath also succeeds when the folder already exists.
    if (!temporal.isValid() || !QDir().mkpath(salida.path())) {
        return 1;
    }

    sangrix::prueba::InteraccionSimulada interaccion;
    sangrix::ReporteroErrores reportero(interaccion, temporal.path());
    // The ini path lies in a newly made folder, so there is nothing to read. The folder is
    // declared before the objects that use it and so is removed after them.
    sangrix::AlmacenConfig almacen(temporal.filePath(QStringLiteral("Sangrix.ini")));
    sangrix::frmConfig config(almacen, interaccion, reportero);
    sangrix::frmAbout acercaDe;
    if (!Guardar(config, salida.filePath(QStringLiteral("frmConfig.png"))) ||
        !Guardar(acercaDe, salida.filePath(QStringLiteral("frmAbout.png")))) {
        std::fprintf(stderr, "no se pudieron guardar las imágenes\n");
        return 1;
    }
    return 0;
}
