#!/usr/bin/env bash
# One seed played twice is one run: the same outcome, on the same frame and after the same time. A mission of each
# kind is played twice on each of two seeds, each time in a fresh process on a fresh save.
# Usage: repeat_test.sh PLAYTEST
set -uo pipefail
playtest=$1
passed=0
failed=0
for form in "win main 1" "win second 1" "win soldier 7" "lose main 2"; do
    for seed in 2 9; do
        # shellcheck disable=SC2086  # the form is words on purpose
        first=$("$playtest" --seed $seed $form 2>/dev/null | head -n 1)
        # shellcheck disable=SC2086
        second=$("$playtest" --seed $seed $form 2>/dev/null | head -n 1)
        if [[ $first == *", at frame "* && $first == "$second" ]]; then
            echo "ok   --seed $seed $form: $first"
            passed=$((passed + 1))
        else
            echo "FAIL --seed $seed $form: \"$first\", then \"$second\""
            failed=$((failed + 1))
        fi
    done
done
echo "$passed passed, $failed failed"
((failed == 0))
