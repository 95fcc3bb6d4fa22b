#include "GenerarModulo.h"

#include <random>

namespace sangrix::bench {

namespace {

void Rutina(std::string& s, int n, std::mt19937& azar) {
    const auto sangria = [&] { return std::string(azar() % 9, ' '); };
    s += "Public Function Calcular" + std::to_string(n) + "(ByVal total As Long) As Long\r\n";
    s += sangria() + "Dim i As Long, j As Long, resultado As Long\r\n";
    s += "\r\n";
    s += sangria() + "For i = 1 To total\r\n";
    s += sangria() + "If i Mod 3 = 0 Then\r\n";
    s += sangria() + "resultado = resultado + _\r\n";
    s += "      i * 2 + _\r\n";
    s += "      j\r\n";
    s += sangria() + "ElseIf i = 7 Then\r\n";
    s += sangria() + "Do While j < i\r\n";
    s += sangria() + "j = j + 1   \r\n";
    s += sangria() + "Loop\r\n";
    s += sangria() + "Else\r\n";
    s += sangria() + "Select Case i\r\n";
    s += sangria() + "Case 1, 2\r\n";
    s += sangria() + "resultado = resultado - 1 ' ajuste\r\n";
    s += sangria() + "Case Else\r\n";
    s += sangria() + "If resultado > 100 Then resultado = 100\r\n";
    s += sangria() + "End Select\r\n";
    s += sangria() + "End If\r\n";
    s += sangria() + "Next i\r\n";
    s += "\r\n\r\n";
    s += sangria() + "With Me\r\n";
    s += sangria() + ".Caption = \"Año \" & CStr(resultado)\r\n";
    s += sangria() + "End With\r\n";
    s += sangria() + "Calcular" + std::to_string(n) + " = resultado\r\n";
    s += "End Function\r\n";
    s += "\r\n";
}

}  // namespace

std::string GenerarModulo(std::size_t bytes, unsigned semilla) {
    std::mt19937 azar(semilla);
    std::string s;
    s.reserve(bytes + 4096);
    s += "Attribute VB_Name = \"modGenerado\"\r\nOption Explicit\r\n\r\n";
    for (int n = 0; s.size() < bytes; ++n) {
        Rutina(s, n, azar);
    }
    return s;
}

}  // namespace sangrix::bench
