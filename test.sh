#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: ./test.sh -R Rifle
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_packages.sh game test
scripts/check_sources.sh
cmake --preset optimised -DVEXMOOR_TESTS=ON
cmake --build --preset optimised
ctest --preset optimised -j "$(nproc)" "$@"
