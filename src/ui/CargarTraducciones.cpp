#include "CargarTraducciones.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace sangrix {

bool CargarTraducciones(const QString& carpeta) {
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
