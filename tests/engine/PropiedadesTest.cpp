#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Propiedades.h"
#include "apoyo/Archivos.h"
#include "engine/Detencion.h"
#include "engine/Indentar.h"
#include "engine/Normalizar.h"

// The properties of Propiedades.h on texts made from pieces of Visual Basic,
// and on the inputs the fuzzer found, so that CI checks them without clang.

namespace sangrix {
namespace {

using prueba::Comprobacion;
using prueba::ComprobarPropiedades;
using prueba::DecodificarEntrada;
using prueba::EntradaFuzz;
using prueba::Escapar;

// Whether the result fits in `limite` bytes, found by the engine's own passes
// under that smaller limit. An extreme width can legitimately ask for a
// result of gigabytes; such an input only shows here that the limit stops
// it, without spending the memory.
bool CabeEn(const EntradaFuzz& entrada, std::size_t limite) {
    const std::string_view salto = TextoSalto(DetectarSalto(entrada.texto));
    Indentador indentador(salto, entrada.config, limite);
    try {
        Normalizar(entrada.texto, salto, indentador);
    } catch (const Detencion& detencion) {
        return detencion.veredicto.motivo != Motivo::MemoriaInsuficiente;
    }
    return true;
}

constexpr std::size_t kLimitePrueba = std::size_t{16} << 20;

// Random texts built from the pieces that the rules look at: block openers
// and closers, modifiers, continuations, empty lines, tabs, apostrophes,
// code-page bytes and every kind of break, nested or thrown together.
class GeneradorVb {
  public:
    explicit GeneradorVb(std::uint32_t semilla) : azar_(semilla) {}

    // Settings and text in the fuzzer's layout.
    std::string Entrada() { return Cabecera() + Texto(); }

  private:
    int Entre(int desde, int hasta) { return std::uniform_int_distribution(desde, hasta)(azar_); }
    bool Probable(double p) { return std::bernoulli_distribution(p)(azar_); }
    const char* Uno(std::initializer_list<const char*> opciones) {
        return opciones.begin()[Entre(0, static_cast<int>(opciones.size()) - 1)];
    }
    template <std::size_t N>
    const char* UnoDe(const char* const (&opciones)[N]) {
        return opciones[Entre(0, static_cast<int>(N) - 1)];
    }

    std::string Cabecera() {
        std::string anchos = Anchos();
        if (Probable(0.3)) {
            // A project's style: every switch at random, and perhaps an #If width.
            const int estilo = Entre(0, 63);
            anchos[0] = static_cast<char>(anchos[0] | 0x80);
            anchos.insert(1, 1, static_cast<char>(estilo));
            if ((estilo & 32) != 0) {
                anchos += static_cast<char>('0' + Entre(0, 9));
            }
        }
        return anchos;
    }

    std::string Anchos() {
        const int modo = Entre(0, 99);
        if (modo < 20) {
            return "20";  // every width 0, no blank line
        }
        if (modo < 55) {
            return std::string("2") + static_cast<char>('0' + Entre(0, 9));
        }
        if (modo < 65) {
            return std::string("3") + static_cast<char>('0' + Entre(0, 9));
        }
        std::string c(1, static_cast<char>('0' + Entre(0, 1)));
        const bool extremo = modo >= 85;
        for (int i = 0; i < 8; ++i) {
            if (!extremo || Probable(0.5)) {
                c += static_cast<char>('0' + Entre(0, 9));
            } else if (Probable(0.8)) {
                c += static_cast<char>(Entre('@', 'O'));  // the table of selectors, in order
            } else {
                c += static_cast<char>(prueba::kAnchoLiteral);
                for (int b = 0; b < 4; ++b) {
                    c += static_cast<char>(Entre(0, 255));
                }
            }
        }
        return c;
    }

    std::string Texto() {
        lineas_.clear();
        const int modo = Entre(0, 9);
        if (modo < 2) {
            lineas_.push_back("VERSION 5.00");
            lineas_.push_back("Begin VB.Form frmA");
            lineas_.push_back("   Caption = \"A\"");
            lineas_.push_back("End");
        }
        if (modo < 9) {
            lineas_.push_back("Attribute VB_Name = \"m\"");
        }
        const bool revuelto = modo == 0 || Probable(0.25);
        const int piezas = Entre(1, 12);
        for (int i = 0; i < piezas; ++i) {
            if (revuelto && Probable(0.4)) {
                Suelta();
            } else {
                Pieza(0);
            }
        }
        return Unir();
    }

    // A statement, or a whole block with its body.
    void Pieza(int profundidad) {
        if (profundidad > 4 || Probable(0.45)) {
            Sentencia();
            return;
        }
        static constexpr const char* kModificadores[] = {"",
                                                         "",
                                                         "",
                                                         "Public ",
                                                         "Private ",
                                                         "Friend ",
                                                         "Static ",
                                                         "Public Static ",
                                                         "Private Friend "};
        const char* mod = UnoDe(kModificadores);
        switch (Entre(0, 13)) {
            case 0:
                Bloque(profundidad, "If x > 1 Then", "End If",
                       {"ElseIf x = 0 Then", "Else", "ElseIf bThen Then ' nota"});
                break;
            case 1:
                Bloque(profundidad, "#If Win32 Then", "#End If", {"#ElseIf Win16 Then", "#Else"});
                break;
            case 2:
                Linea("Select Case n");
                for (int i = Entre(0, 3); i > 0; --i) {
                    Linea(Probable(0.3) ? "Case Else" : "Case 1, 2");
                    Cuerpo(profundidad);
                }
                Linea("End Select");
                break;
            case 3:
                Bloque(profundidad, std::string(mod) + "Sub Tarea(ByVal a As Long)", "End Sub", {});
                break;
            case 4:
                Bloque(profundidad, std::string(mod) + "Function Calculo() As Long", "End Function",
                       {});
                break;
            case 5:
                Bloque(profundidad,
                       std::string(mod) + Uno({"Property Get P() As Long", "Property Let P(v)",
                                               "Property Set P(o)"}),
                       "End Property", {});
                break;
            case 6:
                Bloque(profundidad, "For i = 1 To 10", Probable(0.2) ? "Next j, i" : "Next i", {});
                break;
            case 7:
                Bloque(profundidad, Probable(0.5) ? "Do While x" : "Do",
                       Probable(0.5) ? "Loop" : "Loop Until x", {});
                break;
            case 8:
                Bloque(profundidad, "While y", "Wend", {});
                break;
            case 9:
                Bloque(profundidad, "With obj", "End With", {});
                break;
            case 10:
                Bloque(profundidad, std::string(mod) + "Type Punto", "End Type", {});
                break;
            case 11:
                Bloque(profundidad, std::string(mod) + "Enum Color", "End Enum", {});
                break;
            case 12:
                Bloque(profundidad, "Select Case n", "End Select", {});  // no Case at all
                break;
            default:  // one routine, a header in each branch of an #If
                Linea("#If VBA7 Then");
                for (const char* tipo : {"LongPtr", "Long"}) {
                    if (tipo[4] == '\0') {
                        Linea(Uno({"#Else", "#ElseIf Win32 Then"}));
                    }
                    Linea(std::string(mod) + "Function Tarea(ByVal h As " + tipo + ") As Long");
                    if (Probable(0.5)) {
                        Linea("Attribute Tarea.VB_Description = \"d\"");
                    }
                    if (Probable(0.2)) {
                        Sentencia();
                    }
                }
                Linea("#End If");
                Cuerpo(profundidad);
                Linea("End Function");
                break;
        }
    }

    void Bloque(int profundidad, const std::string& abre, const std::string& cierra,
                std::initializer_list<const char*> intermedias) {
        Linea(abre);
        Cuerpo(profundidad);
        for (const char* intermedia : intermedias) {
            if (Probable(0.3)) {
                Linea(intermedia);
                Cuerpo(profundidad);
            }
        }
        Linea(cierra);
    }

    void Cuerpo(int profundidad) {
        for (int i = Entre(0, 3); i > 0; --i) {
            Pieza(profundidad + 1);
        }
    }

    void Sentencia() {
        static constexpr const char* kSentencias[] = {
            "x = 1",
            "Dim a As Long, b As String",
            "' comentario",
            "If a Then b = 1",
            "If a Then b = 1 Else b = 2",
            "Call Hacer(\"then\")",
            "Attribute Tarea.VB_UserMemId = 0",
            "Exit Sub",
            "End",
            "End ' fin",
            "Static n As Long",
            "Dim valor_",
            "s = \"\xE1\xE9\xED\"",
            "\xD1o = 2",
            "Debug.Print \"a _\"",
            "Private Declare Function GetTickCount Lib \"kernel32\" () As Long",
            "Const C = 1 ' _",
            "x = a + _",
            "_",
            "\tTab = 1",
            "Rojo = 1",
        };
        Linea(UnoDe(kSentencias));
    }

    // A piece out of place: a closer without opener, a bare modifier, a
    // lone continuation, odd bytes.
    void Suelta() {
        static constexpr const char* kSueltas[] = {
            "End If",   "Next",    "Loop",      "Wend",       "End Sub",
            "Case 2",   "Else",    "#Else",     "End Select", "End Property",
            "Public",   "Private", "Friend",    "Static",     "Public  Sub Uno()",
            "_",        " _",      "'",         "\t",         "If bThen Then",
            "\x80\xFF", "then",    "Attribute", "End  Sub",   "Select Case",
        };
        Linea(UnoDe(kSueltas));
    }

    void Linea(std::string linea) {
        if (Probable(0.1)) {
            lineas_.emplace_back();  // empty lines, runs of them too
            for (int i = Entre(0, 3); i > 0; --i) {
                lineas_.emplace_back(Probable(0.2) ? "   " : "");
            }
        }
        if (Probable(0.3)) {
            linea.insert(0, Uno({"  ", "    ", "\t", " \t"}));
        }
        if (Probable(0.1)) {
            linea += Uno({" ", "  ", "\t", " '", "\r "});
        }
        // Split at a space into a continued line.
        const std::size_t espacio = linea.find(' ', 1);
        if (espacio != std::string::npos && Probable(0.08)) {
            lineas_.push_back(linea.substr(0, espacio) + " _");
            linea = "    " + linea.substr(espacio + 1);
        }
        lineas_.push_back(std::move(linea));
    }

    std::string Unir() {
        const int modo = Entre(0, 9);
        const char* salto = modo < 7 ? "\r\n" : "\n";
        std::string texto;
        for (std::size_t i = 0; i < lineas_.size(); ++i) {
            if (i > 0) {
                texto += modo == 9 ? Uno({"\r\n", "\r\n", "\n", "\r", "\r \n"}) : salto;
            }
            texto += lineas_[i];
        }
        if (Probable(0.5)) {
            texto += salto;
        }
        return texto;
    }

    std::mt19937 azar_;
    std::vector<std::string> lineas_;
};

std::string Describir(const std::string& bytes, const Comprobacion& comprobacion) {
    return comprobacion.incumplida + "\ninput (settings bytes first): " + Escapar(bytes);
}

TEST(Propiedades, GeneratedTextsKeepTheirBytesContentFlushnessAndStability) {
    GeneradorVb generador(20240611);
    constexpr int kEntradas = 4000;
    int fallos = 0;
    int estables = 0;
    int incumplidas = 0;
    for (int i = 0; i < kEntradas && incumplidas < 5; ++i) {
        const std::string bytes = generador.Entrada();
        const EntradaFuzz entrada = DecodificarEntrada(bytes);
        if (!CabeEn(entrada, kLimitePrueba)) {
            ++fallos;
            continue;
        }
        const Comprobacion c = ComprobarPropiedades(entrada.texto, entrada.config);
        fallos += c.fallo ? 1 : 0;
        estables += c.estable ? 1 : 0;
        if (!c.incumplida.empty()) {
            ++incumplidas;
            ADD_FAILURE() << "input " << i << ": " << Describir(bytes, c);
        }
    }
    // The generator must keep reaching both ends: results compared after a
    // second formatting, and inputs that end in a failure.
    EXPECT_GT(estables, kEntradas / 10);
    EXPECT_GT(fallos, kEntradas / 50);
}

std::vector<std::filesystem::path> HallazgosDelFuzzer() {
    std::vector<std::filesystem::path> archivos;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(SANGRIX_DATOS) + "/fuzz")) {
        archivos.push_back(e.path());
    }
    std::sort(archivos.begin(), archivos.end());
    return archivos;
}

TEST(Propiedades, InputsTheFuzzerFoundKeepEveryProperty) {
    const std::vector<std::filesystem::path> archivos = HallazgosDelFuzzer();
    ASSERT_FALSE(archivos.empty());
    for (const auto& ruta : archivos) {
        SCOPED_TRACE(ruta.filename().string());
        const std::string bytes = prueba::Leer(ruta);
        const EntradaFuzz entrada = DecodificarEntrada(bytes);
        if (!CabeEn(entrada, kLimitePrueba)) {
            continue;
        }
        const Comprobacion c = ComprobarPropiedades(entrada.texto, entrada.config);
        EXPECT_TRUE(c.incumplida.empty()) << Describir(bytes, c);
    }
}

}  // namespace
}  // namespace sangrix
