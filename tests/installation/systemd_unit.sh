#!/bin/bash
# The systemd user unit of `tessor watch`, installed into a temporary prefix, passes
# `systemd-analyze verify` (which also checks that its ExecStart is there and executable).
# Skipped (77) where systemd's tools are missing.
set -euo pipefail
root=$1
build=$2
command -v systemd-analyze >/dev/null || { echo "no systemd-analyze: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/usr" >/dev/null
unit=$work/usr/lib/systemd/user/tessor-watch.service
[ -f "$unit" ] || { echo "missing after install: lib/systemd/user/tessor-watch.service" >&2; exit 1; }
grep -qx "ExecStart=$work/usr/bin/tessor watch" "$unit" ||
    { echo "the unit does not start the installed tessor watch" >&2; exit 1; }
# systemd-analyze prints its findings and still exits 0 for some of them: any output fails.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
mkdir -p "$XDG_RUNTIME_DIR"
findings=$(systemd-analyze verify --man=no "$unit" 2>&1) || { echo "$findings" >&2; exit 1; }
if [ -n "$findings" ]; then
    echo "$findings" >&2
    exit 1
fi
echo "systemd-analyze verify: $unit passes"
