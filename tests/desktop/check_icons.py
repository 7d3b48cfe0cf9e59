#!/usr/bin/env python3
"""check_icons.py THEME STAMP.bmp BACKGROUND NAME SIZE...: the icon tree the build drew.

Each THEME/SIZExSIZE/apps/NAME.png is a PNG of SIZE pixels square with an alpha channel, and
THEME/scalable/apps/NAME.svg parses and paints exactly the picture's pixels, each in its own
colour, the background entry left out."""
import struct
import sys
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
        # Colour type 6: true colour with alpha, so that the background stays transparent.
        if header is None or header[:2] != (size, size) or header[3] != 6:
            found = "missing or not a PNG" if header is None else f"{header[0]} x {header[1]}, colour type {header[3]}"
            faults.append(f"{path}: {found}, not a {size} x {size} PNG with alpha")
    width, height, expected = bitmap_pixels(stamp, int(background))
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
