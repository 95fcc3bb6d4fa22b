23Attribute VB_Name = "modPrueba"
Sub G()
Public
End Sub
