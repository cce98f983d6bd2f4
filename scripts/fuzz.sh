#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each one for SECONDS seconds (default
# 20) on its seed corpus, several at a time. Any finding (a crash, a
# sanitizer report, a leak, an input slower than 10 s or a memory blow-up)
# fails the script; the input that caused it is kept in build/fuzz/findings/.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
build=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Optimised a little, with line tables for the sanitizers' reports.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DPIXORA_SANITIZE=ON -DPIXORA_FUZZ=ON -DPIXORA_TESTS=OFF -DPIXORA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_all -j"${PIXORA_JOBS:-$(nproc)}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/bin/fuzz_*; do targets+=("$(basename "$exe")"); done
fi
mkdir -p "$build/findings" "$build/logs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"

run_one() {
  local name="$1" dict=() work="$build/corpus/$name"
  mkdir -p "$work"
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  if "$build/bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -print_final_stats=1 \
       -artifact_prefix="$build/findings/$name-" "${dict[@]}" "$work" "$build/fuzz/seeds/$name" \
       >"$build/logs/$name.log" 2>&1; then
    echo "fuzz $name: no finding in ${seconds}s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz $name: FINDING (log $build/logs/$name.log)"
    tail -40 "$build/logs/$name.log"
    return 1
  fi
}

# Half the cores at a time: each target keeps one busy.
jobs=$(( $(nproc) / 2 )); [ "$jobs" -ge 1 ] || jobs=1
failed=0
pids=()
names=()
for name in "${targets[@]}"; do
  run_one "$name" & pids+=($!); names+=("$name")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}"); names=("${names[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
if [ "$failed" -ne 0 ]; then
  echo "fuzz: a target found a fault (inputs in $build/findings/)"
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a finding"
