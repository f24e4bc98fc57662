#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all; pass a filter regex to run fewer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DRS_BUILD_TESTS=OFF -DRS_BUILD_BENCH=ON >/dev/null
cmake --build "$build"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
for b in "$build"/bench/*/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  # The renderer's benchmark draws in a real window: give it a display when there is none.
  if [ "$(basename "$b")" = render_bench ] && [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" "$b" --benchmark_filter="${1:-.}"
  else
    "$b" --benchmark_filter="${1:-.}"
  fi
done
