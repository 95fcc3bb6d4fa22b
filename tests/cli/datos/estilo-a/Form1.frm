VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "Uno"
   ClientHeight    =   3000
   Begin VB.CommandButton cmd 
      Caption         =   "Ir"
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Option Explicit

' Suma los pares y resta los impares.
Private Function Suma(ByVal n As Long) As Long
Attribute Suma.VB_Description = "Suma"
    Dim i As Long
    On Error GoTo Salir
    For i = 1 To n
        If i Mod 2 = 0 Then
            Suma = Suma + i
        Else
            Suma = Suma - 1
        End If
    Next
    Select Case n
        Case 0
            Suma = 0
        Case Else
            Suma = Suma + 1
    End Select
#If Win64 Then
    Suma = Suma * 2
#Else
    Suma = Suma * 3
#End If
    Debug.Print "a", _
                "b"
    Exit Function
Salir:
    Suma = -1
End Function

Private Sub cmd_Click()
    With Me
        .Caption = "Dos"
        Do While .Visible
            .Hide
        Loop
    End With
10  MsgBox "uno"
20  MsgBox "dos"
End Sub
