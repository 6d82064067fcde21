#!/usr/bin/env bash
# Installs what is missing, builds only the game (tidewake and its tables) and plays it headless;
# arguments go to tidewake (see tidewake --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$dir" -G Ninja >/dev/null
# The game and its enciphered tables (the plain table copies leave the resources last).
cmake --build "$dir" --target tidewake tidewake_tables -j "$(nproc)"
exec "$dir/app/tidewake" "$@"
