VERSION 5.00
Begin VB.Form frmPrincipal
Caption         =   "Principal"
ClientHeight    =   3195
ClientWidth     =   4680
Begin VB.CommandButton cmdAceptar
Caption         =   "&Aceptar"
Height          =   375
End
End
Attribute VB_Name = "frmPrincipal"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub cmdAceptar_Click()
   Dim i As Integer
   For i = 0 To 3
      If i = 2 Then
         MsgBox "Año " & i, vbInformation
      End If
   Next i
   Unload Me
End Sub

Private Sub Form_Load()
   With Me
      .Caption = "Señal"
   End With
End Sub
