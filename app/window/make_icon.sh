#!/bin/sh
# Draws the application icon quaternionen.png (64 x 64, 256 colours) with ImageMagick: the four
# units 1, i, j, k of a quaternion in a 2 x 2 grid on a navy tile. Run it from anywhere; the
# picture lands next to this script.
set -eu
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold
convert -size 64x64 xc:none \
  -fill 'rgb(0,0,128)' -draw 'roundrectangle 1,1 62,62 10,10' \
  -fill 'rgb(240,240,240)' \
  -draw 'roundrectangle 7,7 30,30 4,4' -draw 'roundrectangle 33,7 56,30 4,4' \
  -draw 'roundrectangle 7,33 30,56 4,4' -draw 'roundrectangle 33,33 56,56 4,4' \
  -font "$font" -pointsize 17 -fill 'rgb(0,0,128)' -gravity center \
  -annotate -13-13 '1' -annotate +13-13 'i' -annotate -13+13 'j' -annotate +13+13 'k' \
  -colors 256 PNG8:quaternionen.png
