#!/usr/bin/env bash
# Takes the README's shot of the form in German under Xvfb with a plain window manager (twm):
# a film chosen from the command line, once its probe has filled the form, on a 1366x768 screen.
# Usage: bash scripts/screenshot-german.sh [BUILD_DIR]   (writes docs/form-de.png)
# TESSOR_SCREEN (default 1366x768) sets the screen's size and TESSOR_SHOTS the folder the
# picture goes to (default docs), to see the form on other screens, with QT_SCALE_FACTOR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shots=$(mkdir -p "${TESSOR_SHOTS:-$root/docs}" && cd "${TESSOR_SHOTS:-$root/docs}" && pwd)

if [ -z "${TESSOR_UNDER_XVFB:-}" ]; then
    export TESSOR_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 ${TESSOR_SCREEN:-1366x768}x24 -nolisten tcp" \
        bash "$0" "$build"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/none XDG_RUNTIME_DIR=$work/runtime
export LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
mkdir "$work/Videos" && mkdir -m 700 "$XDG_RUNTIME_DIR"
clip=$work/Videos/Urlaub.mkv
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25 \
    -f lavfi -i sine=frequency=440 -t 40 -c:v mpeg4 -q:v 4 -c:a aac "$clip"

printf '%s\n' RandomPlacement 'UsePPosition "on"' 'BorderWidth 1' 'TitleFont "fixed"' \
    'MenuFont "fixed"' 'IconFont "fixed"' 'ResizeFont "fixed"' 'IconManagerFont "fixed"' \
    >"$work/twmrc"
shoot() {
    local frame geometry
    frame=$(xwininfo -id "$1" -children | awk '/Parent window id/{print $4}')
    geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4}/Width:/{w=$2}/Height:/{h=$2}END{print w"x"h"+"x"+"y}')
    geometry=$(echo "$geometry $(xdotool getdisplaygeometry)" | awk '{split($1, g, /[x+]/)
        w = g[1]; h = g[2]; if (g[3] + w > $2) w = $2 - g[3]; if (g[4] + h > $3) h = $3 - g[4]
        print w "x" h "+" g[3] "+" g[4]}')
    if command -v import >/dev/null; then
        import -window root -crop "$geometry" +repage "$2"
    else
        ffmpeg -nostdin -loglevel error -y -f x11grab -video_size "${geometry%%+*}" \
            -i "$DISPLAY+$(echo "${geometry#*+}" | tr + ,)" -frames:v 1 -update 1 "$2"
    fi
}
twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
sleep 1
"$build/bin/tessor" "$clip" >"$work/app.log" 2>&1 &
app=$!
form=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
sleep 4 # the probe of the clip
xdotool mousemove 0 0
shoot "$form" "$shots/form-de.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
