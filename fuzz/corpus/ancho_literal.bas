2ямяяAttribute VB_Name = "modPrueba"
#If DEPURAR
End Select
