# shellcheck shell=bash
# Sourced by run.sh and scripts/figures.sh before they start the game.
# Without a runtime folder from the session (as root under a bare X server) the toolkit warns at
# every start; give it a private one. An existing folder of that name is used only when it is a
# real folder of ours that nobody else can enter; otherwise a fresh one is made.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/dorimba-runtime-$(id -u)"
  if ! mkdir -m 700 "$XDG_RUNTIME_DIR" 2>/dev/null; then
    if [ -L "$XDG_RUNTIME_DIR" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ] ||
       [ "$(stat -c %a "$XDG_RUNTIME_DIR")" != 700 ]; then
      XDG_RUNTIME_DIR=$(mktemp -d)
    fi
  fi
  export XDG_RUNTIME_DIR
fi
