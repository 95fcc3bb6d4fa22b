Attribute VB_Name = "Utiles"
Option Explicit

' Devuelve el mayor.
Public Function Mayor(ByVal a As Long, ByVal b As Long) As Long
  If a > b Then
    Mayor = a
  Else
    Mayor = b
  End If
End Function

' Cuenta las vocales.
Public Function Vocales(ByVal s As String) As Long
  Dim i As Long
  On Error GoTo Salir
  For i = 1 To Len(s)
    Select Case LCase$(Mid$(s, i, 1))
      Case "a", "e", "i", "o", "u"
        Vocales = Vocales + 1
      Case Else
        Vocales = Vocales + 0
    End Select
  Next
  #If DEPURAR Then
    Debug.Print Vocales
  #End If
  Salir:
End Function

' Recorre un arreglo.
Public Sub Recorrer(v() As Long)
  Dim i As Long
  i = LBound(v)
  Do While i <= UBound(v)
    With Printer
      .Print v(i)
    End With
    i = i + 1
  Loop
  While i > 0
    i = i - 1
  Wend
End Sub
