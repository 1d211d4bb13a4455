#!/usr/bin/env bash
# The README's GNU parallel recipe, run as it is written, over two machines: this one (":")
# and an sshd the test starts on a loopback port with its own host key, user key and
# configuration (nothing of the machine's ssh setup is read or changed). Every job's file
# must come back and decode; nothing may be left on either side, and no sshd left running.
#
#   parallel_recipe.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
root=$1
build=$2

for tool in parallel rsync ssh ssh-keygen ffmpeg ffprobe; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
sshd=/usr/sbin/sshd
[ -x "$sshd" ] || { echo "SKIP: openssh-server is not installed"; exit 77; }

work=$(mktemp -d)
sshd_pid=
made_run_dir=
cleanup() {
    if [ -n "$sshd_pid" ]; then
        kill "$sshd_pid" 2>/dev/null || true
        wait "$sshd_pid" 2>/dev/null || true
    fi
    [ -n "$made_run_dir" ] && rmdir "$made_run_dir" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The app of this build on the PATH of both machines, as the .deb would put it there.
bin=$(cd "$build/bin" && pwd)
mkdir -m 700 "$work/ssh" "$work/local-tmp" "$work/remote-tmp" "$work/home"
ssh-keygen -q -t ed25519 -N '' -C tessor-test-host -f "$work/ssh/host_key"
ssh-keygen -q -t ed25519 -N '' -C tessor-test-user -f "$work/ssh/user_key"
cp "$work/ssh/user_key.pub" "$work/ssh/authorized_keys"

# sshd as root wants its privilege separation folder; it is made in a private mount
# namespace when the system allows one, otherwise for the test's time only.
run_sshd() {
    if [ "$(id -u)" -ne 0 ] || [ -d /run/sshd ]; then
        exec "$sshd" -D -e -f "$work/ssh/sshd_config"
    fi
    if unshare --mount --propagation private true 2>/dev/null; then
        exec unshare --mount --propagation private sh -c \
            'mount -t tmpfs -o mode=755 tessor-test /run && mkdir -m 755 /run/sshd &&
             exec "$0" -D -e -f "$1"' "$sshd" "$work/ssh/sshd_config"
    fi
    exec "$sshd" -D -e -f "$work/ssh/sshd_config"
}
if [ "$(id -u)" -eq 0 ] && [ ! -d /run/sshd ] &&
    ! unshare --mount --propagation private true 2>/dev/null; then
    mkdir -m 755 /run/sshd
    made_run_dir=/run/sshd
fi

# A free loopback port: sshd ends at once when it cannot listen, and another is tried.
for attempt in $(seq 1 20); do
    port=$((20000 + RANDOM % 40000))
    cat >"$work/ssh/sshd_config" <<CONFIG
Port $port
ListenAddress 127.0.0.1
HostKey $work/ssh/host_key
AuthorizedKeysFile $work/ssh/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
UsePAM no
StrictModes no
PidFile $work/ssh/sshd.pid
SetEnv PATH=$bin:/usr/local/bin:/usr/bin:/bin TMPDIR=$work/remote-tmp
CONFIG
    : >"$work/ssh/sshd.log"
    run_sshd 2>"$work/ssh/sshd.log" &
    sshd_pid=$!
    until grep -q 'Server listening' "$work/ssh/sshd.log" || ! kill -0 "$sshd_pid" 2>/dev/null; do
        sleep 0.1
    done
    kill -0 "$sshd_pid" 2>/dev/null && break
    wait "$sshd_pid" 2>/dev/null || true
    sshd_pid=
done
[ -n "$sshd_pid" ] || { cat "$work/ssh/sshd.log" >&2; fail "sshd did not start"; }

cat >"$work/ssh/ssh_config" <<CONFIG
Host tessor-test
    HostName 127.0.0.1
    Port $port
    IdentityFile $work/ssh/user_key
    IdentitiesOnly yes
    UserKnownHostsFile $work/ssh/known_hosts
    StrictHostKeyChecking accept-new
    BatchMode yes
CONFIG
export PARALLEL_SSH="ssh -F $work/ssh/ssh_config"
remote_listing() { $PARALLEL_SSH tessor-test 'ls -A'; }
remote_before=$(remote_listing) || fail "no login through the test's sshd"
[ "$($PARALLEL_SSH tessor-test 'command -v tessor')" = "$bin/tessor" ] ||
    fail "the remote login does not find this build's tessor"

# A season of short episodes in the window's queue, through tessor queue add.
export HOME=$work/home XDG_DATA_HOME=$work/home/data TMPDIR=$work/local-tmp
export PATH=$bin:$PATH
season=$work/season
mkdir "$season"
cd "$season"
jobs=6
for i in $(seq 1 $jobs); do
    ffmpeg -nostdin -loglevel error -f lavfi -i "testsrc=size=320x240:rate=25" \
        -f lavfi -i "sine=frequency=$((300 + 50 * i))" -t 3 -c:v mpeg4 -c:a aac "episode $i.mkv"
    tessor queue add "episode $i.mkv" --crf 26 --audio aac-bitrate:96 -o "episode $i.mp4" >/dev/null
done

# The recipe as the README has it.
recipe=$(sed -n '/^<!-- parallel-recipe -->$/,/^<!-- \/parallel-recipe -->$/p' "$root/README.md" |
    sed '1,2d;$d' | sed '$d')
[ -n "$recipe" ] || fail "no recipe between the README's markers"
start=$(date +%s%N)
TESSOR_HOSTS=":,tessor-test" bash -euo pipefail -c "$recipe" ||
    fail "the recipe failed"
end=$(date +%s%N)

for i in $(seq 1 $jobs); do
    file="$season/episode $i.mp4"
    [ -s "$file" ] || fail "episode $i.mp4 did not come back"
    streams=$(ffprobe -v error -show_entries stream=codec_name -of csv=p=0 "$file" | tr '\n' ' ')
    [ "$streams" = "h264 aac " ] || fail "episode $i.mp4 has streams: $streams"
    errors=$(ffmpeg -nostdin -v error -i "$file" -f null - 2>&1) || fail "episode $i.mp4 does not decode"
    [ -z "$errors" ] || fail "episode $i.mp4 decodes with errors: $errors"
done

# Nothing left behind: the remote login folder as it was, no temporaries on either side.
[ "$(remote_listing)" = "$remote_before" ] || fail "files were left in the remote login folder"
left=$(find "$work/local-tmp" "$work/remote-tmp" -mindepth 1 | head -5)
[ -z "$left" ] || fail "temporaries left: $left"

elapsed=$(((end - start) / 1000000))
printf 'recipe: 2 hosts (: and tessor-test), %d jobs, %d.%03d s\n' "$jobs" \
    $((elapsed / 1000)) $((elapsed % 1000))

kill "$sshd_pid"
wait "$sshd_pid" 2>/dev/null || true
pid=$sshd_pid
sshd_pid=
! kill -0 "$pid" 2>/dev/null || fail "sshd still runs"
if pgrep -f "$work/ssh/sshd_config" >/dev/null; then fail "an sshd of the test still runs"; fi
