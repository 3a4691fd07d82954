#!/usr/bin/env bash
# A save outlives a game killed at any moment. One road buys a rifle and two attachments in the menu, then wins the
# first mission; it is played once to the end to learn its figures, then again and again on a copy of the same save,
# each time killed with SIGKILL at a random moment of it. After every kill the save must open as it is (not be set
# aside as damaged), and each purchase must be whole or absent: the coins left are the starting coins less exactly the
# prices of what is owned, plus the mission's reward once, and only after the win.
# Usage: save_kill_test.sh PLAYTEST [KILLS [SEED]]; VEXMOOR_SAVE_KILLS, where set, overrides KILLS.
set -uo pipefail
playtest=$1
source "$(dirname "$0")/tally.sh"
kills=${VEXMOOR_SAVE_KILLS:-${2:-20}}
RANDOM=${3:-1}  # the kill moments
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_coins=50000
dsr50=25000  # prices, as the shop asks them
scope=4000
muzzle=7000

cat >"$work/road.txt" <<'EOF'
load "Menu Scene"
wait 0.5
tap "PLAY"
wait 3
tap "Right"
tap "BUY"
tap "YES"
wait 0.5
tap "Right"
tap "BUY"
tap "OK"
tap "Thumb 0"
tap "UPGRADE"
wait 1.5
tap "SCOPE"
tap "BUY PART"
tap "CONFIRM"
wait 0.5
tap "MUZZLE"
tap "BUY PART"
tap "CONFIRM"
wait 0.5
tap "Back"
wait 0.5
tap "EQUIP"
wait 4
tap "Mission 1"
wait 1
tap "START"
wait 9
begin
aim "Real Target"
fire
wait 20
EOF
# The keys that the check reads, in this order.
keys=(coins DSR50 GunScope1 GunMuzzle1 level_complete)

# The save every run starts from: a player past the welcome gift, with coins enough for three purchases.
mkdir -p "$work/start"
printf 'set FirstTime 1\nset coins %d\nwait 0.1\n' $start_coins | "$playtest" --data "$work/start" script - \
    >/dev/null 2>&1 || {
    echo "FAIL the starting save could not be made"
    exit 1
}

# read_save DIR: the values of `keys` in the save in DIR, one a line in their order, by a launch of the game; fails
# where the launch fails or the save is not opened as it is.
read_save() {
    local script="" key
    for key in "${keys[@]}"; do script+="get $key"$'\n'; done
    printf '%s' "$script" | "$playtest" --data "$1" script - >"$work/read.txt" 2>"$work/read-errors.txt" || return 1
    if grep -qiE 'damaged|could not be opened' "$work/read-errors.txt" || compgen -G "$1/save.damaged*" >/dev/null; then
        return 1
    fi
    sed 's/^[^=]*=//' "$work/read.txt"
}

# The whole road, unkilled: how long it takes, and what the win pays.
rm -rf "$work/run" && cp -r "$work/start" "$work/run"
began=$(date +%s%N)
if ! "$playtest" --data "$work/run" script "$work/road.txt" >/dev/null 2>"$work/errors.txt"; then
    echo "FAIL the road does not play through: $(cat "$work/errors.txt")"
    exit 1
fi
length_ms=$((($(date +%s%N) - began) / 1000000))
mapfile -t whole < <(read_save "$work/run")
if [[ ${whole[*]:1} != "1 1 1 1" ]]; then
    echo "FAIL the road did not buy all three and win: ${keys[*]} = ${whole[*]}"
    exit 1
fi
reward=$((whole[0] - start_coins + dsr50 + scope + muzzle))
echo "the road takes ${length_ms} ms and its win pays ${reward} coins"

landed=0
declare -A stages  # how far the killed runs had come, as the saves show it
for ((kill = 1; kill <= kills; kill++)); do
    rm -rf "$work/run" && cp -r "$work/start" "$work/run"
    moment=$(((RANDOM * 32768 + RANDOM) % (length_ms + 1)))
    "$playtest" --data "$work/run" script "$work/road.txt" >/dev/null 2>&1 &
    player=$!
    sleep "$(printf '%d.%03d' $((moment / 1000)) $((moment % 1000)))"
    kill -KILL $player 2>/dev/null
    wait $player 2>/dev/null
    (($? == 128 + 9)) && landed=$((landed + 1))

    if ! mapfile -t found < <(read_save "$work/run") || ((${#found[@]} != ${#keys[@]})); then
        fail "kill $kill at ${moment} ms: the save does not open as it is: $(cat "$work/read-errors.txt")"
        continue
    fi
    coins=${found[0]} owns_dsr50=${found[1]:-0} scope_level=${found[2]:-0} muzzle_level=${found[3]:-0}
    won=${found[4]:-0}
    paid=$((start_coins - dsr50 * ${owns_dsr50:-0} - scope * ${scope_level:-0} - muzzle * ${muzzle_level:-0}))
    stage="bought $((${owns_dsr50:-0} + ${scope_level:-0} + ${muzzle_level:-0})), won ${won:-0}"
    ((coins == paid + reward)) && stage+=", paid"
    stages[$stage]=$((${stages[$stage]:-0} + 1))
    # The reward is paid as the complete panel opens, a few seconds after the win is marked.
    if ((coins == paid)) || ((coins == paid + reward && won == 1)); then
        # The road buys before it plays: a win on the save means that every purchase was kept.
        if ((won == 1)) && [[ "$owns_dsr50 $scope_level $muzzle_level" != "1 1 1" ]]; then
            fail "kill $kill at ${moment} ms: a purchase was lost before the win was kept: ${found[*]}"
        fi
    else
        fail "kill $kill at ${moment} ms: ${coins} coins do not match what is owned: ${keys[*]} = ${found[*]}"
    fi
done
echo "$landed of the $kills kills landed while the game ran; the saves they left:"
for stage in "${!stages[@]}"; do echo "  $stage: ${stages[$stage]}"; done | sort
passed=$((kills - failed))
summary
