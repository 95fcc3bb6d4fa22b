23Attribute VB_Name = "modNotas"
Sub Revisar()
If listo Then ' ya terminado
Exit Sub
ElseIf falta Then   'pendiente
Reintentar
End If
#If DEPURAR Then '  solo en pruebas
Debug.Print "revisado"
#End If
If bThen Then
x = 1
End Sub
