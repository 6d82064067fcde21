#!/usr/bin/env bash
# Installs what is missing, builds only the game (tidewake with its resources) and plays it headless;
# arguments go to tidewake (see tidewake --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$dir" -G Ninja >/dev/null
# The game; its resources and enciphered tables come with it.
cmake --build "$dir" --target tidewake -j "$(nproc)"
exec "$dir/app/tidewake" "$@"
