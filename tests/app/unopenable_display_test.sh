#!/usr/bin/env bash
# The program started on an X display that does not exist: one line on stderr that names the
# display, exit status 1, and no abort (no core, none of the toolkit's own lines).
# Usage: unopenable_display_test.sh PROGRAM
set -u
program=$(realpath "$1")

# A display number that no server on this machine uses.
n=1999
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# name | QT_QPA_PLATFORM (empty: unset) | DISPLAY
rows=(
  "platform_chosen_by_the_toolkit||:$n"
  "x11_named_with_a_screen|xcb|:$n.0"
)
for row in "${rows[@]}"; do
  IFS='|' read -r name platform display <<<"$row"
  platform_env=(-u QT_QPA_PLATFORM)
  [ -n "$platform" ] && platform_env=("QT_QPA_PLATFORM=$platform")
  (cd "$work" && exec env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "${platform_env[@]}" DISPLAY="$display" \
    "$program" </dev/null >"$work/stdout" 2>"$work/stderr")
  status=$?
  expected="dorimba: cannot open the display $display"
  if [ "$status" -ne 1 ] || [ "$(cat "$work/stderr")" != "$expected" ] || [ -s "$work/stdout" ]; then
    echo "FAIL $name: exit status $status (expected 1), stderr:"
    sed 's/^/  | /' "$work/stderr"
    echo "  expected exactly: $expected"
    [ -s "$work/stdout" ] && { echo "  and stdout:"; sed 's/^/  | /' "$work/stdout"; }
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done
exit $((failures > 0))
