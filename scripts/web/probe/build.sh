#!/usr/bin/env bash
# Links the probe against build/web/prefix into build/web/probe/index.html.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
prefix=$root/build/web/prefix
out=$root/build/web/probe
[ -d "$prefix/lib" ] || { echo "probe: no $prefix; run scripts/web/deps.sh first" >&2; exit 1; }
export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch EMSDK_PYTHON=/usr/bin/python3
mkdir -p "$out"
em++ -std=c++20 -O2 "$root/scripts/web/probe/probe.cpp" -o "$out/index.html" \
  -I"$prefix/include/SDL2" -I"$prefix/include" -I"$prefix/include/bullet" \
  -L"$prefix/lib" -lSDL2 -lBulletDynamics -lBulletCollision -lLinearMath -lsqlite3 -lsodium \
  -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 \
  -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 --shell-file "$root/scripts/web/probe/shell.html"
echo "probe: built $out/index.html"
ls -l "$out"
