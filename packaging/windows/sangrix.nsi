; The Windows installer of Sangrix, made by scripts/build-windows --installer:
;   makensis -DVERSION=1.0.24 -DVERSION4=1.0.0.24 -DORIGEN=FOLDER -DLISTA=FILE.nsh
;            -DSALIDA=SETUP.exe -DRAIZ=REPOSITORY sangrix.nsi
; ORIGEN is the folder the zip holds (both programs, Qt, LEEME.txt), LISTA
; the uninstaller's commands that remove each file and folder of it.
;
; It installs for the user who runs it, with no administrator rights, into
; %LOCALAPPDATA%\Programs\Sangrix: the Start menu entry, the uninstaller
; (listed in Apps & features), and on request the association of .vbp files
; ("Abrir con Sangrix") and sangrix-cli on the user's PATH. Silent (/S), it
; associates .vbp files only with /ASOCIAR and changes PATH only with /PATH.

Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinMessages.nsh

!define PRODUCTO "Sangrix"
!define PROGID "Sangrix.Proyecto"
!define CLAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sangrix"
!define CLASES "Software\Classes"

Name "${PRODUCTO} ${VERSION}"
OutFile "${SALIDA}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCTO}"
; A new version goes where the last one went.
InstallDirRegKey HKCU "${CLAVE_DESINSTALAR}" "InstallLocation"
BrandingText "${PRODUCTO} ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1034 "ProductName" "${PRODUCTO}"
VIAddVersionKey /LANG=1034 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "FileDescription" "Instalador de ${PRODUCTO}"
VIAddVersionKey /LANG=1034 "CompanyName" "el equipo de Sangrix"
VIAddVersionKey /LANG=1034 "LegalCopyright" "Copyright (c) 2026 The Sangrix developers. Licencia MIT."

!define MUI_ICON "${RAIZ}\packaging\iconos\sangrix.ico"
!define MUI_UNICON "${RAIZ}\packaging\iconos\sangrix.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${RAIZ}\packaging\windows\bienvenida.bmp"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\sangrix.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Abrir Sangrix"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LEEME.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Leer LEEME.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${ORIGEN}\LICENCIA.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Spanish"

Var Argumentos

; ---------------------------------------------------------------------------
; What the user's PATH holds, and whether it can be changed here: the
; installer's strings hold NSIS_MAX_STRLEN characters, and a PATH read into
; one cut short would be written back without its end.
; Leaves in $R8 the value's type (1 REG_SZ, 2 REG_EXPAND_SZ, 0 none) and in
; $R9 its text; sets the error flag when the value is too long to be handled.
!macro LeerPath un
Function ${un}LeerPath
    StrCpy $R8 0
    StrCpy $R9 ""
    ClearErrors
    ; RRF_RT_ANY | RRF_NOEXPAND, no buffer: only the type and the size.
    System::Call 'advapi32::RegGetValueW(p 0x80000001, w "Environment", w "Path", \
        i 0x1000FFFF, *i 0 r1, p 0, *i 0 r2) i .r3'
    ${If} $3 <> 0
        Return ; there is none
    ${EndIf}
    StrCpy $R8 $1
    ; Bytes of UTF-16 with the final NUL, against what a string here takes
    ; once the folder and a separator are added.
    IntOp $2 $2 / 2
    StrLen $4 "$INSTDIR"
    IntOp $2 $2 + $4
    IntOp $2 $2 + 1
    ${If} $2 >= ${NSIS_MAX_STRLEN}
        SetErrors
        Return
    ${EndIf}
    ReadRegStr $R9 HKCU "Environment" "Path"
FunctionEnd
!macroend
!insertmacro LeerPath ""
!insertmacro LeerPath "un."

; $R9 without each of its entries that name $INSTDIR (in any case, with or
; without a final backslash), into $R7.
!macro QuitarDelPath un
Function ${un}QuitarDelPath
    StrCpy $R7 ""
    StrCpy $0 $R9
    ${Do}
        ; $1: the entry up to the next ";", $0: what follows it.
        StrCpy $2 0
        ${Do}
            StrCpy $3 $0 1 $2
            ${If} $3 == ";"
            ${OrIf} $3 == ""
                ${ExitDo}
            ${EndIf}
            IntOp $2 $2 + 1
        ${Loop}
        StrCpy $1 $0 $2
        IntOp $2 $2 + 1
        StrCpy $0 $0 "" $2
        ${If} $1 != ""
        ${AndIf} $1 != "$INSTDIR"
        ${AndIf} $1 != "$INSTDIR\"
            ${If} $R7 == ""
                StrCpy $R7 $1
            ${Else}
                StrCpy $R7 "$R7;$1"
            ${EndIf}
        ${EndIf}
    ${LoopUntil} $3 == ""
FunctionEnd
!macroend
!insertmacro QuitarDelPath ""
!insertmacro QuitarDelPath "un."

!macro EscribirPath
    ${If} $R8 = 1
        WriteRegStr HKCU "Environment" "Path" $R7
    ${Else}
        WriteRegExpandStr HKCU "Environment" "Path" $R7
    ${EndIf}
    ; Programs started from now on see the new PATH.
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
!macroend

; The default value of Software\Classes\$0 for the user, else for the
; machine, into $1: the merged view Windows names HKCR, read by its two parts
; (not every system that runs the installer merges them).
Function LeerClase
    ReadRegStr $1 HKCU "${CLASES}\$0" ""
    ${If} $1 == ""
        ReadRegStr $1 HKLM "${CLASES}\$0" ""
    ${EndIf}
FunctionEnd

; Whether another program opens .vbp files: the user's choice in Explorer,
; or the class of the extension with a command to open it. $R0 is 1 if so.
Function OtroProgramaAbreVbp
    StrCpy $R0 0
    ReadRegStr $1 HKCU "Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.vbp\UserChoice" "ProgId"
    ${If} $1 != ""
    ${AndIf} $1 != "${PROGID}"
        StrCpy $R0 1
        Return
    ${EndIf}
    StrCpy $0 ".vbp"
    Call LeerClase
    ${If} $1 == ""
    ${OrIf} $1 == "${PROGID}"
        Return
    ${EndIf}
    StrCpy $R1 $1
    StrCpy $0 "$R1\shell"
    Call LeerClase
    ${If} $1 == ""
        StrCpy $1 "open"
    ${EndIf}
    StrCpy $0 "$R1\shell\$1\command"
    Call LeerClase
    ${If} $1 != ""
        StrCpy $R0 1
    ${EndIf}
FunctionEnd

; ---------------------------------------------------------------------------
Section "Sangrix (obligatorio)" SecPrograma
    SectionIn RO
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${ORIGEN}\*.*"
    WriteUninstaller "$INSTDIR\Desinstalar.exe"
    CreateShortCut "$SMPROGRAMS\${PRODUCTO}.lnk" "$INSTDIR\sangrix.exe" "" \
        "$INSTDIR\sangrix.exe" 0 SW_SHOWNORMAL "" "Reindenta los proyectos de Visual Basic 6"

    WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayName" "${PRODUCTO}"
    WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\sangrix.exe,0"
    WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "Publisher" "el equipo de Sangrix"
    WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
    WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /S'
    WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "NoModify" 1
    WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "EstimatedSize" $0

    ; Offered in "Open with" in any case; the default only by the next section.
    WriteRegStr HKCU "${CLASES}\${PROGID}" "" "Proyecto de Visual Basic"
    WriteRegStr HKCU "${CLASES}\${PROGID}\DefaultIcon" "" "$INSTDIR\sangrix.exe,0"
    WriteRegStr HKCU "${CLASES}\${PROGID}\shell" "" "open"
    WriteRegStr HKCU "${CLASES}\${PROGID}\shell\open" "" "Abrir con Sangrix"
    WriteRegStr HKCU "${CLASES}\${PROGID}\shell\open\command" "" '"$INSTDIR\sangrix.exe" "%1"'
    WriteRegStr HKCU "${CLASES}\.vbp\OpenWithProgids" "${PROGID}" ""
SectionEnd

Section "Abrir con Sangrix los proyectos .vbp" SecAsociar
    ReadRegStr $0 HKCU "${CLASES}\.vbp" ""
    ${If} $0 != "${PROGID}"
        ; Given back when Sangrix is uninstalled.
        WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "AsociacionAnterior" $0
    ${EndIf}
    WriteRegStr HKCU "${CLASES}\.vbp" "" "${PROGID}"
    WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "Asociado" 1
    ; SHCNE_ASSOCCHANGED: Explorer shows the new association at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section /o "sangrix-cli en el PATH del usuario" SecPath
    Call LeerPath
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONEXCLAMATION "El PATH del usuario es demasiado largo para que el \
            instalador lo cambie sin perder parte de él, y se deja como está. Para usar \
            sangrix-cli desde cualquier carpeta, añada a mano esta carpeta al PATH:$\r$\n$\r$\n\
            $INSTDIR" /SD IDOK
        Return
    ${EndIf}
    ; Once, at the end, even when an earlier installation put it there.
    Call QuitarDelPath
    ${If} $R7 == ""
        StrCpy $R7 "$INSTDIR"
    ${Else}
        StrCpy $R7 "$R7;$INSTDIR"
    ${EndIf}
    !insertmacro EscribirPath
    WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "EnPath" 1
SectionEnd

LangString DESC_Programa ${LANG_SPANISH} "Sangrix y sangrix-cli, con las bibliotecas que usan, el acceso en el menú Inicio y el desinstalador."
LangString DESC_Asociar ${LANG_SPANISH} "Los archivos .vbp se abren con Sangrix al hacer doble clic. Se marca sólo si ningún otro programa los abre ya."
LangString DESC_Path ${LANG_SPANISH} "Añade la carpeta de Sangrix al PATH del usuario, para escribir sangrix-cli desde cualquier carpeta."

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecPrograma} $(DESC_Programa)
    !insertmacro MUI_DESCRIPTION_TEXT ${SecAsociar} $(DESC_Asociar)
    !insertmacro MUI_DESCRIPTION_TEXT ${SecPath} $(DESC_Path)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    SetRegView 64
    ${GetParameters} $Argumentos
    ${If} ${Silent}
        ; Silent, nothing outside the program's folder changes unless asked.
        ClearErrors
        ${GetOptions} $Argumentos "/ASOCIAR" $0
        ${If} ${Errors}
            !insertmacro UnselectSection ${SecAsociar}
        ${EndIf}
        ClearErrors
        ${GetOptions} $Argumentos "/PATH" $0
        ${IfNot} ${Errors}
            !insertmacro SelectSection ${SecPath}
        ${EndIf}
    ${Else}
        Call OtroProgramaAbreVbp
        ${If} $R0 = 1
            !insertmacro UnselectSection ${SecAsociar}
        ${EndIf}
    ${EndIf}
FunctionEnd

; ---------------------------------------------------------------------------
Function un.onInit
    SetRegView 64
FunctionEnd

Section "Uninstall"
    SetShellVarContext current

    ReadRegDWORD $0 HKCU "${CLAVE_DESINSTALAR}" "EnPath"
    ${If} $0 = 1
        Call un.LeerPath
        ${If} ${Errors}
            MessageBox MB_OK|MB_ICONEXCLAMATION "El PATH del usuario es demasiado largo para que \
                el desinstalador lo cambie sin perder parte de él, y se deja como está: quite \
                de él a mano esta carpeta:$\r$\n$\r$\n$INSTDIR" /SD IDOK
        ${ElseIf} $R8 <> 0
            Call un.QuitarDelPath
            ${If} $R7 == ""
                ; It held only this folder: it was made for it.
                DeleteRegValue HKCU "Environment" "Path"
                SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
            ${Else}
                !insertmacro EscribirPath
            ${EndIf}
        ${EndIf}
    ${EndIf}

    ReadRegStr $0 HKCU "${CLASES}\.vbp" ""
    ${If} $0 == "${PROGID}"
        ReadRegStr $1 HKCU "${CLAVE_DESINSTALAR}" "AsociacionAnterior"
        ${If} $1 == ""
            DeleteRegValue HKCU "${CLASES}\.vbp" ""
        ${Else}
            WriteRegStr HKCU "${CLASES}\.vbp" "" $1
        ${EndIf}
    ${EndIf}
    DeleteRegValue HKCU "${CLASES}\.vbp\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty HKCU "${CLASES}\.vbp\OpenWithProgids"
    DeleteRegKey /ifempty HKCU "${CLASES}\.vbp"
    DeleteRegKey HKCU "${CLASES}\${PROGID}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    Delete "$SMPROGRAMS\${PRODUCTO}.lnk"
    ; What the installer put there, by name (LISTA, made with the package),
    ; and the error log the program kept beside itself; the folder goes
    ; only if nothing else is left in it. The user's settings stay.
    !include "${LISTA}"
    Delete "$INSTDIR\Errores.log"
    Delete "$INSTDIR\Desinstalar.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${CLAVE_DESINSTALAR}"
SectionEnd
