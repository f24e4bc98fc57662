#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it earns money, and checks after each kill
# that the store lost nothing it had saved and holds no half-written save.
#   scripts/crash_safety.sh [--kills N] [--seed S] [--exe PATH] [--cycles C] [--verbose]
# Without --exe it builds and uses the release game (build/release). Exits non-zero on any
# loss or damage; the seed it prints replays the same kill moments.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ " $* " != *" --exe"[=\ ]* ]]; then
  cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$root/build/release" --target rotorstrike >/dev/null
fi
exec python3 "$root/scripts/crash_safety.py" "$@"
