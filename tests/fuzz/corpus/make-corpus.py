#!/usr/bin/env python3
"""Writes the seeds of the readers' corpus, small valid inputs of each kind, and Corpus.rc, which lists every file
of the corpus, these and the inputs kept from failures alike. Run it from anywhere after adding a file."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write(reader, name, data):
    os.makedirs(os.path.join(HERE, reader), exist_ok=True)
    with open(os.path.join(HERE, reader, name), 'wb') as f:
        f.write(data)


# Packed DIBs and bitmap files --------------------------------------------------------------------------------

def info_header(width, height, bits, compression=0, colours=0, size=40, image_size=0):
    return struct.pack('<IiiHHIIiiII', size, width, height, 1, bits, compression, image_size, 2835, 2835, colours, 0)


def stride(width, bits):
    return (width * bits + 31) // 32 * 4


def rows(width, height, bits, pixel):
    out = b''
    for y in range(height):
        row = bytearray(stride(width, bits))
        for x in range(width):
            value = pixel(x, y)
            if bits < 8:
                shift = 8 - bits - (x * bits) % 8
                row[x * bits // 8] |= value << shift
            else:
                row[x * bits // 8:x * bits // 8 + bits // 8] = value.to_bytes(bits // 8, 'little')
        out += bytes(row)
    return out


def palette(colours):
    return b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in colours)


INK, ACCENT, TINT, BORDER, FACE, WHITE = (0x3B, 0x43, 0x50), (0x2F, 0x6F, 0xD0), (0xDC, 0xE9, 0xFB), \
    (0xB4, 0xBA, 0xC4), (0xF5, 0xF5, 0xF5), (0xFF, 0xFF, 0xFF)
COLOURS = [INK, ACCENT, TINT, BORDER, FACE, WHITE]


def dibs():
    yield 'one-bit.dib', info_header(9, 5, 1, colours=2) + palette([INK, WHITE]) + \
        rows(9, 5, 1, lambda x, y: (x + y) % 2)
    yield 'four-bit.dib', info_header(7, 3, 4, colours=6) + palette(COLOURS) + rows(7, 3, 4, lambda x, y: (x + y) % 6)
    yield 'eight-bit-greys.dib', info_header(5, 4, 8) + palette([(i, i, i) for i in range(256)]) + \
        rows(5, 4, 8, lambda x, y: x * 50 + y)
    yield 'eight-bit-top-down.dib', info_header(6, -2, 8, colours=6) + palette(COLOURS) + \
        rows(6, 2, 8, lambda x, y: x % 6)
    # Runs, a literal, a skip, the end of a line and the end of the picture.
    rle8 = bytes([3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 0, 2, 1, 1, 2, 5, 0, 0, 8, 4, 0, 1])
    yield 'runs-of-bytes.dib', info_header(8, 4, 8, compression=1, colours=6, image_size=len(rle8)) + \
        palette(COLOURS) + rle8
    rle4 = bytes([4, 0x12, 0, 3, 0x34, 0x50, 0, 0, 6, 0x55, 0, 1])
    yield 'runs-of-nibbles.dib', info_header(6, 3, 4, compression=2, colours=6, image_size=len(rle4)) + \
        palette(COLOURS) + rle4
    yield 'sixteen-bit.dib', info_header(3, 3, 16) + rows(3, 3, 16, lambda x, y: (x * 10) << 10 | y * 10)
    yield 'sixteen-bit-fields.dib', info_header(4, 2, 16, compression=3) + struct.pack('<III', 0xF800, 0x07E0, 0x1F) + \
        rows(4, 2, 16, lambda x, y: 0xF800 if x % 2 else 0x07E0 | y)
    yield 'twenty-four-bit.dib', info_header(5, -3, 24) + \
        rows(5, 3, 24, lambda x, y: int.from_bytes(bytes(COLOURS[(x + y) % 6][::-1]), 'little'))
    masks = struct.pack('<IIII', 0xFF0000, 0xFF00, 0xFF, 0xFF000000) + bytes(108 - 40 - 16)
    yield 'thirty-two-bit-alpha.dib', info_header(3, 2, 32, compression=3, size=108) + masks + \
        rows(3, 2, 32, lambda x, y: 0x80000000 * (x % 2) | 0x2F6FD0)
    yield 'long-header.dib', info_header(2, 2, 24, size=124) + bytes(124 - 40) + rows(2, 2, 24, lambda x, y: 0xDCE9FB)


def bitmap_file(dib, gap=0):
    header_size, = struct.unpack_from('<I', dib)
    bits, compression, colours = struct.unpack_from('<HI', dib, 14) + struct.unpack_from('<I', dib, 32)
    if colours == 0 and bits <= 8:
        colours = 1 << bits
    masks = 12 if compression == 3 and header_size == 40 else 0
    table = header_size + masks + 4 * colours
    dib = dib[:table] + bytes(gap) + dib[table:]
    return struct.pack('<2sIHHI', b'BM', 14 + len(dib), 0, 0, 14 + table + gap) + dib


def png(width, height, colour_type, depth, raw_rows, chunks=()):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', width, height, depth, colour_type, 0, 0, 0)
    data = b''.join(b'\0' + row for row in raw_rows)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + b''.join(chunk(k, d) for k, d in chunks) + \
        chunk(b'IDAT', zlib.compress(data)) + chunk(b'IEND', b'')


def pngs():
    yield 'colours-with-alpha.png', png(4, 3, 6, 8, [b''.join(bytes(COLOURS[(x + y) % 6]) + bytes([x * 80])
                                                             for x in range(4)) for y in range(3)])
    yield 'palette-with-clear.png', png(5, 5, 3, 2, [bytes([0b00011011, 0b01000000]) for _ in range(5)],
                                        [(b'PLTE', b''.join(bytes(c) for c in COLOURS[:4])), (b'tRNS', b'\0\xff')])
    yield 'greys.png', png(3, 3, 0, 8, [bytes([0x3B, 0xB4, 0xFF]) for _ in range(3)])
    yield 'grey-with-alpha.png', png(2, 2, 4, 8, [bytes([0x3B, 0xFF, 0xF5, 0x40]) for _ in range(2)])
    yield 'colours.png', png(2, 1, 2, 16, [bytes([0x2F, 0, 0x6F, 0, 0xD0, 0, 0xDC, 0, 0xE9, 0, 0xFB, 0])])


# Drops -------------------------------------------------------------------------------------------------------

def dropfiles(names, wide, gap=0):
    header = struct.pack('<IiiII', 20 + gap, 12, 34, 0, 1 if wide else 0) + bytes(gap)
    encoding = 'utf-16-le' if wide else 'cp1252'
    return header + b''.join(n.encode(encoding) + (b'\0\0' if wide else b'\0') for n in names) + \
        (b'\0\0' if wide else b'\0')


def material(text, ended=True):
    return text.encode('utf-16-le') + (b'\0\0' if ended else b'')


# Line styles, as the fuzzing host describes them -------------------------------------------------------------

def line_style(separate=None, caps=(None, None, None, None), dashes=None, announced=None, width=2.0):
    flags = 0
    if separate is not None:
        flags |= 1 | (2 if separate else 0)
    if dashes is not None:
        flags |= 4
    if announced is not None:
        flags |= 8
    for position, cap in enumerate(caps):
        if cap:
            flags |= 16 << position
    out = bytes([flags]) + struct.pack('<d', width)
    for cap in caps:
        if cap:
            name, x, y = cap
            out += bytes([len(name)]) + name.encode('ascii') + struct.pack('<dd', x, y)
    if dashes is not None:
        out += bytes([len(dashes)]) + b''.join(struct.pack('<d', d) for d in dashes)
    if announced is not None:
        out += struct.pack('<i', announced)
    return out


# Pages and messages ------------------------------------------------------------------------------------------

WELCOME = '''<html><head><title>Getting started</title><style>p { color: red }</style></head>
<body><h1>Welcome</h1><p>Open a <b>picture</b>, then <i>try</i> a&nbsp;tool &mdash; or read <a href="tour.html">the
tour</a>.</p><!-- a comment --><ul><li>One</li><li>Two &amp; three</li></ul><ol><li>First<li>Second</ol>
<h2>Pictures</h2><p><a href="pictures.html"><img src="fuzz-picture.png" alt="A &lt;picture&gt;"></a></p>
<h3>More</h3><p>Line<br>break &#x263A; &#9731;</p><script>alert(1)</script></body></html>'''


def main():
    for name, data in dibs():
        write('dib', name, data)
    for name, data in list(dibs())[:3]:
        write('bitmap_file', name.replace('.dib', '.bmp'), bitmap_file(data))
    write('bitmap_file', 'gap-before-bits.bmp', bitmap_file(dict(dibs())['twenty-four-bit.dib'], gap=6))
    write('bitmap_file', 'fields.bmp', bitmap_file(dict(dibs())['sixteen-bit-fields.dib']))
    write('bitmap_file', 'runs.bmp', bitmap_file(dict(dibs())['runs-of-bytes.dib']))
    for name, data in pngs():
        write('png', name, data)

    write('dropped_files', 'wide.bin', dropfiles(['C:\\Pictures\\sky.png', 'D:\\Work\\a b.tif'], True))
    write('dropped_files', 'narrow.bin', dropfiles(['C:\\caf\u00e9.jpg'], False))
    write('dropped_files', 'gap-before-names.bin', dropfiles(['E:\\one.psd'], True, gap=4))
    write('material_drop', 'pointer.bin', material('140737488355328'))
    write('material_drop', 'negative.bin', material('-9223372036854775808'))
    write('material_drop', 'unended.bin', material('42', ended=False))

    write('styled_line', 'solid.bin', line_style())
    write('styled_line', 'arrows.bin', line_style(False, (('Arrow', 2.0, 2.0), ('Round', 1.0, 1.0), None, None)))
    write('styled_line', 'separate-dashed.bin', line_style(True, (('Ball', 1.5, 1.5), ('Tulip', 1.0, 2.0),
                                                                  ('Diamond', 1.0, 1.0), ('Square', 3.0, 1.0)),
                                                           [4.0, 2.0, 1.0]))
    write('styled_line', 'damaged-dashes.bin', line_style(None, (None, ('Lilly', 1.0, 1.0), None, None), [6.0, 3.0],
                                                          announced=5))

    write('page', 'welcome.html', WELCOME.encode('utf-8'))
    write('page', 'marked.html', b'\xef\xbb\xbf' + '<p>\u00c9t\u00e9 &#233;t&eacute;</p>'.encode('utf-8'))
    write('page', 'wide.html', b'\xff\xfe' + '<h2>Wide</h2><p>\u4e2d\u6587</p>'.encode('utf-16-le'))
    # Pictures named outside the page's folder, which are never read; the picture beside the page is named in every
    # way that leaves the folder.
    sources = ['fuzz-picture.png', './fuzz-picture.png', '../temp/fuzz-picture.png', '..\\fuzz-picture.png',
               'C:\\windows\\temp\\fuzz-picture.png', 'C:/windows/temp/fuzz-picture.png',
               'file:///C:/windows/temp/fuzz-picture.png', '\\\\.\\C:\\windows\\temp\\fuzz-picture.png',
               '\\\\server\\share\\fuzz-picture.png', '/windows/temp/fuzz-picture.png', 'fuzz-picture.png:stream',
               'aux.png', 'com1/fuzz-picture.png']
    write('page', 'picture-sources.html', ''.join(f'<p><img src="{s}" alt="{i}"></p>' for i, s in enumerate(sources))
          .encode('utf-8'))
    # Ampersands without an end, entities at the longest and one character longer, and a word wider than any line.
    write('page', 'ampersands.html', ('<p>' + '&' * 2000 + ' &#x0000041; &#x00000041; &amp' + '</p>').encode('utf-8'))
    write('page', 'long-word.html', ('<p><a href="x.html">' + 'w' * 3000 + '</a> after</p>').encode('utf-8'))

    # The count of update messages, then the answers in the order that they are asked for: an id and a time stamp
    # for each message, then the width and the height of the body. A "!" makes the call fail.
    write('messages', 'two.txt', b'2\nmsg-a\n2014-03-01\nmsg-b\n2014-02-15\n300\n200\n')
    write('messages', 'default-size.txt', b'1\nonly\n2020-01-01T00:00\n0\n0\n')
    write('messages', 'failed-read.txt', b'3\none\n!\ntwo\n2001\nthree\n2002\n!\n')

    # A file name a line; those that the file system takes are made in the folder that the collection lists.
    write('resource_files', 'names.txt', 'Maple.brush\nOak.RCF\nleaf.brush.txt\n.brush\n'.encode('utf-8'))
    # Names of devices, which no rename or copy may take, names that only look like them, and names too long for
    # the shell.
    write('resource_files', 'devices.txt', 'Maple.brush\nNUL\ncon.brush\nCOM1\nlpt9 \nAux..\nCOM\u00b9\nCOM10\nnuls\nOak\0..\\Keep\n'
          .encode('utf-8'))
    write('resource_files', 'long-names.txt', '\n'.join(['Maple.brush'] + ['x' * n for n in (255, 256, 515, 1000)])
          .encode('utf-8'))
    write('resource_files', 'odd-names.txt', 'a.b.c.brush\n\u00e9t\u00e9 \u4e2d.rcf\n  spaced  .brush\nno-extension\n'
          .encode('utf-8'))

    lines = []
    for reader in sorted(os.listdir(HERE)):
        folder = os.path.join(HERE, reader)
        if not os.path.isdir(folder):
            continue
        for index, name in enumerate(sorted(os.listdir(folder))):
            lines.append(f'{reader}_{index} SEED_{reader.upper()} "tests/fuzz/corpus/{reader}/{name}"')
    with open(os.path.join(HERE, '..', 'Corpus.rc'), 'w') as f:
        f.write('// The seeds of the readers, a resource type for each; corpus/make-corpus.py writes this list.\n')
        f.write('\n'.join(lines) + '\n')


main()
