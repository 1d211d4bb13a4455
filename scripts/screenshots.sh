#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb with a plain window manager (twm) so that the
# title bars show: the form as it opens, the form after a video was dragged from another
# window and dropped on it, the same form in bitrate mode with the file's estimated size, the
# panel of a running job and the same job paused, the panel after a failed job (an option x264
# does not know, its alert dismissed), and the queue window with long names in every state
# while the queue runs; then the Own Presets menu open over the form, with two presets saved
# through it, the summary of Add Files in the queue window, a queued job being edited on the
# form, the summary of Add Folder and the Watch Folders dialog.
# Usage: bash scripts/screenshots.sh [BUILD_DIR]   (writes docs/form.png,
# docs/form-after-drop.png, docs/form-estimate.png, docs/panel-running.png,
# docs/panel-paused.png, docs/panel.png, docs/queue.png, docs/presets.png,
# docs/add-files.png, docs/form-edit.png, docs/add-folder.png and docs/watch-folders.png)
# The running and paused panels need the job to last a few seconds: on a machine with many
# cores, run the script under taskset -c 0,1.
# TESSOR_SCREEN (default 1000x700) sets the screen's size and TESSOR_SHOTS the folder the
# pictures go to (default docs), to see the windows on other screens, with QT_SCALE_FACTOR.
set -euo pipefail
default_screen=1000x700
source "$(dirname "$0")/screenshot-session.sh"
clip=$work/Videos/holiday.mov
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25 \
    -f lavfi -i sine=frequency=440 -t 40 -c:v mpeg4 -q:v 4 -c:a aac "$clip"

# Drags FILES from another X11 client, as from a file manager, and drops them at TO_X,TO_Y on
# the screen. The client ($drag_source) stays until the drop's data has been read.
# Usage: drag_files TO_X TO_Y FILE...
drag_files() {
    local to_x=$1 to_y=$2
    shift 2
    "$build/bin/tessor_file_drag_source" "$@" &
    drag_source=$!
    local source
    source=$(timeout 60 xdotool search --sync --onlyvisible --name '^file drag source$' | head -n1)
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$source")"
    local from_x=$((X + 40)) from_y=$((Y + 30))
    xdotool mousemove "$from_x" "$from_y" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((from_x + (to_x - from_x) * step / 8)) \
            $((from_y + (to_y - from_y) * step / 8))
        sleep 0.2
    done
    xdotool mousemove $((to_x + 10)) $((to_y + 2))
    sleep 0.5
    xdotool mouseup 1
}

"$build/bin/tessor" >"$work/app.log" 2>&1 &
app=$!
form=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
xdotool mousemove 0 0
sleep 1
shoot "$form" "$shots/form.png"
# A real drag from another X11 client, dropped on the form's caption.
eval "$(xdotool getwindowgeometry --shell "$form")"
drag_files $((X + 300)) $((Y + 20)) "$clip"
sleep 3 # the drop's data comes from the source; then the probe of the dropped file
kill "$drag_source"
sleep 1
shoot "$form" "$shots/form-after-drop.png"
# Rate control (Alt+R) one down: an average bitrate, with the size it gives beside it; and
# back to constant quality for the job below.
xdotool windowfocus --sync "$form" key --clearmodifiers alt+r Down
sleep 1
shoot "$form" "$shots/form-estimate.png"
xdotool key --clearmodifiers Up
sleep 1

xdotool windowfocus --sync "$form" key --clearmodifiers alt+e
panel=$(timeout 60 xdotool search --sync --onlyvisible --name 'Pass 1/1' | head -n1)
sleep 6
shoot "$panel" "$shots/panel-running.png"
# Pause (Alt+P): the job's programs stop where they stand.
xdotool windowfocus --sync "$panel" key --clearmodifiers alt+p
sleep 2
shoot "$panel" "$shots/panel-paused.png"

# The encode still runs: its helpers are stopped first, then the app, however it answers.
stop_app() {
    pkill -TERM -P "$app" || true
    kill "$app" 2>/dev/null || true
    for _ in 1 2 3 4 5; do kill -0 "$app" 2>/dev/null && sleep 1; done
    kill -KILL "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
}
stop_app
# On a fast machine the job may have ended before its pause: its file would bring the
# overwrite question up in the failed job's place.
rm -f "$work/Videos/holiday-export.mp4"

# A failed job: the clip from the command line, an option x264 does not know typed into Extra
# options (Alt+X) and Return for Encode; the failure's alert is dismissed with Return.
"$build/bin/tessor" "$clip" >>"$work/app.log" 2>&1 &
app=$!
form=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
sleep 3 # the probe of the clip
xdotool windowfocus --sync "$form" key --clearmodifiers alt+x
xdotool type --delay 50 -- '--frobnicate 3'
xdotool key Return
panel=$(timeout 60 xdotool search --sync --onlyvisible --name '^Failed' | head -n1)
sleep 2
xdotool key Return
sleep 2
xdotool windowraise "$panel"
sleep 1
shoot "$panel" "$shots/panel.png"
stop_app

# The queue: a saved one with a job in each state, the first waiting one started.
"$build/bin/tessor_queue_fixture" "$work/data/Tessor" "$clip" "$work/Videos"
"$build/bin/tessor" >>"$work/app.log" 2>&1 &
app=$!
form=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
sleep 2
xdotool windowfocus --sync "$form" key --clearmodifiers alt+u
queue=$(timeout 60 xdotool search --sync --onlyvisible --name ' Queue$' | head -n1)
xdotool windowfocus --sync "$queue" key --clearmodifiers alt+s
sleep 6
xdotool windowraise "$queue"
sleep 1
shoot "$queue" "$shots/queue.png"
stop_app

# Presets: two saved through the menu (Alt+W, then Save As…), the second at CRF 18 in MKV,
# then the menu opened again.
rm -f "$work/data/Tessor/queue.json"
"$build/bin/tessor" >>"$work/app.log" 2>&1 &
app=$!
form=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessor$' | head -n1)
sleep 2
save_preset() {
    xdotool windowfocus --sync "$form" key --clearmodifiers alt+w
    sleep 1
    xdotool key s
    timeout 60 xdotool search --sync --onlyvisible --name '^Save Preset$' >/dev/null
    xdotool type --delay 30 -- "$1"
    xdotool key Return
    sleep 1
}
save_preset 'Series 1080p'
xdotool windowfocus --sync "$form" key --clearmodifiers alt+r Down
xdotool key --clearmodifiers alt+v
save_preset 'Film night, two passes'
xdotool mousemove 0 0
xdotool windowfocus --sync "$form" key --clearmodifiers alt+w
sleep 1
shoot "$form" "$shots/presets.png"
xdotool key Escape

# Add Files: four videos and a sound file from the season's folder dropped on the queue
# window, one destination there already, with the first preset.
season=$work/Videos/Season
mkdir -p "$season"
for n in 1 2 3 4; do cp "$clip" "$season/Episode $n.mov"; done
ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440 -t 5 -c:a aac "$season/Theme.m4a"
: >"$season/Episode 3-export.mkv"
xdotool windowfocus --sync "$form" key --clearmodifiers alt+u
queue=$(timeout 60 xdotool search --sync --onlyvisible --name ' Queue$' | head -n1)
xdotool windowfocus --sync "$queue" key --clearmodifiers alt+n Down
# Dragged from another window, as from a file manager, and dropped on the queue's list.
eval "$(xdotool getwindowgeometry --shell "$queue")"
drag_files $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) "$season/Episode 1.mov" \
    "$season/Episode 2.mov" "$season/Episode 3.mov" "$season/Episode 4.mov" "$season/Theme.m4a"
timeout 60 xdotool search --sync --onlyvisible --name '^Choose the folder' >/dev/null
sleep 1
xdotool type --delay 20 -- "$season"
xdotool key Return
kill "$drag_source"
summary=$(timeout 60 xdotool search --sync --onlyvisible --name '^Added ' | head -n1)
sleep 2
shoot "$summary" "$shots/add-files.png"
xdotool key Return

# Edit: Return on the first waiting job brings it onto the form, its container then changed
# to MKV; Escape cancels the edit. Then Add Folder over the season's folder and a subfolder,
# into a folder of its own.
xdotool windowfocus --sync "$queue" key --clearmodifiers alt+j Home Return
sleep 2
xdotool windowfocus --sync "$form" key --clearmodifiers alt+v
xdotool mousemove 0 0
xdotool windowraise "$form"
sleep 1
shoot "$form" "$shots/form-edit.png"
xdotool key Escape
mkdir -p "$season/Extras" "$work/Videos/Encoded"
cp "$clip" "$season/Extras/Making of.mov"
xdotool windowfocus --sync "$queue" key --clearmodifiers alt+e
timeout 60 xdotool search --sync --onlyvisible --name '^Choose a folder of videos' >/dev/null
sleep 1
xdotool type --delay 20 -- "$season"
xdotool key Return
timeout 60 xdotool search --sync --onlyvisible --name '^Choose the folder' >/dev/null
sleep 1
xdotool type --delay 20 -- "$work/Videos/Encoded"
xdotool key Return
summary=$(timeout 60 xdotool search --sync --onlyvisible --name '^Added ' | head -n1)
sleep 2
shoot "$summary" "$shots/add-folder.png"
xdotool key Return
# Watch Folders (Alt+H in the queue window): two folders added with tessor watch add, one with
# its subfolders, the first preset's settings and the queue starting by itself.
mkdir -p "$work/Videos/Recordings" "$work/Videos/Downloads/Shows"
"$build/bin/tessor" watch add "$work/Videos/Recordings" --to "$work/Videos/Encoded" \
    --subfolders --start --settings "$(ls "$work/data/Tessor/presets/"*.json | head -n1)" >/dev/null
"$build/bin/tessor" watch add "$work/Videos/Downloads/Shows" --to "$work/Videos/Shows" \
    --settle 120 >/dev/null
xdotool windowfocus --sync "$queue" key --clearmodifiers alt+h
watch=$(timeout 60 xdotool search --sync --onlyvisible --name '^Watch Folders$' | head -n1)
xdotool mousemove 0 0
sleep 2
shoot "$watch" "$shots/watch-folders.png"
xdotool key Escape
stop_app
echo "wrote form.png, form-after-drop.png, form-estimate.png, panel-running.png," \
    "panel-paused.png, panel.png, queue.png, presets.png, add-files.png, form-edit.png," \
    "add-folder.png and watch-folders.png in $shots"
