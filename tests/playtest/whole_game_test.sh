#!/usr/bin/env bash
# Plays the whole game from an empty data folder. The tool itself fails on a logged error or a stall.
# Usage: whole_game_test.sh PLAYTEST Campaign|Monkey
set -euo pipefail
tool=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

playtest() { "$tool" --data-dir "$data" "$@"; }
expect() { grep -q -- "$1" <<<"$report" || { echo "expected $1 in: $report" >&2 && exit 1; }; }

case $2 in
  Campaign)
    report=$(playtest play --matches 2 --policy sensible)
    expect '"won":true'
    # A second run goes on from the saves, where the tutorial's single fraction is behind it.
    report=$(playtest play --matches 1 --policy careless)
    expect 'Elf_'
    ;;
  Monkey)
    report=$(playtest play --matches 1)
    expect '"won":true'
    report=$(playtest monkey --seconds 400)
    expect Meta_Cards
    expect Battle_ProcessBattle
    ;;
  *) exit 2 ;;
esac
