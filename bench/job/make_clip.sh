#!/usr/bin/env bash
# Makes the clip of a bench_job mode in the temporary directory and prints its path:
# 60 s of 720p with stereo AAC, or (firstframe) 30 minutes of stereo AAC under 2 s of 160x90.
set -euo pipefail
mode=${1:-twopass}
clip=$(mktemp --tmpdir bench_job.XXXXXX.mp4)
if [ "$mode" = firstframe ]; then
    ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=160x90:rate=25:duration=2 \
        -f lavfi -i sine=frequency=440:sample_rate=48000:duration=1800 \
        -c:v mpeg4 -q:v 3 -c:a aac -ac 2 "$clip"
else
    ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25:duration=60 \
        -f lavfi -i sine=frequency=440:sample_rate=48000:duration=60 \
        -c:v mpeg4 -q:v 3 -c:a aac -ac 2 "$clip"
fi
echo "$clip"
