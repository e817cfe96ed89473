#!/usr/bin/env bash
# Runs the real app: how it refuses to start, and that a click arrives, also in a resized window.
# Usage: xvfb-run -a -s '-screen 0 1280x1024x24' window_test.sh PATH_TO_GRIDHOLD
set -euo pipefail
app=$(realpath "$1")
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# SDL asks for the session bus, whose library leaks its complaint when there is none.
echo leak:libdbus-1 >leaks
export LSAN_OPTIONS="suppressions=$work/leaks:print_suppressions=0"

fail() {
  echo "FAILED: $1" >&2
  cat log >&2
  exit 1
}

# refuses WORDS COMMAND...: the command fails with one line, which holds the words.
refuses() {
  local words=$1
  shift
  if timeout 20 "$@" 2>log; then fail "$* succeeded"; fi
  [[ $(wc -l <log) == 1 ]] && grep -q -e "^gridhold: .*$words" log || fail "$* did not say '$words' in one line"
}

eventually() {
  for _ in $(seq 300); do
    "$@" && return
    sleep 0.1
  done
  fail "waited in vain for: $*"
}

# click_arrives WINDOW_X WINDOW_Y "SCREEN_X SCREEN_Y"
click_arrives() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  eventually grep -q "release at $3\$" log
  grep -q "press at $3\$" log || fail "no press at $3"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Gridhold$'); }

touch log file
[[ $("$app" --help) == *--data-dir* ]] || fail "no help"
refuses --bogus "$app" --bogus
refuses --size "$app" --size 540x
refuses --network "$app" --network maybe
refuses file/saves "$app" --data-dir file/saves
refuses 'no display' env -u DISPLAY "$app" --data-dir saves
refuses OpenGL env MESA_GLES_VERSION_OVERRIDE=2.0 "$app" --data-dir saves

GRIDHOLD_TRACE_POINTER=1 "$app" --size 270x585 --data-dir saves --network on 2>log &
game=$!
eventually find_window
click_arrives 100 84 "100 500"

# The picture is now one and a half times as large, with bars of 100 pixels at its sides.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 605 878
click_arrives 400 727 "200 100"

kill -TERM "$game"
wait "$game" || fail "it did not end cleanly when asked to"
game=
