#!/usr/bin/env bash
# The simulated player as a program: its status tells a good run (0) from a failed one (1) and a script or option
# that cannot be read (2 and above), and it leaves no temporary folder behind. Usage: playtest_test.sh PLAYTEST
set -uo pipefail
playtest=$1
source "$(dirname "$0")/tally.sh"

# expect WHAT STATUS SCRIPT [OPTIONS...]: the script, fed on standard input, ends with this status.
expect() {
    local what=$1 wanted=$2 script=$3
    shift 3
    local status
    printf '%b' "$script" | "$playtest" "$@" script - >/dev/null 2>&1
    status=$?
    if [[ $wanted == nonzero && $status -ne 0 ]] || [[ $status == "$wanted" ]]; then
        pass "$what: $status"
    else
        fail "$what: status $status, not $wanted"
    fi
}

# A temporary folder of this test's own, so that other runs of the game at the same time do not count.
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
before=$(find "$TMPDIR" -maxdepth 1 -name 'vexmoor-playtest-*' | wc -l)
expect "a script that plays through" 0 'set coins 10\nwait 0.5\nkey Space\nget coins\n'
expect "a scene that the game lacks" 1 'load "Nowhere"\n'
expect "a command that does not exist" 2 'jump\n'
expect "a set after play began" 2 'wait 1\nset coins 1\n'
expect "an unknown option" nonzero 'wait 1\n' --colour red
after=$(find "$TMPDIR" -maxdepth 1 -name 'vexmoor-playtest-*' | wc -l)
if ((after > before)); then
    fail "the runs left $((after - before)) temporary folders"
fi

data=$(mktemp -d)
printf 'set coins 1234\nwait 0.1\n' | "$playtest" --data "$data" script - >/dev/null 2>&1
if [[ $(printf 'get coins\n' | "$playtest" --data "$data" script - 2>/dev/null) == coins=1234 ]]; then
    pass "a save in --data outlives the run"
else
    fail "a save in --data did not outlive the run"
fi
rm -rf "$data"
summary
