#!/usr/bin/env bash
# Starts the game a second time on the data folder that a first game plays on: the second ends at once, says
# why and touches no file, and the first plays on undisturbed. A game killed outright leaves the folder free.
# Usage: second_start_test.sh PLAYTEST
set -euo pipefail
tool=$1
work=$(mktemp -d)
first=
trap '[[ -z $first ]] || kill "$first" 2>/dev/null; rm -rf "$work"' EXIT
data=$work/saves

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

# The first game, driven line by line: `ask` sends it a command and puts its answer in $answer.
start_first() {
  coproc GAME { exec "$tool" drive --data-dir "$data" 2>"$work/first.log"; }
  first=$GAME_PID
}
ask() {
  echo "$1" >&"${GAME[1]}"
  read -r -t 60 answer <&"${GAME[0]}" || fail "the first game did not answer '$1'"
}
runs_cleanly() { [[ $answer == *'"errors":0'* ]]; }
# Which file stands under each name, and when it was written: a file written again with the same bytes, or
# put in place of another, shows here.
files() { find "$data" -printf '%P %i %s %T@\n' | sort; }

start_first
ask 'step 4'
ask look
runs_cleanly || fail "the first game did not start cleanly: $answer"
cp -a "$data" "$work/before"
files >"$work/before.files"

# The first game waits for its next command, so that nothing but the second start could change a file.
status=0
timeout 20 "$tool" drive --data-dir "$data" <<<$'step 4\nlook' >"$work/second.out" 2>"$work/second.log" ||
  status=$?
((status != 0 && status != 124)) || fail "the second start did not end by itself (status $status)"
[[ ! -s $work/second.out ]] || fail "the second start answered: $(cat "$work/second.out")"
[[ $(cat "$work/second.log") == "playtest: the game is already running on the data folder $data" ]] ||
  fail "the second start said: $(cat "$work/second.log")"
diff -r "$work/before" "$data" >&2 && files | diff "$work/before.files" - >&2 ||
  fail "the second start changed the folder"

ask 'step 30'
ask look
runs_cleanly || fail "the first game was disturbed: $answer"
eval "exec ${GAME[1]}>&-"
wait "$first" || fail "the first game did not end cleanly: $(cat "$work/first.log")"

# A kill cleans nothing up, and leaves the folder free all the same.
start_first
ask 'step 1'
kill -KILL "$first"
{ wait "$first"; } 2>/dev/null && fail "the first game was not killed"
first=
"$tool" drive --data-dir "$data" <<<$'step 4\nlook' >"$work/third.out" 2>"$work/third.log" ||
  fail "a start after a kill was refused: $(cat "$work/third.log")"
answer=$(tail -n 1 "$work/third.out")
runs_cleanly || fail "the start after a kill did not run cleanly: $answer"
