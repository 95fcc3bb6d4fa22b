#!/usr/bin/env bash
# Neovim's built-in client against sangrix-cli --lsp, headless: a form
# formatted whole comes out as --stdout prints it, a range of a module
# changes only the indentation of its lines, and the diagnostics of a module
# that does not balance name its line. Skipped, with the reason, where
# Neovim is not installed.
#   neovim.sh SANGRIX-CLI DATA-FOLDER
set -uo pipefail
cli=$(realpath "$1")
datos=$2
aqui=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if ! command -v nvim >/dev/null; then
    echo "OMITIDA: Neovim no está instalado (paquete neovim)"
    exit 77
fi

carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
cp "$datos/frmPrincipal.frm" "$datos/ejemplo.bas" "$datos/modDesbalanceado.bas" "$carpeta/"
printf '[Config]\nDoWhile=3\nIf=3\nSelect=3\nSubFunction=3\nTypeEnum=3\nFor=3\nWith=3\nProperty=3\nLineaVacia=1\n' \
    >"$carpeta/config.ini"
# Nothing of the user's: neither Neovim's settings nor Sangrix's.
export HOME="$carpeta" XDG_CONFIG_HOME="$carpeta/config" XDG_DATA_HOME="$carpeta/data" \
    XDG_STATE_HOME="$carpeta/state"

SANGRIX_CARPETA="$carpeta" SANGRIX_CLI="$cli" \
    timeout 120 nvim --headless --clean -n -u NONE -c "luafile $aqui/sesion.lua" </dev/null
estado=$?
if ((estado != 0)); then
    echo "FALLO: nvim terminó con estado $estado"
    exit 1
fi

fallos=0
fallo() {
    echo "FALLO: $*"
    fallos=$((fallos + 1))
}

"$cli" --settings "$carpeta/config.ini" --stdout "$carpeta/frmPrincipal.frm" >"$carpeta/esperado.frm"
cmp -s "$carpeta/formateado.frm" "$carpeta/esperado.frm" ||
    fallo "el formulario formateado en Neovim no es lo que imprime --stdout:
$(diff "$carpeta/esperado.frm" "$carpeta/formateado.frm" | cat -A | head -20)"

# Lines 6 to 8 take the indentation of the whole file; the others stay.
awk 'NR == 6 { $0 = "   " $0 } NR == 7 { $0 = "      " $0 } NR == 8 { $0 = "         " $0 } { print }' \
    ORS='\n' "$carpeta/ejemplo.bas" >"$carpeta/rango-esperado.bas"
cmp -s "$carpeta/rango.bas" "$carpeta/rango-esperado.bas" ||
    fallo "el rango formateado en Neovim no es el esperado:
$(diff "$carpeta/rango-esperado.bas" "$carpeta/rango.bas" | cat -A | head -20)"

esperado='8:1:Next, pero está abierto el If de la línea 7'
[[ $(cat "$carpeta/diagnosticos.txt") == "$esperado" ]] ||
    fallo "diagnósticos: se esperaba «$esperado», llegó «$(cat "$carpeta/diagnosticos.txt")»"

((fallos == 0)) && echo "Neovim: formulario, rango y diagnósticos como se esperan"
exit $((fallos > 0))
