#!/usr/bin/env python3
"""Rewrites JSON files in place in the compact layout of our content files: any value that fits on a
line of 110 characters stays on one line, the rest breaks one level at a time."""
import json
import sys

WIDTH = 110


def dump(value, indent=0):
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [pad + json.dumps(k) + ": " + dump(v, indent + 2) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dump(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


if __name__ == "__main__":
    for path in sys.argv[1:]:
        with open(path) as f:
            data = json.load(f)
        with open(path, "w") as f:
            f.write(dump(data) + "\n")
