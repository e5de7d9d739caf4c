#!/usr/bin/env bash
# Draws the command panel's pictures from the SVGs beside this script: bash draw.sh
set -euo pipefail
cd "$(dirname "$0")"
for svg in *.svg; do
    rsvg-convert "$svg" -o "${svg%.svg}.png"
done
