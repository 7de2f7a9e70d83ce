#!/usr/bin/env bash
# Measures the README's figures on this machine: the start of the program to the title window
# shown, memory and CPU at the title, in a practice match at a rest point and while the gauge
# runs, the save's time and whole matches per second. Builds like ./run.sh, starts the game in a
# fresh data folder on the display in DISPLAY (an X server such as `Xvfb :9`), clicks through
# with xdotool and reads the process's figures from ps and /proc.
# Usage: DISPLAY=:9 scripts/figures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ -z "${DISPLAY:-}" ]; then
  echo "figures.sh: no display; start one (Xvfb :9 &) and set DISPLAY=:9" >&2
  exit 1
fi
command -v xdotool >/dev/null || { echo "figures.sh: xdotool is needed" >&2; exit 1; }
scripts/setup.sh build

data=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

ms_now() { echo $(( $(date +%s%N) / 1000000 )); }
# The game's visible window with this title, waiting for it up to 20 s.
window() {
  local deadline=$(( $(ms_now) + 20000 )) w
  while [ "$(ms_now)" -lt "$deadline" ]; do
    w=$(xdotool search --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.05
  done
  echo "figures.sh: no window named $1" >&2
  exit 1
}
clickAt() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-0.5}"; }
rss_mb() { ps -o rss= -p "$pid" | awk '{printf "%.1f", $1 / 1024}'; }
# Percent of one core the program used over the next 10 s.
cpu_10s() {
  local hz before after
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  awk -v d=$(( after - before )) -v hz="$hz" 'BEGIN {printf "%.2f", d / hz / 10 * 100}'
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

echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

# Start-up: five starts, from the exec to the title window mapped; the first makes the files.
times=()
for i in 1 2 3 4 5; do
  t0=$(ms_now)
  start_game
  window Dorimba >/dev/null
  times+=($(( $(ms_now) - t0 )))
  [ "$i" -lt 5 ] && stop_game
done
echo "start to title (ms, 5 starts): ${times[*]}"
title=$(window Dorimba)
sleep 2
echo "memory at the title (MB RSS): $(rss_mb)"
echo "CPU at the title (% of a core, 10 s): $(cpu_10s)"

# A practice match: "練習試合", the formation's OK, a starter, OK.
clickAt "$title" 300 248 1
formation=$(window チーム編成)
clickAt "$formation" 88 351
clickAt "$formation" 108 110
clickAt "$formation" 88 351 1
if ! match=$(window 'Dorimba' 2>/dev/null) || [ "$match" = "$title" ]; then
  echo "figures.sh: the match window did not open" >&2
  exit 1
fi
sleep 6  # the intro to the first rest point
echo "memory in a match (MB RSS): $(rss_mb)"
echo "CPU at a rest point (% of a core, 10 s): $(cpu_10s)"
# "慎重に", then the throw and the pause; the gauge runs until a die button is pressed.
clickAt "$match" 244 373 7
echo "CPU while the gauge runs (% of a core, 10 s): $(cpu_10s)"
stop_game

if [ -x build/dorimba_bench ]; then
  build/dorimba_bench --benchmark_min_time=2 --benchmark_filter='Whole|Save' </dev/null
fi
