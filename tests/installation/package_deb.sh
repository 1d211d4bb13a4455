#!/usr/bin/env bash
# The Debian package made by scripts/package.sh from the built tree: its name, its control
# fields, its file list, and a real encode by the app extracted from it with dpkg-deb -x.
# Usage: package_deb.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
app_id=io.github.tessor.Tessor
fail() { echo "$*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
arch=$(dpkg --print-architecture)

TESSOR_PACKAGE_DIR=$work/dist bash "$source_dir/scripts/package.sh" "$build_dir" >/dev/null
deb=$work/dist/tessor_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/dist")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tessor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Section)" = video ] || fail "Section: $(field Section)"
[ "$(field Installed-Size)" -gt 0 ] || fail "Installed-Size: $(field Installed-Size)"
depends=$(field Depends)
# The programs the bundled tools run, and the libraries the executables link.
for needed in x264 ffmpeg mediainfo libc6 'libstdc\+\+6' libqt6core6 libqt6gui6 libqt6widgets6 \
    libqt6dbus6 libxml2 'libicu[0-9]+'; do
    grep -Eq "(^|, )$needed( \(|,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# The completion works only with bash-completion's loader, the buttons of Qt's dialogs are
# in the user's language only with Qt's translations; the package works without either.
[ "$(field Recommends)" = "bash-completion, qt6-translations-l10n" ] ||
    fail "Recommends: $(field Recommends)"

dpkg-deb -c "$deb" | awk '{ print $2, $6 }' >"$work/list"
# Every entry belongs to root and lies under /usr.
awk '$1 != "root/root" { print; bad = 1 } END { exit bad }' "$work/list" ||
    fail "entries not owned by root"
awk '$2 !~ /^\.\/(usr\/.*)?$/ { print; bad = 1 } END { exit bad }' "$work/list" ||
    fail "entries outside /usr"
expected=(
    ./usr/bin/tessor
    ./usr/libexec/tessor/x264 ./usr/libexec/tessor/mediainfo
    ./usr/libexec/tessor/avconv ./usr/libexec/tessor/afconvert
    ./usr/libexec/tessor/ffmpeg ./usr/libexec/tessor/ffprobe
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    ./usr/share/man/man1/tessor.1.gz
    ./usr/share/bash-completion/completions/tessor
    ./usr/share/doc/tessor/README.md
    "./usr/share/dbus-1/services/$app_id.service"
    ./usr/lib/systemd/user/tessor-watch.service
)
for size in 16 24 32 48 64 128 256 512; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    grep -qxF "root/root $file" "$work/list" || fail "the package lacks $file"
done
dpkg-deb -c "$deb" | awk '$6 == "./usr/bin/tessor" && $1 !~ /^-rwxr-xr-x/ { exit 1 }' ||
    fail "tessor is not executable in the package"

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
grep -qx "Exec=/usr/bin/tessor" "$work/root/usr/share/dbus-1/services/$app_id.service" ||
    fail "the D-Bus service does not start /usr/bin/tessor"
grep -qx "ExecStart=/usr/bin/tessor watch" "$work/root/usr/lib/systemd/user/tessor-watch.service" ||
    fail "the systemd user unit does not start /usr/bin/tessor watch"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null

mkdir "$work/clips"
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t 2 \
    -c:v mpeg4 "$work/clips/from the package.mov"
bash "$here/encode_with_app.sh" "$work/root/usr/bin/tessor" "$work/clips/from the package.mov" \
    "$work/clips/from the package-export.mp4"
echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
