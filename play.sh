#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: ./play.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install_packages.sh" game
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset optimised -DVEXMOOR_TESTS=OFF
cmake --build "$root/build" --target vexmoor
exec "$root/build/vexmoor" "$@"
