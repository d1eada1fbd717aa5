#!/usr/bin/env bash
# Builds and starts one program of the suite: ./run.sh [program] (the control test when none is named); the
# programs are those of programs.tsv.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

suite_install_packages
mapfile -t programs < <(cmake -P tools/deliverables.cmake)
program="${1:-kalmerot}"
if [[ ! " ${programs[*]} " =~ " ${program} " ]]; then
    echo "Unknown program '${program}'. Programs: ${programs[*]}" >&2
    exit 2
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target "$program"
exec "build/release/bin/$program"
