#include <gtest/gtest.h>

#include "apoyo/ImprimirQString.h"
#include "lsp/Documentos.h"
#include "lsp/Posiciones.h"

// Positions as the protocol counts them: lines end at CR LF, LF or a lone
// CR, and a character is a UTF-16 unit, a UTF-8 byte or a code point.

namespace sangrix::lsp {
namespace {

// "ñ" is one UTF-16 unit and two UTF-8 bytes; "😀" two units, four bytes and
// one code point.
const QString kTexto = QString::fromUtf8("a\r\nñ😀b\rc\n\nd");

TEST(Posiciones, LinesEndAtEveryKindOfBreak) {
    const MapaDeLineas mapa(kTexto);
    ASSERT_EQ(mapa.Lineas(), 5);
    const qsizetype inicios[] = {0, 3, 8, 10, 11};
    const qsizetype fines[] = {1, 7, 9, 10, 12};
    for (qsizetype l = 0; l < 5; ++l) {
        EXPECT_EQ(mapa.Inicio(l), inicios[l]) << l;
        EXPECT_EQ(mapa.Fin(l), fines[l]) << l;
    }
}

TEST(Posiciones, CharactersCountInTheEncodingAndGoBack) {
    const MapaDeLineas mapa(kTexto);
    struct Caso {
        Codificacion codificacion;
        qsizetype caracter;  // of the index on line 1
        qsizetype indice;
    };
    const Caso casos[] = {
        {Codificacion::Utf16, 0, 3}, {Codificacion::Utf16, 1, 4}, {Codificacion::Utf16, 3, 6},
        {Codificacion::Utf16, 4, 7}, {Codificacion::Utf8, 2, 4},  {Codificacion::Utf8, 6, 6},
        {Codificacion::Utf8, 7, 7},  {Codificacion::Utf32, 2, 6}, {Codificacion::Utf32, 3, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(NombreDe(c.codificacion).toStdString() + " " + std::to_string(c.caracter));
        EXPECT_EQ(mapa.Indice({1, c.caracter}, c.codificacion), c.indice);
        EXPECT_EQ(mapa.PosicionDe(c.indice, c.codificacion), (Posicion{1, c.caracter}));
    }
    // Past the end of a line is its end, before the break; past the last
    // line the text's end.
    EXPECT_EQ(mapa.Indice({0, 9}, Codificacion::Utf8), 1);
    EXPECT_EQ(mapa.Indice({1, 99}, Codificacion::Utf16), 7);
    EXPECT_EQ(mapa.Indice({9, 0}, Codificacion::Utf16), kTexto.size());
    EXPECT_EQ(mapa.PosicionDe(kTexto.size(), Codificacion::Utf16), (Posicion{4, 1}));
}

TEST(Posiciones, ChangesApplyInOrderEachOnTheTextTheOnesBeforeLeft) {
    QString texto = kTexto;
    const QJsonArray cambios{
        QJsonObject{{"range", QJsonObject{{"start", QJsonObject{{"line", 1}, {"character", 2}}},
                                          {"end", QJsonObject{{"line", 1}, {"character", 6}}}}},
                    {"text", "é"}},
        QJsonObject{{"range", QJsonObject{{"start", QJsonObject{{"line", 0}, {"character", 1}}},
                                          {"end", QJsonObject{{"line", 2}, {"character", 0}}}}},
                    {"text", "\n"}},
    };
    EXPECT_EQ(AplicarCambios(texto, cambios, Codificacion::Utf8), std::nullopt);
    EXPECT_EQ(texto, QString::fromUtf8("a\nc\n\nd"));

    QString entero = kTexto;
    EXPECT_EQ(AplicarCambios(entero, {QJsonObject{{"text", "x"}}}, Codificacion::Utf16),
              std::nullopt);
    EXPECT_EQ(entero, "x");
}

TEST(Posiciones, AMalformedChangeIsToldAndStopsTheOnesAfterIt) {
    const QJsonObject bueno{{"text", "y"}};
    const QJsonObject casos[] = {
        QJsonObject{{"range", 3}},
        QJsonObject{{"range", QJsonObject{{"start", QJsonObject{{"line", -1}, {"character", 0}}},
                                          {"end", QJsonObject{{"line", 0}, {"character", 0}}}}},
                    {"text", ""}},
        QJsonObject{{"range", QJsonObject{{"start", QJsonObject{{"line", 2}, {"character", 0}}},
                                          {"end", QJsonObject{{"line", 1}, {"character", 0}}}}},
                    {"text", ""}},
    };
    for (const QJsonObject& malo : casos) {
        QString texto = kTexto;
        EXPECT_TRUE(AplicarCambios(texto, {malo, bueno}, Codificacion::Utf16));
        EXPECT_EQ(texto, kTexto);
    }
}

}  // namespace
}  // namespace sangrix::lsp
