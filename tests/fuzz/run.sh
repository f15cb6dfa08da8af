#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build side by side, each for SECONDS from its seed corpus in
# tests/fuzz/corpus/<name>/ (fuzz_<name>). Inputs it learns go to a scratch folder, not into the
# repository. A finding fails the run and prints the target's log and the input, in base64.
# usage: tests/fuzz/run.sh BUILD_DIR SECONDS
set -uo pipefail
build="$1"
seconds="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

names=()
pids=()
for exe in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  mkdir -p "$work/$name/learned" "$work/$name/found"
  "$exe" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$work/$name/found/" "$work/$name/learned" "$here/corpus/${name#fuzz_}" \
    >"$work/$name/log" 2>&1 &
  names+=("$name")
  pids+=("$!")
done
if [ ${#names[@]} -eq 0 ]; then
  echo "[fuzz] no fuzz targets in $build/tests/fuzz" >&2
  exit 1
fi

status=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$work/$name/log" | grep -o '[0-9]*$')"
    echo "[fuzz] $name: no finding in ${seconds} s (${runs:-?} runs)"
  else
    status=1
    echo "[fuzz] $name: FINDING"
    tail -n 80 "$work/$name/log"
    for found in "$work/$name"/found/*; do
      [ -f "$found" ] || continue
      echo "[fuzz] $name reproducer $(basename "$found") (base64; decode and pass the file to $name):"
      base64 -w 0 "$found"
      echo
    done
  fi
done
exit $status
