#!/usr/bin/env bash
# Shows that the Debian package installs and runs on a fresh Debian 12: bootstraps a minimal
# bookworm into a folder, installs the package there with apt (which must pull in everything
# it needs), then, inside, prints `rotorstrike --version`, plays Level 1 headless with a
# report, and starts the desktop entry's Exec line as a player would, in a window under Xvfb,
# with a screenshot of the main menu (docs/screenshots/installed-menu.png).
#
#   sudo scripts/check_deb.sh [PACKAGE.deb]
#
# Without a package it builds one (scripts/package.sh). Needs root, debootstrap and a Debian
# mirror ($RS_MIRROR, default deb.debian.org); takes minutes. The system is bootstrapped into
# $RS_CHROOT (default: a new folder under /tmp) and removed at the end unless RS_KEEP_CHROOT=1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ "$(id -u)" = 0 ] || { echo "check_deb.sh: needs root (debootstrap, chroot)" >&2; exit 2; }
deb="${1:-$(bash "$root/scripts/package.sh")}"
deb="$(realpath "$deb")"
mirror="${RS_MIRROR:-http://deb.debian.org/debian}"
target="${RS_CHROOT:-$(mktemp -d /tmp/rotorstrike-chroot.XXXXXX)}"
# mktemp's folder is the root's alone; the system inside runs the game as a normal user.
chmod 755 "$target"
command -v debootstrap >/dev/null || apt-get install -y debootstrap >/dev/null

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  if [ "${RS_KEEP_CHROOT:-0}" != 1 ]; then rm -rf --one-file-system "$target"; fi
}
trap cleanup EXIT
step() { printf '\n== %s\n' "$*"; }
inside() { chroot "$target" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }

step "bootstrapping a minimal Debian 12 into $target"
debootstrap --variant=minbase bookworm "$target" "$mirror" >"$target.debootstrap.log" 2>&1 ||
  { tail -20 "$target.debootstrap.log" >&2; exit 1; }
rm -f "$target.debootstrap.log"
for fs in proc sys dev dev/pts; do
  case $fs in
    proc) mount -t proc proc "$target/proc" ;;
    sys) mount -t sysfs sys "$target/sys" ;;
    *) mount --bind "/$fs" "$target/$fs" ;;
  esac
  mounted+=("$target/$fs")
done
cp /etc/resolv.conf "$target/etc/resolv.conf"
# Snapshot mirrors serve Release files past their Valid-Until date.
echo 'Acquire::Check-Valid-Until "false";' >"$target/etc/apt/apt.conf.d/99check-deb"

failures=0
check() {  # check DESCRIPTION COMMAND...: runs it, counts a failure without stopping
  local what="$1"; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

step "installing $(basename "$deb") with apt"
cp "$deb" "$target/tmp/"
inside apt-get update -q >/dev/null
inside apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")"
inside dpkg -s rotorstrike | grep -E '^(Package|Version|Status|Depends):'
# What draws the window came with the package, not with the X server installed below.
check "OpenGL pulled in by the package" inside dpkg-query -W libgl1 libgl1-mesa-dri

step "rotorstrike --version"
check "--version" inside rotorstrike --version

step "a headless run of Level 1 with a report"
cp "$root/docs/play/Level01.input.json" "$target/tmp/"
headless() {
  inside sh -c 'mkdir -p /tmp/data && cd / && ALSOFT_DRIVERS=null rotorstrike --headless \
    --scene Level1 --heli 2 --frames 700 --dt 0.03333333333333333 --seed 1 --data-dir /tmp/data \
    --input /tmp/Level01.input.json --report /tmp/level1.json' &&
    python3 - "$target/tmp/level1.json" <<'EOF'
import json, sys
r = json.load(open(sys.argv[1]))
m = r["mission"]
print(f"scene {r['scene']}, mission {m['state']}, balances {m['balances']}, "
      f"finished {m['finished']}")
sys.exit(0 if m["state"] == "complete" and m["finished"] == [1] else 1)
EOF
}
check "Level 1 won headless" headless

step "the desktop entry's Exec line, in a window under Xvfb, as a player"
exec_line="$(sed -n 's/^Exec=//p' "$target/usr/share/applications/rotorstrike.desktop")"
echo "Exec=$exec_line"
inside apt-get install -y -q --no-install-recommends xvfb xauth >/dev/null
inside useradd --create-home player
windowed() {
  rm -f "$target/tmp/installed-menu.png"
  inside su player -c "cd ~ && ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x720x24' \
    $exec_line --size 1280x720 --frames 90 --fps 30 --screenshot /tmp/installed-menu.png" &&
    [ -s "$target/tmp/installed-menu.png" ] &&
    cp "$target/tmp/installed-menu.png" "$root/docs/screenshots/installed-menu.png" &&
    echo "screenshot: docs/screenshots/installed-menu.png"
}
check "menu in a window" windowed
data_home() {
  echo "the player's data:"
  (cd "$target/home/player" && find .local/share/rotorstrike -maxdepth 1 | sort)
  [ -s "$target/home/player/.local/share/rotorstrike/prefs.db" ]
}
check "data kept under ~/.local/share/rotorstrike" data_home

step "summary"
if [ "$failures" -gt 0 ]; then
  echo "check_deb: $failures check(s) failed"
  exit 1
fi
echo "check_deb: the package installs on a fresh Debian 12 and the game runs"
