#!/usr/bin/env bash
# Plays levels headless with the bot, each with the helicopter and workshop upgrades that
# content/README.md's difficulty table gives for it, and prints what came of each. Exits
# non-zero when a level was not won.
#
#   scripts/bot_levels.sh [--bin PATH] [-j N] [--dt SECONDS] [--seed N] [--scheme tilt|joystick]
#                         [--minutes M] [LEVEL...]
#
# LEVEL is a level number (1..30); all thirty by default. --bin is the game (default: the
# release build), -j how many levels run at once, --dt the frame time (default 1/30 s),
# --seed the game's random seed (default 1), --scheme the control scheme (default tilt),
# --minutes the game time a run may take before it counts as not won (default 10).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$here/build/release/src/app/rotorstrike"
jobs=4
dt=0.0333333
minutes=10
seed=1
scheme=tilt
levels=()
while (($#)); do
  case "$1" in
    --bin) bin="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --dt) dt="$2"; shift 2 ;;
    --minutes) minutes="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --scheme) scheme="$2"; shift 2 ;;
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
# upgrades up to the bracket. One line per level: number, name, code, upgrades.
awk -F'|' '
  /<!-- difficulty:begin -->/ { inside = 1; next }
  /<!-- difficulty:end -->/ { inside = 0 }
  inside && $2 ~ /^ *[0-9]+ *$/ {
    split("Gazzel Warsong Bomer Cobra MI17 Attack Apachi", names, " ")
    for (i = 1; i <= 7; i++) code[names[i]] = i + 1
    heli = $12; sub(/\(.*/, "", heli)
    n = split(heli, words, " ")
    ups = ""
    for (i = 2; i <= n; i++) ups = ups (ups == "" ? "" : ",") words[i]
    if (ups == "") ups = "none"
    level = $2; gsub(/ /, "", level)
    print level, words[1], code[words[1]], ups
  }' "$here/content/README.md" > "$work/table"

frames="$(awk -v m="$minutes" -v dt="$dt" 'BEGIN { printf "%d", m * 60 / dt + 1 }')"
run_level() {
  local level="$1" name code ups
  read -r _ name code ups _ < <(awk -v l="$level" '$1 == l' "$work/table")
  local dir="$work/$level"
  mkdir -p "$dir/data"
  "$bin" --headless --bot --bot-missions 1 --scene "Level$level" --heli "$code" --upgrades "$ups" \
    --frames "$frames" --dt "$dt" --seed "$seed" --scheme "$scheme" --data-dir "$dir/data" --report "$dir/report.json" \
    > "$dir/out.txt" 2>&1 || echo "exit $?" >> "$dir/out.txt"
}
export -f run_level
export work bin frames dt seed scheme

printf '%s\n' "${levels[@]}" | xargs -P "$jobs" -I{} bash -c 'run_level {}'

status=0
printf '| level | helicopter | upgrades | outcome | time to win (s) | hull left (%%) |\n'
printf '|---|---|---|---|---|---|\n'
for level in "${levels[@]}"; do
  read -r _ name code ups _ < <(awk -v l="$level" '$1 == l' "$work/table")
  # The first mission of the report's "bot" object: its outcome, seconds and hull.
  line="$(awk '
    /"bot": \{/ { bot = 1 }
    bot && /"outcome":/ && !o { o = $2; gsub(/[",]/, "", o) }
    bot && /"seconds":/ && !s { s = $2; gsub(/,/, "", s) }
    bot && /"hull":/ && !h { h = $2; gsub(/,/, "", h) }
    END {
      if (!o) { print "error - -"; exit }
      printf "%s %s %.0f\n", o, (o == "won" ? sprintf("%.0f", s) : "-"), h * 100
    }' "$work/$level/report.json" 2>/dev/null || echo "error - -")"
  read -r outcome secs hull <<< "$line"
  [[ "$outcome" == won ]] || status=1
  printf '| %s | %s | %s | %s | %s | %s |\n' "$level" "$name" "$ups" "$outcome" "$secs" "$hull"
done
exit "$status"
