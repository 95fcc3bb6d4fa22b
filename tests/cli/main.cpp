#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

// The user's own store is looked up under the home folder: point it at a
// temporary one before anything runs, so that neither these tests nor the
// programs they start can reach the real one.
int main(int argc, char** argv) {
    QTemporaryDir casa;
    if (!casa.isValid()) {
        return 1;
    }
    qputenv("HOME", casa.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral("config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
