#!/usr/bin/env bash
# Draws the pictures that SquareIds.h describes. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

square='rectangle 4,4 11,11'
samples=()
x=4
for grey in FF DF 80 00 A0; do samples+=(-fill "#$grey$grey$grey" -draw "point $((x++)),14"); done
convert -size 16x16 xc:'#C0C0C0' +antialias -fill red -draw "$square" "${samples[@]}" -type Palette -compress None BMP3:red-square.bmp
convert -size 16x16 xc:none +antialias -fill blue -draw "$square" -fill white -draw 'point 6,6' -strip PNG32:blue-square.png
