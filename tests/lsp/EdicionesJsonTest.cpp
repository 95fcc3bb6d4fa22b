#include "lsp/EdicionesJson.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "apoyo/ImprimirQString.h"
#include "lsp/BytesDelDocumento.h"

// The edits are written as JSON by hand, for speed: what Qt reads back must
// be what was meant, every byte of Windows-1252 and every control character
// in a string included.

namespace sangrix::lsp {
namespace {

TEST(EdicionesJson, ReadBackAsTheEditsTheyStandFor) {
    const std::string nuevo = "\"a\\b\"\t\r\n\x01\x1F\x7F \x80\x81\xE9\xFF";
    const QString texto = QString::fromUtf8("x = 1\r\nñandú = 2\r\n");
    const std::vector<Cambio> cambios{{0, 0, "   "}, {9, 14, nuevo}, {18, 18, ""}};
    for (const Codificacion codificacion : {Codificacion::Utf16, Codificacion::Utf8}) {
        const std::string json = EdicionesJson(cambios, texto, codificacion);
        QJsonParseError error;
        const QJsonDocument leido =
            QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json;
        const QJsonArray ediciones = leido.array();
        ASSERT_EQ(ediciones.size(), 3);
        EXPECT_EQ(ediciones[0]["newText"].toString(), "   ");
        EXPECT_EQ(ediciones[1]["newText"].toString(), TextoDe(nuevo));
        const bool utf8 = codificacion == Codificacion::Utf8;
        EXPECT_EQ(ediciones[1]["range"]["start"].toObject(),
                  (QJsonObject{{"line", 1}, {"character", utf8 ? 3 : 2}}));
        EXPECT_EQ(ediciones[1]["range"]["end"].toObject(),
                  (QJsonObject{{"line", 1}, {"character", utf8 ? 9 : 7}}));
        EXPECT_EQ(ediciones[2]["range"]["start"].toObject(),
                  (QJsonObject{{"line", 2}, {"character", 0}}));
    }
    EXPECT_EQ(EdicionesJson({}, texto, Codificacion::Utf16), "[]");
}

}  // namespace
}  // namespace sangrix::lsp
