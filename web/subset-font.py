#!/usr/bin/python3
"""Writes the page's copy of the game font with only the glyphs the game can draw.

    web/subset-font.py FONT OUT.ttf SOURCE_DIR...

The glyphs are every printable ASCII character (numbers, names and labels are formatted at run time),
"→" (card changes), and every other character written anywhere in the given folders' C++ sources
and JSON content, in both cases (texts are shown upper-cased too). Scanning whole files rather
than only their string literals keeps a few glyphs from comments, and never misses a text: a new
string is in the next build's font without anyone listing it. Prints the glyph count; exits 1 when
the font lacks a character the game uses, as the native build could not draw it either.
"""
import json
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ALWAYS = {chr(c) for c in range(0x20, 0x7F)} | {"→"}
SUFFIXES = {".cpp", ".h", ".json"}
# \uXXXX and \UXXXXXXXX in C++ and JSON strings.
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def characters(text):
    found = {c for c in text if ord(c) > 0x7E}
    for short, long in ESCAPE.findall(text):
        found.add(chr(int(short or long, 16)))
    return found


def used_characters(folders):
    used = set(ALWAYS)
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            if path.suffix == ".json":
                # Decoded, so that escapes count however they are written.
                try:
                    text += json.dumps(json.loads(text), ensure_ascii=False)
                except ValueError:
                    pass  # the content check reports it; its raw characters still count
            used |= characters(text)
    for c in list(used):
        used |= {c.upper(), c.lower()}
    # Controls, the replacement character of undecodable bytes and combining-only cases stay out.
    return {c for c in used if len(c) == 1 and c.isprintable() and c != "\ufffd"}


def main():
    if len(sys.argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    font_path, out_path, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    used = used_characters(folders)
    cmap = TTFont(font_path).getBestCmap()
    missing = sorted(c for c in used if ord(c) not in cmap and c.strip())
    if missing:
        print(f"subset-font: {font_path} has no glyph for {' '.join(missing)} "
              f"({' '.join(f'U+{ord(c):04X}' for c in missing)})", file=sys.stderr)
        return 1
    options = subset.Options()
    options.hinting = False  # stb_truetype rasterises without hints
    options.layout_features = ["kern"]
    options.legacy_kern = True
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a font editor's timestamps
    # The source's own timestamp, so that the same glyphs give the same bytes (and page version).
    font = TTFont(font_path, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in used])
    subsetter.subset(font)
    pathlib.Path(out_path).parent.mkdir(parents=True, exist_ok=True)
    font.save(out_path)
    print(f"subset-font: {len(used)} characters, {pathlib.Path(out_path).stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
