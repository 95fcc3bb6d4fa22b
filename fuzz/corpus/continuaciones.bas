23Attribute VB_Name = "modPrueba"
Sub Unir()
x = a + _
    b + _
    c
y = 1 _

' comentario que sigue _
  en la linea de abajo
z = 2 _
_
w = 3
Dim valor_
End Sub