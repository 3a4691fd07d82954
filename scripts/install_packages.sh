#!/usr/bin/env bash
# Installs the missing Debian packages of the named groups of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
    exit 0
fi

missing=()
while read -r package group why; do
    [[ -n $package && $package != \#* && " $* " == *" $group "* ]] || continue
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == *not-installed* ||
        $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) != *installed* ]] || continue
    echo "Missing: $package ($why)"
    missing+=("$package")
done <packages.txt
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    echo "Installing these with apt-get needs root, so sudo may ask for your password."
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
