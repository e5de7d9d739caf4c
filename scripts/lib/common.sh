# Shared by the scripts: packages, building, and Wine prefixes with displays of their own. Source it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
wine=$root/scripts/lib/wine
wineserver=/usr/lib/wine/wineserver64
wine_dir=$root/build/wine

# Without winedbg.exe=d a crashed program exits with 0 about half the time.
export WINEDLLOVERRIDES=${VELA_DLLOVERRIDES:-"mscoree,mshtml=;winemenubuilder.exe=;winedbg.exe=d"}
export WINEDEBUG=${VELA_WINEDEBUG:--all} WINESERVER=$wineserver LANG=C.UTF-8
# Made by prepare_template, with the fonts that Wine sees.
font_dir=$root/build/fonts
export FONTCONFIG_FILE=$font_dir/fonts.conf
unset LC_ALL WINEARCH
# Wine takes a locale that this machine has not installed from LC_ALL alone.
[[ -z ${VELA_LANG:-} ]] || { export LC_ALL=$VELA_LANG; } 2>/dev/null

say() { printf '==> %s\n' "$*" >&2; }
fail() { printf '%s: %s\n' "${0##*/}" "$*" >&2; exit 2; }

install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local by_hand="as root, run: apt-get install --no-install-recommends ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "these packages are missing and cannot be installed without sudo; $by_hand"
        sudo=(sudo)
    fi
    say "Installing ${missing[*]}"
    { "${sudo[@]}" apt-get update >&2 &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2; } ||
        fail "the packages could not be installed; $by_hand"
}

install_toolchain() {
    install_packages g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake \
        ninja-build googletest wine wine64 fonts-wine fonts-liberation2 fonts-dejavu-core xvfb xauth x11-utils \
        util-linux
}

configure() { # PRESET
    install_toolchain
    # A build is configured again while its cache lacks a path that was searched for, such as the headers of an
    # optional package: they may have been installed since, and building alone never searches again.
    [[ -f $root/build/$1/build.ninja ]] && ! grep -qs ':PATH=.*-NOTFOUND$' "$root/build/$1/CMakeCache.txt" && return
    say "Configuring the $1 build"
    cmake -S "$root" --preset "$1" >&2
}

build() { # PRESET [TARGET...]
    local preset=$1
    shift
    configure "$preset"
    say "Building ($preset)"
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}

# Starts an X server that holds Wine's desktop at any scale, and leaves its number and process id in the folder.
start_display() { # FOLDER [DPI]
    local dpi=${2:-96}
    rm -f "$1/display"
    Xvfb -displayfd 3 -screen 0 "$(desktop_size "$dpi")x24" -nolisten tcp -noreset 3>"$1/display" &>/dev/null </dev/null &
    echo $! >"$1/display.pid"
    until [[ -s $1/display ]]; do
        kill -0 $! 2>/dev/null || fail "Xvfb did not start"
        sleep 0.02
    done
}

desktop_size() { echo "$((1600 * $1 / 96))x$((1000 * $1 / 96))"; }

check_dpi() { # DPI
    [[ $1 =~ ^[1-9][0-9]{1,2}$ ]] && (($1 >= 96 && $1 <= 288)) || fail "--dpi takes a number from 96 to 288"
}

# Ends the Wine server and the display of a worker.
stop_worker() { # FOLDER
    if [[ -d $1/prefix ]]; then
        WINEPREFIX=$1/prefix "$wineserver" -k 2>/dev/null || true
        WINEPREFIX=$1/prefix "$wineserver" -w
    fi
    [[ -f $1/display.pid ]] || return 0
    local pid
    pid=$(<"$1/display.pid")
    rm -f "$1/display.pid"
    kill "$pid" 2>/dev/null || true
    # The server is not always our child, so it cannot be waited for.
    while grep -qs '^State:.[^Z]' "/proc/$pid/status"; do sleep 0.02; done
}

# Makes a folder for this run's workers, in $VELA_WORKERS. They are all stopped and removed when the script ends.
open_workers() {
    mkdir -p "$wine_dir"
    VELA_WORKERS=$(mktemp -d "$wine_dir/run.XXXXXX")
    export VELA_WORKERS
    trap close_workers EXIT
    trap 'exit 130' INT TERM
    prepare_template
}

close_workers() {
    local worker stopping=()
    for worker in "$VELA_WORKERS"/*/; do
        stop_worker "${worker%/}" &
        stopping+=($!)
    done
    wait "${stopping[@]}"
    rm -rf "$VELA_WORKERS"
}

# The fonts of scripts/lib/fonts.txt, as links in a folder that the font configuration names.
prepare_fonts() {
    local file
    rm -rf "$font_dir"
    mkdir -p "$font_dir/files"
    while read -r file; do
        [[ -f $file ]] || fail "the font $file is missing"
        ln -s "$file" "$font_dir/files/"
    done < <(grep -v '^#' "$root/scripts/lib/fonts.txt")
    sed "s|@FOLDER@|$font_dir|g" "$root/scripts/lib/fonts.conf" >"$FONTCONFIG_FILE"
}

# The prefix that all others are cloned from. It is made again when its settings or its fonts change, for Wine keeps
# the fonts that it has seen in the prefix's registry.
prepare_template() {
    local template=$wine_dir/template work=$VELA_WORKERS/template input current=true
    local inputs=("$root"/scripts/lib/{prefix.reg,fonts.conf,fonts.txt})
    exec 8>"$wine_dir/template.lock"
    flock 8
    for input in "${inputs[@]}"; do
        cmp -s "$input" "$template/${input##*/}" || current=false
    done
    [[ -f $FONTCONFIG_FILE ]] || current=false
    if ! $current; then
        say "Preparing a Wine prefix in build/wine"
        prepare_fonts
        mkdir -p "$work/prefix"
        (
            start_display "$work"
            export WINEPREFIX=$work/prefix DISPLAY=:$(<"$work/display")
            "$wine" wineboot -i &>/dev/null
            cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
            "$wine" regedit /S "$root/scripts/lib/prefix.reg"
            "$wineserver" -w
            # Wine links the user's folders to the real home folder; ours stay inside the prefix.
            find "$WINEPREFIX/drive_c/users" -type l -exec sh -c 'rm "$1" && mkdir "$1"' - {} \;
        ) 8>&-
        stop_worker "$work"
        cp "${inputs[@]}" "$work/prefix/"
        rm -rf "$template" "$wine_dir"/gallery-* "$wine_dir"/run-*
        mv "$work/prefix" "$template"
    fi
    exec 8>&-
}

# For a prefix whose server is not running.
set_desktop_size() { # PREFIX WIDTHxHEIGHT
    printf '\n[Software\\\\Wine\\\\Explorer\\\\Desktops]\n"Default"="%s"\n' "$2" >>"$1/user.reg"
}

# Clones the template by hard links. Only the registry, which differs between prefixes, is copied.
clone_prefix() { # DESTINATION [DPI] [checked]
    local dpi=${2:-96}
    cp -al "$wine_dir/template" "$1"
    cp --remove-destination "$wine_dir"/template/*.reg "$1/"
    printf '\n[Control Panel\\\\Desktop]\n"LogPixels"=dword:%08x\n' "$dpi" >>"$1/user.reg"
    set_desktop_size "$1" "$(desktop_size "$dpi")"
    # Heap tail, free and parameter checks.
    [[ ${3:-} != checked ]] ||
        printf '\n[System\\\\CurrentControlSet\\\\Control\\\\Session Manager]\n"GlobalFlag"=dword:00000070\n' >>"$1/system.reg"
}

# Points WINEPREFIX and DISPLAY at a worker of this run, starting it on first use.
use_worker() { # NAME [DPI] [checked]
    local worker=$VELA_WORKERS/$1
    export WINEPREFIX=$worker/prefix
    if [[ ! -d $worker ]]; then
        mkdir "$worker"
        clone_prefix "$WINEPREFIX" "${2:-96}" "${3:-}"
        start_display "$worker" "${2:-96}"
        "$wineserver" -p </dev/null &>/dev/null
        # Wine's services start with the first program and would hold its output open.
        DISPLAY=:$(<"$worker/display") "$wine" cmd /c exit </dev/null &>/dev/null
    fi
    export DISPLAY=:$(<"$worker/display")
}
