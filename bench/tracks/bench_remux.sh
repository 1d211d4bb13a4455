#!/bin/bash
# What keeping a source's other tracks costs an .mkv job that used to be x264's alone: the
# bundled x264 now reads the source's tracks with ffprobe and remuxes x264's video with the
# source's subtitles and chapters (video copied). Target: at most 2 % of the job's wall time
# for a 60-minute film with 2 audio and 4 subtitle tracks.
#
#   bench/tracks/bench_remux.sh [build dir] [minutes] [preset] [pairs]
#
# Makes a source of MINUTES (default 2) of 640x360 video with 2 audio tracks, 4 subtitle
# tracks (one event every 2 s each) and a chapter every 5 minutes, then times, alternately,
# PAIRS (default 4) pairs of
#   A: the bundled x264 writing .mkv without audio (it keeps the subtitles and chapters);
#   B: Debian's x264 with the same options, which is what such a job ran before;
# with /usr/bin/time, and prints each run's wall time, the medians and the ratio A/B.
# The remux and the probe cost grow with the file's length as the encode does, so the ratio
# of a short source stands for a long one at the same picture size and preset.
set -euo pipefail
build=${1:-build}
minutes=${2:-2}
preset=${3:-medium}
pairs=${4:-4}
bundle=$(cd "$build" && pwd)/libexec/tessor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seconds=$((minutes * 60))

# Subtitles: one event every 2 s, in four languages; the chapters every 5 minutes.
for lang in eng fra deu spa; do
    awk -v n="$seconds" -v l="$lang" 'BEGIN {
        for (i = 0; i < n / 2; i++) {
            s = i * 2; printf "%d\n%02d:%02d:%02d,000 --> %02d:%02d:%02d,900\n%s line %d\n\n",
                i + 1, s / 3600, (s / 60) % 60, s % 60, s / 3600, (s / 60) % 60, s % 60, l, i
        } }' > "$work/$lang.srt"
done
{
    echo ";FFMETADATA1"
    for ((c = 0; c * 300 < seconds; c++)); do
        end=$(((c + 1) * 300)); ((end > seconds)) && end=$seconds
        printf '[CHAPTER]\nTIMEBASE=1/1\nSTART=%d\nEND=%d\ntitle=Part %d\n' $((c * 300)) "$end" $((c + 1))
    done
} > "$work/meta.txt"
ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=640x360:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=440:duration=$seconds" -f lavfi -i "sine=frequency=660:duration=$seconds" \
    -i "$work/eng.srt" -i "$work/fra.srt" -i "$work/deu.srt" -i "$work/spa.srt" -i "$work/meta.txt" \
    -map 0:v -map 1:a -map 2:a -map 3:s -map 4:s -map 5:s -map 6:s -map_chapters 7 \
    -c:v mpeg4 -q:v 4 -c:a aac -c:s copy "$work/source.mkv"
echo "source: $(du -h "$work/source.mkv" | cut -f1), $minutes min, preset $preset; load: $(uptime)"

x264=$(command -v x264)
options=(--crf 20 --preset "$preset" --acodec none)
a=()
b=()
for ((i = 0; i < pairs; i++)); do
    /usr/bin/time -f %e -o "$work/a" "$bundle/x264" "${options[@]}" -o "$work/a.mkv" "$work/source.mkv" > /dev/null 2>&1
    /usr/bin/time -f %e -o "$work/b" "$x264" --crf 20 --preset "$preset" -o "$work/b.mkv" "$work/source.mkv" > /dev/null 2>&1
    a+=("$(cat "$work/a")")
    b+=("$(cat "$work/b")")
    echo "pair $((i + 1)): kept tracks ${a[-1]} s, x264 alone ${b[-1]} s"
done
echo "kept: $(ffprobe -v error -show_entries stream=codec_type -of csv=p=0 "$work/a.mkv" | sort | uniq -c | tr '\n' ' ')"
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ma=$(median "${a[@]}")
mb=$(median "${b[@]}")
echo "median: kept tracks $ma s, x264 alone $mb s, ratio $(awk -v a="$ma" -v b="$mb" 'BEGIN { printf "%.4f", a / b }')"
echo "load after: $(uptime)"
