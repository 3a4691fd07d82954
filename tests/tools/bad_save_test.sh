#!/usr/bin/env bash
# A save in any state still lets the player reach the menu and a mission: the real game is launched on it and walked
# from the title screen through the armoury and the mission grid into a mission, rifle in hand, and fails on
# a crash, a handler error or a control that is not there.
#   bad_save_test.sh PLAYTEST files       a truncated, random, blank, zero-length and read-only save
#   bad_save_test.sh PLAYTEST keys VALUE  every stored key in turn set to VALUE (an integer, a float or "text")
set -uo pipefail
playtest=$1
form=$2
work=$(mktemp -d)
chmod 755 "$work"  # the read-only cases run as another user where this one is root
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
source "$(dirname "$0")/tally.sh"

# road MENU ARMOURY PICK: the walk from the title screen into a mission, with MENU tapped on the title screen first
# and ARMOURY in the armoury, for the panels that a case brings up (a welcome gift, a rifle not owned),
# and PICK on the grid.
road() {
    printf 'load "Menu Scene"\nwait 1\n%btap "PLAY"\nwait 3\n%btap "EQUIP"\nwait 4\n' "$1" "$2"
    printf '%btap "START"\nwait 9\nbegin\nscreen\n' "$3"
}
welcome='tap "COLLECT"\nwait 2\n'
first='tap "Mission 1"\nwait 1\n'

# The walks from the title screen into a mission of the other front ends: the second campaign's grid (with its
# argument tapped on the gift of its first opening) and carousel, and the soldier levels.
operations() {
    printf 'load "Menu Scene"\nwait 1\ntap "OPERATIONS"\nwait 4\n%btap "MISSIONS"\nwait 2\n' "$1"
    printf 'tap "1"\nwait 2\nbegin\nscreen\n'
}
case_files='load "Menu Scene"\nwait 1\ntap "CASE FILES"\nwait 4\ntap "MISSIONS"\nwait 3\ntap "START"\nwait 6\n'
case_files+='begin\nscreen\n'
soldier='load "Menu Scene"\nwait 1\ntap "SOLDIER LEVELS"\nwait 4\ntap "PLAY"\nwait 2\ntap "Band 1"\nwait 1\n'
soldier+='tap "Level 1"\nwait 4\nscreen\n'

# walk WHAT DIR SETUP ROAD [SCENE [AS...]]: plays ROAD on the save in DIR after the `set` lines of SETUP, as the user AS
# where given; the run must end well in SCENE, the main campaign's mission unless another is named.
walk() {
    local what=$1 dir=$2 setup=$3 script=$4 scene=${5:-final sniper city}
    shift $(($# < 5 ? $# : 5))
    if printf '%b%b' "$setup" "$script" | "$@" "$playtest" --data "$dir" script - >"$work/out.txt" 2>&1 &&
        grep -qxF "$scene" "$work/out.txt"; then
        passed=$((passed + 1))
        return 0
    fi
    fail "$what: $(grep -m1 'playtest:' "$work/out.txt" || tail -n 3 "$work/out.txt")"
    return 1
}

# A save with something in it: a player who has bought a scope.
real_save() {
    mkdir -p "$1"
    printf 'set FirstTime 1\nset coins 9000\nset GunScope1 1\nset level_complete 1\nwait 0.1\n' |
        "$playtest" --data "$1" script - >/dev/null 2>&1
}

if [[ $form == files ]]; then
    # Each damaged save is set aside under another name and a fresh one begun: the welcome gift shows again.
    for damage in truncated random blank zero-length; do
        dir=$work/$damage
        real_save "$dir"
        case $damage in
            truncated) truncate -s $(($(stat -c %s "$dir/save.db") / 2)) "$dir/save.db" ;;
            random)
LC_ALL=C awk 'BEGIN { srand(3); for (i = 0; i < 8192; i++) printf "%c", int(rand() * 256) }' >"$dir/save.db" ;;
            blank) printf '\n  \n' >"$dir/save.db" ;;
            zero-length) : >"$dir/save.db" ;;
        esac
        walk "a $damage save" "$dir" "" "$(road "$welcome" "" "$first")" || continue
        if [[ $damage != zero-length ]] && ! compgen -G "$dir/save.damaged*.db" >/dev/null; then
            fail "a $damage save was not kept aside"
        fi
    done

    # A save that cannot be written: read-only, and in a read-only folder. It is read, play goes on in memory, the
    # player is told, and the file is as it was. Root writes whatever the modes say, so root plays as nobody.
    as=()
    if ((EUID == 0)); then
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        # The build may lie where nobody can reach: the program and the faces it reads beside it come along.
        mkdir -p "$work/program"
        cp "$playtest" "$work/program/" && cp -r "$(dirname "$playtest")/fonts" "$work/program/" 2>/dev/null
        chmod -R a+rX "$work/program"
        playtest=$work/program/$(basename "$playtest")
    fi
    for where in file folder; do
        dir=$work/read-only-$where
        real_save "$dir"
        chmod -R a+r "$dir"
        before=$(md5sum <"$dir/save.db")
        chmod a-w "$dir/save.db"
        [[ $where == folder ]] && chmod a-w "$dir" && chmod a+x "$dir"
        # The mission picked on the grid is a change that the disk must refuse.
        walk "a save in a read-only $where" "$dir" "" "$(road "" "" "$first")" "final sniper city" "${as[@]}" ||
            continue
        if ! grep -q 'could not be saved' "$work/out.txt"; then
            fail "a save in a read-only $where: the player was not told that it cannot be saved"
        elif [[ $(md5sum <"$dir/save.db") != "$before" ]]; then
            fail "a save in a read-only $where was changed"
        fi
    done
else
    value=$3
    # Every key that the game stores, as the code names it; a rifle's number follows the second campaign's prefixes.
    keys=(level_num level_num1 level_complete coins Tutorial gun GunScope1 GunMuzzle1 GunMagazine1 GunAmmo1
        NumOfBullets ammo ammo_pack bullet_count FirstRate try_counter level_failed_complete DailyRewardCanvas FirstTime
        MusicValue AppOpen1st FirstTimeha RandomMissionTimer LastButtonClickTime GunCurrentSprite CurrentSprite
        Upgrade_Tutorial LastReward LastRewardTime DebugTime DailyRewardPanel DSR50 KM50 M21 SLR Done Done1 Done2 Done3
        FirstLaunchDate FirstUser level_complete1 failed_counter headshot bodyshot Total gif level_name
        level_selection gun_purchase_0 gun_purchase_1 gun_purchase_4 Gun_money_1 Gun_money_4 mode car Level
        MissionCheck SoundCheck)
    for key in "${keys[@]}"; do
        menu="" armoury="" pick=$first owned=""
        # What a player meets on the way with such a value, and taps through.
        case "$key=$value" in
            # Only a whole number other than 0 marks the gift as paid.
            FirstTime=*) [[ $value =~ ^-?[0-9]+$ && $value != 0 ]] || menu=$welcome ;;
        esac
        case "$key=$value" in
            # More wins than a campaign has: the grid at its last mission, picked already. A player that far holds
            # a better rifle than the first, which spares them the advice to upgrade it.
            level_complete=2147483647) owned="set DSR50 1\nset gun 1\n" pick="" ;;
            # A rifle that is not owned is shown first; the player picks the one in hand.
            gun=2147483647) armoury='tap "Thumb 0"\nwait 0.5\n' ;;
        esac
        dir=$work/$key
        mkdir -p "$dir"
        setup="set FirstTime 1\n$owned"
        [[ $key == FirstTime ]] && setup=""
        walk "$key=$value" "$dir" "${setup}set $key $value\n" "$(road "$menu" "$armoury" "$pick")"
        rm -rf "$dir"
        # The other front ends' own keys take their roads too.
        case $key in
            level_complete1 | failed_counter | headshot | bodyshot | Total | gif | level_name | level_selection | \
                gun_purchase_* | Gun_money_* | mode | car | level_failed_complete)
                # The grid's gift is marked paid by any whole number but 0.
                gift=""
                [[ $key == gif && ! $value =~ ^-?[0-9]+$ ]] && gift='tap "COLLECT"\nwait 1\n'
                [[ $key == gif ]] || setup+="set gif 1\n"
                setup+="set $key $value\n"
                walk "$key=$value, the second campaign's grid" "$dir" "$setup" "$(operations "$gift")" main_scene
                rm -rf "$dir"
                walk "$key=$value, the second campaign's carousel" "$dir" "$setup" "$case_files" main_scene
                rm -rf "$dir"
                ;;
            Level | MissionCheck | SoundCheck)
                walk "$key=$value, the soldier levels" "$dir" "${setup}set $key $value\n" "$soldier" main
                rm -rf "$dir"
                ;;
        esac
    done
fi
summary
