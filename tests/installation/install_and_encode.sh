#!/usr/bin/env bash
# `cmake --install` into a temporary prefix gives a working app: every file where it belongs,
# and a real encode by the installed executable, which finds its helpers from its own folder.
# With LAYOUT=custom the project is first configured again with other bin and libexec
# folders (in a build folder of its own), so the relative path between them is not the default.
# That tree builds only what the layout changes (the helpers' relative path, the helpers and
# the executable) over the libraries of BUILD_DIR: seconds, not a second build of the app.
# Usage: install_and_encode.sh SOURCE_DIR BUILD_DIR default|custom
set -euo pipefail
source_dir=$1 build_dir=$2 layout=$3
here=$(cd "$(dirname "$0")" && pwd)
app_id=io.github.tessor.Tessor

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

case $layout in
default)
    bindir=bin libexecdir=libexec
    from=$build_dir
    ;;
custom)
    bindir=games libexecdir=lib/tessor-helpers
    from=$build_dir/layout-check
    # The same compiler launcher and build type as the main build.
    launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
    generator=$(sed -n 's/^CMAKE_GENERATOR:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
    build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
    cmake -S "$source_dir" -B "$from" -G "$generator" -DCMAKE_BUILD_TYPE="${build_type:-RelWithDebInfo}" \
        -DTESSOR_BUILD_TESTS=OFF -DCMAKE_INSTALL_BINDIR=$bindir \
        -DCMAKE_INSTALL_LIBEXECDIR=$libexecdir -DTESSOR_PREBUILT_LIBRARIES="$build_dir" \
        ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} \
        >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
    nice cmake --build "$from" --target tessor >"$work/build.log" 2>&1 ||
        { tail -50 "$work/build.log"; exit 1; }
    ;;
*)
    echo "unknown layout $layout" >&2
    exit 2
    ;;
esac

cmake --install "$from" --prefix "$prefix" >/dev/null

expected=(
    "$bindir/tessor"
    "$libexecdir/tessor/x264" "$libexecdir/tessor/mediainfo"
    "$libexecdir/tessor/avconv" "$libexecdir/tessor/afconvert"
    "$libexecdir/tessor/ffmpeg" "$libexecdir/tessor/ffprobe"
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/man/man1/tessor.1
    share/bash-completion/completions/tessor
    share/doc/tessor/README.md
    "share/dbus-1/services/$app_id.service"
    lib/systemd/user/tessor-watch.service
)
for size in 16 24 32 48 64 128 256 512; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -e "$prefix/$file" ] || { echo "missing after install: $file" >&2; exit 1; }
done
for program in "$bindir/tessor" "$libexecdir"/tessor/{x264,mediainfo,avconv,afconvert,ffmpeg,ffprobe}; do
    [ -x "$prefix/$program" ] || { echo "not executable: $program" >&2; exit 1; }
done

# The bus starts the installed executable for the desktop entry's activation.
grep -qx "Exec=$prefix/$bindir/tessor" "$prefix/share/dbus-1/services/$app_id.service" ||
    { echo "the D-Bus service does not start $bindir/tessor" >&2; exit 1; }

# --help and --version need no display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/$bindir/tessor" --version |
    grep -q '^Tessor [0-9]'

mkdir "$work/clips"
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t 2 \
    -c:v mpeg4 "$work/clips/clip.mov"
bash "$here/encode_with_app.sh" "$prefix/$bindir/tessor" "$work/clips/clip.mov" \
    "$work/clips/clip-export.mp4"

# The installed command line encodes without a display, through the installed helpers.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/$bindir/tessor" encode --quiet \
    "$work/clips/clip.mov" -o "$work/clips/clip-headless.mkv"
ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 \
    "$work/clips/clip-headless.mkv" | grep -qx h264
