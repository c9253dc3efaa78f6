#!/usr/bin/env bash
# Prepares the runtime root ($ZUR_ROOT, default ~/zur) from a build: the client folder with
# the configuration file and the database, and the folders of outputs, archive copies and
# pictures. Existing files are kept: a person's database and settings are never overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
root="${ZUR_ROOT:-$HOME/zur}"
client="$root/zov_ovev"
mkdir -p "$client/pe_data" "$client/pedata_org" "$client/bmp" "$client/data" "$root/win32"
if [ ! -f "$client/dedoz_oru_ro.db" ]; then
  cp "$build/data/dedoz_oru_ro.db" "$client/dedoz_oru_ro.db"
  echo "데이터베이스를 만들었습니다: $client/dedoz_oru_ro.db"
fi
if [ ! -f "$client/divuze_ror.ini" ] && [ -f data/config/divuze_ror.ini ]; then
  cp data/config/divuze_ror.ini "$client/divuze_ror.ini"
  echo "설정 파일을 만들었습니다: $client/divuze_ror.ini"
fi
cp -n data/bmp/*.gif "$client/bmp/" 2>/dev/null || true
# A few sample input files, rendered from the shipped layouts, for a first conversion.
if [ -z "$(ls -A "$client/data")" ] && [ -x "$build/tools/linebuilder/linebuilder" ]; then
  bash scripts/make-samples.sh "$build/tools/linebuilder/linebuilder" "$client/dedoz_oru_ro.db" "$client/data"
  echo "예제 신고 파일을 만들었습니다: $client/data"
fi
for exe in verfetch stockcheck; do
  for f in "$build/updater/$exe" "$build/stockcheck/$exe"; do
    [ -x "$f" ] && cp -f "$f" "$client/$exe"
  done
done
echo "실행 환경 준비 완료: $root"
