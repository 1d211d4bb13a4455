#!/usr/bin/env bash
# Runs a real encode with a tessor executable from outside, as a user would: under a private
# Xvfb, `tessor CLIP` fills the form, Alt+E presses Encode, and the job must leave an H.264
# file at the proposed destination and end with "Done" in the panel's title.
# Usage: encode_with_app.sh TESSOR CLIP EXPECTED_DESTINATION
set -euo pipefail
tessor=$1 clip=$2 destination=$3

if [ -z "${TESSOR_UNDER_XVFB:-}" ]; then
    export TESSOR_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi

work=$(mktemp -d)
app=
# Ends the app as a session would: SIGTERM, asked again if it is still there after a while.
alive() {
    local state
    state=$(ps -o stat= -p "$app") || return 1
    [[ $state != Z* ]]
}
stop_app() {
    local signal
    for signal in TERM TERM KILL; do
        alive || break
        kill -s "$signal" "$app"
        for _ in $(seq 100); do
            alive || break
            sleep 0.1
        done
    done
    wait "$app" 2>/dev/null || true
}
cleanup() {
    [ -n "$app" ] && stop_app
    rm -rf "$work"
}
trap cleanup EXIT
# A user of its own and no session bus: nothing from the machine's desktop leaks in, and no
# other Tessor (the other layout's check, a user's window) is found and handed the clip.
export HOME=$work XDG_CONFIG_HOME=$work/config DBUS_SESSION_BUS_ADDRESS=unix:path=$work/none
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
rm -f "$destination"

"$tessor" "$clip" >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
# The file is probed from the event loop's first turn, before any key can arrive; keys that
# come while the probe runs wait for it.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+e

for _ in $(seq 600); do
    [ -s "$destination" ] && break
    kill -0 "$app" 2>/dev/null || { cat "$work/app.log"; echo "tessor ended early" >&2; exit 1; }
    sleep 0.5
done
[ -s "$destination" ] || { cat "$work/app.log"; echo "no destination was written" >&2; exit 1; }
timeout 120 xdotool search --sync --name "^Done · $(basename "$destination")\$" >/dev/null
format=$(mediainfo --Inform='Video;%Format%' "$destination")
[ "$format" = AVC ] || { echo "destination video is '$format', not AVC" >&2; exit 1; }
echo "encoded $(basename "$destination") with $tessor"
