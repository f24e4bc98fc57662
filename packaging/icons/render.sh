#!/usr/bin/env bash
# Rasterizes the icon into the sizes the desktop looks for (needs rsvg-convert, librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
for size in 48 256; do
  rsvg-convert -w "$size" -h "$size" rotorstrike.svg -o "rotorstrike-$size.png"
done
