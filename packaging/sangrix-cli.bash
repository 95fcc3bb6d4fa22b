# bash completion for sangrix-cli: its options, the values of --kind,
# --widths, --blank-line and --output-format, and the files it formats
# (Visual Basic member files and .vbp/.vbg projects, in any case) or reads
# (--settings, --stdin-filepath, --print-config, --files-from).
#
# Readline splits words at "=" and ":", and a value may be typed inside
# quotes, so the word under the cursor is read again from the line itself,
# quotes taken away; each answer is then cut to the part readline replaces.

# The words of the line up to the cursor, as the shell will see them:
# _sangrix_palabras (all) and _sangrix_abierta (the quote left open in the
# last one, or nothing).
_sangrix_leer_linea() {
    local linea=${COMP_LINE:0:COMP_POINT} palabra= comilla= c i
    _sangrix_palabras=()
    for ((i = 0; i < ${#linea}; i++)); do
        c=${linea:i:1}
        if [[ -n $comilla ]]; then
            if [[ $c == "$comilla" ]]; then
                comilla=
            elif [[ $comilla == '"' && $c == \\ && $((i + 1)) -lt ${#linea} ]]; then
                ((i++))
                palabra+=${linea:i:1}
            else
                palabra+=$c
            fi
        elif [[ $c == [\"\'] ]]; then
            comilla=$c
        elif [[ $c == \\ && $((i + 1)) -lt ${#linea} ]]; then
            ((i++))
            palabra+=${linea:i:1}
        elif [[ $c == [[:space:]] ]]; then
            [[ -n $palabra ]] && _sangrix_palabras+=("$palabra")
            palabra=
        else
            palabra+=$c
        fi
    done
    _sangrix_palabras+=("$palabra")
    _sangrix_abierta=$comilla
}

# Offers each candidate that starts with `actual` (the whole word, without
# quotes), cut to what readline replaces (its own word, after the last "="
# or ":"; all that is inside an open quote) and quoted unless a quote is open.
_sangrix_ofrecer() {
    local actual=$1 candidato antes=
    shift
    if [[ -z $_sangrix_abierta ]]; then
        local suyo=${COMP_WORDS[COMP_CWORD]}
        [[ $suyo == [=:] ]] && suyo=
        [[ $actual == *"$suyo" ]] && antes=${actual%"$suyo"}
    fi
    for candidato in "$@"; do
        [[ $candidato == "$actual"* ]] || continue
        candidato=${candidato#"$antes"}
        # Quoted only where the shell needs it ("< Todo >").
        if [[ -z $_sangrix_abierta && $candidato == *[^A-Za-z0-9_.,=/+-]* ]]; then
            candidato=$(printf '%q' "$candidato")
        fi
        [[ -n $candidato ]] && COMPREPLY+=("$candidato")
    done
}

_sangrix_archivos() {
    local actual=$1 miembros=$2 ruta
    compopt -o filenames 2>/dev/null
    local IFS=$'\n'
    for ruta in $(compgen -f -- "$actual"); do
        if [[ -z $miembros || -d $ruta || ${ruta,,} =~ \.(bas|cls|frm|ctl|dsr|pag|dob|vbp|vbg)$ ]]; then
            COMPREPLY+=("$ruta")
        fi
    done
}

_sangrix_cli() {
    COMPREPLY=()
    _sangrix_leer_linea
    local n=${#_sangrix_palabras[@]}
    local actual=${_sangrix_palabras[n - 1]} opcion=
    ((n >= 2)) && opcion=${_sangrix_palabras[n - 2]}
    # "--kind=Form": the value after the sign, which is readline's word.
    if [[ $actual == --*=* ]]; then
        opcion=${actual%%=*}
        actual=${actual#*=}
    fi
    local valores=()
    case $opcion in
        --kind)
            valores=('< Todo >' Form Module Class UserControl PropertyPage Designer UserDocument)
            ;;
        --widths)
            # The last key of a list: "If=4,Sel" completes after its comma.
            local hecho=${actual%,*} clave
            [[ $hecho == "$actual" ]] && hecho= || hecho+=,
            for clave in DoWhile If Select SubFunction TypeEnum For With Property; do
                valores+=("$hecho$clave=")
            done
            compopt -o nospace 2>/dev/null
            ;;
        --blank-line | --keep-header | --attributes-at-margin | --labels-at-margin | \
            --join-lines | --directives-at-margin)
            valores=(0 1)
            ;;
        --if-width)
            return
            ;;
        --output-format)
            valores=(text github json)
            ;;
        --settings | --stdin-filepath | --print-config | --files-from)
            _sangrix_archivos "$actual" ""
            return
            ;;
        --exclude | -j | --jobs)
            return
            ;;
    esac
    if ((${#valores[@]})); then
        _sangrix_ofrecer "$actual" "${valores[@]}"
        return
    fi

    if [[ $actual == -* ]]; then
        _sangrix_ofrecer "$actual" --check --diff --stdout --lsp --init --force --kind --widths \
            --blank-line= \
            --keep-header= --attributes-at-margin= --labels-at-margin= --join-lines= \
            --if-width= --directives-at-margin= \
            --settings --trust-settings --isolated --stdin-filepath --files-from --null -0 --exclude \
            --force-exclude --output-format= --print-config --jobs= -j --quiet -q --help -h \
            --version -V --
        [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
        return
    fi
    _sangrix_archivos "$actual" miembros
}

complete -F _sangrix_cli sangrix-cli
