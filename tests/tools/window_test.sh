#!/usr/bin/env bash
# Starts the real game under a virtual display, presses a button with a real pointer event and checks that the
# picture changes, and changes only then: the picture must hold still before the press.
# Usage: window_test.sh GAME SCENE X Y, with X and Y in pixels of the 1280x720 window, from its top left.
# Exits 77 (skipped) when no scene is named or a tool is missing.
set -euo pipefail
game=$1 scene=$2 x=${3:-} y=${4:-}

if [[ -z $scene ]]; then
    echo "skipped: no scene with a button is named for this test yet"
    exit 77
fi
for tool in Xvfb xdotool xwd; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# The server writes its display number once it is ready to take connections.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "the virtual display did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$work/display")

SDL_VIDEODRIVER=x11 "$game" --data "$work/data" --scene "$scene" --size 1280x720 >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1) || true
if [[ -z $window ]]; then
    echo "the game showed no window within 20 s:"
    cat "$work/game.log"
    exit 1
fi

picture() { xwd -root -silent >"$work/$1.xwd"; }
# The scene opens and draws its first pictures; on a busy machine that takes a while, so wait for it to stand still.
# Three looks in a row must agree, so that a picture not yet drawn is not taken for a still one.
still=0
same=0
picture still
for _ in $(seq 40); do
    sleep 0.5
    picture again
    if cmp -s "$work/still.xwd" "$work/again.xwd"; then
        same=$((same + 1))
        if ((same >= 3)); then
            still=1
            break
        fi
    else
        same=0
        mv "$work/again.xwd" "$work/still.xwd"
    fi
done
if ((!still)); then
    echo "the picture kept moving for 20 s, so a change after the press would prove nothing"
    exit 1
fi

# A person's click: onto the button, a press, a short hold, a release.
xdotool mousemove --window "$window" "$x" "$y"
sleep 0.2
xdotool mousedown 1
sleep 0.15
xdotool mouseup 1
# A busy machine may take a while to draw the next picture: look again for up to ten seconds.
changed=0
for _ in $(seq 20); do
    sleep 0.5
    picture pressed
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended after the press:"; cat "$work/game.log"; exit 1; }
    if ! cmp -s "$work/still.xwd" "$work/pressed.xwd"; then
        changed=1
        break
    fi
done
if ((!changed)); then
    echo "the picture did not change after pressing the button at $x,$y in \"$scene\""
    exit 1
fi
echo "the picture changed after pressing the button at $x,$y in \"$scene\""
