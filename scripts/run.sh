#!/usr/bin/env bash
# Installs what is missing, builds Pixora (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIXORA_TESTS=OFF -DPIXORA_BENCH=OFF >/dev/null
cmake --build build/release
exec build/release/bin/pixora "$@"
