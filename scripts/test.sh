#!/usr/bin/env bash
# Installs what is missing, builds, runs the whole test suite, then each fuzz target for a
# short, fixed time (ZUR_FUZZ_SECONDS, 20 by default; 0 skips them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
dir="${ZUR_BUILD_DIR:-build}"
(cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
secs="${ZUR_FUZZ_SECONDS:-20}"
if [ "$secs" -gt 0 ]; then
  bash fuzz/run.sh "$dir" "$secs"
fi
