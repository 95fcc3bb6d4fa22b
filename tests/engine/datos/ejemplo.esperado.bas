Attribute VB_Name = "modEjemplo"
Option Explicit

Public Function Suma(ByVal n As Long) As Long
   Dim i As Long, total As Long
   For i = 1 To n
      If i Mod 2 = 0 Then
         total = total + i
      ElseIf i = 7 Then
         total = total - 1
      Else
         total = total + 2 * i
      End If
   Next i
   
   Select Case total
      Case 0
         Suma = -1
      Case Else
         If total > 100 Then total = 100
         Suma = total
   End Select
End Function
