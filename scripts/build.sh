#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ZUR_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${ZUR_BUILD_DIR:-build}"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="${ZUR_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
