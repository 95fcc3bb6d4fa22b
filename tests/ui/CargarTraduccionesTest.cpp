#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include "apoyo/ImprimirQString.h"
#include "ui/CargarTraducciones.h"

namespace sangrix {
namespace {

// Qt's own texts, as its boxes and a text box's menu show them.
QString Cancelar() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}
QString Deshacer() {
    return QCoreApplication::translate("QLineEdit", "&Undo");
}

class CargarTraduccionesTest : public testing::Test {
  protected:
    // The other tests read Qt's texts in English.
    void TearDown() override {
        for (QTranslator* traductor : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(traductor);
            delete traductor;
        }
        QLocale::setDefault(QLocale::system());
    }
};

TEST_F(CargarTraduccionesTest, QtsOwnTextsReadInSpanish) {
    ASSERT_EQ(Cancelar(), "Cancel");
    ASSERT_TRUE(CargarTraducciones())
        << "Qt's Spanish translations are missing from "
        << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    EXPECT_EQ(Cancelar(), "Cancelar");
    EXPECT_EQ(Deshacer(), "&Deshacer");
}

TEST_F(CargarTraduccionesTest, WithoutThemQtStaysInEnglishAndNothingBreaks) {
    QTemporaryDir vacia;
    ASSERT_TRUE(vacia.isValid());
    EXPECT_FALSE(CargarTraducciones(vacia.path()));
    EXPECT_EQ(Cancelar(), "Cancel");
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
}

}  // namespace
}  // namespace sangrix
