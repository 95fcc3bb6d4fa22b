20

Attribute VB_Name = "modPrueba"
Sub A()
   

x = 1



	
	
y = 2




End Sub


