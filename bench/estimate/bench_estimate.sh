#!/usr/bin/env bash
# How close the estimate by samples comes to the encode it estimates: for each of six
# generated clips of different character (a synthetic test picture, a Mandelbrot zoom whose
# detail grows, temporal noise, the game of life, three scenes cut together, a gradient under
# film grain), each SECONDS long with audio, `tessor estimate --json` and then the real
# `tessor encode` with the same options; printed per clip: the size estimated with its band
# against the file's, the time estimated against the encode's wall time, and the estimate's
# own wall time as a share of the encode's. Targets: median size error at most 5 %, every
# size within its band, the estimate's cost at most 10 % of the encode's time, its time
# within 25 % of the encode's. Run it on a quiet machine (two cores: flock ... taskset -c
# 12,13), by hand.
# Usage: bench/estimate/bench_estimate.sh [build dir] [seconds, 60] [WxH, 960x540]
#        [encode options, "--crf 20 --preset medium"] [destination extension, mp4]
#        [clip folder, made anew when not given] [clips, all six]
# A clip folder keeps the clips between runs (they take a minute to make): a clip already
# there under its name (testsrc2.mkv, ...) is used as it is, so give each length its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
seconds=${2:-60}
picture=${3:-960x540}
read -r -a options <<<"${4:---crf 20 --preset medium}"
extension=${5:-mp4}
kept=${6:-}
read -r -a clips <<<"${7:-testsrc2 mandelbrot noise life scenes grain}"
# A new build dir is made Release; an existing one keeps its own type and generator.
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
    cmake --build "$build" --target tessor tessor_tools >/dev/null
elif [[ ! -x $build/bin/tessor ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
    cmake --build "$build" --target tessor tessor_tools >/dev/null
fi
tessor=$build/bin/tessor

work=$(mktemp -d --tmpdir bench_estimate.XXXXXX)
trap 'rm -rf "$work"' EXIT
clipdir=${kept:-$work}
mkdir -p "$clipdir"
size="s=$picture:r=25"
third=$((seconds / 3))
cut="trim=duration=$seconds"
declare -A videos=(
    [testsrc2]="testsrc2=$size,$cut"
    [mandelbrot]="mandelbrot=$size,$cut"
    [noise]="color=c=gray:$size,noise=alls=40:allf=t+u,$cut"
    [life]="life=$size:mold=10:ratio=0.1:death_color=#C83232:life_color=#00ff00,$cut"
    [scenes]="testsrc2=$size,trim=duration=$third[a];gradients=$size,noise=alls=12:allf=t,trim=duration=$third,setpts=PTS-STARTPTS[b];cellauto=$size:rule=110,scale=$picture,trim=duration=$((seconds - 2 * third)),setpts=PTS-STARTPTS[c];[a][b][c]concat=n=3"
    [grain]="gradients=$size:speed=0.02,noise=alls=14:allf=t,$cut"
)
echo "clips of ${seconds} s at $picture in $clipdir..." >&2
for name in "${clips[@]}"; do
    [[ -f $clipdir/$name.mkv ]] && continue
    ffmpeg -nostdin -y -loglevel error -filter_complex "${videos[$name]},format=yuv420p[v]" \
        -f lavfi -i "anoisesrc=color=pink:amplitude=0.2:d=$seconds" -map '[v]' -map 0:a \
        -c:v libx264 -preset ultrafast -crf 12 -c:a flac "$clipdir/$name.mkv"
done

now() { date +%s.%N; }
printf '%s\n' "options: ${options[*]} .$extension, default audio (MP3 by quality)"
printf '%-11s %10s %23s %7s %10s %7s %3s %9s %9s %7s %8s %6s\n' clip estimated band width \
    actual error in 'est. time' 'enc. time' 'error' 'cost' share
results=$work/results.tsv
for name in "${clips[@]}"; do
    clip=$clipdir/$name.mkv
    out=$work/$name.$extension
    start=$(now)
    "$tessor" estimate "$clip" "${options[@]}" -o "$out" --json | tail -n1 >"$work/estimate.json"
    middle=$(now)
    "$tessor" encode "$clip" "${options[@]}" -o "$out" --overwrite --quiet
    end=$(now)
    python3 - "$name" "$work/estimate.json" "$(stat -c %s "$out")" "$start" "$middle" "$end" \
        >>"$results" <<'PY'
import json, sys
name, path, actual, start, middle, end = sys.argv[1], sys.argv[2], int(sys.argv[3]), *map(float, sys.argv[4:])
e = json.load(open(path))
error = (e["bytes"] - actual) / actual * 100
inside = e["lowBytes"] <= actual <= e["highBytes"]
encode, cost = end - middle, middle - start
timeError = (e["seconds"] - encode) / encode * 100
width = (e["highBytes"] - e["lowBytes"]) / e["bytes"] * 100
mb = lambda b: "%.2f" % (b / 1e6)
print("%-11s %7s MB %23s %6.1f%% %7s MB %+6.1f%% %3s %8.1fs %8.1fs %+6.1f%% %7.1fs %5.1f%%\t%f\t%d\t%f" % (
    name, mb(e["bytes"]), "(%s-%s)" % (mb(e["lowBytes"]), mb(e["highBytes"])), width,
    mb(actual), error, "yes" if inside else "NO", e["seconds"], encode, timeError, cost,
    cost / encode * 100, abs(error), inside, abs(timeError)))
PY
    tail -n1 "$results" | cut -f1
    rm -f "$out"
done
python3 - "$results" <<'PY'
import statistics, sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1])]
errors = [float(r[1]) for r in rows]
inside = sum(int(r[2]) for r in rows)
times = [float(r[3]) for r in rows]
print("median size error: %.1f %%; within the band: %d of %d; largest time error: %.1f %%" % (
    statistics.median(errors), inside, len(rows), max(times)))
PY
