#!/usr/bin/env bash
# Builds the scene-reader fuzzer with clang and runs it for a while (default 30 s).
#   tools/fuzz/run.sh [SECONDS]
# Exits non-zero when the fuzzer finds a crash, a leak or a sanitizer report; the input that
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
cmake --build "$build" --target scene_fuzz

# Start from the real content files, so the fuzzer mutates well-formed scenes.
corpus="$build/corpus"
mkdir -p "$corpus" "$build/artifacts"
find "$repo/content" -name '*.json' -size -64k -exec cp -n {} "$corpus/" \; 2>/dev/null || true

"$build/tools/fuzz/scene_fuzz" "$corpus" -max_total_time="$seconds" -max_len=8192 \
  -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/artifacts/" -print_final_stats=1
