#!/usr/bin/env bash
# What one job runs beyond its encoder, counted rather than timed, so that a busy machine does
# not blur it: every program started (execve, by name) for `tessor encode` of a 10 s clip
# without audio, and for a CRF job with AAC chosen and started through the form (bench_job
# "jobonly"); then the CPU time (user + system, the children included) of `tessor encode`
# against bare x264 with the same options, medians of alternating pairs, and their difference:
# the job's fixed cost in CPU time.
# Usage: bench/job/count_processes.sh [build dir, build-bench] [pairs, 5]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
pairs=${2:-5}
command -v strace >/dev/null || { echo "strace is needed" >&2; exit 1; }
# A new build dir is made Release; an existing one keeps its own type and generator.
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target tessor bench_job tessor_tools >/dev/null
work=$(mktemp -d --tmpdir count_processes.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=640x360:rate=25:duration=10 \
    -c:v mpeg4 -q:v 3 "$work/silent.mp4"
ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=640x360:rate=25:duration=10 \
    -f lavfi -i sine=frequency=440:sample_rate=48000:duration=10 -c:v mpeg4 -q:v 3 -c:a aac \
    -ac 2 "$work/sound.mp4"

# The programs a trace saw start, by name, most first.
started() {
    grep -E 'execve\(' "$1" | grep -v -- '-1 E' | sed -E 's/.*execve\("([^"]*)".*/\1/' |
        xargs -n1 basename | sort | uniq -c | sort -rn
}
tessor=("$build/bin/tessor" encode "$work/silent.mp4" --preset veryfast --audio none --overwrite)
strace -f -qq -e trace=execve -e signal=none -o "$work/encode.trace" \
    "${tessor[@]}" -o "$work/out.mkv" --quiet
echo "programs started (execve; each bundled tool runs Debian's under its own name: two per run)"
echo "tessor encode, 10 s, no audio:"
started "$work/encode.trace"
strace -f -qq -e trace=execve -e signal=none -o "$work/form.trace" \
    "$build/bin/bench_job" "$work/sound.mp4" 1 "Very Fast" 2000 jobonly >/dev/null
echo "a CRF job with AAC through the form (its probe at the choice included):"
started "$work/form.trace"

line=$("${tessor[@]}" -o "$work/out.mkv" --print-command)
eval "vector=($line)"
options=()
for ((i = 1; i < ${#vector[@]} - 3; i++)); do
    if [ "${vector[i]}" = --acodec ] ||
        { [ "${vector[i]}" = --tune ] && [ "${vector[i + 1]}" = default ]; }; then
        ((i++)) || true
        continue
    fi
    options+=("${vector[i]}")
done
cpu() { /usr/bin/time -f '%U %S' -o "$work/time" "$@" >/dev/null 2>&1; awk '{ printf "%d\n", ($1 + $2) * 1000 }' "$work/time"; }
t=() x=()
for ((pair = 0; pair < pairs; pair++)); do
    if ((pair % 2 == 0)); then
        t+=("$(cpu "${tessor[@]}" -o "$work/out.mkv" --quiet)")
        x+=("$(cpu "$(command -v x264)" "${options[@]}" -o "$work/x264.mkv" "$work/silent.mp4")")
    else
        x+=("$(cpu "$(command -v x264)" "${options[@]}" -o "$work/x264.mkv" "$work/silent.mp4")")
        t+=("$(cpu "${tessor[@]}" -o "$work/out.mkv" --quiet)")
    fi
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
mt=$(median "${t[@]}")
mx=$(median "${x[@]}")
echo "CPU time, $pairs pairs: tessor encode ${mt} ms (${t[*]}), x264 ${mx} ms (${x[*]}), fixed cost $((${mt%.*} - ${mx%.*})) ms"
