#!/usr/bin/env bash
# Takes the README's shot of the form in German under Xvfb with a plain window manager (twm):
# a film chosen from the command line, once its probe has filled the form, on a 1366x768 screen.
# Usage: bash scripts/screenshot-german.sh [BUILD_DIR]   (writes docs/form-de.png)
# TESSOR_SCREEN (default 1366x768) sets the screen's size and TESSOR_SHOTS the folder the
# picture goes to (default docs), to see the form on other screens, with QT_SCALE_FACTOR.
set -euo pipefail
default_screen=1366x768
source "$(dirname "$0")/screenshot-session.sh"
export LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
clip=$work/Videos/Urlaub.mkv
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25 \
    -f lavfi -i sine=frequency=440 -t 40 -c:v mpeg4 -q:v 4 -c:a aac "$clip"

"$build/bin/tessor" "$clip" >"$work/app.log" 2>&1 &
app=$!
form=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
sleep 4 # the probe of the clip
xdotool mousemove 0 0
shoot "$form" "$shots/form-de.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
