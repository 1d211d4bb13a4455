# The set-up that every screenshot script shares, sourced by them after they set
# default_screen: the script runs again under Xvfb (TESSOR_SCREEN, else default_screen) with a
# plain window manager (twm) so that the title bars show, in a home of its own with no session
# bus, and gets shoot WINDOW FILE. Sets root, build (the first argument, else build/), shots
# (TESSOR_SHOTS, else docs/) and work (a folder removed at the end, with Videos/ in it).
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shots=$(mkdir -p "${TESSOR_SHOTS:-$root/docs}" && cd "${TESSOR_SHOTS:-$root/docs}" && pwd)

if [ -z "${TESSOR_UNDER_XVFB:-}" ]; then
    export TESSOR_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 ${TESSOR_SCREEN:-$default_screen}x24 -nolisten tcp" \
        bash "$0" "$build"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/none XDG_RUNTIME_DIR=$work/runtime
mkdir "$work/Videos" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# The window with its title bar: the screen cut around the window manager's frame.
shoot() {
    local frame geometry
    frame=$(xwininfo -id "$1" -children | awk '/Parent window id/{print $4}')
    geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4}/Width:/{w=$2}/Height:/{h=$2}END{print w"x"h"+"x"+"y}')
    # A window larger than the screen is cut at the screen's edge, as a user would see it.
    geometry=$(echo "$geometry $(xdotool getdisplaygeometry)" | awk '{split($1, g, /[x+]/)
        w = g[1]; h = g[2]; if (g[3] + w > $2) w = $2 - g[3]; if (g[4] + h > $3) h = $3 - g[4]
        print w "x" h "+" g[3] "+" g[4]}')
    if command -v import >/dev/null; then
        import -window root -crop "$geometry" +repage "$2"
    else # ImageMagick is not everywhere; ffmpeg's X11 grabber takes the same cut
        ffmpeg -nostdin -loglevel error -y -f x11grab -video_size "${geometry%%+*}" \
            -i "$DISPLAY+$(echo "${geometry#*+}" | tr + ,)" -frames:v 1 -update 1 "$2"
    fi
}

# Only the X server's built-in font is sure to be there.
printf '%s\n' RandomPlacement 'UsePPosition "on"' 'BorderWidth 1' 'TitleFont "fixed"' \
    'MenuFont "fixed"' 'IconFont "fixed"' 'ResizeFont "fixed"' 'IconManagerFont "fixed"' \
    >"$work/twmrc"
twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
sleep 1
