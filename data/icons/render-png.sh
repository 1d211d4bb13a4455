#!/usr/bin/env bash
# Renders the PNG sizes of the icon from its SVG (rsvg-convert, package librsvg2-bin).
# Run by hand after changing the SVG; the PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" io.github.tessor.Tessor.svg \
        -o "io.github.tessor.Tessor-$size.png"
done
