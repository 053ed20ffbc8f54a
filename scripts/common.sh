# Shared by ./run and ./test: installs what the build needs on Debian 12 and configures/builds.

LUMARO_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-qpa-plugins libgl-dev
    libgtest-dev
    fonts-liberation
    xvfb xauth
    poppler-utils
    clang-14 libclang-rt-14-dev
    # the icon theme's SVG; the Debian package, its validators and the manual pages' check
    qt6-svg-dev
    dpkg-dev file desktop-file-utils appstream groff-base
)

lumaro_ensure_packages() {
    local missing=()
    local p
    for p in "${LUMARO_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "error: these packages are needed and there is no apt-get to install them: ${missing[*]}" >&2
        exit 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "error: installing ${missing[*]} needs root, and sudo is not available" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq || { echo "error: apt-get update failed" >&2; exit 1; }
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" || { echo "error: could not install ${missing[*]}" >&2; exit 1; }
}

# lumaro_build DIR [cmake options...] [-- targets...]
lumaro_build() {
    local dir=$1
    shift
    local cfg=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do cfg+=("$1"); shift; done
    [ "${1:-}" = "--" ] && shift && targets=("$@")
    mkdir -p "$dir"
    cmake -S . -B "$dir" -G Ninja "${cfg[@]}" >"$dir/configure.log" 2>&1 || {
        cat "$dir/configure.log" >&2
        echo "error: configuring $dir failed" >&2
        exit 1
    }
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]}"
    else
        cmake --build "$dir" --parallel "$(nproc)"
    fi
}
