#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite: run-tests.sh [build folder] [cmake options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
shift || true
"$root/scripts/build.sh" "$dir" "$@"
# TIDEWAKE_CTEST_ARGS: extra ctest arguments, for example a label to leave out.
# shellcheck disable=SC2086
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" ${TIDEWAKE_CTEST_ARGS:-}
