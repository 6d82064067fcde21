#!/usr/bin/env python3
"""Fails when a file includes a header of a layer above its own.

The layers, lowest first: engine, framework, game, content, app. A file may include its own
layer and those below it; tests, tools and benchmarks stand outside and may include any layer.

Inside the game the same holds between its folder groups, lowest first: data (design tables, settings,
texts, the save store), services, player (the player's saved state), fishing, windows, scenes. A
call upward goes through a message, a function slot the higher folder sets at start-up or the
window manager's openers.
"""
import re
import sys
from pathlib import Path

LAYERS = ["engine", "framework", "game", "content", "app"]
GAME_LAYERS = ["data", "services", "player", "fishing", "windows", "scenes"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/', re.MULTILINE)
GAME_INCLUDE = re.compile(r'^\s*#\s*include\s*"game/([^"/]+)/', re.MULTILINE)


def sources(root: Path, layer: str):
    for path in sorted((root / layer).rglob("*")):
        if path.suffix in (".h", ".cpp"):
            yield path, path.read_text(encoding="utf-8", errors="replace")


def upward_includes(root: Path):
    for rank, layer in enumerate(LAYERS):
        above = set(LAYERS[rank + 1:])
        for path, text in sources(root, layer):
            for match in INCLUDE.finditer(text):
                if match.group(1) in above:
                    line = text.count("\n", 0, match.start()) + 1
                    yield f"{path.relative_to(root)}:{line}: {layer} includes {match.group(1)}/"


def upward_game_includes(root: Path):
    for path, text in sources(root, "game"):
        relative = path.relative_to(root)
        if len(relative.parts) < 3:
            continue
        own = relative.parts[1]
        above = set(GAME_LAYERS[GAME_LAYERS.index(own) + 1:]) if own in GAME_LAYERS else set()
        if own not in GAME_LAYERS:
            yield f"{relative}: game/{own}/ is in no game layer"
        for match in GAME_INCLUDE.finditer(text):
            if match.group(1) in above:
                line = text.count("\n", 0, match.start()) + 1
                yield f"{relative}:{line}: game/{own} includes game/{match.group(1)}/"


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    faults = list(upward_includes(root)) + list(upward_game_includes(root))
    for fault in faults:
        print(fault)
    print(f"{len(faults)} upward include(s)" if faults else "no upward includes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
