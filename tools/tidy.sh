#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the game and its tools. Arguments narrow it down: tools/tidy.sh board.dir
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
source "$root/tools/setup.sh"

install_missing_packages all
# Debian 12's default Clang is too old for the ranges of its own standard library.
install_packages clang-tidy-16
cd "$root"
cmake --preset release --log-level=WARNING >/dev/null
run-clang-tidy-16 -quiet -p build -extra-arg=-Wno-unknown-warning-option "${@:-/(src|tools)/}"
