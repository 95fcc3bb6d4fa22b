# bash completion for sangrix-cli: its options, the values of --kind,
# --widths and --blank-line, and the files it formats (Visual Basic member
# files and .vbp/.vbg projects, in any case) or reads (--settings,
# --stdin-filepath, --print-config).

_sangrix_cli() {
    local actual=${COMP_WORDS[COMP_CWORD]}
    local anterior=${COMP_WORDS[COMP_CWORD - 1]}
    # bash splits "--kind=Form" at the sign: complete the value after it.
    if [[ $actual == = && $anterior == --* ]]; then
        actual=
    elif [[ $anterior == = && $COMP_CWORD -ge 2 ]]; then
        anterior=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local IFS=$'\n'
    COMPREPLY=()

    case $anterior in
        --kind)
            local tipo
            for tipo in '< Todo >' Form Module Class UserControl PropertyPage Designer UserDocument; do
                [[ $tipo == "$actual"* ]] && COMPREPLY+=("$(printf '%q' "$tipo")")
            done
            return
            ;;
        --widths)
            # The last key of a list, "If=4,Sel" completes after its comma.
            local hecho=${actual%,*} clave
            [[ $hecho == "$actual" ]] && hecho= || hecho+=,
            for clave in DoWhile If Select SubFunction TypeEnum For With Property; do
                [[ $hecho$clave= == "$actual"* ]] && COMPREPLY+=("$hecho$clave=")
            done
            compopt -o nospace 2>/dev/null
            return
            ;;
        --blank-line)
            COMPREPLY=($(compgen -W $'0\n1' -- "$actual"))
            return
            ;;
        --settings | --stdin-filepath | --print-config)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$actual"))
            return
            ;;
        --exclude)
            return
            ;;
        -j | --jobs)
            return
            ;;
    esac

    if [[ $actual == -* ]]; then
        COMPREPLY=($(compgen -W $'--check\n--diff\n--stdout\n--lsp\n--kind\n--widths\n--blank-line=\n--settings\n--stdin-filepath\n--print-config\n--exclude\n--jobs=\n-j\n--quiet\n-q\n--help\n-h\n--version\n-V\n--' -- "$actual"))
        [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
        return
    fi

    compopt -o filenames 2>/dev/null
    local ruta
    for ruta in $(compgen -f -- "$actual"); do
        if [[ -d $ruta || ${ruta,,} =~ \.(bas|cls|frm|ctl|dsr|pag|dob|vbp|vbg)$ ]]; then
            COMPREPLY+=("$ruta")
        fi
    done
}

complete -F _sangrix_cli sangrix-cli
