#include <gtest/gtest.h>

#include <QApplication>

#include "apoyo/CasaTemporal.h"

// The windows are drawn off screen, under a temporary home.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const sangrix::prueba::CasaTemporal casa;
    if (!casa.Valida()) {
        return 1;
    }
    QApplication aplicacion(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
