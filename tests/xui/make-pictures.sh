#!/usr/bin/env bash
# Draws the tests' pictures: red and half-clear blue above nothing and grey, and a file that breaks off.
set -euo pipefail
cd "$(dirname "$0")"
printf '\xff\0\0\xff\0\0\xff\x80\0\xff\0\0\xc0\xc0\xc0\xff' | convert -size 2x2 -depth 8 rgba:- -strip PNG32:quarters.png
head -c 45 quarters.png >cut-short.png
# The same colours, opaque, as a bitmap: red, blue, green and the light grey that a loader may make clear.
python3 -c '
import struct, sys
rows = [[(255, 0, 0), (0, 0, 255)], [(0, 255, 0), (192, 192, 192)]]
pixels = b"".join(b"".join(bytes((b, g, r)) for r, g, b in row) + bytes(2) for row in reversed(rows))
info = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, len(pixels), 0, 0, 0, 0)
sys.stdout.buffer.write(struct.pack("<2sIII", b"BM", 54 + len(pixels), 0, 54) + info + pixels)' >quarters.bmp
