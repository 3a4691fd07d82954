#!/usr/bin/env bash
# The game's answers to a launch that cannot go ahead: each is one clear line on the error stream and a non-zero
# status. Usage: launch_test.sh GAME
set -uo pipefail
game=$1
source "$(dirname "$0")/tally.sh"
data=$(mktemp -d)  # should a refusal come too late, it still touches no one's real save
trap 'rm -rf "$data"' EXIT

# expect LINES WHAT PATTERN COMMAND...: the command fails, and its error stream matches PATTERN, in exactly one line
# if LINES is "one".
expect() {
    local lines=$1 what=$2 pattern=$3
    shift 3
    local err status
    err=$("$@" 2>&1 >/dev/null </dev/null)
    status=$?
    if ((status == 0)); then
        fail "$what: exit status 0"
    elif [[ ($lines == one && $(printf '%s\n' "$err" | grep -c .) -ne 1) || ! $err =~ $pattern ]]; then
        fail "$what: expected $lines line(s) matching \"$pattern\", got:"
        printf '%s\n' "$err"
    else
        pass "$what: $err"
    fi
}

expect any "a bad size" "--size" "$game" --data "$data" --size 800
expect any "an unknown option" "--colour" "$game" --data "$data" --colour red
expect one "a scene that the game lacks" "Nowhere" "$game" --data "$data" --scene Nowhere
expect one "no display" "display" env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --data "$data"
if [[ -n $(ls -A "$data") ]]; then
    fail "a launch that could not go ahead wrote to the data folder"
fi
summary
