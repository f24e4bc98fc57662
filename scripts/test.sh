#!/usr/bin/env bash
# Installs what is missing, builds everything (benchmarks too, so they keep compiling) with
# sanitizers and warnings as errors, and runs every test. This is what CI runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
# No folder includes one above it (quick: before the build).
bash "$root/tools/layers/check.sh"
build="$root/build/test"
jobs="${RS_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DRS_SANITIZE=ON -DRS_WERROR=ON -DRS_BUILD_TESTS=ON -DRS_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "$jobs"
# Every content file the game ships must pass the content check.
"$build/src/app/rotorstrike" --validate-content
# clang-tidy's fault-finding checks over src/.
bash "$root/scripts/tidy.sh"
# A short fuzzing run of the scene reader (libFuzzer, clang).
bash "$root/tools/fuzz/run.sh" "${RS_FUZZ_SECONDS:-20}"
