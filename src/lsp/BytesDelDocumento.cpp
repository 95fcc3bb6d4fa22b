#include "BytesDelDocumento.h"

#include "errors/Cp1252.h"

namespace sangrix::lsp {

BytesDelDocumento BytesDe(const QString& texto) {
    BytesDelDocumento resultado;
    resultado.bytes.resize(static_cast<std::size_t>(texto.size()));
    const auto* unidades = reinterpret_cast<const char16_t*>(texto.utf16());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = unidades[i];
        std::optional<char> byte;
        if (c != 0 && !QChar::isSurrogate(c)) {
            byte = c < 0x80 ? std::optional<char>(static_cast<char>(c)) : cp1252::ByteDe(c);
        }
        if (!byte && !resultado.ajeno) {
            resultado.ajeno = i;
        }
        resultado.bytes[static_cast<std::size_t>(i)] = byte.value_or('?');
    }
    return resultado;
}

QString TextoDe(std::string_view bytes) {
    QString texto(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* unidades = reinterpret_cast<char16_t*>(texto.data());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unidades[i] =
            static_cast<char16_t>(cp1252::CaracterDe(static_cast<unsigned char>(bytes[i])));
    }
    return texto;
}

}  // namespace sangrix::lsp
