#!/usr/bin/env bash
# Sets up, builds and starts the game in its data folder (data/ in the checkout).
set -euo pipefail
cd "$(dirname "$0")"
# The game's windows need X; a Wayland desktop gives it one through XWayland, which sets DISPLAY.
if [ -z "${DISPLAY:-}" ]; then
  echo "run.sh: no X display (DISPLAY is not set); start the game from a desktop session with X or XWayland." >&2
  exit 1
fi
scripts/setup.sh build
mkdir -p data
if [ -f "docs/Read Me.txt" ] && ! cmp -s "docs/Read Me.txt" "data/Read Me.txt"; then
  cp "docs/Read Me.txt" "data/Read Me.txt"
fi
. scripts/runtime_dir.sh
cd data
exec ../build/dorimba
