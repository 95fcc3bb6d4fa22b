23Attribute VB_Name = "modPrueba"
Sub B()
   If x Then
z = 1 _
   + 2
End If


End Sub
