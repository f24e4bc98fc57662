#!/usr/bin/env bash
# Loads the built probe in headless Chromium: saves a screenshot and prints the probe's line
# from the page console. Fails unless the page logged "probe: ok".
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
out=$root/build/web/probe
port=${PORT:-8631}
[ -f "$out/index.html" ] || { echo "probe: no $out/index.html; run build.sh first" >&2; exit 1; }
command -v chromium >/dev/null || { echo "probe: chromium missing (apt-get install chromium)" >&2; exit 1; }

/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
sleep 1

profile=$(mktemp -d)
chromium --headless=new --no-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader \
  --user-data-dir="$profile" --enable-logging=stderr --v=0 \
  --window-size=320,240 --virtual-time-budget=5000 \
  --screenshot="$out/probe.png" "http://127.0.0.1:$port/index.html" 2>"$out/chromium.log" || true
rm -rf "$profile"
grep -o 'probe: [^"]*' "$out/chromium.log" | head -n 5 || true
echo "probe: screenshot $out/probe.png"
grep -q 'probe: ok' "$out/chromium.log" || { echo "probe: the page did not log \"probe: ok\" (see $out/chromium.log)" >&2; exit 1; }
