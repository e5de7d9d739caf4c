#!/usr/bin/env bash
# Draws the eight frames of the waiting indicator: a ring of dots whose darkest one goes round. Needs rsvg-convert.
set -euo pipefail
cd "$(dirname "$0")"

colours=('#2F6FD0' '#4A82D6' '#6595DD' '#80A8E3' '#98B9E9' '#ADC7EE' '#BED3F2' '#CBDCF5')
radii=(2.75 2.6 2.45 2.3 2.15 2 1.9 1.8)
for frame in {1..8}; do
    {
        echo '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="-12 -12 24 24">'
        for age in {0..7}; do
            echo "<circle cy='-8.75' r='${radii[age]}' fill='${colours[age]}' transform='rotate($(((frame - 1 - age) * 45)))'/>"
        done
        echo '</svg>'
    } | rsvg-convert -o "frame-$frame.png"
done
