#!/usr/bin/env bash
# Sets up, builds and starts the game in its data folder (data/ in the checkout).
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set); start the game from a desktop session." >&2
  exit 1
fi
scripts/setup.sh build
mkdir -p data
if [ -f "docs/Read Me.txt" ] && ! cmp -s "docs/Read Me.txt" "data/Read Me.txt"; then
  cp "docs/Read Me.txt" "data/Read Me.txt"
fi
# Without a runtime folder from the session (as root under a bare X server) the toolkit warns at
# every start; give it a private one. An existing folder of that name is used only when it is a
# real folder of ours that nobody else can enter; otherwise a fresh one is made.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime_dir="${TMPDIR:-/tmp}/dorimba-runtime-$(id -u)"
  if ! mkdir -m 700 "$runtime_dir" 2>/dev/null; then
    if [ -L "$runtime_dir" ] || [ ! -d "$runtime_dir" ] || [ ! -O "$runtime_dir" ] ||
       [ "$(stat -c %a "$runtime_dir")" != 700 ]; then
      runtime_dir=$(mktemp -d)
    fi
  fi
  export XDG_RUNTIME_DIR=$runtime_dir
fi
cd data
exec ../build/dorimba
