# Shared by scripts/play, scripts/test and .ci/run. Moves to the top of the repository.
# shellcheck shell=bash

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Everything the project needs on Debian 12.
game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev librsvg2-dev libcairo2-dev libpango1.0-dev libpugixml-dev libgtest-dev
    fonts-comic-neue csound sox
)
test_packages=(xvfb xdotool x11-apps imagemagick clang-format)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs the likes of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE_OPTION...]
configure() {
    local folder=$1 generator=()
    shift
    # A folder that was set up by hand keeps its generator.
    [[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
    cmake -S . -B "$folder" --log-level=WARNING "${generator[@]}" "$@"
}
