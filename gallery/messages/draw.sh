#!/usr/bin/env bash
# Draws the sample messages' picture from the SVG beside this script: bash draw.sh
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert message-important.svg -o message-important.png
