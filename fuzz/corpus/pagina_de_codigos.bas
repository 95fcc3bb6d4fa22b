23Attribute VB_Name = "modPrueba"
Sub Señal()
Dim año As String
año = "Canción ¿qué?"
IF año <> "" THEN
Éxito = True
END IF
End Sub
