#!/usr/bin/env bash
# Measures the README's figures on this machine, one line each under the names of its table:
# the start of the program to the title window shown, memory and CPU at the title, in a practice
# match at a rest point and while the gauge runs, then the save's time and whole matches per
# second from the benchmark, with the load average around them. Builds like ./run.sh, starts the
# game in a fresh data folder on the display in DISPLAY (an X server such as `Xvfb :9`), clicks
# through with xdotool and reads the process's figures from ps and /proc. Only this game's
# windows count: other windows on the display, other copies of the game among them, are left
# alone.
# Usage: DISPLAY=:9 scripts/figures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ -z "${DISPLAY:-}" ]; then
  echo "figures.sh: no X display; start one (Xvfb :9 -screen 0 1280x1024x24 &) and set DISPLAY=:9" >&2
  exit 1
fi
# xdotool clicks and finds the windows, xev (x11-utils) reports the title window's mapping.
DORIMBA_EXTRA_PACKAGES="xdotool x11-utils" scripts/setup.sh build
. scripts/runtime_dir.sh

work=$(mktemp -d)
data=$work/data
mkdir "$data"
pid=
xev_pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Microseconds from the shell itself, so reading the time starts no process.
us_now() { echo "${EPOCHREALTIME/./}"; }
# This game's visible window of this name, waiting for it up to 20 s: the window must both
# belong to the game's process and bear the name (xdotool joins its conditions with "any"
# unless told --all).
find_window() {
  xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -1 || true
}
window() {
  local deadline=$(( $(us_now) + 20000000 )) w
  while [ "$(us_now)" -lt "$deadline" ]; do
    w=$(find_window "$1")
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.05
  done
  echo "figures.sh: the game showed no window named $1" >&2
  exit 1
}
# Waits up to 20 s until the game shows no window of this name.
window_gone() {
  local deadline=$(( $(us_now) + 20000000 ))
  while [ -n "$(find_window "$1")" ]; do
    [ "$(us_now)" -lt "$deadline" ] || { echo "figures.sh: the game's window $1 stayed" >&2; exit 1; }
    sleep 0.05
  done
}
# Raised first: with no window manager the pointer clicks whatever lies on top at that place.
clickAt() { xdotool windowraise "$1" mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-0.5}"; }
rss_mb() { ps -o rss= -p "$pid" | awk '{printf "%.1f", $1 / 1024}'; }
# Percent of one core the program used over the next 10 s, and the clock ticks behind it.
cpu_10s() {
  local hz before after
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  awk -v d=$(( after - before )) -v hz="$hz" \
    'BEGIN {printf "%.2f %% (%d ticks of %d ms in 10 s)", d / hz / 10 * 100, d, 1000 / hz}'
}
start_game() {
  (cd "$data" && exec "$root/build/dorimba") &
  pid=$!
}
stop_game() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "load average at the start: $(load) ($(nproc) cores)"

# Start-up: five starts, from the exec to the title window mapped; the first makes the files.
# The X server tells xev of every window mapped on the screen as it happens, so the time is read
# when the game's title is mapped, with no polling interval in it.
mkfifo "$work/maps"
stdbuf -oL xev -root -event substructure >"$work/maps" &
xev_pid=$!
exec 4<"$work/maps"
sleep 0.5  # xev listening before the first start
# Reads the map events up to the game's title window; prints the microseconds it was mapped at.
title_mapped_at() {
  local line at w
  while read -r -t 20 line <&4; do
    [[ $line == MapNotify* ]] || continue
    at=$(us_now)
    read -r -t 5 line <&4 || break
    w=${line#*window }
    w=$(( ${w%%,*} ))
    if [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$pid" ] &&
       [ "$(xdotool getwindowname "$w" 2>/dev/null)" = Dorimba ]; then
      echo "$at"
      return
    fi
  done
  echo "figures.sh: the title window was not mapped" >&2
  exit 1
}
times=()
for i in 1 2 3 4 5; do
  t0=$(us_now)
  start_game
  mapped=$(title_mapped_at)
  times+=($(( (mapped - t0) / 1000 )))
  [ "$i" -lt 5 ] && stop_game
done
kill "$xev_pid"
exec 4<&-
xev_pid=
echo "Start of the program to the title window shown: ${times[*]} ms (5 starts, the first makes the files)"
title=$(window Dorimba)
sleep 2
echo "Memory at the title: $(rss_mb) MB"
echo "CPU at the title: $(cpu_10s)"

# A practice match: "練習試合", the formation's OK, a starter, OK. The match window bears the
# title's name; the title is unloaded once the formation window is up, so the game's window of
# that name after the last OK is the match window.
clickAt "$title" 300 248 1
formation=$(window チーム編成)
window_gone Dorimba
clickAt "$formation" 88 351
clickAt "$formation" 108 110
clickAt "$formation" 88 351 1
match=$(window Dorimba)
sleep 6  # the intro to the first rest point
echo "Memory during a match: $(rss_mb) MB"
echo "CPU at a rest point: $(cpu_10s)"
# "慎重に", then the throw and the pause; the gauge runs until a die button is pressed.
clickAt "$match" 244 373 7
echo "CPU while the gauge runs: $(cpu_10s)"
stop_game

if [ -x build/dorimba_bench ]; then
  # On one core, as the goal is stated; the fifth where there is one.
  core=5
  [ "$(nproc)" -gt 5 ] || core=0
  echo "load average before the benchmarks: $(load)"
  echo "taskset -c $core build/dorimba_bench --benchmark_filter='Whole|Save' --benchmark_min_time=2"
  taskset -c "$core" build/dorimba_bench --benchmark_filter='Whole|Save' --benchmark_min_time=2 </dev/null
fi
echo "load average at the end: $(load)"
