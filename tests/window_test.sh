#!/usr/bin/env bash
# Plays the real game in a real window, with the desktop's own pointer and key events. Run it under xvfb-run.
set -euo pipefail

game=$1
scratch=$(mktemp -d)
trap 'status=$?; kill $(jobs -p) 2>/dev/null || true; ((status == 0)) || cat "$scratch/console"; rm -rf "$scratch"' EXIT

# expect WHAT COMMAND...: waits for the command to succeed.
expect() {
  for _ in {1..600}; do
    "${@:2}" >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "the game never $1" >&2
  exit 1
}
find_window() { xdotool search --onlyvisible --name '^Fennelcups$'; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The game drops keys while a scene is changing, so keep knocking.
back_until() { xdotool key Escape && sleep 0.3 && "$@"; }
home_again() { (($(grep -c '^sound  ' "$scratch/console") == 2)); }
ended() { ! kill -0 "$player"; }

cd /
XDG_DATA_HOME=$scratch "$game" --size 360x640 2>"$scratch/console" &
player=$!
expect "reached its home scene" grep -q '^sound   on' "$scratch/console"
expect "opened its window" find_window
sleep 1
window=$(find_window)
xdotool windowfocus "$window"

click 127 610
expect "saved the music switch" grep -q '"sound": "off"' "$scratch/fennelcups/preferences.json"

# In a window of another shape the picture is scaled and centred, and the pointer has to follow it.
xdotool windowsize --sync "$window" 600 320
sleep 0.5
click 337 255
expect "opened the gumball game" grep -q 'item_id=game$' "$scratch/console"
expect "came home on Escape" back_until home_again
expect "quit on Escape" back_until ended
wait "$player"
echo "the game played in a window"
