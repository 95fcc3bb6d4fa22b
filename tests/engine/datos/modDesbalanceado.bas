Attribute VB_Name = "modDesbalanceado"
Option Explicit

Public Sub Procesar()
Dim i As Long, j As Long
For i = 1 To 10
For j = 1 To 10
Debug.Print i * j
Next j, i
End Sub
