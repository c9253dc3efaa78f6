#!/usr/bin/env bash
# Installs what is missing, builds, prepares the runtime root and starts convmain.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
dir="${ZUR_BUILD_DIR:-build}"
bash scripts/prepare-root.sh "$dir"
exec "$dir/convmain/convmain" "$@"
