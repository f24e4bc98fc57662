#!/usr/bin/env bash
# Writes a PNG of a frame, under a virtual X display when there is none. Uses the renderer's
# sample scene (render_showcase) when built, else the game itself (rotorstrike).
#   tools/screenshot/shoot.sh BUILD_DIR OUT.png [--size 1280x720] [--screenshot-frame 60] [...]
set -euo pipefail
build=${1:?build directory}
out=${2:?output png}
shift 2
exe=$(find "$build" -name render_showcase -type f -perm -u+x | head -n1)
[ -n "$exe" ] || exe=$(find "$build" -name rotorstrike -type f -perm -u+x | head -n1)
[ -n "$exe" ] || { echo "shoot.sh: neither render_showcase nor rotorstrike in $build" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$exe" --screenshot "$out" "$@"
fi
exec "$exe" --screenshot "$out" "$@"
