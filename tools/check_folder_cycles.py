#!/usr/bin/env python3
"""Fails when the folders of a layer include each other in a cycle.

A folder is the directory a source file stands in ("engine/core"); folder A depends on B when a
file of A includes a header of B. Each group of folders that reach each other is reported with
the includes that join them. check_layers.py holds the order of the layers and of the game's
folder groups; this check also catches a cycle between folders of one layer or group.
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

CHECKED = ["engine", "framework", "content", "app", "game"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def folder_edges(root: Path, layer: str):
    """Maps (from, to) folder pairs of one layer to the first include that makes them."""
    edges = {}
    for path in sorted((root / layer).rglob("*")):
        if path.suffix not in (".h", ".cpp", ".inl"):
            continue
        source = path.parent.relative_to(root).as_posix()
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = Path(match.group(1)).parent.as_posix()
            if target != source and target.split("/")[0] == layer:
                line = text.count("\n", 0, match.start()) + 1
                edges.setdefault((source, target), f"{path.relative_to(root).as_posix()}:{line}")
    return edges


def reachable(graph, start):
    seen, stack = set(), [start]
    while stack:
        for nxt in graph[stack.pop()]:
            if nxt not in seen:
                seen.add(nxt)
                stack.append(nxt)
    return seen


def cycles(root: Path):
    for layer in CHECKED:
        edges = folder_edges(root, layer)
        graph = defaultdict(set)
        for a, b in edges:
            graph[a].add(b)
        reach = {folder: reachable(graph, folder) for folder in list(graph)}
        reported = set()
        for folder in sorted(reach):
            if folder in reported or folder not in reach[folder]:
                continue
            group = sorted(f for f in reach[folder] if folder in reach.get(f, ()))
            reported.update(group)
            joins = [f"  {a} -> {b} ({where})" for (a, b), where in sorted(edges.items())
                     if a in group and b in group]
            yield "cycle among " + ", ".join(group) + "\n" + "\n".join(joins)


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    faults = list(cycles(root))
    for fault in faults:
        print(fault)
    print(f"{len(faults)} folder cycle(s)" if faults else "no folder cycles")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
