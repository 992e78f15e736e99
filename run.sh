#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/setup.sh"

install_missing_packages
build release velmorra velmorra-playtest
exec "$root/build/bin/velmorra" "$@"
