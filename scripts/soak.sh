#!/usr/bin/env bash
# Lets the bot play the campaign headless for hours of game time in ONE process, level after
# level, and reports what a long session does to the game: faults (the exit status, sanitizer
# reports, crashes), error lines (the log lines tests/levels/ErrorLines.h counts as errors, in
# the report's log and on stderr), and memory (the resident set, sampled every few seconds:
# at the start, at the end and its peak). Fails when there was a fault or an error line, or
# when the end's resident set exceeds the start's by more than the bound.
#
#   scripts/soak.sh [--hours H] [--dt SECONDS] [--bin PATH] [--heli CODE] [--upgrades LIST]
#                   [--seed N] [--max-growth MB] [--every SECONDS] [--settle SECONDS]
#                   [--keep DIR]
#
# --hours of game time (default 10), --dt the frame time (default 1/30 s), --bin the game
# (default: the release build), --heli and --upgrades the bot's helicopter and workshop
# upgrades (default: 8 with DMG1,R1,M1, the kit the late levels are tuned for), --seed the
# random seed (default 1), --max-growth the allowed growth from start to end in MB (default
# 8), --every the sampling period in wall seconds (default 5), --settle the wall seconds
# before the start sample, once the first level has loaded (default 10), --keep a folder to
# keep the report, stderr and samples in.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$here/build/release/src/app/rotorstrike"
hours=10
dt=0.033333333333333333
heli=8
upgrades=DMG1,R1,M1
seed=1
max_growth=8
every=5
settle=10
keep=""
need_value() { (($# >= 2)) || { echo "soak: $1 needs a value" >&2; exit 2; }; }
while (($#)); do
  case "$1" in
    --hours) need_value "$@"; hours="$2"; shift 2 ;;
    --dt) need_value "$@"; dt="$2"; shift 2 ;;
    --bin) need_value "$@"; bin="$2"; shift 2 ;;
    --heli) need_value "$@"; heli="$2"; shift 2 ;;
    --upgrades) need_value "$@"; upgrades="$2"; shift 2 ;;
    --seed) need_value "$@"; seed="$2"; shift 2 ;;
    --max-growth) need_value "$@"; max_growth="$2"; shift 2 ;;
    --every) need_value "$@"; every="$2"; shift 2 ;;
    --settle) need_value "$@"; settle="$2"; shift 2 ;;
    --keep) need_value "$@"; keep="$2"; shift 2 ;;
    -h|--help) awk 'NR > 1 && !/^#/ { exit } NR > 1' "$0"; exit 0 ;;
    *) echo "soak: unknown argument $1" >&2; exit 2 ;;
  esac
done
number() { [[ "$2" =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "soak: $1 needs a number, not '$2'" >&2; exit 2; }; }
number --hours "$hours"
number --dt "$dt"
number --max-growth "$max_growth"
number --every "$every"
number --settle "$settle"
[[ -x "$bin" ]] || { echo "soak: no game at $bin (build it, or give --bin)" >&2; exit 2; }
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy

if [[ -n "$keep" ]]; then
  mkdir -p "$keep"
  work="$keep"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/data"
frames="$(python3 -c "import sys; print(max(1, round(float(sys.argv[1]) * 3600 / float(sys.argv[2]))))" "$hours" "$dt")"

start_wall="$(date +%s.%N)"
"$bin" --headless --bot --scene Level1 --heli "$heli" --upgrades "$upgrades" --frames "$frames" \
  --dt "$dt" --seed "$seed" --data-dir "$work/data" --report "$work/report.json" \
  > "$work/stdout.txt" 2> "$work/stderr.txt" &
pid=$!

# The resident set in kB while the game runs, one "wall-seconds kB" line per sample. The
# headless game loads its first level before its first frame, so the sample after --settle
# seconds sees it loaded and in play.
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true; }
: > "$work/samples.txt"
sleep "$settle" &
wait $! || true
while kill -0 "$pid" 2>/dev/null; do
  kb="$(rss)"
  [[ -n "$kb" ]] && echo "$(date +%s.%N) $kb" >> "$work/samples.txt"
  sleep "$every" &
  wait $! || true
done
status=0
wait "$pid" || status=$?
end_wall="$(date +%s.%N)"

python3 - "$work" "$here/tests/levels/ErrorLines.h" "$status" "$start_wall" "$end_wall" \
  "$max_growth" "$hours" <<'PY'
import json, re, sys

work, rules_file, status, start_wall, end_wall, max_growth, hours = sys.argv[1:]
status, max_growth = int(status), float(max_growth)

# The level tests' one rule of what an error line is, read from its header.
rules = open(rules_file).read()
def strings(name):
    block = re.search(name + r'\{(.*?)\};', rules, re.S)
    return re.findall(r'"((?:[^"\\]|\\.)*)"', block.group(1)) if block else []
prefixes, parts = strings('kErrorPrefixes'), strings('kErrorParts')
if not prefixes or not parts:
    sys.exit('soak: cannot read the error-line rule from ' + rules_file)
def is_error(line):
    return any(line.startswith(p) for p in prefixes) or any(p in line for p in parts)

stderr = open(work + '/stderr.txt', errors='replace').read().splitlines()
faults = []
if status >= 128:
    faults.append('killed by signal %d' % (status - 128))
elif status != 0:
    faults.append('exit status %d' % status)
sanitizer = [l for l in stderr if re.search(r'ERROR: (Address|Leak|Thread|Memory)Sanitizer|'
                                            r'runtime error:|UndefinedBehaviorSanitizer', l)]
if sanitizer:
    faults.append('sanitizer: ' + sanitizer[0].strip())

try:
    report = json.load(open(work + '/report.json'))
except (OSError, ValueError) as e:
    report = None
    faults.append('no report (%s)' % e.__class__.__name__)

log = report.get('log', []) if report else []
# The game's own stderr lines carry its name in front of the log's text.
errors = [l for l in log if is_error(l)]
errors += [l for l in (s[len('rotorstrike: '):] if s.startswith('rotorstrike: ') else s
                       for s in stderr) if is_error(l)]

levels = ((report or {}).get('bot') or {}).get('levels') or []
won = sum(1 for l in levels if l.get('outcome') == 'won')
lost = sum(1 for l in levels if l.get('outcome') == 'lost')

samples = [int(l.split()[1]) for l in open(work + '/samples.txt') if len(l.split()) == 2]
mb = lambda kb: kb / 1024.0
failed = bool(faults) or bool(errors)
print('soak: %s h of game time, %d frames, %.0f s of wall time' % (
    hours, (report or {}).get('frames', 0), float(end_wall) - float(start_wall)))
print('  levels played %d: won %d, lost %d, running %d' % (
    len(levels), won, lost, len(levels) - won - lost))
# Where the campaign went: each level with the missions flown on it, in play order.
runs = []
for l in levels:
    if runs and runs[-1][0] == l.get('level'):
        runs[-1][1] += 1
    else:
        runs.append([l.get('level'), 1])
if runs:
    shown = ', '.join('%s x%d' % (n, c) if c > 1 else str(n) for n, c in runs[:40])
    print('  levels in order: ' + shown + (' ...' if len(runs) > 40 else ''))
print('  faults %d%s' % (len(faults), ''.join('\n    ' + f for f in faults)))
print('  error lines %d' % len(errors))
for line in sorted(set(errors))[:10]:
    print('    ' + line)
if len(log) >= 10000:
    print('  (the log is full: lines after its first 10000 were not kept)')
if samples:
    # The last sample may fall while the report is being built: the one before it is the
    # end of play.
    start, peak = samples[0], max(samples)
    end = samples[-2] if len(samples) >= 2 else samples[-1]
    growth = mb(end - start)
    print('  memory (resident): start %.1f MB, end %.1f MB (%+.1f MB), peak %.1f MB, %d samples'
          % (mb(start), mb(end), growth, mb(peak), len(samples)))
    if growth > max_growth:
        print('  memory grew by %.1f MB, more than the %.1f MB allowed' % (growth, max_growth))
        failed = True
else:
    print('  memory: no samples (the run ended within --settle seconds)')
print('  FAILED' if failed else '  passed')
sys.exit(1 if failed else 0)
PY
