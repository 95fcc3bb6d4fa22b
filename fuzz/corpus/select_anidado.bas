012345678Attribute VB_Name = "modPrueba"
Sub F()
Select Case a
Case 1
Select Case b
Case 2
x = 1
End Select
Case Else
Select Case c
End Select
End Select
End Sub
