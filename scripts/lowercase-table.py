#!/usr/bin/env python3
"""Prints the simple lower-case mapping of Unicode as runs for platform/title.cpp.

Each run is {first, last, delta, stride}: every stride-th code point from first to last lowers to itself
plus delta. Run it with the Python whose Unicode version the table should follow, and paste its output
over the table (clang-format then packs the rows).
"""
import unicodedata

# Python lowers U+0130 to two code points; its simple mapping is U+0069.
SIMPLE = {0x130: 0x69}

pairs = []
for code in range(0x110000):
    lower = chr(code).lower()
    target = SIMPLE.get(code, ord(lower) if len(lower) == 1 else code)
    if target != code:
        pairs.append((code, target - code))

runs, i = [], 0
while i < len(pairs):
    first, delta = pairs[i]
    j, stride = i, 1
    if i + 1 < len(pairs) and pairs[i + 1][1] == delta and pairs[i + 1][0] - first in (1, 2):
        stride = pairs[i + 1][0] - first
        j = i + 1
        while j + 1 < len(pairs) and pairs[j + 1][1] == delta and pairs[j + 1][0] - pairs[j][0] == stride:
            j += 1
    runs.append((first, pairs[j][0], delta, stride))
    i = j + 1

print(f"// Unicode {unicodedata.unidata_version}: {len(pairs)} code points in {len(runs)} runs.")
for first, last, delta, stride in runs:
    print(f"    {{0x{first:04X}, 0x{last:04X}, {delta}, {stride}}},")
