#!/usr/bin/env bash
# Prepares the runtime root ($ZUR_ROOT, default ~/zur) from a build: the client folder with
# the configuration file and the database, and the folders of outputs, archive copies and
# pictures. Existing files are kept: a person's database and settings are never overwritten.
# A database that is missing (deleted with the personal data) is installed again, and the
# configuration then names the shipped database's version instead of the mark of a deleted one.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
root="${ZUR_ROOT:-$HOME/zur}"
client="$root/zov_ovev"
ini="$client/divuze_ror.ini"
shipped_ini=data/config/divuze_ror.ini

# ini_get FILE SECTION KEY: the value as the programs read it (names without regard to case,
# the first equal section and key, blanks around the value trimmed).
ini_get() {
  LC_ALL=C awk -v sec="$2" -v key="$3" '
    { sub(/\r$/, "") }
    /^[ \t]*\[/ { s = $0; sub(/^[ \t]*\[/, "", s); sub(/\].*$/, "", s); cur = (tolower(s) == tolower(sec)); seen = seen || cur; next }
    cur && !found && index($0, "=") {
      k = substr($0, 1, index($0, "=") - 1); gsub(/^[ \t]+|[ \t]+$/, "", k)
      if (tolower(k) == tolower(key)) { v = substr($0, index($0, "=") + 1); gsub(/^[ \t]+|[ \t]+$/, "", v); print v; found = 1 }
    }' "$1"
}

# ini_set FILE SECTION KEY VALUE: writes the key in place and keeps every other line (and the
# file's line ends) as it is, the key's name as written; a missing key goes after its section's last line, a missing
# section to the end of the file.
ini_set() {
  local tmp="$1.tmp.$$"
  LC_ALL=C awk -v sec="$2" -v key="$3" -v val="$4" '
    function put(name) { printf "%s=%s%s\n", name, val, eol; done = 1 }
    { line = $0; eol = ""; if (sub(/\r$/, "", line)) eol = "\r"; crlf = crlf || eol != "" }
    /^[ \t]*\[/ {
      if (cur && !done) put(key)
      s = line; sub(/^[ \t]*\[/, "", s); sub(/\].*$/, "", s)
      cur = !done && !inside && tolower(s) == tolower(sec); inside = inside || cur
      print; next
    }
    cur && !done && index(line, "=") {
      k = substr(line, 1, index(line, "=") - 1); gsub(/^[ \t]+|[ \t]+$/, "", k)
      if (tolower(k) == tolower(key)) { put(k); next }
    }
    { print }
    END {
      eol = crlf ? "\r" : ""
      if (cur && !done) put(key)
      if (!done) { printf "[%s]%s\n", sec, eol; put(key) }
    }' "$1" > "$tmp"
  mv -f "$tmp" "$1"
}

mkdir -p "$client/pe_data" "$client/pedata_org" "$client/bmp" "$client/data" "$root/win32"
if [ ! -f "$ini" ] && [ -f "$shipped_ini" ]; then
  cp "$shipped_ini" "$ini"
  echo "설정 파일을 만들었습니다: $ini"
fi
# The database file the configuration names; a name that is empty or leads out of the client
# folder stands for the shipped name.
dbname="$( [ -f "$ini" ] && ini_get "$ini" SW filename2 || true )"
case "$dbname" in ""|.|..|*/*|*\\*) dbname=dedoz_oru_ro.db ;; esac
db="$client/$dbname"
if [ ! -f "$db" ]; then
  # A write-ahead log left beside a deleted database belongs to no database.
  rm -f "$db-wal" "$db-shm"
  cp "$build/data/dedoz_oru_ro.db" "$db"
  echo "데이터베이스를 설치했습니다: $db"
  if [ -f "$ini" ]; then
    shipped="$(ini_get "$shipped_ini" SW version2)"
    if [ "$(ini_get "$ini" SW version2)" != "$shipped" ]; then
      ini_set "$ini" SW version2 "$shipped"
      echo "설정 파일의 데이터베이스 버전을 $shipped(으)로 고쳤습니다."
    fi
  fi
fi
cp -n data/bmp/*.gif "$client/bmp/" 2>/dev/null || true
# A few sample input files, rendered from the shipped layouts, for a first conversion.
if [ -z "$(ls -A "$client/data")" ] && [ -x "$build/tools/linebuilder/linebuilder" ]; then
  bash scripts/make-samples.sh "$build/tools/linebuilder/linebuilder" "$db" "$client/data"
  echo "예제 신고 파일을 만들었습니다: $client/data"
fi
for exe in verfetch stockcheck; do
  for f in "$build/updater/$exe" "$build/stockcheck/$exe"; do
    [ -x "$f" ] && cp -f "$f" "$client/$exe"
  done
done
echo "실행 환경 준비 완료: $root"
