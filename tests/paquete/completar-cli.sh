#!/usr/bin/env bash
# The bash completion of sangrix-cli, as bash calls it: a table of command
# lines and the words offered. Then every option that --help names is one
# the completion offers.
#   completar-cli.sh COMPLETION-FILE SANGRIX-CLI
set -uo pipefail
source "$1"
cli=$(realpath "$2")

carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
cd "$carpeta" || exit 1
mkdir Comun 'Con espacio'
touch a.bas B.CLS c.Frm d.ctl e.Dsr f.pag g.DOB App.vbp Grupo.VBG notas.txt a.bas.bak Comun/x.bas

fallos=0
# Completes the line, whose last word is the one under the cursor.
completar() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _sangrix_cli
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}
caso() {
    local esperado=$1
    shift
    local obtenido
    obtenido=$(completar "$@")
    if [[ $obtenido != "$esperado" ]]; then
        echo "FALLO: sangrix-cli ${*:2}|: se esperaba «$esperado», se obtuvo «$obtenido»" >&2
        fallos=$((fallos + 1))
    fi
}

caso "App.vbp B.CLS Comun Con espacio Grupo.VBG a.bas c.Frm d.ctl e.Dsr f.pag g.DOB" sangrix-cli ''
caso "a.bas" sangrix-cli --check a
caso "Comun/x.bas" sangrix-cli Comun/
caso "g.DOB" sangrix-cli -q g
caso "--check" sangrix-cli --ch
caso "--blank-line=" sangrix-cli --bl
caso "Class Designer Form Module PropertyPage UserControl UserDocument \\<\\ Todo\\ \\>" sangrix-cli --kind ''
caso "UserControl UserDocument" sangrix-cli --kind User
caso "Form" sangrix-cli --kind = F
caso "Module" sangrix-cli --kind '=' M
caso "If=4,Select= If=4,SubFunction=" sangrix-cli --widths If=4,S
caso "DoWhile=" sangrix-cli --widths D
caso "0 1" sangrix-cli --blank-line = ''
caso "notas.txt" sangrix-cli --settings n
caso "" sangrix-cli -j ''

# Every option of the help is offered.
todas=" $(completar sangrix-cli -) "
# The option column of the help: "  -j N, --jobs=N    formatea..."
opciones=$("$cli" --help | sed -nE 's/^  (-[^ ].*)/\1/p' | sed -E 's/   .*//' |
    grep -oE -- '--?[a-zA-Z][a-zA-Z-]*')
[[ $opciones == *--check* ]] || { echo "FALLO: no se leen las opciones de --help" >&2; exit 1; }
for opcion in $opciones; do
    if [[ $todas != *" $opcion "* && $todas != *" $opcion= "* ]]; then
        echo "FALLO: la ayuda nombra $opcion y no se completa" >&2
        fallos=$((fallos + 1))
    fi
done

if ((fallos)); then
    echo "$fallos fallos" >&2
    exit 1
fi
echo "completion of sangrix-cli: every case passed"
