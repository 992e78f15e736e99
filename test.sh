#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Options go to ctest: ./test.sh -R board.
# PRESET=sanitize or PRESET=debug picks another build.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/setup.sh"
preset=${PRESET:-release}

install_missing_packages all
build "$preset"
cd "$root"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
