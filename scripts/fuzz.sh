#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz for FUZZ_SECONDS over its seeds (fuzz/seeds/<target>/) and its kept
# inputs (fuzz/regressions/<target>/), one after the other, and prints one line per target: the runs, the
# coverage, and the new inputs that crash, leak, time out or exceed 2 GB. Those land in
# build/fuzz/found/<target>/; the exit status is 1 when there is one.
#   scripts/fuzz.sh [target ...]    (default: every target)
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  read -r -a targets <<<"storeReaderFuzz $(sed -n 's/^set(ZIB_FUZZ_TARGETS \(.*\))$/\1/p' fuzz/targets.cmake)"
fi
# The power schedule stays the plain one: the entropic one counts every feature that was seen fewer than
# 255 times as rare, and looks each feature of each run up in that list, so a target that starts the whole
# program (some 100,000 features, a few inputs a second) spends most of its time in that lookup.
found_any=0
for t in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$t
  found=build/fuzz/found/$t
  log=build/fuzz/logs/$t.log
  mkdir -p "$corpus" "$found" "$(dirname "$log")" "fuzz/seeds/$t" "fuzz/regressions/$t"
  before=$(ls "$found" | wc -l)
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 LSAN_OPTIONS=suppressions=fuzz/lsan.supp \
    "build/fuzz/$t" -entropic=0 -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -malloc_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$found/" "$corpus" "fuzz/seeds/$t" "fuzz/regressions/$t" \
    >"$log" 2>&1
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  count() { ls "$found" | grep -c "^$1-" || true; }
  after=$(ls "$found" | wc -l)
  printf '%-20s runs %-8s coverage %-6s new: crash %s, leak %s, timeout %s, over 2 GB %s  (%s)\n' "$t" \
    "${runs:-0}" "${cov:-0}" "$(count crash)" "$(count leak)" "$(count timeout)" "$(count oom)" "$log"
  [ "$after" -gt "$before" ] && found_any=1
done
exit $found_any
