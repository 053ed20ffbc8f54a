# SPDX-FileCopyrightText: The Lumaro developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by ./run and ./test: installs what each needs on Debian 12 and configures/builds.

# What the build and ./run's demo need: the compiler and Qt (its xcb and offscreen platform
# plugins are in libqt6gui6), Qt SQL's SQLite and PostgreSQL drivers for the results library (the
# headers of Qt SQL are in qt6-base-dev), the icon theme's SVG, Qt's translation tools that build
# the translations (their CMake functions are in qt6-tools-dev) and Qt's own translations for its
# dialogs' buttons, the reports' font, Xvfb for the pictures.
LUMARO_RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libqt6sql6-sqlite libqt6sql6-psql
    fonts-liberation
    xvfb xauth
)

# What ./test needs beside: the test framework, reading PDFs back, the PostgreSQL server the
# library tests start a throw-away cluster of, the sanitizer and fuzzing
# toolchain, and the Debian package's build and checks (dpkg-buildpackage with the compiler and
# make it takes for granted, build-essential, which --no-install-recommends leaves out; lintian,
# hardening-check, diffoscope for a build that is not reproducible, the desktop and AppStream
# validators, the manual pages' check, reuse for the licence information, the CJK font the
# package suggests). Every build dependency of debian/control is among these and the above
# (tests/package/build_depends_test checks it); lumaro_ensure_packages installs any that is not.
LUMARO_TEST_PACKAGES=(
    libgtest-dev
    poppler-utils
    postgresql
    clang-14 libclang-rt-14-dev
    build-essential git dpkg-dev debhelper lintian devscripts diffoscope file fontconfig
    fonts-noto-cjk desktop-file-utils appstream groff-base reuse strace
)

# lumaro_apt_get ARGS...: apt-get as root (through sudo when not root), waiting for another
# apt or dpkg to finish rather than failing on its lock.
lumaro_apt_get() {
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "error: apt-get $* needs root, and sudo is not available" >&2
            exit 1
        fi
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 "$@"
}

# lumaro_ensure_packages [test]: run's packages, with "test" also the test packages and whatever
# else debian/control's build dependencies ask for (as dpkg-checkbuilddeps finds them).
lumaro_ensure_packages() {
    local wanted=("${LUMARO_RUN_PACKAGES[@]}")
    [ "${1:-}" = "test" ] && wanted+=("${LUMARO_TEST_PACKAGES[@]}")
    local missing=()
    local p
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    local builddeps=0
    [ "${1:-}" = "test" ] && ! dpkg-checkbuilddeps >/dev/null 2>&1 && builddeps=1
    [ ${#missing[@]} -eq 0 ] && [ $builddeps -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "error: these packages are needed and there is no apt-get to install them:" \
            "${missing[*]:-the build dependencies of debian/control}" >&2
        exit 1
    fi
    lumaro_apt_get update -qq || { echo "error: apt-get update failed" >&2; exit 1; }
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        lumaro_apt_get install -y -qq --no-install-recommends "${missing[@]}" ||
            { echo "error: could not install ${missing[*]}" >&2; exit 1; }
    fi
    # dpkg-checkbuilddeps (dpkg-dev, installed above) names what the package's build still lacks;
    # apt-get build-dep installs it as apt resolves debian/control, versions and profiles included.
    if [ $builddeps -eq 1 ] && ! dpkg-checkbuilddeps >/dev/null 2>&1; then
        echo "Installing the build dependencies of debian/control"
        lumaro_apt_get build-dep -y -qq --no-install-recommends ./ ||
            { echo "error: could not install the build dependencies of debian/control" >&2; exit 1; }
        dpkg-checkbuilddeps || exit 1
    fi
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
