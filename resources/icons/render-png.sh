#!/usr/bin/env bash
# Renders the PNG sizes of the icon from its SVG (ImageMagick), and the raw
# RGBA pixels of the sizes the program gives its windows. The PNGs and the
# pixels are kept in the repository so that neither building nor running
# needs an SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for s in 16 24 32 48 64 128 256; do
  convert -background none -density $((192 * s / 128)) org.tintora.Tintora.svg \
    -resize "${s}x${s}" -strip -depth 8 "PNG32:tintora-$s.png"
done
for s in 16 24 32 48 64; do
  convert "tintora-$s.png" -depth 8 "RGBA:tintora-$s.rgba"
done
