Attribute VB_Name = "modDesbalanceado"
Option Explicit

Public Sub Procesar()
   Dim i As Long
   For i = 1 To 10
      If i Mod 2 = 0 Then
         Debug.Print i
   Next i
End Sub
