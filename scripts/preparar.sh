#!/usr/bin/env bash
# Sourced by run-sangrix and run-tests. Gives them two steps:
#   instalar_paquetes   installs the Debian packages Sangrix needs when they
#                       are missing (packages already present are left alone);
#   construir DIR [CMAKE-OPTION...] [-- TARGET...]
#                       configures and builds out of the source tree, in DIR.
# Both are safe to run again: the build is incremental.

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

paquetes=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation2 fonts-dejavu-core
    # The hooks' tests (git, pre-commit), the diffs applied by patch, the
    # shell completions in real shells, and the package's check: cpack's
    # dependency scan (dpkg-shlibdeps, file) and the desktop files' validators.
    git pre-commit patch tmux bash-completion zsh fish
    dpkg-dev file appstream desktop-file-utils shared-mime-info
    # Qt's own Spanish texts, and the window's tests under a real X server
    # with a window manager, in a D-Bus session whose accessibility bus a
    # script reads as a screen reader does.
    qt6-translations-l10n
    xvfb xauth openbox xdotool
    dbus-bin dbus-daemon dbus-x11 at-spi2-core python3-pyatspi
    # The language server's end-to-end test with a real editor's client.
    neovim
)

instalar_paquetes() {
    local faltan=() paquete
    for paquete in "${paquetes[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q 'install ok installed'; then
            faltan+=("$paquete")
        fi
    done
    ((${#faltan[@]})) || return 0
    echo "Instalando paquetes que faltan: ${faltan[*]}"
    local como_root=()
    if [ "$(id -u)" -ne 0 ]; then
        como_root=(sudo)
    fi
    "${como_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${como_root[@]}" \
        apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

construir() {
    local dir="$1"
    shift
    local opciones=() objetivos=()
    while (($#)) && [ "$1" != "--" ]; do
        opciones+=("$1")
        shift
    done
    if (($#)); then
        shift
        for objetivo in "$@"; do
            objetivos+=(--target "$objetivo")
        done
    fi
    cmake -S "$raiz" -B "$dir" -G Ninja "${opciones[@]}"
    cmake --build "$dir" --parallel "${objetivos[@]}"
}
