# shellcheck shell=bash
# The count that the tools' shell tests keep, sourced by each: `pass WHAT` and `fail WHAT` print a line for a case
# and count it, `summary` prints the count and is true only where nothing failed, so that it can end a test.
passed=0
failed=0
pass() {
    echo "ok   $*"
    passed=$((passed + 1))
}
fail() {
    echo "FAIL $*"
    failed=$((failed + 1))
}
summary() {
    echo "$passed passed, $failed failed"
    ((failed == 0))
}
