#include "TiposDeMiembro.h"

namespace sangrix {

QStringList TiposDeMiembro() {
    QStringList tipos{QString::fromLatin1(kTodo.data(), static_cast<qsizetype>(kTodo.size()))};
    for (const std::string_view nombre : kNombresDeTipo) {
        tipos << QString::fromLatin1(nombre.data(), static_cast<qsizetype>(nombre.size()));
    }
    return tipos;
}

}  // namespace sangrix
