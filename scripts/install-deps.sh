#!/usr/bin/env bash
# Installs what Tessor needs to build, run and test on Debian 12. Safe to run again:
# packages already present are not fetched a second time.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config clang-format clang-tidy
    qt6-base-dev libgl-dev libicu-dev libxml2-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    x264 ffmpeg mediainfo
    fonts-dejavu-core
    desktop-file-utils appstream dpkg-dev dbus xvfb xauth xdotool librsvg2-bin twm x11-utils
    parallel rsync openssh-server openssh-client
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
