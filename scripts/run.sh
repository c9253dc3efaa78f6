#!/usr/bin/env bash
# Installs what is missing, builds the programs (convmain, verfetch, stockcheck), the shipped
# database and the sample maker, prepares the runtime root and starts convmain. The tests are
# built by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh convmain verfetch stockcheck shipped_db linebuilder
dir="${ZUR_BUILD_DIR:-build}"
bash scripts/prepare-root.sh "$dir"
exec "$dir/convmain/convmain" "$@"
