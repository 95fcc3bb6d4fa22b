#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

// The window needs an application object; the user's own folders are pointed
// at a temporary home before it exists, so no test can reach the real ones.
// The tests draw offscreen, also when the build lists them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir casa;
    if (!casa.isValid()) {
        return 1;
    }
    qputenv("HOME", casa.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", casa.filePath(QStringLiteral("datos")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);

    QApplication aplicacion(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Sangrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Sangrix"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
