#!/usr/bin/env python3
"""Draws the sample editor's tool pictures into this folder. Needs rsvg-convert and ImageMagick."""
import struct
import subprocess
from pathlib import Path

INK, ACCENT, TINT, BORDER = "#3B4350", "#2F6FD0", "#DCE9FB", "#B4BAC4"
GOLD, RED, GREEN = "#F2B84B", "#D9534F", "#5BA56B"
MARQUEE = 'stroke-dasharray="3 2" stroke-linecap="butt"'
LENS = '<path d="M15 15l6 6" stroke-width="3"/><circle cx="10" cy="10" r="7" stroke-width="1.4"/>'
BACK = f'<path d="M3.5 9.5l7-6v4h3a7 7 0 0 1 0 14h-3v-3h3a3.5 3.5 0 0 0 0-7h-3v4z" fill="{ACCENT}" stroke="{ACCENT}"/>'


def tilted(shapes):
    return f'<g transform="rotate(45 12 12)">{shapes}</g>'


def on_tab(shapes):
    """A tab on the right edge lets the first columns of its bitmap reach into the frame, so they stay empty."""
    return 15, 11, f'<g transform="translate(4)">{shapes}</g>'


def landscape(w, h, sky=TINT):
    return f"""<g stroke="none" transform="scale({w / 96} {h / 64})">
        <rect width="96" height="64" fill="{sky}"/><circle cx="73" cy="17" r="8" fill="{GOLD}"/>
        <path d="M38 50l24-24 34 24v8H38z" fill="#8FB2E6"/><path d="M0 44l28-30 36 36H0z" fill="{ACCENT}"/>
        <path d="M28 14l9 9-6-1-4 4-3-4-4 1z" fill="#fff"/>
        <path d="M0 48q24-6 48 1t48-3v18H0z" fill="{GREEN}"/></g>"""


# PNG pictures with alpha, 24 pixels square. A disabled button shows only the edges between a picture and its
# background, so light areas are left unfilled.
TOOLS = {
    "brush": tilted(f'<path d="M10 12l.8-12q1.2-1.5 2.4 0l.8 12z" fill="{GOLD}"/><rect x="10" y="12" width="4" height="3"/>'
                    f'<path d="M10 15h4q3 5-2 10q1-2-1.5-4t-.5-6z" fill="{ACCENT}"/>'),
    "pencil": tilted(f'<rect x="9.5" y="0" width="5" height="4" rx="1" fill="{RED}"/><path d="M9.5 4h5v14h-5z" fill="{GOLD}"/>'
                     f'<path d="M9.5 18h5l-2.5 6z"/><path d="M11.3 22h1.4l-.7 2z" fill="{INK}"/>'),
    "eraser": tilted('<rect x="7" y="2" width="9" height="18" rx="1.5"/>'
                     f'<path d="M7 13V3.5q0-1.5 1.5-1.5h6q1.5 0 1.5 1.5V13z" fill="{ACCENT}"/>') + '<path d="M8 20.5h13"/>',
    "fill": f'<path d="M10.5 4.5l8 8-8 8-8-8z"/><path d="M2.5 12.5h16l-8 8z" fill="{ACCENT}"/><path d="M7.5 1.5l4 4"/>'
            f'<path d="M20.5 14q4 6.5 0 6.5t0-6.5z" fill="{ACCENT}" stroke="{ACCENT}"/>',
    "dropper": tilted(f'<path d="M10 8h4v12l-2 4-2-4z"/><path d="M10 14h4v6l-2 4-2-4z" fill="{ACCENT}"/>'
                      f'<path d="M9.5 6V2a2.5 2.5 0 0 1 5 0v4H16v2H8V6z" fill="{INK}"/>'),
    "crop": f'<path d="M7 17L20 4" stroke="{ACCENT}"/>'
            '<path d="M6 2v16h16M2 6h16v16" stroke-width="2" stroke-linecap="butt" stroke-linejoin="miter"/>',
    "text": f'<path d="M4 3h16v5h-1l-1-3h-4v14l3 1v1H7v-1l3-1V5H6L5 8H4z" fill="{INK}" stroke="none"/>',
    "select-rectangle": f'<rect x="2.5" y="4.5" width="18" height="15" {MARQUEE}/>',
    "select-ellipse": f'<ellipse cx="12" cy="12" rx="9.5" ry="7.5" {MARQUEE}/>',
    "select-freehand": f'<path d="M7 15C-1 12 3 3 13 3.5S22 16 7 15z" {MARQUEE}/><circle cx="7" cy="15.5" r="2" fill="#fff"/><path d="M7.5 17.5q1 3-3 4"/>',
    "select-wand": f'<path d="M4 20L14 10" stroke-width="2.5"/><path d="M17 1l1.5 4.5L23 7l-4.5 1.5L17 13l-1.5-4.5L11 7l4.5-1.5z" fill="{GOLD}" stroke-width=".7"/>',
    "zoom-in": LENS + f'<path d="M7 10h6M10 7v6" stroke="{ACCENT}" stroke-width="2"/>',
    "zoom-out": LENS + f'<path d="M7 10h6" stroke="{ACCENT}" stroke-width="2"/>',
    "zoom-fit": '<rect x="7.5" y="8.5" width="9" height="7"/>'
                f'<path d="M3 8V4h4M17 4h4v4M21 16v4h-4M7 20H3v-4" stroke="{ACCENT}" stroke-width="2"/>',
    "undo": BACK,
    "redo": f'<g transform="matrix(-1 0 0 1 24 0)">{BACK}</g>',
}

# Palette bitmaps on the button grey, which the controls replace with their face colour: (width, height, shapes).
BITMAPS = {
    "open": (16, 16, f'<path d="M.5 13.5v-11h4l1.5 2h6.5v3h-9z" fill="{GOLD}"/><path d="M.5 13.5l3-6h12l-3 6z"/>'),
    "save": (16, 16, f'<path d="M1.5 1.5h11l2 2v11h-13zM4.5 1.5h6v4h-6zM3.5 8.5h9v6h-9z" fill="{ACCENT}" fill-rule="evenodd"/>'),
    "delete": (16, 16, '<path d="M3.5 3.5h9v11h-9z"/><path d="M1.5 3.5h13M6.5 3.5v-2h3v2M6.5 6.5v5M9.5 6.5v5"/>'),
    "tab-colours": on_tab(f'<g stroke="none"><circle cx="5.5" cy="3.2" r="3" fill="{RED}"/><circle cx="3" cy="7.8" r="3" fill="{GREEN}"/>'
                            f'<circle cx="8" cy="7.8" r="3" fill="{ACCENT}"/></g>'),
    "tab-swatches": on_tab("".join(f'<rect x="{i % 2 * 6}" y="{i // 2 * 6}" width="5" height="5" fill="{colour}" stroke="none"/>'
                                     for i, colour in enumerate((ACCENT, GOLD, RED, GREEN)))),
    "tab-histogram": on_tab(f'<path d="M0 11V7h2v4zM3 11V1h2v10zM6 11V4h2v7zM9 11V8h2v3z" fill="{INK}" stroke="none"/>'),
    "camera": (48, 40, f'<path d="M3.5 9.5h10l3-5h15l3 5h10v26h-41z" fill="#FFFFFF"/><circle cx="24" cy="21.5" r="9" stroke-width="2"/>'
                       f'<circle cx="24" cy="21.5" r="5" fill="{ACCENT}" stroke="none"/><rect x="37" y="13" width="4" height="3" fill="{RED}" stroke="none"/>'),
}

LARGER_PICTURES = {
    "landscape": (96, 64, landscape(96, 64, sky="#fff") + '<rect x=".5" y=".5" width="95" height="63"/>'),
    "snapshot": (104, 80, '<g transform="rotate(-6 52 40)"><rect x="9" y="11" width="90" height="64" rx="2" fill="#000" opacity=".18" stroke="none"/>'
                          f'<rect x="7" y="8" width="90" height="64" fill="#fff" stroke="{BORDER}"/><g transform="translate(12 13)">{landscape(80, 54)}</g></g>'),
}


def render(width, height, shapes):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" fill="none" stroke="{INK}" '
           f'stroke-linecap="round" stroke-linejoin="round">{shapes}</svg>')
    return subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout


def as_palette_bitmap(width, height, png):
    button_grey, usual_face = (0xC0,) * 3, 0xF5
    rgba = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png, capture_output=True, check=True).stdout
    pixels = [tuple((c * a + usual_face * (255 - a)) // 255 for c in (b, g, r)) if a > 40 else button_grey
              for r, g, b, a in struct.iter_unpack("4B", rgba)]
    palette = sorted(set(pixels))
    table = b"".join(bytes((*colour, 0)) for colour in palette).ljust(1024, b"\0")
    rows = b"".join(bytes(map(palette.index, pixels[y * width:][:width])) + bytes(-width % 4) for y in reversed(range(height)))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(rows), 0, 0, 256, 0) + table
    return struct.pack("<2sIII", b"BM", 14 + len(info) + len(rows), 0, 14 + len(info)) + info + rows


folder = Path(__file__).parent
for name, picture in ({name: (24, 24, shapes) for name, shapes in TOOLS.items()} | LARGER_PICTURES).items():
    (folder / f"{name}.png").write_bytes(render(*picture))
for name, (width, height, shapes) in BITMAPS.items():
    (folder / f"{name}.bmp").write_bytes(as_palette_bitmap(width, height, render(width, height, shapes)))
