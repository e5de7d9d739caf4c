#!/usr/bin/env bash
# Draws the custom slider's pictures and the gamma dialog's pattern. Needs rsvg-convert and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# draw NAME WIDTH HEIGHT VIEWBOX SHAPES
draw() {
    echo "<svg xmlns='http://www.w3.org/2000/svg' width='$2' height='$3' viewBox='$4'>$5</svg>" | rsvg-convert -o "$1.png"
}

# thumb NAME FILL LINE [GRIP]. Twice the usual size: the slider scales a thumb down to fit, but never up.
thumb() {
    draw "$1" 22 34 '0 0 11 17' "<rect x='.5' y='.5' width='10' height='16' rx='2.5' fill='$2' stroke='$3'/>
                                 <path d='M5.5 5v7' stroke='${4:-$3}'/>"
}
thumb slider-thumb '#FFFFFF' '#3B4350'
thumb slider-thumb-hot '#DCE9FB' '#2F6FD0'
thumb slider-thumb-pressed '#2F6FD0' '#2F6FD0' '#FFFFFF'
thumb slider-thumb-disabled '#F5F5F5' '#B4BAC4'

channel="<rect x='.5' y='.5' width='9' height='5' rx='2.5' fill='#DCE9FB' stroke='#B4BAC4'/>"
draw slider-channel-left 3 6 '0 0 3 6' "$channel"
draw slider-channel-middle 4 6 '3 0 4 6' "$channel"
draw slider-channel-right 3 6 '7 0 3 6' "$channel"

# Alternate rows: a screen shows them at half brightness more truly than it does a chequerboard.
convert -size 8x8 xc: -fx 'j % 2' -monochrome BMP3:gamma-dither.bmp
