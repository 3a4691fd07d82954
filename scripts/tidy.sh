#!/usr/bin/env bash
# Runs clang-tidy with the checked-in .clang-tidy over src/ and tools/, and fails on any finding.
#   scripts/tidy.sh [BUILD_DIR]    (default build/, configured with the optimised preset if it has no compile database)
# Options after the folder go to run-clang-tidy: scripts/tidy.sh build -j 8 'src/core/'
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
shift || true
if [[ ! -f $build/compile_commands.json ]]; then
    cmake --preset optimised -DVEXMOOR_TESTS=ON >/dev/null
    build=build
fi

# The compile database is g++'s: clang cannot read g++'s precompiled headers, so each file gets the same standard
# headers as plain text instead, and the options only g++ knows are dropped.
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
python3 - "$build/compile_commands.json" "$database" "$PWD" <<'PY'
import json, re, shutil, sys
source, folder, root = sys.argv[1:4]
entries = []
for entry in json.load(open(source)):
    relative = entry["file"].removeprefix(root + "/")
    if not relative.startswith(("src/", "tools/")):
        continue
    command = entry["command"]
    for pch in re.findall(r"-include (\S+cmake_pch\.hxx)", command):
        copy = f"{folder}/{len(entries)}.hxx"
        shutil.copyfile(pch, copy)
        command = command.replace(pch, copy)
    command = re.sub(r" -(fpch-preprocess|Winvalid-pch|Werror)(?= )", "", command)
    entries.append(dict(entry, command=command))
json.dump(entries, open(f"{folder}/compile_commands.json", "w"), indent=1)
PY

jobs=(-j "$(nproc)")
[[ " $* " == *" -j "* ]] && jobs=()
# run-clang-tidy's exit status does not count findings, so its output is read for them.
log=$database/tidy.log
run-clang-tidy-14 -quiet -p "$database" "${jobs[@]}" "$@" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >"$log" || true
grep -E '(warning|error): ' "$log" | sort -u || true
findings=$(grep -cE '(warning|error): ' "$log" || true)
echo "clang-tidy: $findings findings"
((findings == 0))
