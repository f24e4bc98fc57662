#!/usr/bin/env bash
# Frames per second of the release game drawing a level at 1280x720 under Xvfb (Mesa's
# llvmpipe, the software renderer: the slowest GL the game meets).
#   bench/render/level_fps.sh SCENE [FRAMES] [BUILD_DIR]
# The game runs twice, a short run and one FRAMES longer; the difference of their wall times
# is the time of FRAMES frames alone, without start-up and loading.
set -euo pipefail
scene="${1:?usage: level_fps.sh SCENE [FRAMES] [BUILD_DIR]}"
frames="${2:-300}"
build="${3:-build/release}"
game="$build/src/app/rotorstrike"
[ -x "$game" ] || { echo "no game at $game: build the release first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Return at 0.5 s starts the mission, so the level runs as it is played.
cat >"$work/input.json" <<'JSON'
{"events": [{"at": 0.5, "type": "key_down", "key": "return"},
            {"at": 0.6, "type": "key_up", "key": "return"}]}
JSON
run() {
  local n="$1" start end
  start=$(date +%s.%N)
  ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --scene "$scene" --heli 5 --data-dir "$work/data$n" --seed 1 --input "$work/input.json" \
    --no-vsync --fps 0 --size 1280x720 --frames "$n" >"$work/log$n" 2>&1 ||
    { cat "$work/log$n" >&2; exit 1; }
  end=$(date +%s.%N)
  echo "$start $end" | awk '{print $2 - $1}'
}
base=60
short=$(run "$base")
long=$(run $((base + frames)))
awk -v f="$frames" -v a="$short" -v b="$long" -v s="$scene" \
  'BEGIN { t = b - a; if (t <= 0) t = 1e-9; printf "%s: %d frames in %.2f s: %.1f fps\n", s, f, t, f / t }'
