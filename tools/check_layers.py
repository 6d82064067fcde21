#!/usr/bin/env python3
"""Fails when a file includes a header of a layer above its own.

The layers, lowest first: engine, framework, game, content, app. A file may include its own
layer and those below it; tests, tools and benchmarks stand outside and may include any layer.
"""
import re
import sys
from pathlib import Path

LAYERS = ["engine", "framework", "game", "content", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/', re.MULTILINE)


def upward_includes(root: Path):
    for rank, layer in enumerate(LAYERS):
        above = set(LAYERS[rank + 1:])
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                if match.group(1) in above:
                    line = text.count("\n", 0, match.start()) + 1
                    yield f"{path.relative_to(root)}:{line}: {layer} includes {match.group(1)}/"


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    faults = list(upward_includes(root))
    for fault in faults:
        print(fault)
    print(f"{len(faults)} upward include(s)" if faults else "no upward includes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
