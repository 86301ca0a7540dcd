#!/usr/bin/env python3
"""The game's palette (resources/palette.json) against the colours of the 3D content.

  tools/palette.py check [FILE...]   lists every colour of meshes, lines, particles, skies and material
                                     lists that is not a palette colour; exit status 1 when there is one
  tools/palette.py apply [FILE...]   moves each such colour to the nearest palette colour, in place
  tools/palette.py docs              rewrites the palette table of docs/look.md

Without files it looks at every scene and template under resources/. Only the colour arrays change in a
file (alpha is kept): the rest of its text stays byte for byte, so a pass over a scene someone else is
editing merges cleanly. Interface colours (images, labels) are not the palette's business.
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PALETTE = os.path.join(ROOT, "resources", "palette.json")
DOCS = os.path.join(ROOT, "docs", "look.md")
# Colour fields, and the components whose colours are the world's.
KEYS = ["_color", "_startColor", "_endColor", "_topColor", "_horizonColor", "_groundColor", "_backdropColor",
        "_deathMaterial", "_materials"]
WORLD = {"Pelorin.MeshRenderer", "Pelorin.LineRenderer", "Pelorin.ParticleSystem", "Pelorin.Sky",
         "Qorra.RandomMaterialApplier", "Qorra.Qorra.ThrowableEnemy", "DeathFade"}
# A channel may be this far from the palette's value and still count as it.
TOLERANCE = 0.011
KEY_AT = re.compile(r'"(' + "|".join(KEYS) + r')"\s*:\s*\[')


def load_palette():
    with open(PALETTE) as f:
        return json.load(f)["colours"]


def nearest(rgb, palette):
    return min(palette, key=lambda c: sum((a - b) ** 2 for a, b in zip(rgb, c["rgb"])))


def on_palette(rgb, palette):
    return any(all(abs(a - b) <= TOLERANCE for a, b in zip(rgb, c["rgb"])) for c in palette)


def colour_fields(value, component=None, path=""):
    """(key, value, is the world's, path) of every colour field, in the order they stand in the file."""
    if isinstance(value, dict):
        if "type" in value and isinstance(value.get("fields"), dict):
            component = value["type"]
        for key, item in value.items():
            here = path + "/" + key
            if key in KEYS and isinstance(item, list):
                yield key, item, component in WORLD and path.endswith("fields"), here
            else:
                yield from colour_fields(item, component, here)
    elif isinstance(value, list):
        for i, item in enumerate(value):
            yield from colour_fields(item, component, path + "/" + str(i))


def colours_of(key, value):
    """The colours a field holds: one, or a list of them for material lists."""
    if key == "_materials":
        return [c for c in value if isinstance(c, list)]
    return [value]


def number(x):
    return repr(round(float(x), 2))


def array_end(text, start):
    """Index just past the array that opens at text[start]."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "[":
            depth += 1
        elif text[i] == "]":
            depth -= 1
            if depth == 0:
                return i + 1
    raise ValueError("an array that never closes")


def files_from(args):
    if args:
        return args
    found = []
    for folder in ("scenes", "templates"):
        for base, _, names in os.walk(os.path.join(ROOT, "resources", folder)):
            found += [os.path.join(base, n) for n in sorted(names) if n.endswith(".json")]
    return sorted(found)


def process(path, palette, fix):
    """The off-palette colours of one file, as lines; with `fix`, rewrites them in place."""
    with open(path) as f:
        text = f.read()
    fields = list(colour_fields(json.loads(text)))
    spots = [m for m in KEY_AT.finditer(text)]
    if len(spots) != len(fields):
        return [f"{path}: colour fields could not be matched to the text; left alone"]
    report, pieces, last = [], [], 0
    for (key, value, world, where), spot in zip(fields, spots):
        if not world:
            continue
        wrong = [c for c in colours_of(key, value) if len(c) >= 3 and not on_palette(c[:3], palette)]
        if not wrong:
            continue
        for c in wrong:
            report.append(f"{path}: {where} {c[:3]} is not on the palette (nearest: {nearest(c[:3], palette)['name']})")
        if fix:
            def snapped(c):
                if len(c) < 3 or on_palette(c[:3], palette):
                    return c
                return nearest(c[:3], palette)["rgb"] + c[3:]

            new = [snapped(c) for c in value] if key == "_materials" else snapped(value)
            begin = spot.end() - 1
            end = array_end(text, begin)
            if key == "_materials":
                body = "[" + ", ".join("[" + ", ".join(number(x) for x in c) + "]" for c in new) + "]"
            else:
                body = "[" + ", ".join(number(x) for x in new) + "]"
            pieces += [text[last:begin], body]
            last = end
    if fix and pieces:
        pieces.append(text[last:])
        new_text = "".join(pieces)
        json.loads(new_text)  # still a JSON file
        with open(path, "w") as f:
            f.write(new_text)
    return report


def write_docs(palette):
    with open(DOCS) as f:
        text = f.read()
    begin, end = "<!-- palette -->", "<!-- /palette -->"
    rows = ["| name | colour (r, g, b) | hex | used for |", "|---|---|---|---|"]
    for c in palette:
        hexcode = "#" + "".join(f"{round(x * 255):02X}" for x in c["rgb"])
        rows.append(f"| {c['name']} | {', '.join(number(x) for x in c['rgb'])} | `{hexcode}` | {c['use']} |")
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    with open(DOCS, "w") as f:
        f.write(head + begin + "\n" + "\n".join(rows) + "\n" + end + tail)


def main(argv):
    if len(argv) < 2 or argv[1] not in ("check", "apply", "docs"):
        print(__doc__)
        return 2
    palette = load_palette()
    if argv[1] == "docs":
        write_docs(palette)
        return 0
    report = []
    for path in files_from(argv[2:]):
        report += process(path, palette, argv[1] == "apply")
    for line in report:
        print(line)
    if argv[1] == "check":
        return 1 if report else 0
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
