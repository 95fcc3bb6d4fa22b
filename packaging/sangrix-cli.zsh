#compdef sangrix-cli
# zsh completion for sangrix-cli: its options, the values of --kind,
# --widths, --blank-line and --output-format, and the files it formats
# (Visual Basic member files and .vbp/.vbg projects, in any case).

# "If=4,Sel": the keys of the last entry of the list; nothing after "=".
_sangrix-cli_anchos() {
    compset -P '*,'
    compset -P '*=' && return 1
    compadd -S '=' -q -- DoWhile If Select SubFunction TypeEnum For With Property
}

_sangrix-cli() {
    local modos='(--check --diff --stdout --print-config --init --lsp)'
    _arguments -s -S \
        '--check[no escribe nada; lista los archivos que cambiarían]' \
        '(--stdout --print-config --init --lsp)--diff[no escribe nada; muestra las diferencias]' \
        "${modos}--stdout[muestra el resultado de un solo archivo]" \
        "${modos}--print-config=[muestra la configuración que vale para RUTA]:ruta:_files" \
        "${modos}--init[propone la configuración del proyecto como .sangrix.ini]" \
        '--force[con --init, reemplaza el .sangrix.ini]' \
        "${modos}--lsp[servidor de lenguaje para los editores]" \
        '--kind=[tipo de miembro de los proyectos]:tipo:((
            "< Todo >\:todos los tipos" Form Module Class UserControl PropertyPage Designer
            UserDocument))' \
        '*--widths=[anchos en espacios]:anchos:_sangrix-cli_anchos' \
        '--blank-line=[línea vacía antes de cada rutina]:valor:(0 1)' \
        '--keep-header=[la cabecera del editor byte a byte]:valor:(0 1)' \
        '--attributes-at-margin=[las líneas Attribute en la columna 0]:valor:(0 1)' \
        '--labels-at-margin=[etiquetas y números de línea en la columna 0]:valor:(0 1)' \
        '--join-lines=[une las líneas continuadas]:valor:(0 1)' \
        '--if-width=[ancho de los bloques #If]:ancho: ' \
        '--directives-at-margin=[las líneas #If en la columna 0]:valor:(0 1)' \
        '--settings=[archivo INI de configuración]:archivo:_files' \
        '--trust-settings[aplica un .sangrix.ini de otro usuario o que otros pueden escribir]' \
        '--isolated[sin la configuración del usuario ni .sangrix.ini]' \
        '--stdin-filepath=[nombre de la entrada estándar]:ruta:_files' \
        '--files-from=[lee las rutas de un archivo]:archivo:_files' \
        '(-0 --null)'{-0,--null}'[con --files-from, rutas acabadas en un byte nulo]' \
        '*--exclude=[deja fuera lo que cumple el patrón]:patrón: ' \
        '--force-exclude[aplica --exclude a los archivos nombrados]' \
        '--output-format=[formato de la salida]:formato:(text github json)' \
        '(-j --jobs)'{-j+,--jobs=}'[archivos a la vez]:número: ' \
        '(-q --quiet)'{-q,--quiet}'[solo los errores y los archivos que fallan]' \
        '(- *)'{-h,--help}'[muestra la ayuda]' \
        '(- *)'{-V,--version}'[muestra la versión]' \
        '*:archivo:_files -g "*.(#i)(bas|cls|frm|ctl|dsr|pag|dob|vbp|vbg)(-.)"'
}

_sangrix-cli "$@"
