#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DRS_BUILD_TESTS=OFF -DRS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target rotorstrike
exec "$build/src/app/rotorstrike" "$@"
