#!/usr/bin/env bash
# Builds the Debian package dist/tessor_<version>_<arch>.deb (or into $TESSOR_PACKAGE_DIR).
# Its Depends line holds the shared libraries dpkg-shlibdeps finds in the executables plus the
# programs the bundled tools run: x264, ffmpeg and mediainfo; it recommends bash-completion,
# which loads the completion of `tessor encode` and `tessor queue`, and Qt's own translations
# (qt6-translations-l10n), for the buttons of Qt's dialogs in the user's language; Tessor's
# translations are inside the executable.
#
#   bash scripts/package.sh             configures and builds a Release tree in build-package/
#   bash scripts/package.sh BUILD_DIR   packages an already built tree instead
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${TESSOR_PACKAGE_DIR:-$root/dist}
build=${1:-}

if [ -z "$build" ]; then
    "$root/scripts/install-deps.sh"
    build=$root/build-package
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_TESTS=OFF
    cmake --build "$build" -j"$(nproc)" --target tessor
fi
build=$(cd "$build" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
tree=$stage/tessor
DESTDIR=$tree cmake --install "$build" --prefix /usr --strip >/dev/null
# Debian's manual pages are compressed, without a time stamp that would change the package.
gzip -9n "$tree/usr/share/man/man1/tessor.1"
# mktemp's folders are private; the package's folders must not be.
find "$tree" -type d -exec chmod 0755 {} +

# dpkg-shlibdeps reads the package's name from a control file beside the tree.
mkdir -p "$stage/debian" "$tree/DEBIAN"
printf 'Source: tessor\n\nPackage: tessor\nArchitecture: any\n' >"$stage/debian/control"
mapfile -t executables < <(find "$tree/usr" -type f -perm -u+x)
shlibs=$(cd "$stage" && dpkg-shlibdeps -O "${executables[@]/#/-e}" |
    sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { echo "dpkg-shlibdeps found no libraries" >&2; exit 1; }

cat >"$tree/DEBIAN/control" <<CONTROL
Package: tessor
Version: $version
Architecture: $arch
Maintainer: The Tessor developers <tessor@localhost>
Installed-Size: $(du -sk --exclude=DEBIAN "$tree" | cut -f1)
Depends: $shlibs, x264, ffmpeg, mediainfo
Recommends: bash-completion, qt6-translations-l10n
Section: video
Priority: optional
Description: desktop front end for the x264 H.264 encoder
 Tessor turns a form into command lines for x264, ffmpeg and mediainfo,
 runs them and shows what they report: constant quality in one pass or an
 average bitrate in two, presets and tunes, sample aspect ratio, MP4 or
 MKV, and the soundtrack copied or converted to AAC, MP3 or ALAC.
CONTROL
(cd "$tree" && find usr -type f -printf '%P\n' | sort | sed 's|^|usr/|' |
    xargs -d '\n' md5sum >DEBIAN/md5sums)

mkdir -p "$out"
package=$out/tessor_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$tree" "$package" >/dev/null
echo "$package"
