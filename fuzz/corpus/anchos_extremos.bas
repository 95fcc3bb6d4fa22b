2GAttribute VB_Name = "modPrueba"
Sub D()
If a Then
b = 1
End If
End Sub
