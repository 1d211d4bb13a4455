#!/usr/bin/env python3
"""What a job leaves when the app is killed outright (kill -9) during the AAC pre-encode, during
pass 1 and during the remux, and when the bundled x264 itself is killed during an encode: the
processes of ours still running 2 s after the kill, how long the last one ran on, the files and
bytes left in the temporary directory and beside the destination once they have all ended, and
what is left after a fresh start (of the app; for the killed helper, of the next x264 run
writing to that folder). Run by hand against a build directory:

    bench/lifetime/kill_leftovers.py BUILD_DIR [case ...]

BUILD_DIR must hold bin/tessor, bin/tessor_jobdriver (built with the tests) and the bundle.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1])
media = tempfile.mkdtemp(prefix="kill_leftovers.")


def ffmpeg(*args):
    subprocess.run(["ffmpeg", "-nostdin", "-y", "-loglevel", "error", *args], check=True)


video = os.path.join(media, "video.mkv")
long_wav = os.path.join(media, "long.wav")
short_wav = os.path.join(media, "short.wav")
video_sound = os.path.join(media, "video with sound.mkv")
ffmpeg("-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=30", "-c:v", "mpeg4", video)
ffmpeg("-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=600", "-c:a", "pcm_u8",
       long_wav)
ffmpeg("-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=2", "-ac", "2",
       "-c:a", "pcm_s16le", short_wav)
ffmpeg("-i", video, "-i", long_wav, "-map", "0:v", "-map", "1:a", "-c", "copy", video_sound)


def processes():
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read()
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                args = [a.decode(errors="replace") for a in f.read().split(b"\0")[:-1]]
        except OSError:
            continue
        fields = stat[stat.rindex(b")") + 2:].split()
        found[int(entry)] = (int(fields[1]), fields[0] == b"Z", args)
    return found


def descendants(root):
    table = processes()
    family, grew = {root}, True
    while grew:
        grew = False
        for pid, (parent, _, _) in table.items():
            if pid not in family and parent in family:
                family.add(pid)
                grew = True
    family.discard(root)
    return {pid: table[pid] for pid in family}


def ours(snapshot, dirs, app):
    table = processes()
    alive = set()
    for pid, (parent, zombie, args) in table.items():
        line = " ".join(args)
        if zombie or pid == app:
            continue
        if pid in snapshot or any(d in line for d in dirs):
            alive.add((pid, os.path.basename(args[0]) if args else "?"))
    return alive


def inventory(path):
    files, size, names = 0, 0, []
    for base, _, entries in os.walk(path):
        for name in entries:
            full = os.path.join(base, name)
            files += 1
            size += os.lstat(full).st_size
            names.append(os.path.relpath(full, path))
    return files, size, names


def is_phase(phase, args):
    if phase == "AAC pre-encode":
        return any(a.endswith(".aiff") for a in args)
    if phase in ("pass 1", "x264 killed"):
        return args[:1] and args[0].endswith("x264") and "--pass" in args and \
            args[args.index("--pass") + 1] == "1" or (phase == "x264 killed" and
                                                     args[:1] and args[0].endswith("x264"))
    return "-progress" in args


jobs = {
    "AAC pre-encode": [video, long_wav, "crf", "Ultra Fast", "0"],
    "pass 1": [video, short_wav, "bitrate", "Placebo", "0"],
    "remux": [video_sound, video_sound, "crf", "Ultra Fast", "2"],
    "x264 killed": [video_sound, video_sound, "crf", "Placebo", "2"],
}

only = sys.argv[2:]
for phase, (source, audio, mode, preset, tag) in jobs.items():
    if only and phase not in only:
        continue
    tmp = tempfile.mkdtemp(prefix="kl-tmp.")
    out = tempfile.mkdtemp(prefix="kl-out.")
    runtime = tempfile.mkdtemp(prefix="kl-run.")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TMPDIR=tmp, XDG_RUNTIME_DIR=runtime)
    destination = os.path.join(out, "result.mkv")
    app = subprocess.Popen([os.path.join(build, "bin", "tessor_jobdriver"), source, audio,
                            destination, mode, preset, tag], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + 120
    target, snapshot = None, {}
    while time.time() < deadline and target is None:
        snapshot = descendants(app.pid)
        for pid, (parent, _, args) in snapshot.items():
            if phase == "x264 killed":
                # The bundled x264, once it has written its temporary file.
                # (x264 itself runs under the same argv[0]: the tool is the app's child.)
                if parent == app.pid and args and args[0].endswith("libexec/tessor/x264") and \
                        any(n.startswith(".tessor-") for n in os.listdir(out)):
                    target = pid
            elif is_phase(phase, args):
                target = app.pid
        time.sleep(0.02)
    if target is None:
        print(f"{phase}: the job never reached the phase")
        app.kill()
        continue
    killed = time.time()
    os.kill(target, signal.SIGKILL)
    dirs = [tmp, out]
    at2s, last_seen = None, killed
    while time.time() < killed + 120:
        alive = ours(snapshot, dirs, app.pid)
        now = time.time()
        if alive:
            last_seen = now
        if at2s is None and now >= killed + 2:
            at2s = sorted(name for _, name in alive)
        if not alive and at2s is not None:
            break
        time.sleep(0.02)
    ran_on = last_seen - killed
    if phase == "x264 killed":
        app.send_signal(signal.SIGTERM)
    try:
        app.wait(30)
    except subprocess.TimeoutExpired:
        app.kill()
    left_tmp, left_out = inventory(tmp), inventory(out)
    # A fresh start: the app, or for a killed helper the next x264 writing to that folder.
    if phase == "x264 killed":
        subprocess.run([os.path.join(build, "libexec", "tessor", "x264"), "--crf", "40",
                        "--preset", "ultrafast", "-o", os.path.join(out, "next.mkv"), video],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.remove(os.path.join(out, "next.mkv"))
    else:
        fresh = subprocess.Popen([os.path.join(build, "bin", "tessor")], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)
        fresh.terminate()
        fresh.wait(30)
    after_tmp, after_out = inventory(tmp), inventory(out)
    print(f"{phase}: processes of ours 2 s after the kill: {len(at2s)} {at2s}; "
          f"the last ended {ran_on:.1f} s after the kill")
    print(f"  left in TMPDIR: {left_tmp[0]} files, {left_tmp[1]} bytes {left_tmp[2]}; "
          f"beside the destination: {left_out[0]} files, {left_out[1]} bytes {left_out[2]}")
    print(f"  after a fresh start: TMPDIR {after_tmp[0]} files, {after_tmp[1]} bytes "
          f"{after_tmp[2]}; beside the destination {after_out[0]} files, {after_out[1]} bytes "
          f"{after_out[2]}")
    sys.stdout.flush()
