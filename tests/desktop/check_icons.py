#!/usr/bin/env python3
"""check_icons.py THEME STAMP.bmp BACKGROUND NAME SIZE...: the icon tree the build drew.

Each THEME/SIZExSIZE/apps/NAME.png is a PNG of SIZE pixels square with an alpha channel, and
where the square holds the picture twice or more, the PNG is the picture enlarged by whole pixels,
centred, with nothing blurred; THEME/scalable/apps/NAME.svg parses and paints exactly the picture's pixels, each in its own
colour, the background entry left out."""
import struct
import sys
import zlib
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"


def bitmap_pixels(path, background):
    """{(x, y): '#rrggbb'} of an 8-bit bottom-up BMP, y counted from the top."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    header_size, width, height, _, bits = struct.unpack_from("<IiiHH", data, 14)
    if bits != 8 or height <= 0:
        raise SystemExit(f"{path}: not an 8-bit bottom-up bitmap")
    table = data[14 + header_size:offset]
    stride = (width + 3) // 4 * 4
    pixels = {}
    for row in range(height):
        for x in range(width):
            entry = data[offset + row * stride + x]
            if entry != background:
                blue, green, red = table[entry * 4:entry * 4 + 3]
                pixels[(x, height - 1 - row)] = f"#{red:02x}{green:02x}{blue:02x}"
    return width, height, pixels


def png_header(path):
    try:
        data = open(path, "rb").read(33)
    except OSError:
        return None
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">IIBB", data[16:26])


def png_rgba(path):
    """The rows of an 8-bit RGBA PNG without interlace, each a bytes of width * 4."""
    data = open(path, "rb").read()
    width, height = struct.unpack_from(">II", data, 16)
    chunks, at = b"", 8
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        if kind == b"IDAT":
            chunks += data[at + 8:at + 8 + length]
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(chunks), width * 4, [], bytes(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + nearest[2]) & 255
        rows.append(bytes(line))
        previous = line
    return rows


def enlarged_faults(path, size, width, height, pixels):
    """Where the PNG is not the picture at whole pixels, the first such place."""
    scale = size // max(width, height)
    left, top = (size - width * scale) // 2, (size - height * scale) // 2
    rows = png_rgba(path)
    for y in range(size):
        for x in range(size):
            source = ((x - left) // scale, (y - top) // scale) if x >= left and y >= top else None
            colour = pixels.get(source)
            red, green, blue, alpha = rows[y][x * 4:x * 4 + 4]
            shown = f"#{red:02x}{green:02x}{blue:02x}" if alpha == 255 else None if alpha == 0 else f"alpha {alpha}"
            if shown != colour:
                return [f"{path}: {x},{y} is {shown}, not the picture's {colour} at {scale} times"]
    return []


def svg_pixels(path):
    root = ElementTree.parse(path).getroot()
    if root.tag != SVG + "svg":
        raise SystemExit(f"{path}: not an SVG document")
    painted = {}
    for rect in root.iter(SVG + "rect"):
        x, y, width, height = (int(rect.get(name)) for name in ("x", "y", "width", "height"))
        for dy in range(height):
            for dx in range(width):
                if (x + dx, y + dy) in painted:
                    raise SystemExit(f"{path}: pixel {x + dx},{y + dy} painted twice")
                painted[(x + dx, y + dy)] = rect.get("fill")
    return root.get("viewBox"), painted


def main(theme, stamp, background, name, *sizes):
    faults = []
    for size in map(int, sizes):
        path = f"{theme}/{size}x{size}/apps/{name}.png"
        header = png_header(path)
        # 8 bits, colour type 6: true colour with alpha, so that the background stays transparent.
        if header is None or header[:2] != (size, size) or header[2:] != (8, 6):
            found = "missing or not a PNG" if header is None else f"{header[0]} x {header[1]}, colour type {header[3]}"
            faults.append(f"{path}: {found}, not a {size} x {size} PNG with alpha")
    width, height, expected = bitmap_pixels(stamp, int(background))
    for size in (size for size in map(int, sizes) if size >= 2 * max(width, height) and not faults):
        faults += enlarged_faults(f"{theme}/{size}x{size}/apps/{name}.png", size, width, height, expected)
    side = max(width, height)
    left, top = (side - width) // 2, (side - height) // 2
    expected = {(x + left, y + top): colour for (x, y), colour in expected.items()}
    path = f"{theme}/scalable/apps/{name}.svg"
    view_box, painted = svg_pixels(path)
    if view_box != f"0 0 {side} {side}":
        faults.append(f"{path}: viewBox {view_box}, not 0 0 {side} {side}")
    wrong = sorted(p for p in expected.keys() | painted.keys() if expected.get(p) != painted.get(p))
    if wrong:
        faults.append(f"{path}: {len(wrong)} pixels differ from the picture, the first "
                      f"{wrong[0]}: {painted.get(wrong[0])} for {expected.get(wrong[0])}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 6:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))
