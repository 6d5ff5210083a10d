#!/usr/bin/python3
"""Writes the two embedded faces that are derived from freely licensed Debian fonts.

    tools/fonts/make_fonts.py resources/DSDIGIB.TTF resources/BAHNSCHRIFT.TTF

The file name says which face to write:

- DSDIGIB.TTF, "Quelvane Segment" Bold: DSEG14 Classic Bold (fonts-dseg) narrowed to about half an
  em per character, so that knob titles fit their knobs, with line metrics that leave room above and
  below the segments, with the six printable ASCII characters it lacks ("#", ";", "[", "]", "{",
  "}") lit from its own fourteen segments, and with a "%" drawn as a stroke and two box rings.
- BAHNSCHRIFT.TTF, "Quelvane DIN" Regular: OSP-DIN (fonts-opendin) with the five printable ASCII
  characters it lacks ("#", "$", "&", "*", "_") taken from B612 Regular (fonts-b612), scaled to
  OSP-DIN's cap height and condensed to its proportions.

Both sources are under the SIL Open Font License 1.1, which asks a modified version to leave the
reserved name "DSEG" alone; the derived families carry new names. The output is the same byte for
byte on every run: every time stamp in it is fixed.
"""

import array
import os
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphCoordinates

DSEG14 = "/usr/share/fonts/truetype/dseg/DSEG14Classic-Bold.ttf"
OSP_DIN = "/usr/share/fonts/truetype/opendin/OSP-DIN.ttf"
B612 = "/usr/share/fonts/opentype/b612/B612-Regular.otf"

# 2020-01-01, a fixed date, so that the files do not change with the day they are written.
FIXED_TIME = 3660681600


def set_names(font, family, style, version, copyright_text, description):
    """Replaces the naming table: the derived face must not be taken for its source."""
    name = font["name"]
    name.names = []
    postscript = (family + "-" + style).replace(" ", "")
    records = {
        0: copyright_text,
        1: family,
        2: style,
        3: version + ";" + postscript,
        4: family + " " + style,
        5: "Version " + version,
        6: postscript,
        10: description,
        13: "This Font Software is licensed under the SIL Open Font License, Version 1.1.",
        14: "https://openfontlicense.org",
    }
    for name_id, text in records.items():
        name.setName(text, name_id, 3, 1, 0x409)
        name.setName(text, name_id, 1, 0, 0)


def fix_times(font):
    font["head"].created = FIXED_TIME
    font["head"].modified = FIXED_TIME


def set_line_metrics(font, ascent, descent):
    """The same ascent and descent in every table a renderer might read them from."""
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    os2.usWinAscent, os2.usWinDescent = ascent, descent


def save(font, path):
    fix_times(font)
    font.save(path, reorderTables=True)
    # fontTools stamps head.modified on save unless told otherwise; the reload keeps it fixed.
    again = TTFont(path, recalcTimestamp=False)
    fix_times(again)
    again.save(path, reorderTables=True)


# --- the segment face ---------------------------------------------------------------------------

# DSEG14 draws every letter and digit in a cell 816 units wide whose segments span x 99 to 717.
SEGMENT_CELL, SEGMENT_LEFT, SEGMENT_RIGHT = 816, 99, 717
NARROWING = 0.7
SEGMENT_SIDE_BEARING = 54
SEGMENT_ASCENT, SEGMENT_DESCENT = 1050, 150

# The fourteen segments by the box each covers in the source, named as a display's data sheet does:
# a top, b c right, d bottom, e f left, g1 g2 middle, h i j upper diagonals and centre, k l m lower.
SEGMENT_BOXES = {
    "a": (144, 876, 672, 1000),
    "f": (99, 510, 223, 955),
    "b": (593, 510, 717, 955),
    "h": (243, 582, 326, 856),
    "i": (346, 521, 470, 856),
    "j": (490, 582, 573, 856),
    "g1": (175, 438, 396, 562),
    "g2": (420, 438, 640, 562),
    "e": (99, 45, 223, 490),
    "c": (593, 45, 717, 489),
    "m": (346, 144, 470, 479),
    "l": (243, 144, 326, 418),
    "k": (490, 144, 573, 418),
    "d": (144, 0, 672, 124),
}

# What the source lacks, lit as segment displays commonly show it.
EXTRA_SEGMENT_GLYPHS = {
    "#": ("numbersign", ["b", "c", "d", "g1", "g2", "i", "m"]),
    "[": ("bracketleft", ["a", "f", "e", "d"]),
    "]": ("bracketright", ["a", "b", "c", "d"]),
    "{": ("braceleft", ["a", "d", "g1", "i", "m"]),
    "}": ("braceright", ["a", "d", "g2", "i", "m"]),
}


def contours_of(glyph, glyf):
    coordinates, ends, flags = glyph.getCoordinates(glyf)
    start = 0
    for end in ends:
        yield [tuple(p) for p in coordinates[start:end + 1]], list(flags[start:end + 1])
        start = end + 1


def box_of(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys))


def source_segments(font):
    """Each segment's outline, taken from the glyph "~", which lights all fourteen."""
    glyf = font["glyf"]
    lit = glyf[font.getBestCmap()[ord("~")]]
    segments = {}
    for points, flags in contours_of(lit, glyf):
        box = box_of(points)
        for name, expected in SEGMENT_BOXES.items():
            if all(abs(u - v) <= 1 for u, v in zip(box, expected)):
                segments[name] = (points, flags)
    missing = set(SEGMENT_BOXES) - set(segments)
    if missing:
        raise SystemExit("segment outlines not found: " + " ".join(sorted(missing)))
    return segments


def glyph_from_contours(contours):
    """A simple glyph of the given outlines, their on- and off-curve points kept as they were."""
    glyph = Glyph()
    glyph.numberOfContours = len(contours)
    glyph.coordinates = GlyphCoordinates([p for points, _ in contours for p in points])
    glyph.flags = array.array("B", [flag & 1 for _, flags in contours for flag in flags])
    glyph.endPtsOfContours = []
    for points, _ in contours:
        glyph.endPtsOfContours.append((glyph.endPtsOfContours[-1] if glyph.endPtsOfContours else -1) + len(points))
    glyph.program = ttProgram.Program()
    glyph.program.fromBytecode(b"")
    return glyph


# The percent sign is drawn, not lit: any set of segments for it shares most of them with "4", "K"
# or "X" and reads as one of them on a knob (about ten pixels high in a 400 px editor). A rising
# stroke from the cell's lower left corner to its upper right one, as heavy as the segments (138
# units across its run is 124, their thickness, square to it), with a box ring in the upper left
# and the same ring turned half a turn in the lower right. A ring of the segments' thickness small
# enough to stay clear of the stroke would keep no hole, so the rings are lighter (90), as a
# percent sign's rings commonly are; their holes open at the 700 px editor's read-out size.
PERCENT_STROKE_ACROSS = 138
PERCENT_RING_WIDTH, PERCENT_RING_HEIGHT, PERCENT_RING_WEIGHT = 290, 270, 90


def percent_contours():
    """The stroke, then each ring as an outline and a counter wound the other way."""
    top = SEGMENT_BOXES["a"][3]
    stroke = [(SEGMENT_LEFT, 0), (SEGMENT_RIGHT - PERCENT_STROKE_ACROSS, top), (SEGMENT_RIGHT, top),
              (SEGMENT_LEFT + PERCENT_STROKE_ACROSS, 0)]
    x0, y0 = SEGMENT_LEFT, top - PERCENT_RING_HEIGHT
    x1, y1 = SEGMENT_LEFT + PERCENT_RING_WIDTH, top
    w = PERCENT_RING_WEIGHT
    ring = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
    counter = [(x0 + w, y0 + w), (x1 - w, y0 + w), (x1 - w, y1 - w), (x0 + w, y1 - w)]

    def turned(points):
        return [(SEGMENT_LEFT + SEGMENT_RIGHT - x, top - y) for x, y in points]

    return [(points, [1] * len(points)) for points in (stroke, ring, counter, turned(ring), turned(counter))]


def semicolon_contours(font):
    """The colon's two dots with a short tail hanging down to the left from the lower one."""
    glyf = font["glyf"]
    dots = sorted(contours_of(glyf[font.getBestCmap()[ord(":")]], glyf), key=lambda c: box_of(c[0])[1])
    x0, y0, x1, y1 = box_of(dots[0][0])
    tail = [(x0, y0), (x1, y0), (x0 - (x1 - x0) // 2, y0 - (y1 - y0))]
    return dots + [(tail, [1, 1, 1])]


def make_segment_face(path):
    font = TTFont(DSEG14)
    glyf, hmtx, cmap = font["glyf"], font["hmtx"], font.getBestCmap()
    segments = source_segments(font)

    # Setting a new glyph of the glyf table appends its name to the font's glyph order.
    for char, (name, lit) in EXTRA_SEGMENT_GLYPHS.items():
        glyf[name] = glyph_from_contours([segments[s] for s in lit])
        hmtx[name] = (SEGMENT_CELL, SEGMENT_LEFT)
        cmap[ord(char)] = name
    percent = cmap[ord("%")]
    glyf[percent] = glyph_from_contours(percent_contours())
    hmtx[percent] = (SEGMENT_CELL, SEGMENT_LEFT)
    glyf["semicolon"] = glyph_from_contours(semicolon_contours(font))
    hmtx["semicolon"] = hmtx[cmap[ord(":")]]
    cmap[ord(";")] = "semicolon"
    for table in font["cmap"].tables:
        if table.isUnicode():
            for code in (ord(c) for c in "#;[]{}"):
                table.cmap[code] = cmap[code]

    # A cell glyph keeps its segments' left edge at the side bearing; every other glyph (space,
    # colon, the decimal point that sits between two cells) is narrowed about its origin.
    cell_advance = round((SEGMENT_RIGHT - SEGMENT_LEFT) * NARROWING) + 2 * SEGMENT_SIDE_BEARING
    for name in font.getGlyphOrder():
        advance, _ = hmtx[name]
        in_cell = advance == SEGMENT_CELL
        glyph = glyf[name]

        def narrow(x):
            if in_cell:
                return round((x - SEGMENT_LEFT) * NARROWING) + SEGMENT_SIDE_BEARING
            return round(x * NARROWING)

        if glyph.numberOfContours > 0:
            for index, (x, y) in enumerate(glyph.coordinates):
                glyph.coordinates[index] = (narrow(x), y)
            glyph.recalcBounds(glyf)
        new_advance = cell_advance if in_cell else round(advance * NARROWING)
        hmtx[name] = (new_advance, getattr(glyph, "xMin", 0))

    # Hinting and kerning were made for the wide cells.
    for tag in ("fpgm", "prep", "cvt ", "GPOS", "GSUB", "GDEF", "kern", "FFTM", "hdmx", "LTSH", "VDMX"):
        if tag in font:
            del font[tag]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.numberOfContours > 0:
            glyph.program = None
            glyph.removeHinting()

    set_line_metrics(font, SEGMENT_ASCENT, SEGMENT_DESCENT)
    font["OS/2"].xAvgCharWidth = cell_advance
    font["OS/2"].usFirstCharIndex = 0x20
    font["post"].isFixedPitch = 0
    set_names(font, "Quelvane Segment", "Bold", "1.000",
              "Copyright (c) 2018, keshikan (http://www.keshikan.net), with Reserved Font Name \"DSEG\". "
              "Modified for Quelvane: narrowed, new line metrics, six characters added, \"%\" redrawn.",
              "Derived from DSEG14 Classic Bold 0.46.")
    save(font, path)


# --- the DIN face -------------------------------------------------------------------------------

FILLED_FROM_B612 = {"#": "numbersign", "$": "dollar", "&": "ampersand", "*": "asterisk", "_": "underscore"}
# B612 is a wide face; OSP-DIN's digits are about 0.43 of its cap height wide, B612's about 0.67.
CONDENSING = 0.72


def cap_height(font):
    glyph_set = font.getGlyphSet()
    pen = BoundsPen(glyph_set)
    glyph_set[font.getBestCmap()[ord("H")]].draw(pen)
    return pen.bounds[3]


def make_din_face(path):
    din = TTFont(OSP_DIN)
    filler = TTFont(B612)
    scale_y = cap_height(din) / cap_height(filler)
    scale_x = scale_y * CONDENSING

    filler_glyphs = filler.getGlyphSet()
    filler_cmap = filler.getBestCmap()
    glyf, hmtx = din["glyf"], din["hmtx"]

    for char, name in FILLED_FROM_B612.items():
        source = filler_cmap[ord(char)]
        pen = TTGlyphPen(None)
        filler_glyphs[source].draw(TransformPen(Cu2QuPen(pen, max_err=1.0, reverse_direction=True),
                                                (scale_x, 0, 0, scale_y, 0, 0)))
        glyph = pen.glyph()
        glyph.recalcBounds(glyf)
        glyf[name] = glyph
        advance = round(filler_glyphs[source].width * scale_x)
        hmtx[name] = (advance, getattr(glyph, "xMin", 0))

    for table in din["cmap"].tables:
        if table.isUnicode():
            for char, name in FILLED_FROM_B612.items():
                table.cmap[ord(char)] = name

    set_names(din, "Quelvane DIN", "Regular", "1.000",
              "Copyright (C) 2011 OSP (http://ospublish.constantvzw.org); "
              "characters # $ & * _ from B612, Copyright 2012 AIRBUS, 2012-2019 Laurent Spaggiari, "
              "2019 Thomas Paillot. Modified for Quelvane.",
              "Derived from OSP-DIN 1.0 with five characters from B612 1.008.")
    save(din, path)


def main(paths):
    makers = {"DSDIGIB.TTF": make_segment_face, "BAHNSCHRIFT.TTF": make_din_face}
    if not paths:
        raise SystemExit(__doc__)
    for path in paths:
        maker = makers.get(os.path.basename(path))
        if maker is None:
            raise SystemExit("unknown face " + path + ": expected one of " + ", ".join(makers))
        maker(path)


if __name__ == "__main__":
    main(sys.argv[1:])
