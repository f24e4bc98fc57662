#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with, only when some are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev
  libsqlite3-dev libsodium-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev librecast-dev
  clang libclang-rt-14-dev clang-tidy
  xvfb xauth libgl1-mesa-dri libegl1 libgl1
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
