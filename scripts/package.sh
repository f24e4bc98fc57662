#!/usr/bin/env bash
# Builds the release game and its Debian package (build/package), and prints the package's
# path. Install it with: sudo apt-get install ./rotorstrike_<version>_<arch>.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/package"
# Only the game: the package holds nothing of the tests, benchmarks or tools.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRS_BUILD_TESTS=OFF \
  -DRS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${RS_JOBS:-$(nproc)}" >/dev/null
log="$build/cpack.log"
if ! (cd "$build" && cpack -G DEB) >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
deb="$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log")"
[ -f "$deb" ] || { cat "$log" >&2; echo "package.sh: no .deb made" >&2; exit 1; }
echo "$deb"
