#!/usr/bin/env bash
# One seed played twice is one run: the same outcome, on the same frame and after the same time. A mission of each
# kind is played twice on each of two seeds, each time in a fresh process on a fresh save.
# Usage: repeat_test.sh PLAYTEST
set -uo pipefail
playtest=$1
source "$(dirname "$0")/tally.sh"
for form in "win main 1" "win second 1" "win soldier 7" "lose main 2"; do
    for seed in 2 9; do
        # shellcheck disable=SC2086  # the form is words on purpose
        first=$("$playtest" --seed $seed $form 2>/dev/null | head -n 1)
        # shellcheck disable=SC2086
        second=$("$playtest" --seed $seed $form 2>/dev/null | head -n 1)
        if [[ $first == *", at frame "* && $first == "$second" ]]; then
            pass "--seed $seed $form: $first"
        else
            fail "--seed $seed $form: \"$first\", then \"$second\""
        fi
    done
done
summary
