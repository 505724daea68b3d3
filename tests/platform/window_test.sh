#!/usr/bin/env bash
# Installs the game, starts it on a virtual display and plays it with a real mouse.
#   window_test.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
children=()
trap 'kill "${children[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*"
    cat "$scratch/said"
    exit 1
}

# eventually WHAT COMMAND...: tries until the command succeeds.
eventually() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.05
    done
}

# refuses WORD PROGRAM: the program ends with an error, and one line about WORD.
refuses() {
    local status=0
    timeout 60 "$2" 2>"$scratch/said" || status=$?
    ((status == 1)) || fail "without $1 the exit status is $status"
    [[ $(wc -l <"$scratch/said") == 1 ]] && grep -q "no $1" "$scratch/said" || fail "no one line about the $1"
}

# looks CROP: a fingerprint of that part of the display. With a format, what it says of that part.
looks() { xwd -root -silent | convert xwd:- -crop "$1" +repage -format "${2:-%#}" info:; }
shows() { [[ $(looks "$1" "${3:-}") == "$2" ]]; }
black() { shows "$1" 0 '%[fx:maxima.r+maxima.g+maxima.b]'; }
painted() { ! black "$1"; }

cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
game=$scratch/prefix/bin/chinup
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=no-sound-card
# Stay off the desktop's bus. With no address D-Bus would try to launch one, and leak on failing.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus

refuses display "$game"

Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp -noreset -wr 3>display 2>/dev/null &
children+=($!)
eventually "Xvfb does not start" test -s display
export DISPLAY=":$(<display)"

mkdir -p alone/bin
cp "$game" alone/bin
refuses content alone/bin/chinup

"$game" 2>said &
game_id=$!
children+=("$game_id")
eventually "no window opens" xdotool search --onlyvisible --name '^Chin Up$' >window
window=$(<window)

# At 960 x 900 the stage is three quarters of its size, between bars of 180 pixels. That puts the mute
# button at (924, 216).
top_bar=960x180+0+0 bottom_bar=960x180+0+720 top_edge=960x1+0+180 mute_icon=24x24+912+204
xdotool mousemove 1300 950 windowmove "$window" 0 0 windowsize "$window" 960 900
letterboxed() { black $top_bar && black $bottom_bar && painted $top_edge; }
eventually "the stage is not letterboxed" letterboxed

# The pointer leaves after each click, so that what is seen is not just the button lighting up under it.
click_mute() { xdotool mousemove 924 216 click 1 mousemove 1300 950; }
holds_still() {
    icon=$(looks $mute_icon)
    sleep 0.5
    shows $mute_icon "$icon"
}
eventually "the mute button does not come to rest" holds_still
sounding=$icon
click_mute
muted() { holds_still && [[ $icon != "$sounding" ]]; }
eventually "a click does not change the mute button" muted
click_mute
eventually "a second click does not change it back" shows $mute_icon "$sounding"

xdotool windowunmap --sync "$window" windowmap --sync "$window"
eventually "the picture does not come back after being hidden" shows $mute_icon "$sounding"

kill "$game_id"
wait "$game_id" || fail "asked to close, the game ends with status $?"
[[ ! -s said ]] || fail "the game complained"
