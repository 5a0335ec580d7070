#!/bin/sh
# Draws the fixed sizes of the application icon, icons/quaternionen-SIZE.png, from the scalable
# icons/quaternionen.svg with rsvg-convert (Debian package librsvg2-bin). The PNGs are kept in the
# repository, so the build needs no image tools; run this after a change to the SVG. The same
# SVG and librsvg give the same bytes: the PNGs carry no time stamp.
set -eu
cd "$(dirname "$0")/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --format png quaternionen.svg >quaternionen-"$size".png
done
