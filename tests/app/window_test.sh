#!/usr/bin/env bash
# Runs the real app on a virtual display: how it refuses to start, also beside a game on the same folder,
# that the first card of the tutorial can be dragged onto a cell, that a click arrives, also in a resized
# window and in full screen, and that the finger lifts when the window loses the focus.
# Usage: window_test.sh PATH_TO_GRIDHOLD
set -euo pipefail
if (($# == 1)); then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  xvfb-run -a -s "-noreset -screen 0 1280x1024x24 -fbdir $work" "$0" "$1" "$work"
  exit
fi
app=$(realpath "$1")
work=$2
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null' EXIT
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
  if timeout 20 "$@" 2>refusal; then fail "$* succeeded"; fi
  [[ $(wc -l <refusal) == 1 ]] && grep -q -e "^gridhold: .*$words" refusal ||
    fail "$* did not say '$words' in one line: $(cat refusal)"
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

# drag FROM_X FROM_Y TO_X TO_Y, in window pixels
drag() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.5 \
    mousemove --window "$window" "$3" "$4" sleep 0.5 mouseup 1
}

# A checksum of the pixels where the left one of three offered cards would be. The display's picture
# ends its file, at four bytes a pixel.
left_card() {
  local start=$(($(stat -c %s Xvfb_screen0) - 4 * 1280 * 1024 + 4 * (1280 * 540 + 50)))
  dd if=Xvfb_screen0 iflag=skip_bytes,count_bytes skip="$start" count=160 status=none | cksum
}
# Longer than the curtain takes to rise.
is_still() { seen=$(left_card) && sleep 2 && [[ $(left_card) == "$seen" ]]; }
has_changed() { [[ $(left_card) != "$seen" ]]; }

find_window() { window=$(xdotool search --onlyvisible --name '^Gridhold$'); }

end_game() {
  kill -TERM "$game"
  wait "$game" || fail "it did not end cleanly when asked to"
  ! grep -q ^error: log || fail "it logged an error"
  game=
}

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
xdotool windowmove --sync "$window" 0 0
eventually grep -q 'level 1 started' log
eventually is_still
refuses 'the game is already running on the data folder saves$' "$app" --data-dir saves

# The base card lies alone in the middle of the row. Three cards follow once it stands on a cell.
drag 135 530 135 150
sleep 3
! has_changed || fail "a card that was dropped beside the board was played"
drag 135 530 135 365
eventually has_changed

click_arrives 100 84 "100 500"

# The picture is now one and a half times as large, with bars of 100 pixels at its sides.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 605 878
click_arrives 400 727 "200 100"

# Losing the focus lifts the finger.
xdotool windowfocus --sync "$window" mousemove --window "$window" 250 478 mousedown 1
eventually grep -q "press at 100 266\$" log
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
eventually grep -q "release at 100 266\$" log
xdotool mouseup 1

end_game

# Full screen covers the whole display, even without a window manager, with the picture in its middle:
# 473 pixels wide, from 403 on.
GRIDHOLD_TRACE_POINTER=1 "$app" --fullscreen --data-dir saves 2>log &
game=$!
eventually find_window
[[ $(xdotool getwindowgeometry "$window") == *"Geometry: 1280x1024"* ]] || fail "full screen is not full"
eventually grep -q 'level 1 started' log
click_arrives 503 523 "100 500"
end_game
