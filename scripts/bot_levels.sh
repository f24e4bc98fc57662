#!/usr/bin/env bash
# Plays levels headless with the bot, each with the helicopter and workshop upgrades that
# content/README.md's difficulty table gives for it, and prints what came of each. Exits
# non-zero when a level was not won.
#
#   scripts/bot_levels.sh [--bin PATH] [-j N] [--dt SECONDS] [--seed N] [--minutes M] [LEVEL...]
#
# LEVEL is a level number (1..30); all thirty by default. --bin is the game (default: the
# release build), -j how many levels run at once, --dt the frame time (default 1/30 s),
# --seed the game's random seed (default 1), --minutes the game time a run may take before
# it counts as not won (default 10).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$here/build/release/src/app/rotorstrike"
jobs=4
dt=0.0333333
minutes=10
seed=1
levels=()
while (($#)); do
  case "$1" in
    --bin) bin="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --dt) dt="$2"; shift 2 ;;
    --minutes) minutes="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) if [[ "$1" =~ ^[0-9]+$ ]] && ((10#$1 >= 1 && 10#$1 <= 30)); then
         levels+=("$((10#$1))"); shift
       else
         echo "bot_levels: not a level number: $1" >&2; exit 2
       fi ;;
  esac
done
((${#levels[@]})) || levels=($(seq 1 30))
[[ -x "$bin" ]] || { echo "bot_levels: no game at $bin (build it, or give --bin)" >&2; exit 2; }
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The difficulty table's helicopter column, "Bomer MG1 R1 (400, 12.2)": the name, then the
# upgrades up to the bracket.
python3 - "$here/content/README.md" > "$work/table" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
block = text.split('<!-- difficulty:begin -->')[1].split('<!-- difficulty:end -->')[0]
codes = {'Gazzel': 2, 'Warsong': 3, 'Bomer': 4, 'Cobra': 5, 'MI17': 6, 'Attack': 7, 'Apachi': 8}
for line in block.splitlines():
    cells = [c.strip() for c in line.strip().strip('|').split('|')]
    if len(cells) < 11 or not cells[0].isdigit():
        continue
    words = cells[10].split('(')[0].split()
    ups = ','.join(words[1:]) or 'none'
    print(cells[0], words[0], codes[words[0]], ups, cells[2])
PY

frames="$(python3 -c "print(int($minutes * 60 / $dt) + 1)")"
run_level() {
  local level="$1" name code ups
  read -r _ name code ups _ < <(awk -v l="$level" '$1 == l' "$work/table")
  local dir="$work/$level"
  mkdir -p "$dir/data"
  "$bin" --headless --bot --bot-missions 1 --scene "Level$level" --heli "$code" --upgrades "$ups" \
    --frames "$frames" --dt "$dt" --seed "$seed" --data-dir "$dir/data" --report "$dir/report.json" \
    > "$dir/out.txt" 2>&1 || echo "exit $?" >> "$dir/out.txt"
}
export -f run_level
export work bin frames dt seed

printf '%s\n' "${levels[@]}" | xargs -P "$jobs" -I{} bash -c 'run_level {}'

status=0
printf '| level | helicopter | upgrades | outcome | time to win (s) | hull left (%%) |\n'
printf '|---|---|---|---|---|---|\n'
for level in "${levels[@]}"; do
  read -r _ name code ups _ < <(awk -v l="$level" '$1 == l' "$work/table")
  line="$(python3 - "$work/$level/report.json" <<'PY'
import json, sys
try:
    r = json.load(open(sys.argv[1]))
    first = (r.get('bot') or {}).get('levels') or [{}]
    m = first[0]
    outcome = m.get('outcome', 'none')
    secs = f"{m['seconds']:.0f}" if outcome == 'won' else '-'
    hull = f"{m.get('hull', 0) * 100:.0f}"
    print(outcome, secs, hull)
except (OSError, ValueError, KeyError):
    print('error - -')
PY
)"
  read -r outcome secs hull <<< "$line"
  [[ "$outcome" == won ]] || status=1
  printf '| %s | %s | %s | %s | %s | %s |\n' "$level" "$name" "$ups" "$outcome" "$secs" "$hull"
done
exit "$status"
