#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ZUR_BUILD_DIR): the given targets, or
# everything (programs, tools, tests and benchmarks) when none is given. The compiler's lines
# become one progress line on a terminal (every tenth of the way otherwise); warnings and
# errors are shown as they come.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${ZUR_BUILD_DIR:-build}"
start=$SECONDS
echo "빌드 설정: $dir (${ZUR_BUILD_TYPE:-RelWithDebInfo})"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="${ZUR_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
args=()
if [ $# -gt 0 ]; then
  echo "빌드: $* (${#@}개 대상, 코어 $(nproc)개)"
  for t in "$@"; do args+=(--target "$t"); done
else
  echo "빌드: 전체 (프로그램, 도구, 테스트, 벤치마크; 코어 $(nproc)개)"
fi
tty=0
[ -t 1 ] && tty=1
cmake --build "$dir" -j"$(nproc)" "${args[@]}" 2>&1 | LC_ALL=C awk -v tty="$tty" '
  function show(pct, what) {
    if (tty) { printf "\r  %3d%%  %s\033[K", pct, what; open = 1 }
    else if (pct >= next_pct) { printf "  %3d%%  %s\n", pct, what; while (next_pct <= pct) next_pct += 10 }
    fflush()
  }
  BEGIN { next_pct = 10 }
  # make: "[ 42%] Building CXX object run/CMakeFiles/zur_run.dir/RecordCut.cpp.o"
  match($0, /^\[ *[0-9]+%\] /) {
    pct = substr($0, 2, index($0, "%") - 2) + 0; what = substr($0, RLENGTH + 1)
    sub(/CMakeFiles\/[^\/]*\.dir\//, "", what); show(pct, what); next
  }
  # ninja: "[12/257] Building CXX object ..."
  match($0, /^\[[0-9]+\/[0-9]+\] /) {
    split(substr($0, 2, RLENGTH - 3), n, "/"); what = substr($0, RLENGTH + 1)
    sub(/CMakeFiles\/[^\/]*\.dir\//, "", what); show(int(100 * n[1] / n[2]), what); next
  }
  /^(gmake|make)(\[[0-9]+\])?: (Entering|Leaving) directory/ { next }
  { if (open) { printf "\n"; open = 0 } print; fflush() }
  END { if (open) printf "\n" }'
echo "빌드 완료: $((SECONDS - start))초"
