#!/usr/bin/env bash
# The pre-commit hooks, run by git commit in a scratch repository: the git
# hook of the README, as the README writes it, and the pre-commit
# framework's hooks of this repository. Each must judge the staged content
# of every member file, of all seven extensions in any case, under the
# staged .sangrix.ini files whatever the user's own settings, and leave
# other files alone.
#   ganchos.sh SOURCE-ROOT SANGRIX-CLI
set -uo pipefail
fuente=$(realpath "$1")
export PATH="$(dirname "$(realpath "$2")"):$PATH"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A home of its own: default widths, and pre-commit's cache kept here.
export HOME=$tmp/casa XDG_CONFIG_HOME=$tmp/casa/.config PRE_COMMIT_HOME=$tmp/pre-commit
mkdir -p "$HOME"
export GIT_CONFIG_NOSYSTEM=1 GIT_AUTHOR_NAME=Prueba GIT_AUTHOR_EMAIL=prueba@example.org \
    GIT_COMMITTER_NAME=Prueba GIT_COMMITTER_EMAIL=prueba@example.org

sin_formato=$'Attribute VB_Name = "m"\r\nSub Calcular()\r\nb = 1\r\nEnd Sub\r\n'
printf '%s' "$sin_formato" >"$tmp/muestra.bas"
con_formato=$(sangrix-cli --stdout "$tmp/muestra.bas"; printf x)
con_formato=${con_formato%x}
[[ $con_formato != "$sin_formato" ]] || { echo "FALLO: la muestra ya está formateada" >&2; exit 1; }
# As the team's settings format it, and the team's file.
equipo=$'[Config]\nSubFunction=7\n'
con_equipo=$(sangrix-cli --isolated --widths SubFunction=7 --stdout "$tmp/muestra.bas"; printf x)
con_equipo=${con_equipo%x}
[[ $con_equipo != "$con_formato" ]] || { echo "FALLO: el equipo formatea igual" >&2; exit 1; }
mal=$'Attribute VB_Name = "mal"\r\nSub A()\r\nIf x Then\r\nEnd Sub\r\n'
# The user's own settings, which differ from both.
almacen=$XDG_CONFIG_HOME/Sangrix/Sangrix.conf

# The framework's hooks as a team's remote would serve them.
git init -q "$tmp/ganchos" && cp "$fuente/.pre-commit-hooks.yaml" "$tmp/ganchos/" &&
    git -C "$tmp/ganchos" add .pre-commit-hooks.yaml &&
    git -C "$tmp/ganchos" commit -q -m ganchos || exit 1

fallos=0
falla() {
    echo "FALLO ($gancho): $*" >&2
    fallos=$((fallos + 1))
}

# A fresh repository with one commit, and the hook under test installed.
repositorio() {
    rm -rf "$tmp/repo"
    git init -q "$tmp/repo" && cd "$tmp/repo" || exit 1
    printf 'x\n' >LEEME && git add LEEME && git commit -q --no-verify -m inicio
    if [[ $gancho == git ]]; then
        # The hook is the README's first shell block after its heading line.
        sed -n '/^As a git pre-commit hook/,$p' "$fuente/README.md" |
            sed -n '/^```sh$/,/^```$/p' | sed '1d;/^```$/,$d' >.git/hooks/pre-commit
        chmod +x .git/hooks/pre-commit
    fi
}

# git commit with the hook; gives the hook's verdict.
# rechaza NAME: the commit is refused, and for NAME, a file not formatted.
rechaza() {
    if confirmar; then
        falla "aceptó $1 sin formato"
    elif ! grep -qF -- "$1" "$tmp/salida"; then
        falla "rechazó sin nombrar $1: $(cat "$tmp/salida")"
    fi
}

confirmar() {
    case $gancho in
        git) git commit -q -m prueba >"$tmp/salida" 2>&1 ;;
        # try-repo writes the two lines a team adds, for this remote and its rev.
        pre-commit) pre-commit try-repo "$tmp/ganchos" sangrix-check >"$tmp/salida" 2>&1 ;;
    esac
}

for gancho in git pre-commit; do
    # Staged unformatted, working copy formatted since: the commit is refused.
    repositorio
    printf '%s' "$sin_formato" >Modulo.BAS && git add Modulo.BAS
    printf '%s' "$con_formato" >Modulo.BAS
    rechaza Modulo.BAS

    # Staged formatted, working copy spoilt since: the commit goes through.
    repositorio
    printf '%s' "$con_formato" >'Con espacio.frm' && git add 'Con espacio.frm'
    printf '%s' "$sin_formato" >'Con espacio.frm'
    confirmar || falla "rechazó un archivo preparado con formato: $(cat "$tmp/salida")"

    # Every member extension, in any case, is looked at.
    for nombre in a.bas b.CLS c.Frm d.ctl e.DSR f.Pag g.dob; do
        repositorio
        printf '%s' "$sin_formato" >"$nombre" && git add "$nombre"
        rechaza "$nombre"
    done

    # The team's file staged with the member rules it, not the user's own
    # settings.
    mkdir -p "$(dirname "$almacen")"
    printf '[Config]\nSubFunction=2\nLineaVacia=0\n' >"$almacen"
    repositorio
    printf '%s' "$equipo" >.sangrix.ini && printf '%s' "$con_equipo" >Equipo.bas
    git add .sangrix.ini Equipo.bas
    confirmar || falla "rechazó un archivo con el formato del equipo: $(cat "$tmp/salida")"

    # A file formatted with the defaults is not formatted for the team.
    repositorio
    printf '%s' "$equipo" >.sangrix.ini && git add .sangrix.ini &&
        git commit -q --no-verify -m equipo
    printf '%s' "$con_formato" >Predeterminado.bas && git add Predeterminado.bas
    rechaza Predeterminado.bas

    # The staged team's file rules, not the one in the working folder, and a
    # folder's own file its files; partly staged members are judged staged.
    repositorio
    mkdir -p sub/dentro
    printf '%s' "$equipo" >.sangrix.ini
    printf '[Config]\nSubFunction=0\n' >sub/.sangrix.ini
    sin_sangria=$(sangrix-cli --isolated --widths SubFunction=0 --stdout "$tmp/muestra.bas"; printf x)
    printf '%s' "${sin_sangria%x}" >sub/dentro/Cero.bas
    printf '%s' "$con_equipo" >Equipo.bas
    git add .sangrix.ini sub Equipo.bas
    printf '[Config]\nSubFunction=3\n' >.sangrix.ini
    printf '%s' "$sin_formato" >Equipo.bas
    confirmar || falla "no juzgó con los archivos del equipo preparados: $(cat "$tmp/salida")"

    # A file that cannot be formatted is refused, without the hint that
    # formatting would fix it.
    repositorio
    printf '%s' "$mal" >Mal.bas && git add Mal.bas
    rechaza Mal.bas
    if [[ $gancho == git ]] && grep -q 'Formatee' "$tmp/salida"; then
        falla "sugiere formatear un archivo que no se puede formatear: $(cat "$tmp/salida")"
    fi
    rm -f "$almacen"

    # A project file or a text is no member: never judged.
    repositorio
    printf '%s' "$sin_formato" >App.vbp && printf '%s' "$sin_formato" >notas.txt
    git add App.vbp notas.txt
    confirmar || falla "juzgó un archivo que no es miembro: $(cat "$tmp/salida")"
done

if ((fallos)); then
    echo "$fallos fallos" >&2
    exit 1
fi
echo "pre-commit hooks: every case passed"
