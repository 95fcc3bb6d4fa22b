0G3EH3I13Attribute VB_Name = "modPrueba"
Function E()
Do
For i = 1 To 3
Select Case i
Case 1
Next
Loop
End Function
