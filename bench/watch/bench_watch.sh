#!/usr/bin/env bash
# What watching costs: `tessor watch` over a folder of FILES video-named files (10,000 by
# default), its resident memory and the processor time it takes at rest over SECONDS (60),
# read from /proc/PID/status and /proc/PID/stat; then the time from a new file settling
# (its modification time plus the settle time, 1 s here) to its "queued" line, for a real
# 2 s clip moved into the folder. Target: under 50 MB and under 1 % of one core at rest;
# under 3 s from settling to the job. `rest` only runs the watch for SECONDS over FILES files
# and ends it with SIGTERM, for timing the whole process from outside (against FILES=0).
# Usage: bench/watch/bench_watch.sh [build dir, build] [figures|rest, figures] [files, 10000]
#                                   [seconds, 60]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
mode=${2:-figures}
files=${3:-10000}
seconds=${4:-60}
tessor=$build/bin/tessor
[ -x "$tessor" ] || { echo "no $tessor: build first" >&2; exit 1; }
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME=$work/data TMPDIR=$work
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$work/in" "$work/out"
# Ten folders of equal size, as a library of recordings has them.
for ((i = 0; i < files; i++)); do
    d=$work/in/season$((i % 10))
    [ -d "$d" ] || mkdir "$d"
    : >"$d/episode$i.mkv"
done
"$tessor" watch add "$work/in" --to "$work/out" --subfolders --settle 1 >/dev/null

if [ "$mode" = rest ]; then
    "$tessor" watch >/dev/null &
    pid=$!
    sleep "$seconds"
    kill -TERM "$pid"
    wait "$pid" || true
    pid=
    exit 0
fi

ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
"$tessor" watch --json >"$work/log" &
pid=$!
until grep -q '"event":"watching"' "$work/log" 2>/dev/null; do sleep 0.2; done
# The first full read of the folders is done by the time the watch says it watches; a few
# seconds more let the start-up settle.
sleep 5
before=$(cpu "$pid")
sleep "$seconds"
after=$(cpu "$pid")
echo "files watched: $files in 10 folders"
echo "resident memory: $(rss "$pid") kB"
awk -v t="$((after - before))" -v hz="$ticks" -v s="$seconds" \
    'BEGIN { printf "processor time at rest: %.2f s over %d s (%.3f %% of one core)\n", t / hz, s, 100 * t / hz / s }'

ffmpeg -nostdin -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t 2 -c:v mpeg4 \
    "$work/clip.mkv"
mv "$work/clip.mkv" "$work/in/new.mkv"
settled=$(stat -c %.3Y "$work/in/new.mkv" | awk '{ printf "%.0f", $1 * 1000 + 1000 }')
until grep -q '"event":"queued"' "$work/log"; do sleep 0.1; done
queued=$(grep '"event":"queued"' "$work/log" | head -1 | sed 's/.*"time":"\([^"]*\)".*/\1/')
queuedms=$(date -d "$queued" +%s%3N)
echo "from settling to the job: $((queuedms - settled)) ms (settle time 1 s)"
