#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the game's and the host's sources under src/.
# Any finding fails the run. Pass a path regex to check fewer files: scripts/tidy.sh src/player
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/tidy"
# Only the compile commands are needed; nothing is built here.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DRS_BUILD_TESTS=OFF -DRS_BUILD_BENCH=OFF >/dev/null
filter="${1:-$root/src/}"
log="$build/tidy.log"
if run-clang-tidy -p "$build" -j "${RS_JOBS:-$(nproc)}" -quiet "$filter" >"$log" 2>&1; then
  echo "tidy: no findings"
else
  # The findings without the per-file noise (warning counts, invocations).
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E 'error:|warning:' | grep -v 'warnings generated' | sort -u >&2
  echo "tidy: findings above (full log: $log)" >&2
  exit 1
fi
