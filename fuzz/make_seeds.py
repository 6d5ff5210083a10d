#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus: state blocks in JUCE's binary tree format and preset
documents, each a small variation on what the plug-in itself writes."""
import struct
import sys
from pathlib import Path

IDS = ["buff", "col", "scale", "thick", "scheme", "button", "glow", "lfq", "rfq", "width",
       "leftphase", "rightphase", "leftphaselp", "rightphaselp", "leftphasehp", "rightphasehp",
       "leftphasebp", "rightphasebp", "leftphasenot", "rightphasenot", "delaysam", "delaysamr",
       "delaymix", "pan", "input", "output", "midvol", "sidevol", "feedback", "filtersel", "sat",
       "satm", "midsel", "sidsel", "hpfilq", "dspbutton", "midside", "hide", "fxvs", "pass",
       "linkf", "linkd"]


def compressed_int(value):
    magnitude = abs(value)
    payload = b""
    while magnitude:
        payload += bytes([magnitude & 0xFF])
        magnitude >>= 8
    return bytes([len(payload) | (0x80 if value < 0 else 0)]) + payload


def var(value):
    if isinstance(value, bool):
        return compressed_int(1) + bytes([2 if value else 3])
    if isinstance(value, int):
        return compressed_int(5) + bytes([1]) + struct.pack("<i", value)
    if isinstance(value, float):
        return compressed_int(9) + bytes([4]) + struct.pack("<d", value)
    text = value.encode() + b"\0"
    return compressed_int(len(text) + 1) + bytes([5]) + text


def tree(type_name, properties, children):
    out = type_name.encode() + b"\0" + compressed_int(len(properties))
    for name, value in properties:
        out += name.encode() + b"\0" + var(value)
    out += compressed_int(len(children))
    for child in children:
        out += child
    return out


def param_block(values, root="Param"):
    return tree(root, [], [tree("PARAM", [("id", i), ("value", v)], []) for i, v in values])


def preset(values, root="Param", prolog="", inside=""):
    lines = [prolog + '<?xml version="1.0" encoding="UTF-8"?>', "", f"<{root}>{inside}"]
    lines += [f'  <PARAM id="{i}" value="{v}"/>' for i, v in values]
    lines += [f"</{root}>", ""]
    return "\r\n".join(lines).encode()


def with_header(document, header):
    return document.replace(b"?>", b"?>" + header, 1)


def utf16(document, encoding):
    mark = b"\xff\xfe" if encoding == "utf-16-le" else b"\xfe\xff"
    return mark + document.decode("utf-8").encode(encoding)


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    full = [(i, float(n % 7) / 3.0) for n, i in enumerate(IDS)]
    seeds = {
        "state-full": param_block(full),
        "state-one": param_block([("width", 0.5)]),
        "state-other-root": param_block([("width", 1.5), ("pan", -0.25)], root="PARAMETERS"),
        "state-kinds": param_block([("width", "0.75"), ("scheme", 3), ("pass", True), ("pan", "nan")]),
        "state-nested": tree("Param", [("v", 1.0)], [tree("A", [], [tree("B", [("x", "y")], [])])]),
        "preset-full": preset(full),
        "preset-one": preset([("width", 0.5)]),
        "preset-other-root": preset([("delaysam", "12.5"), ("pan", "inf")], root="Preset"),
        "preset-leading-space": preset([("width", 0.5)], prolog="\r\n  "),
        "preset-doctype": with_header(preset([("width", 0.5)]), b'\r\n<!DOCTYPE Param SYSTEM "p.dtd">'),
        "preset-stylesheet": with_header(preset([("width", 0.5)]), b'\r\n<?xml-stylesheet href="p.xsl"?><!-- x -->'),
        "preset-cdata": preset([("width", 0.5)], inside="<![CDATA[ <a> & b ]]>"),
        "preset-latin1": with_header(preset([("width", 0.5)]), b"<!-- r\xe9glage 90\xb0 -->"),
        "preset-utf16le": utf16(preset(full), "utf-16-le"),
        "preset-utf16be": utf16(preset([("width", 0.5)]), "utf-16-be"),
    }
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / "seeds")
