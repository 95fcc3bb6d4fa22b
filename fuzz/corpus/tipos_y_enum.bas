23Attribute VB_Name = "modPrueba"
#If Win32 Then
Private Declare Function GetTickCount Lib "kernel32" () As Long
#ElseIf Win16 Then
Private Declare Function GetTickCount Lib "user" () As Long
#Else
Const SIN_RELOJ = True
#End If
Private Type Punto
X As Long
Y As Long
End Type
Public Enum Color
Rojo = 1
Verde
End Enum
