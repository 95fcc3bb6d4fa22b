// The open-file dialog as the window's Qt side shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "apoyo/Archivos.h"
#include "apoyo/ImprimirQString.h"
#include "ui/InteraccionQt.h"

namespace sangrix {
namespace {

// It opens in the folder of the project named last, with that project's
// name in its box, so that pressing Open opens it again; the name may be
// written with the system's separators, as a project given on the command
// line is.
TEST(DialogoAbrirTest, OpensInTheFolderOfTheProjectNamedLastWithItChosen) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    ASSERT_TRUE(QDir().mkpath(carpeta.filePath("Proyectos")));
    const QString proyecto = carpeta.filePath("Proyectos/App.vbp");
    prueba::Escribir(proyecto, "Type=Exe\r\n");

    QString carpetaMostrada;
    QString nombreMostrado;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        carpetaMostrada = dialogo->directory().absolutePath();
        nombreMostrado = dialogo->findChild<QLineEdit*>("fileNameEdit")->text();
        QMetaObject::invokeMethod(dialogo, "accept");  // Open
    });
    InteraccionQt interaccion;
    const std::optional<QString> elegido = interaccion.ElegirArchivo(
        {"Seleccionar proyecto", "Proyecto VB (*.vbp)", QDir::toNativeSeparators(proyecto)});

    EXPECT_EQ(carpetaMostrada, carpeta.filePath("Proyectos"));
    EXPECT_EQ(nombreMostrado, "App.vbp");
    EXPECT_EQ(elegido, std::optional<QString>(proyecto));
}

}  // namespace
}  // namespace sangrix
