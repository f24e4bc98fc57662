#!/usr/bin/env bash
# Fails when a file under src/ includes a folder above its own (see layers.txt), or when game
# code includes a library header that only the platform may use.
#   tools/layers/check.sh [SRC_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="${1:-$here/../../src}"
src="$(cd "$src" && pwd)"

declare -A rank
while read -r r folder _; do
  [[ -z "$r" || "$r" == \#* ]] && continue
  rank[$folder]=$r
done < "$here/layers.txt"

# src/platform/X/... and src/X/... name the folder a file or an include belongs to.
folder_of() {
  local path="$1" first rest
  first="${path%%/*}"
  if [[ "$first" == platform ]]; then
    rest="${path#platform/}"
    echo "platform/${rest%%/*}"
  else
    echo "$first"
  fi
}

# Headers of the libraries that stay inside the platform.
host_only='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL\.h|epoxy/|GL/|GLES|EGL/|bullet/|btBullet|Bullet|AL/|al\.h|alc\.h|sqlite3\.h|sodium)'

faults=0
complain() {
  echo "layers: $1" >&2
  faults=$((faults + 1))
}

while IFS= read -r file; do
  rel="${file#"$src"/}"
  own="$(folder_of "$rel")"
  [[ "$rel" == */* ]] || continue  # files at the top of src/
  own_rank="${rank[$own]:-}"
  if [[ -z "$own_rank" ]]; then
    complain "src/$rel: folder $own has no rank in tools/layers/layers.txt"
    continue
  fi
  line_no=0
  while IFS= read -r line; do
    line_no=$((line_no + 1))
    [[ "$line" =~ ^[[:space:]]*# ]] || continue
    if [[ "$own" != platform/* ]] && [[ "$line" =~ $host_only ]]; then
      complain "src/$rel:$line_no: game code includes a library header that only src/platform/ may: $line"
      continue
    fi
    [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    target_path="${BASH_REMATCH[1]}"
    if [[ "$target_path" == *..* ]]; then
      complain "src/$rel:$line_no: includes $target_path; name it from src/ instead"
      continue
    fi
    [[ "$target_path" == */* ]] || continue  # a file beside this one
    target="$(folder_of "$target_path")"
    [[ "$target" == "$own" ]] && continue
    target_rank="${rank[$target]:-}"
    if [[ -z "$target_rank" ]]; then
      [[ -e "$src/$target_path" ]] || continue  # not one of ours (a system header in quotes)
      complain "src/$rel:$line_no: includes $target_path, whose folder $target has no rank"
    elif (( target_rank >= own_rank )); then
      complain "src/$rel:$line_no: $own (rank $own_rank) includes $target_path of $target (rank $target_rank)"
    fi
  done < "$file"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if (( faults > 0 )); then
  echo "layers: $faults include(s) break the layer order (tools/layers/layers.txt). What a lower" \
       "folder shares with a higher one belongs in a small header of the lower folder; the game" \
       "reaches the libraries through the platform's headers." >&2
  exit 1
fi
echo "layers: every include keeps the layer order"
