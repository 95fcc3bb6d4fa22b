#!/usr/bin/env bash
# Installs the Debian packages Sangrix needs when they are missing, then
# configures and builds it out of the source tree (in build/). Safe to run
# again: present packages are not installed twice and the build is incremental.
# Sourced by run-sangrix and run-tests; SANGRIX_BUILD and SANGRIX_CMAKE_ARGS
# choose the build folder and extra CMake options.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SANGRIX_BUILD:-$raiz/build}"

paquetes=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation2 fonts-dejavu-core
)

faltan=()
for paquete in "${paquetes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q 'install ok installed'; then
        faltan+=("$paquete")
    fi
done

if ((${#faltan[@]})); then
    echo "Instalando paquetes que faltan: ${faltan[*]}"
    como_root=()
    if [ "$(id -u)" -ne 0 ]; then
        como_root=(sudo)
    fi
    "${como_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${como_root[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

# shellcheck disable=SC2086
cmake -S "$raiz" -B "$build" -G Ninja ${SANGRIX_CMAKE_ARGS:-}
cmake --build "$build" --parallel
