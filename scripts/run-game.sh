#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game headless; arguments go to tidewake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/app/tidewake" "$@"
