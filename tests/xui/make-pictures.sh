#!/usr/bin/env bash
# Draws the tests' pictures: red and half-clear blue above nothing and grey, and a file that breaks off.
set -euo pipefail
cd "$(dirname "$0")"
printf '\xff\0\0\xff\0\0\xff\x80\0\xff\0\0\xc0\xc0\xc0\xff' | convert -size 2x2 -depth 8 rgba:- -strip PNG32:quarters.png
head -c 45 quarters.png >cut-short.png
