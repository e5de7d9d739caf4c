#!/usr/bin/env bash
# Draws the taskbar overlay that marks a finished batch: a white tick on a green disc, at 16 and 32 pixels.
# Needs rsvg-convert and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"

for size in 16 32; do
    rsvg-convert -w "$size" -h "$size" -o "done-$size.png" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <circle cx="8" cy="8" r="7.5" fill="#2C9A48"/>
  <circle cx="8" cy="8" r="7" fill="#36B556"/>
  <path d="M4.2 8.3 L6.9 11 L11.8 5.4" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"
        stroke-linejoin="round"/>
</svg>
SVG
done
convert done-16.png done-32.png batch-done.ico
rm done-16.png done-32.png
