23Attribute VB_Name = "modPrueba"
Sub C()
For i = 1 To 2
For j = 1 To 2
x = i * j
Next j, i
If bThen Then
y = 1
End If
End Sub
End Sub
