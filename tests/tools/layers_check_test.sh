#!/usr/bin/env bash
# The layer check passes a tree that keeps the order and names every include that breaks it.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/platform/core" "$tree/platform/render" "$tree/player" "$tree/mission"
printf '#include <vector>\n#include "platform/core/World.h"\n' >"$tree/platform/render/Mesh.h"
printf '#pragma once\n' >"$tree/platform/core/World.h"
printf '#include "platform/render/Mesh.h"\n#include "player/Heli.h"\n' >"$tree/mission/Hud.h"
printf '#pragma once\n' >"$tree/player/Heli.h"
"$check" "$tree" >/dev/null || { echo "a tree in order was refused"; exit 1; }

printf '#include "mission/Hud.h"\n' >>"$tree/player/Heli.h"       # up from player
printf '#include <SDL2/SDL.h>\n' >>"$tree/mission/Hud.h"           # host library in the game
printf '#include "player/Heli.h"\n' >>"$tree/platform/core/World.h" # game from the host
printf '  #include "mission/Hud.h"\n#include "../mission/Hud.h"\n#include "SDL2/SDL.h"\n' \
  >>"$tree/player/Heli.h"                                             # hidden ways up
mkdir -p "$tree/newfolder" && printf '#pragma once\n' >"$tree/newfolder/X.h"
if out="$("$check" "$tree" 2>&1)"; then
  echo "a tree out of order passed"; exit 1
fi
for expected in "player/Heli.h:2" "player/Heli.h:3" "player/Heli.h:4" "player/Heli.h:5" \
    "mission/Hud.h:3" "platform/core/World.h:2" "newfolder has no rank"; do
  grep -q "$expected" <<<"$out" || { echo "not reported: $expected"; echo "$out"; exit 1; }
done
echo "layers check: ok"
