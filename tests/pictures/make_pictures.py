#!/usr/bin/python3
"""Makes the pictures the picture-date tests read, in DIR: each drawn with Pillow, dated with
exiftool, some damaged afterwards. Writes DIR/expected.txt, a line a picture: its name, then the
moment exiftool reads from it (seconds since the epoch and nanoseconds; its local-time readings
in the zone TZ names), and whether the date came with its offset ("recorded") or not ("local");
or "none" where exiftool finds no date. Needs Debian's python3-pil and libimage-exiftool-perl."""
import os
import subprocess
import sys

from PIL import Image

ORIGINAL = ["-DateTimeOriginal=2024:03:15 10:15:00"]
SUB = ["-SubSecTimeOriginal=123"]
OFFSET = ["-OffsetTimeOriginal=+01:00"]

# name, what it is drawn as first (a raw is a TIFF under another header), exiftool's arguments,
# the damage done afterwards.
CASES = [
    ("offset_subsec.jpg", "jpg", ORIGINAL + SUB + OFFSET, None),
    ("local.jpg", "jpg", ["-DateTimeOriginal=2024:07:01 23:59:59"], None),
    ("local_subsec.png", "png", ["-DateTimeOriginal=2023:12:31 23:59:59", "-SubSecTimeOriginal=050"], None),
    ("west_offset.tif", "tif", ["-DateTimeOriginal=2001:02:03 04:05:06", "-SubSecTimeOriginal=5",
                                "-OffsetTimeOriginal=-03:30"], None),
    ("offset.webp", "webp", ["-DateTimeOriginal=2020:02:29 12:00:00", "-OffsetTimeOriginal=+09:00"], None),
    ("offset_subsec.orf", "orf", ORIGINAL + SUB + OFFSET, None),
    ("local.rw2", "rw2", ["-DateTimeOriginal=1999:12:31 23:59:59"], None),
    ("offset.dng", "tif", ["-DNGVersion=1.4.0.0"] + ORIGINAL + OFFSET, None),
    # Without DateTimeOriginal, or with a camera's blank one: the digitized date and its parts.
    ("digitized.jpg", "jpg", ["-EXIF:CreateDate=2022:06:30 08:00:01", "-SubSecTimeDigitized=987654",
                              "-OffsetTimeDigitized=+05:45"], None),
    # Local times the clocks of central Europe repeat (the earlier is taken) and skip.
    ("digitized_repeated.png", "png", ["-EXIF:CreateDate=2022:10:30 02:30:00"], None),
    ("skipped.jpg", "jpg", ["-DateTimeOriginal=2024:03:31 02:30:00"], None),
    ("zero_original.jpg", "jpg", ["-DateTimeOriginal#=0000:00:00 00:00:00",
                                  "-EXIF:CreateDate=2021:01:01 00:00:00", "-OffsetTimeDigitized=+00:00"], None),
    # XMP alone.
    ("xmp_offset.jpg", "jpg", ["-XMP-xmp:CreateDate=2024:03:15 10:15:00.25+02:00"], None),
    ("xmp_local.png", "png", ["-XMP-xmp:CreateDate=2019:08:07 06:05:04"], None),
    ("xmp_utc.tif", "tif", ["-XMP-xmp:CreateDate=2018:01:02 03:04:05.5Z"], None),
    ("undated.jpg", "jpg", [], None),
    ("undated.webp", "webp", [], None),
    # Damaged: cut inside the EXIF record, its TIFF header overwritten, or not a picture at all.
    ("truncated.jpg", "jpg", ORIGINAL + OFFSET, "truncate"),
    ("garbage_exif.jpg", "jpg", ORIGINAL + OFFSET, "garbage"),
    ("truncated.tif", "tif", ORIGINAL, "truncate"),
    ("not_a_picture.jpg", "text", [], None),
]


def draw(path, kind):
    image = Image.new("RGB", (16, 16), (200, 30, 10))
    if kind == "text":
        with open(path, "w") as f:
            f.write("Not a picture, whatever its name says.\n")
    else:
        image.save(path, format={"jpg": "JPEG", "tif": "TIFF", "orf": "TIFF", "rw2": "TIFF", "png": "PNG",
                                 "webp": "WEBP"}[kind])


# Olympus and Panasonic raws are TIFFs under a header of their own: given once the TIFF is dated.
def disguise(path, kind):
    if kind in ("orf", "rw2"):
        with open(path, "r+b") as f:
            f.seek(2)
            f.write(b"RO" if kind == "orf" else b"U\0")


def damage(path, how):
    with open(path, "rb") as f:
        data = bytearray(f.read())
    exif = data.find(b"Exif\0\0")
    tiff = exif + 6 if exif >= 0 else 0
    if how == "truncate":
        data = data[: tiff + 40]
    else:
        data[tiff : tiff + 16] = b"\xde\xad\xbe\xef" * 4
    with open(path, "wb") as f:
        f.write(data)


def exiftool_moment(path):
    """The first of the three dates exiftool reads, as it reads it; None for none."""
    # Its composite of a date with its sub-seconds and offset, where it has either; else the date.
    tags = ("Composite:SubSecDateTimeOriginal", "ExifIFD:DateTimeOriginal", "Composite:SubSecCreateDate",
            "ExifIFD:CreateDate", "XMP-xmp:CreateDate")
    out = subprocess.run(["exiftool", "-args", "-G1", "-d", "%s|%f"] + ["-" + t for t in tags] + [path],
                         check=True, capture_output=True, text=True).stdout
    found = dict(line[1:].split("=", 1) for line in out.splitlines() if "=" in line)
    for tag in tags:
        seconds, _, fraction = found.get(tag, "").partition("|")
        if seconds.lstrip("-").isdigit():
            return int(seconds), int((fraction.lstrip(".") + "000000000")[:9])
    return None


def main(directory):
    lines = []
    for name, kind, tags, harm in CASES:
        path = os.path.join(directory, name)
        draw(path, kind)
        if tags:
            subprocess.run(["exiftool", "-q", "-q", "-overwrite_original"] + tags + [path], check=True)
        disguise(path, kind)
        if harm:
            damage(path, harm)
        moment = exiftool_moment(path)
        recorded = any(t.startswith(("-Offset", "-XMP")) and ("+" in t or "-0" in t or t.endswith("Z")) for t in tags)
        if moment is None:
            lines.append(f"{name} none\n")
        else:
            lines.append(f"{name} {moment[0]} {moment[1]} {'recorded' if recorded else 'local'}\n")
    with open(os.path.join(directory, "expected.txt"), "w") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main(sys.argv[1])
