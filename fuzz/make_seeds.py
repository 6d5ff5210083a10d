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


def preset(values, root="Param"):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "", f"<{root}>"]
    lines += [f'  <PARAM id="{i}" value="{v}"/>' for i, v in values]
    lines += [f"</{root}>", ""]
    return "\r\n".join(lines).encode()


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
    }
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / "seeds")
