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

void Procedimiento(std::string& s, int n, std::mt19937& azar) {
    const auto linea = [&](const std::string& texto) {
        s += std::string(azar() % 9, ' ') + texto + "\n";
    };
    const std::string nombre = "LeerRegistroDelCliente" + std::to_string(n);
    s += "' Copia los campos del registro actual del cliente en el arreglo que se\n";
    s += "' indica, con las fechas escritas como las guarda la base de datos.\n";
    s += "Private Function " + nombre +
         "(ByVal rsClientes As ADODB.Recordset, camposDelCliente() As String) As Boolean\n";
    linea("Dim indiceDelCampo As Long, totalDeCampos As Long, valorDelCampo As Variant");
    linea("On Error GoTo FalloAlLeer");
    linea(
        "totalDeCampos = rsClientes.Fields.Count - 1: ReDim camposDelCliente(0 To totalDeCampos)");
    linea("For indiceDelCampo = 0 To totalDeCampos ' cada campo del registro");
    linea("valorDelCampo = rsClientes.Fields(indiceDelCampo).Value ' el valor tal como llega");
    linea("If IsNull(valorDelCampo) Or IsEmpty(valorDelCampo) Then");
    linea("camposDelCliente(indiceDelCampo) = vbNullString ' sin valor");
    linea("ElseIf VarType(valorDelCampo) = vbDate Then");
    linea("camposDelCliente(indiceDelCampo) = Format$(valorDelCampo, \"yyyy-mm-dd hh:nn:ss\")");
    linea("Else");
    linea("camposDelCliente(indiceDelCampo) = Trim$(CStr(valorDelCampo))");
    linea("End If");
    linea("Next indiceDelCampo");
    s += "\n";
    linea("Select Case rsClientes.Status ' lo que la base de datos dice del registro");
    linea("Case adRecOK, adRecModified, adRecUnmodified");
    linea(nombre + " = True");
    linea("Case Else");
    linea("Debug.Print \"Estado inesperado del registro del cliente: \" & CStr(rsClientes.Status)");
    linea("End Select");
    linea("With mRegistroDelCliente");
    linea(".Nombre = camposDelCliente(0): .Apellido = camposDelCliente(1)");
    linea(".Descripcion = camposDelCliente(2) & \" \" & _");
    s += "            camposDelCliente(3) & \" \" & camposDelCliente(4)\n";
    linea("End With");
    linea("Exit Function");
    s += "FalloAlLeer:\n";
    linea(nombre + " = False: Err.Clear ' el registro queda sin leer");
    s += "End Function\n\n";
}

}  // namespace

std::string GenerarCodigoReal(std::size_t bytes, unsigned semilla) {
    std::mt19937 azar(semilla);
    std::string s;
    s.reserve(bytes + 4096);
    s += "VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1  'True\nEND\n";
    s += "Attribute VB_Name = \"clsRegistro\"\nOption Explicit\n\n";
    s += "Private mRegistroDelCliente As tRegistroDelCliente\n\n";
    for (int n = 0; s.size() < bytes; ++n) {
        Procedimiento(s, n, azar);
    }
    return s;
}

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
