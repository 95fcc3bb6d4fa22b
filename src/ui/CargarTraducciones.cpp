#include "CargarTraducciones.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace sangrix {

bool CargarTraducciones(const QString& carpeta) {
    // Dates and numbers shown by Qt's dialogs follow the program's language
    // too; a Spanish system keeps its own country's forms.
    if (QLocale::system().language() != QLocale::Spanish) {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    auto* traductor = new QTranslator(QCoreApplication::instance());
    if (!traductor->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         carpeta)) {
        delete traductor;
        return false;
    }
    QCoreApplication::installTranslator(traductor);
    return true;
}

}  // namespace sangrix
