#!/usr/bin/env bash
# Builds the fuzzers with clang and runs them in turn, the scene reader and then the
# scripted-input reader, sharing the time given (default 30 s, half each).
#   tools/fuzz/run.sh [SECONDS]
# Exits non-zero when a fuzzer finds a crash, a leak or a sanitizer report; the input that
# caused it is left in build/fuzz/artifacts/.
set -euo pipefail

seconds="${1:-30}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="$repo/build/fuzz"

command -v clang++ >/dev/null || { echo "run.sh: clang++ is needed for libFuzzer" >&2; exit 2; }

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -g -O1"
cmake -S "$repo" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DRS_BUILD_FUZZ=ON -DRS_BUILD_TESTS=OFF -DRS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target scene_fuzz input_fuzz

mkdir -p "$build/artifacts"
input_seconds=$((seconds / 2))
scene_seconds=$((seconds - input_seconds))
[ "$input_seconds" -gt 0 ] || input_seconds=1

fuzz() {  # NAME SECONDS CORPUS
  "$build/tools/fuzz/$1" "$3" -max_total_time="$2" -max_len=8192 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$build/artifacts/" -print_final_stats=1
}

# Start from real files, so the fuzzers mutate well-formed scenes and scripts.
scenes="$build/corpus"
mkdir -p "$scenes"
find "$repo/content" -name '*.json' -size -64k -exec cp -n {} "$scenes/" \; 2>/dev/null || true
fuzz scene_fuzz "$scene_seconds" "$scenes"

scripts="$build/corpus-input"
mkdir -p "$scripts"
cp -n "$here"/seeds/input/*.json "$repo"/docs/screenshots/*.input.json "$scripts/" 2>/dev/null || true
fuzz input_fuzz "$input_seconds" "$scripts"
