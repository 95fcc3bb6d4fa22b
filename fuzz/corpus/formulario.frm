034343434VERSION 5.00
Begin VB.Form frmDatos
   Caption         =   "Datos"
   Begin VB.CommandButton cmdLeer
      Caption         =   "&Leer"
   End
End
Attribute VB_Name = "frmDatos"
Private Sub cmdLeer_Click()
Dim linea As String
With dlgArchivo
.ShowOpen
Open .FileName For Input As #1
End With
Do Until EOF(1)
Line Input #1, linea
While Left$(linea, 1) = " "
linea = Mid$(linea, 2)
Wend
Loop
Close #1
End Sub
