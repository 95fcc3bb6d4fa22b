#!/usr/bin/env bash
# The shell completions of sangrix-cli as people use them: bash's in a real
# interactive bash under tmux (readline splits words at "=" and takes
# quoted values: no stand-in for it would show that), fish's through fish's
# own completion engine, zsh's read by zsh. Then every option that --help
# names is one each completion offers.
#   completar-cli.sh PACKAGING-DIR SANGRIX-CLI
set -uo pipefail
empaquetado=$(realpath "$1")
cli=$(realpath "$2")

carpeta=$(mktemp -d)
socket="sangrix-completar-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$carpeta"' EXIT
cd "$carpeta" || exit 1
mkdir Comun 'Con espacio' casa
touch a.bas B.CLS c.Frm d.ctl e.Dsr f.pag g.DOB App.vbp Grupo.VBG notas.txt a.bas.bak Comun/x.bas \
    'Con espacio/m.bas'

fallos=0
falla() {
    echo "FALLO: $*" >&2
    fallos=$((fallos + 1))
}

# --- bash, interactive -------------------------------------------------------
# A bash of its own, with bash-completion loaded as a user's is.
tmux -L "$socket" -f /dev/null new-session -d -x 220 -y 30 \
    "env -i HOME=$carpeta/casa TERM=xterm LANG=C.UTF-8 PATH=$(dirname "$cli"):/usr/bin:/bin \
     PS1='$ ' INPUTRC=/dev/null bash --norc --noprofile -i" || { echo "FALLO: tmux" >&2; exit 1; }
# -N keeps the spaces that end a line: the prompt "$ " alone would read "$".
pantalla() { tmux -L "$socket" capture-pane -p -N | sed '/^ *$/d'; }
tmux -L "$socket" send-keys "source /usr/share/bash-completion/bash_completion 2>/dev/null; \
source '$empaquetado/sangrix-cli.bash'; cd '$carpeta'; clear" Enter

# Waits until the screen's last lines hold `esperado`, for at most 10 s: a
# loaded CI machine can take seconds to start bash with bash-completion.
esperar() {
    local esperado=$1 i
    for ((i = 0; i < 100; i++)); do
        pantalla | tail -3 | grep -qF -- "$esperado" && return 0
        sleep 0.1
    done
    return 1
}
esperar '$ ' || falla "bash no arrancó: $(pantalla)"

# Types `linea`, presses Tab (twice with `lista`), and expects the screen to
# show `esperado`: the completed line, or the list of choices.
caso_bash() {
    local linea=$1 esperado=$2 veces=${3:-1}
    tmux -L "$socket" send-keys -l "$linea"
    tmux -L "$socket" send-keys Tab
    ((veces == 2)) && { sleep 0.2; tmux -L "$socket" send-keys Tab; }
    esperar "$esperado" || falla "bash: «$linea» + Tab: se esperaba «$esperado», se ve «$(pantalla | tail -2)»"
    tmux -L "$socket" send-keys C-u C-l
    esperar '$ ' >/dev/null
    sleep 0.1
}

caso_bash 'sangrix-cli --widths If=4,Se' '$ sangrix-cli --widths If=4,Select='
caso_bash 'sangrix-cli --widths=If=4,Su' '$ sangrix-cli --widths=If=4,SubFunction='
caso_bash 'sangrix-cli --widths D' '$ sangrix-cli --widths DoWhile='
caso_bash 'sangrix-cli --kind "< T' '$ sangrix-cli --kind "< Todo >"'
caso_bash "sangrix-cli --kind '< T" "\$ sangrix-cli --kind '< Todo >'"
caso_bash 'sangrix-cli --kind \<\ T' '$ sangrix-cli --kind \<\ Todo\ \>'
caso_bash 'sangrix-cli --kind=UserD' '$ sangrix-cli --kind=UserDocument'
caso_bash 'sangrix-cli --kind User' 'UserControl   UserDocument' 2
caso_bash 'sangrix-cli --output-format=g' '$ sangrix-cli --output-format=github'
caso_bash 'sangrix-cli --blank-line=' '0  1' 2
caso_bash 'sangrix-cli --settings=not' '$ sangrix-cli --settings=notas.txt'
caso_bash 'sangrix-cli --ch' '$ sangrix-cli --check'
caso_bash 'sangrix-cli --isol' '$ sangrix-cli --isolated'
caso_bash 'sangrix-cli -q g' '$ sangrix-cli -q g.DOB'
caso_bash 'sangrix-cli Con' '$ sangrix-cli Con\ espacio/'
caso_bash 'sangrix-cli Comun/' '$ sangrix-cli Comun/x.bas'
caso_bash 'sangrix-cli a.' '$ sangrix-cli a.bas'

# --- the options of --help --------------------------------------------------
# The option column of the help: "  -j, --jobs N    formatea..."
opciones=$("$cli" --help | sed -nE 's/^  (-[^ ].*)/\1/p' | sed -E 's/   .*//' |
    grep -oE -- '--?[a-zA-Z0-9][a-zA-Z-]*')
[[ $opciones == *--check* && $opciones == *--isolated* ]] ||
    { echo "FALLO: no se leen las opciones de --help" >&2; exit 1; }

# bash's offer for "sangrix-cli -", called as bash calls it.
source "$empaquetado/sangrix-cli.bash"
COMP_LINE='sangrix-cli -' COMP_POINT=13 COMP_WORDS=(sangrix-cli -) COMP_CWORD=1
_sangrix_cli
de_bash=" ${COMPREPLY[*]} "
de_fish=" $(fish --no-config -c "source '$empaquetado/sangrix-cli.fish'; complete -C 'sangrix-cli -'" |
    cut -f1 | paste -sd ' ') "
for opcion in $opciones; do
    [[ $de_bash == *" $opcion "* || $de_bash == *" $opcion= "* ]] ||
        falla "bash: la ayuda nombra $opcion y no se completa"
    [[ $de_fish == *" $opcion "* ]] || falla "fish: la ayuda nombra $opcion y no se completa"
    grep -qE -- "(^|[^a-z-])$opcion([^a-z-]|$)" "$empaquetado/sangrix-cli.zsh" ||
        falla "zsh: la ayuda nombra $opcion y no se completa"
done

# --- fish and zsh -----------------------------------------------------------
caso_fish() {
    local linea=$1 esperado=$2 obtenido
    obtenido=$(fish --no-config -c "source '$empaquetado/sangrix-cli.fish'; complete -C '$linea'" |
        cut -f1 | LC_ALL=C sort | paste -sd ' ')
    [[ $obtenido == "$esperado" ]] ||
        falla "fish: «$linea»: se esperaba «$esperado», se obtuvo «$obtenido»"
}
caso_fish 'sangrix-cli --widths If=4,S' 'If=4,Select= If=4,SubFunction='
caso_fish 'sangrix-cli --kind User' 'UserControl UserDocument'
caso_fish 'sangrix-cli --output-format ' 'github json text'
caso_fish 'sangrix-cli ' 'App.vbp B.CLS Comun/ Con espacio/ Grupo.VBG a.bas c.Frm casa/ d.ctl e.Dsr f.pag g.DOB'
fish --no-config -n "$empaquetado/sangrix-cli.fish" || falla "fish no lee su completado"
zsh -n "$empaquetado/sangrix-cli.zsh" || falla "zsh no lee su completado"

if ((fallos)); then
    echo "$fallos fallos" >&2
    exit 1
fi
echo "completion of sangrix-cli in bash, fish and zsh: every case passed"
