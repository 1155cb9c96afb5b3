#!/usr/bin/python3
"""The report tool's manual page against the inputs' table the build exports: every input documented,
none more, each with its start-up value in parentheses, a list's items or its last index.

Usage: man_inputs_test.py INPUTS_TSV MAN_PAGE
"""
import re
import sys
from pathlib import Path

rows = {}
for line in Path(sys.argv[1]).read_text(encoding="utf-8").splitlines():
    name, kind, start_up, _, *items = line.split("\t")
    rows[name] = (kind, start_up, items)

# Each .TP entry: its names (".B Name" or ".BR Name ", " Name ...") and its paragraph.
entries = []
lines = Path(sys.argv[2]).read_text(encoding="utf-8").splitlines()
for k, line in enumerate(lines):
    if line == ".TP" and k + 1 < len(lines) and re.match(r"\.BR? [A-Z]", lines[k + 1]):
        names = re.findall(r"[A-Z][A-Za-z]+", lines[k + 1].split(" ", 1)[1])
        body = []
        for text in lines[k + 2:]:
            if text.startswith((".TP", ".SS", ".SH")):
                break
            body.append(text)
        entries.append((names, " ".join(body).replace("\\-", "-")))

problems = []
documented = [name for names, _ in entries for name in names]
if sorted(documented) != sorted(rows):
    problems.append(f"documented {sorted(set(documented) ^ set(rows))} differ from the table")
for names, body in entries:
    if not all(name in rows for name in names):
        continue
    starts = re.findall(r"starts with (\d+)", body) or re.findall(r"\(([^()]*)\)\.?$", body)
    given = starts[-1].split(", ") if starts else []
    if len(given) == 1:
        given = given * len(names)
    for name, value in zip(names, given + [None] * len(names)):
        kind, start_up, items = rows[name]
        if value != start_up:
            problems.append(f"{name}: start-up value {value!r} in the page, {start_up!r} in the table")
        if kind == "item-text" and not all(item in body for item in items):
            problems.append(f"{name}: the page does not list every item of {items}")
        if kind == "item-index" and f"to {len(items) - 1}" not in body:
            problems.append(f"{name}: the page does not give the last index {len(items) - 1}")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
