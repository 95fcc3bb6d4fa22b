23Attribute VB_Name = "modPrueba"
Option Explicit

Public Function Promedio(ByVal datos As Variant) As Double
Dim i As Long, suma As Double
For i = LBound(datos) To UBound(datos)
If IsNumeric(datos(i)) Then
suma = suma + datos(i)
ElseIf IsEmpty(datos(i)) Then
suma = suma + 0
Else
Err.Raise 13, "Promedio", _
      "Dato no numerico"
End If
Next i
Select Case UBound(datos) - LBound(datos)
Case -1
Promedio = 0
Case Else
If suma > 0 Then Promedio = suma / (UBound(datos) + 1)
End Select
End Function
