#!/usr/bin/env bash
# Takes the README's shots of the form's crop and size and of the Preview window under Xvfb
# with a plain window manager (twm): a film with black bars chosen from the command line, Crop
# set to Automatic (Tab twice from Source, Alt+S, then Down) and Size (Alt+Z) to 480 lines, once
# the bars have been found; then Preview (Ctrl+P), once its frame has been encoded; then, with
# an interlaced recording that has a subtitle track, Deinterlace set to Automatic (Tab three
# times from Source, then Up) and Burn in to the track (Tab from Size, then Down), once the
# interlacing has been found.
# Usage: bash scripts/screenshot-picture.sh [BUILD_DIR]   (writes docs/form-picture.png,
# docs/preview.png and docs/form-filters.png)
# TESSOR_SCREEN (default 1366x768) sets the screen's size, TESSOR_SHOTS the folder the pictures
# go to (default docs) and TESSOR_SHOT_SUFFIX what their names end with before .png (e.g.
# -scale2), to see the windows on other screens, with QT_SCALE_FACTOR.
set -euo pipefail
default_screen=1366x768
source "$(dirname "$0")/screenshot-session.sh"
clip=$work/Videos/film.mkv
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc2=size=1280x536:rate=25 -t 40 \
    -vf pad=1280:720:0:92:black -c:v mpeg4 -q:v 4 "$clip"

"$build/bin/tessor" "$clip" >"$work/app.log" 2>&1 &
app=$!
form=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
sleep 3 # the probe of the clip
xdotool windowfocus --sync "$form" key --clearmodifiers alt+z Down Down Down Down Down
xdotool key --clearmodifiers alt+s Tab Tab Down
sleep 25 # ten samples of the film, on a busy machine too
xdotool mousemove 0 0
shoot "$form" "$shots/form-picture${TESSOR_SHOT_SUFFIX:-}.png"
xdotool windowfocus --sync "$form" key --clearmodifiers ctrl+p
preview=$(timeout 60 xdotool search --sync --onlyvisible --name '^Preview$' | head -n1)
sleep 15 # the source's frame, then the sample encoded and its frame decoded
xdotool mousemove 0 0
shoot "$preview" "$shots/preview${TESSOR_SHOT_SUFFIX:-}.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true

recording=$work/Videos/recording.mkv
printf '1\n00:00:01,000 --> 00:00:30,000\nThe first words\n' >"$work/words.srt"
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc2=size=720x576:rate=50 -i "$work/words.srt" \
    -t 40 -vf tinterlace=interleave_top,setfield=tff -flags +ildct+ilme -c:v mpeg2video -q:v 4 \
    -pix_fmt yuv420p -c:s srt -metadata:s:s:0 language=eng "$recording"
"$build/bin/tessor" "$recording" >"$work/app.log" 2>&1 &
app=$!
form=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
sleep 3 # the probe of the recording
xdotool windowfocus --sync "$form" key --clearmodifiers alt+s Tab Tab Tab Up
xdotool key --clearmodifiers alt+z Tab Down
sleep 15 # idet on the recording, on a busy machine too
xdotool mousemove 0 0
shoot "$form" "$shots/form-filters${TESSOR_SHOT_SUFFIX:-}.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
