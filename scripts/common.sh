# SPDX-FileCopyrightText: The Lumaro developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by ./run and ./test: installs what each needs on Debian 12 and configures/builds.

# What the build and ./run's demo need: the compiler and Qt (its xcb and offscreen platform
# plugins are in libqt6gui6), the icon theme's SVG, the reports' font, Xvfb for the pictures.
LUMARO_RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libgl-dev
    fonts-liberation
    xvfb xauth
)

# What ./test needs beside: the test framework, reading PDFs back, the sanitizer and fuzzing
# toolchain, and the Debian package's build and checks (dpkg-buildpackage, lintian,
# hardening-check, diffoscope for a build that is not reproducible, the desktop and AppStream
# validators, the manual pages' check, reuse for the licence information, the CJK font the
# package recommends).
LUMARO_TEST_PACKAGES=(
    libgtest-dev
    poppler-utils
    clang-14 libclang-rt-14-dev
    git dpkg-dev debhelper lintian devscripts diffoscope file fontconfig fonts-noto-cjk
    desktop-file-utils appstream groff-base reuse
)

# lumaro_ensure_packages [test]: run's packages, with "test" also the test packages.
lumaro_ensure_packages() {
    local wanted=("${LUMARO_RUN_PACKAGES[@]}")
    [ "${1:-}" = "test" ] && wanted+=("${LUMARO_TEST_PACKAGES[@]}")
    local missing=()
    local p
    for p in "${wanted[@]}"; do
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
