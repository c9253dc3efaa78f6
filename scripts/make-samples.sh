#!/usr/bin/env bash
# Writes sample e-filing files into a folder: LINEBUILDER DATABASE FOLDER.
set -euo pipefail
lb="$1"; db="$2"; out="$3"
mkdir -p "$out"
header() {  # kind busnid serial name
  "$lb" "$db" "$1" txtp_cd=31 ass_yymm_fr=202512 resid_busnid="$2" rtn_tp=1 rtn_serial_no=1 \
    serial_no="$3" txpayer_tp=1 user_id=SAMPLEID01 submit_yymm=202603 trade_nm1="$4" rprsnt_nm=홍길동 \
    busn_year_fr_dt=20250101 busn_year_to_dt=20251231 write_dt=20260310
}
{
  header 81A100 1018112345 1 "가나다상사"
  "$lb" "$db" 83A100 corp_tp_cd=1 corp_kd_cd=30 revn=1200000000 ass_stdamt=150000000 ass_stdamt_tot=150000000
  header 81A100 2208154321 2 "라마바산업"
  "$lb" "$db" 83A100 corp_tp_cd=1 corp_kd_cd=30 revn=540000000 ass_stdamt=80000000 ass_stdamt_tot=80000000
} > "$out/sample1.A100"
{
  header 81A250 1018112345 1 "가나다상사"
  "$lb" "$db" 83A250
} > "$out/sample2.A250"
