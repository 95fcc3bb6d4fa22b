# fish completion for sangrix-cli: its options, the values of --kind,
# --widths, --blank-line and --output-format, and the files it formats
# (Visual Basic member files and .vbp/.vbg projects, in any case).

# "If=4,Sel": the keys of the last entry of the list, after its comma.
function __sangrix_cli_anchos
    set -l actual (commandline -ct | string replace -r '^--widths=' '')
    set -l hecho (string replace -r '[^,]*$' '' -- $actual)
    for clave in DoWhile If Select SubFunction TypeEnum For With Property
        echo $hecho$clave=
    end
end

function __sangrix_cli_archivos
    for ruta in (__fish_complete_path (commandline -ct) | string split -f1 \t)
        if string match -q '*/' -- $ruta; or string match -qir '\.(bas|cls|frm|ctl|dsr|pag|dob|vbp|vbg)$' -- $ruta
            echo $ruta
        end
    end
end

complete -c sangrix-cli -f -a '(__sangrix_cli_archivos)'
complete -c sangrix-cli -l check -d 'no escribe nada; lista los archivos que cambiarían'
complete -c sangrix-cli -l diff -d 'no escribe nada; muestra las diferencias'
complete -c sangrix-cli -l stdout -d 'muestra el resultado de un solo archivo'
complete -c sangrix-cli -l print-config -r -F -d 'la configuración que vale para RUTA'
complete -c sangrix-cli -l lsp -d 'servidor de lenguaje para los editores'
complete -c sangrix-cli -l init -d 'propone la configuración del proyecto como .sangrix.ini'
complete -c sangrix-cli -l force -d 'con --init, reemplaza el .sangrix.ini'
complete -c sangrix-cli -l kind -x -d 'tipo de miembro de los proyectos' \
    -a "'< Todo >' Form Module Class UserControl PropertyPage Designer UserDocument"
complete -c sangrix-cli -l widths -x -d 'anchos en espacios' -a '(__sangrix_cli_anchos)'
complete -c sangrix-cli -l blank-line -x -d 'línea vacía antes de cada rutina' -a '0 1'
complete -c sangrix-cli -l keep-header -x -d 'la cabecera del editor byte a byte' -a '0 1'
complete -c sangrix-cli -l attributes-at-margin -x -d 'las líneas Attribute en la columna 0' -a '0 1'
complete -c sangrix-cli -l labels-at-margin -x -d 'etiquetas y números de línea en la columna 0' -a '0 1'
complete -c sangrix-cli -l join-lines -x -d 'une las líneas continuadas' -a '0 1'
complete -c sangrix-cli -l if-width -x -d 'ancho de los bloques #If'
complete -c sangrix-cli -l directives-at-margin -x -d 'las líneas #If en la columna 0' -a '0 1'
complete -c sangrix-cli -l settings -r -F -d 'archivo INI de configuración'
complete -c sangrix-cli -l trust-settings -d 'aplica un .sangrix.ini de otro usuario o que otros pueden escribir'
complete -c sangrix-cli -l isolated -d 'sin la configuración del usuario ni .sangrix.ini'
complete -c sangrix-cli -l stdin-filepath -r -F -d 'nombre de la entrada estándar'
complete -c sangrix-cli -l files-from -r -F -d 'lee las rutas de un archivo'
complete -c sangrix-cli -s 0 -l null -d 'con --files-from, rutas acabadas en un byte nulo'
complete -c sangrix-cli -l exclude -x -d 'deja fuera lo que cumple el patrón'
complete -c sangrix-cli -l force-exclude -d 'aplica --exclude a los archivos nombrados'
complete -c sangrix-cli -l output-format -x -d 'formato de la salida' -a 'text github json'
complete -c sangrix-cli -s j -l jobs -x -d 'archivos a la vez'
complete -c sangrix-cli -s q -l quiet -d 'solo los errores y los archivos que fallan'
complete -c sangrix-cli -s h -l help -d 'muestra la ayuda'
complete -c sangrix-cli -s V -l version -d 'muestra la versión'
