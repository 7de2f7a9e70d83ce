#!/usr/bin/env bash
# The program started where it cannot show its windows: an X display that does not exist, a
# Wayland session without X, or a platform the toolkit has no plugin for. Each gives one line on
# stderr and exit status 1, and no abort (no core, none of the toolkit's own lines), and never a
# wait on the Wayland compositor. A desktop that asks the toolkit for Wayland still gets X: with
# a display that cannot be opened, the line is about that display. The platforms are read as the
# toolkit reads them, from the variable or the command line. Once the application is made, a
# fatal end of the toolkit's is its own, not one of those lines.
# Usage: unopenable_display_test.sh PROGRAM
set -u
program=$(realpath "$1")

# A display number that no server on this machine uses.
n=1999
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

work=$(mktemp -d)
listener=
trap '[ -n "$listener" ] && kill "$listener" 2>/dev/null; rm -rf "$work"' EXIT

# A Wayland session's runtime folder with a compositor's socket that takes connections and never
# answers, so a program that turned to Wayland would hang there instead of failing quietly.
mkdir -m 700 "$work/runtime"
perl -MIO::Socket::UNIX -e \
  'my $s = IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die "$!\n"; sleep 120' \
  "$work/runtime/wayland-0" &
listener=$!
for _ in $(seq 50); do [ -S "$work/runtime/wayland-0" ] && break; sleep 0.1; done

no_x="dorimba: the game needs an X display, and DISPLAY is not set"
no_plugin="dorimba: the toolkit has no platform plugin"
# With status 1 the line expected is all of stderr; with the toolkit's abort (134) it is the last
# line, and no line is the game's.
# name | session (x11, or wayland with its socket) | QT_QPA_PLATFORM (empty: unset) | DISPLAY (empty: unset) | arguments | status | the line expected
rows=(
  "platform_chosen_by_the_toolkit|x11||:$n||1|dorimba: cannot open the display :$n"
  "x11_named_with_a_screen|x11|xcb|:$n.0||1|dorimba: cannot open the display :$n.0"
  "wayland_session_without_x|wayland||||1|$no_x"
  "wayland_session_whose_x_cannot_be_opened|wayland||:$n||1|dorimba: cannot open the display :$n"
  "wayland_asked_for_by_the_desktop|wayland|wayland|:$n||1|dorimba: cannot open the display :$n"
  "wayland_egl_asked_for|wayland|wayland-egl|:$n||1|dorimba: cannot open the display :$n"
  "wayland_first_in_a_list|wayland|wayland;xcb|:$n||1|dorimba: cannot open the display :$n"
  "wayland_asked_for_without_x|wayland|wayland|||1|$no_x"
  "wayland_in_capitals|wayland|WAYLAND|:$n||1|dorimba: cannot open the display :$n"
  "wayland_capitalised_without_x|wayland|Wayland|||1|$no_x"
  "wayland_egl_capitalised_in_a_list_without_x|wayland|Wayland-EGL;xcb|||1|$no_x"
  "x11_in_capitals_without_x|x11|XCB|||1|$no_x"
  "a_platform_without_a_plugin|x11|nosuchplatform|:$n||1|$no_plugin \"nosuchplatform\""
  "two_platforms_without_a_plugin|x11|nosuch;wayland;other|||1|$no_plugin \"nosuch\", \"other\""
  "names_without_a_plugin_in_the_case_asked|x11|NoSuch:arg=1;OTHER|:$n||1|$no_plugin \"NoSuch\", \"OTHER\""
  "a_name_with_a_quote|x11|no\"pe|:$n||1|$no_plugin \"no\"pe\""
  "a_japanese_name|x11|にせもの|:$n||1|$no_plugin \"にせもの\""
  "wayland_on_the_command_line|wayland||:$n|-platform wayland|1|dorimba: cannot open the display :$n"
  "wayland_after_two_dashes|wayland||:$n|--platform Wayland|1|dorimba: cannot open the display :$n"
  "the_last_platform_on_the_command_line|wayland||:$n|-platform offscreen -platform wayland|1|dorimba: cannot open the display :$n"
  "x11_on_the_command_line_over_the_variable|x11|offscreen||-platform xcb|1|$no_x"
  "no_plugin_on_the_command_line_over_x11|x11|xcb||-platform nosuch|1|$no_plugin \"nosuch\""
  "a_title_on_x_takes_the_next_argument|x11|offscreen||-platform wayland -title -platform NoSuch|1|$no_x"
  "a_title_elsewhere_takes_nothing|x11|||-platform offscreen -title -platform NoSuch|1|$no_plugin \"NoSuch\""
  "a_fatal_end_once_the_application_is_made|x11|nosuch;linuxfb:fb=/nonexistent|||134|Cannot create window: no screens available"
)
failures=0
for row in "${rows[@]}"; do
  IFS='|' read -r name session platform display arguments expected_status expected <<<"$row"
  read -r -a args <<<"$arguments"
  # Every variable that picks the display starts unset; the row sets what it names.
  settings=()
  [ "$session" = wayland ] &&
    settings+=(XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-0)
  [ -n "$platform" ] && settings+=("QT_QPA_PLATFORM=$platform")
  [ -n "$display" ] && settings+=("DISPLAY=$display")
  # A program that gets as far as the game writes its files in a folder of the row's own. The
  # framebuffer platform is kept off this machine's input devices. The subshell's own note of an
  # abort is not the program's and is dropped.
  mkdir "$work/$name"
  (cd "$work/$name" && ulimit -c 0 &&
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM QT_QPA_FB_DISABLE_INPUT=1 \
      "${settings[@]}" timeout 20 "$program" "${args[@]}" </dev/null >"$work/stdout" 2>"$work/stderr"
    exit) 2>/dev/null
  status=$?
  if [ "$expected_status" -eq 1 ]; then
    [ "$(cat "$work/stderr")" = "$expected" ]
  else
    [ "$(tail -n 1 "$work/stderr")" = "$expected" ] && ! grep -q '^dorimba:' "$work/stderr"
  fi
  stderr_as_expected=$?
  if [ "$status" -ne "$expected_status" ] || [ "$stderr_as_expected" -ne 0 ] || [ -s "$work/stdout" ]; then
    echo "FAIL $name: exit status $status (expected $expected_status), stderr:"
    sed 's/^/  | /' "$work/stderr"
    echo "  expected: $expected"
    [ -s "$work/stdout" ] && { echo "  and stdout:"; sed 's/^/  | /' "$work/stdout"; }
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done
exit $((failures > 0))
