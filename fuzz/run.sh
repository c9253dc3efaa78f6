#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a fixed time over seeds made by the
# line builder. Needs a regular build first (for the shipped database).
#   fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]
# Without clang it says so and does nothing. A target that finds a fault stops with its
# report and the input that caused it (a crash-* file in BUILD_DIR/fuzz/work).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
secs="${2:-20}"
if ! command -v clang++ >/dev/null || ! command -v clang >/dev/null; then
  echo "fuzz: clang is not installed, the fuzz targets are skipped"
  exit 0
fi
db="$build/data/dedoz_oru_ro.db"
cmake -S "$src/fuzz" -B "$build/fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
      -DZUR_SHIPPED_DB="$db" >/dev/null
targets="record_line run_file stock_pair updater_texts"
cmake --build "$build/fuzz" -j"$(nproc)" --target $(printf 'fuzz_%s ' $targets) fuzz_seeds >/dev/null
work="$build/fuzz/work"
rm -rf "$work"
mkdir -p "$work"
"$build/fuzz/fuzz_seeds" "$db" "$work/seeds"
# The files that pass, whose lines fuzz_run_file changes one at a time.
bash "$src/scripts/make-samples.sh" "$build/tools/linebuilder/linebuilder" "$db" "$work/samples"
export ZUR_FUZZ_SAMPLES="$work/samples"
cd "$work"
for target in $targets; do
  mkdir -p "corpus-$target"
  echo "fuzz: $target for ${secs}s"
  "$build/fuzz/fuzz_$target" -max_total_time="$secs" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    "corpus-$target" "seeds/$target" 2>"$target.log" || { tail -40 "$target.log"; exit 1; }
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$target.log" | sed "s/^/fuzz: $target /"
done
