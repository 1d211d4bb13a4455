#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb with a plain window manager (twm) so that the
# title bars show: the form after a video was dragged from another window and dropped on it,
# and the panel of a running job.
# Usage: bash scripts/screenshots.sh [BUILD_DIR]   (writes docs/form-after-drop.png and
# docs/panel-running.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

if [ -z "${TESSOR_UNDER_XVFB:-}" ]; then
    export TESSOR_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 1000x700x24 -nolisten tcp" bash "$0" "$build"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config DBUS_SESSION_BUS_ADDRESS=unix:path=$work/none
mkdir "$work/Videos"
clip=$work/Videos/holiday.mov
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25 \
    -f lavfi -i sine=frequency=440 -t 40 -c:v mpeg4 -q:v 4 -c:a aac "$clip"

# Only the X server's built-in font is sure to be there.
printf '%s\n' RandomPlacement 'UsePPosition "on"' 'BorderWidth 1' 'TitleFont "fixed"' \
    'MenuFont "fixed"' 'IconFont "fixed"' 'ResizeFont "fixed"' 'IconManagerFont "fixed"' \
    >"$work/twmrc"
# The window with its title bar: the screen cut around the window manager's frame.
shoot() {
    local frame geometry
    frame=$(xwininfo -id "$1" -children | awk '/Parent window id/{print $4}')
    geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4}/Width:/{w=$2}/Height:/{h=$2}END{print w"x"h"+"x"+"y}')
    import -window root -crop "$geometry" +repage "$2"
}
twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
sleep 1
"$build/bin/tessor" >"$work/app.log" 2>&1 &
form=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
# A real drag from another X11 client, dropped on the form's caption.
"$build/bin/tessor_file_drag_source" "$clip" &
drag_source=$!
source=$(timeout 60 xdotool search --sync --onlyvisible --name '^file drag source$' | head -n1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$form")"
to_x=$((X + 300)) to_y=$((Y + 20))
eval "$(xdotool getwindowgeometry --shell "$source")"
from_x=$((X + 40)) from_y=$((Y + 30))
xdotool mousemove "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((from_x + (to_x - from_x) * step / 8)) \
        $((from_y + (to_y - from_y) * step / 8))
    sleep 0.2
done
xdotool mousemove $((to_x + 10)) $((to_y + 2))
sleep 0.5
xdotool mouseup 1
sleep 3 # the drop's data comes from the source; then the probe of the dropped file
kill "$drag_source"
sleep 1
shoot "$form" "$root/docs/form-after-drop.png"

xdotool windowfocus --sync "$form" key --clearmodifiers alt+e
panel=$(timeout 60 xdotool search --sync --onlyvisible --name 'Pass 1/1' | head -n1)
sleep 6
shoot "$panel" "$root/docs/panel-running.png"
echo "wrote docs/form-after-drop.png and docs/panel-running.png"
