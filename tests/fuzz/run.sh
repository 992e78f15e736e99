#!/usr/bin/env bash
# Fuzzes the readers of outside data, side by side: tests/fuzz/run.sh [SECONDS [READER...]].
# An input that finds a fault lands in inputs/READER/, where the tests replay it from then on.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=$here/../..
source "$root/tools/setup.sh"
seconds=${1:-600}
readers=("${@:2}")
((${#readers[@]})) || readers=(stage table stored cloud time)

install_missing_packages all
install_packages clang-16 libclang-rt-16-dev
build fuzz velmorra-fuzzer

fuzz() {
  local work=$root/build-fuzz/corpus/$1 table
  mkdir -p "$work"
  case $1 in
    stage) cp "$root"/resources/Data/Stage/*1.txt "$work" ;;
    table) for table in "$root"/resources/Table/*.txt; do
      { echo "Table/$(basename "$table" .txt)"; head -n 5 "$table"; } >"$work/$(basename "$table")"
    done ;;
  esac
  local status=0
  READER=$1 "$root/build-fuzz/bin/velmorra-fuzzer" -max_total_time="$seconds" -timeout=20 -max_len=20000 \
    -artifact_prefix="$here/inputs/$1/" "$work" "$here/inputs/$1" >"$work.log" 2>&1 || status=$?
  echo "$1: $(tail -n 1 "$work.log")"
  return $status
}

workers=()
for reader in "${readers[@]}"; do
  fuzz "$reader" &
  workers+=($!)
done
failed=0
for worker in "${workers[@]}"; do wait "$worker" || failed=1; done
exit $failed
