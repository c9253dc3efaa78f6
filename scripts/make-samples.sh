#!/usr/bin/env bash
# Writes sample e-filing files into a folder: LINEBUILDER DATABASE FOLDER.
#   sample1.A100  two correct regular returns of general corporations: both pass
#   sample2.A100  two regular returns with missing items and forms: both are refused
#   sample3.A250  an interim prepayment return on the previous year's tax: it passes
#   X1018112.345, Y1018112.345  the two stock files of sample1's first business: no errors
set -euo pipefail
lb="$1"; db="$2"; out="$3"
mkdir -p "$out"
header() {  # kind busnid serial name
  "$lb" "$db" "$1" txtp_cd=31 ass_yymm_fr=202512 resid_busnid="$2" rtn_tp=1 rtn_serial_no=1 \
    serial_no="$3" txpayer_tp=1 user_id=SAMPLEID01 submit_yymm=202603 trade_nm1="$4" rprsnt_nm=홍길동 \
    busn_year_fr_dt=20250101 busn_year_to_dt=20251231 write_dt=20260310
}

# A correct return for the business year 2025, all amounts scaled by k: net income 100
# + 20 added - 10 deducted gives a base of 110, taxed at 10 % up to 200 and 20 % above;
# 2 were prepaid, the rest is payable, half of it in instalments above 20.
clean() {  # busnid name k
  local k="$3"
  local net=$((100000000 * k)) plus=$((20000000 * k)) minus=$((10000000 * k))
  local income=$((net + plus - minus)) losses=0
  local base=$((income - losses)) rate=1000 tax
  if [ "$base" -gt 200000000 ]; then rate=2000 tax=$(((base - 200000000) / 5 + 20000000)); else tax=$((base / 10)); fi
  local prepaid=$((2000000 * k))
  local payable=$((tax - prepaid)) inst=0
  if [ "$payable" -gt 20000000 ]; then inst=$((payable / 2)); fi
  local cash=$((payable - inst)) revn=$((1200000000 * k)) reserve=$((5000000 * k))
  "$lb" "$db" 81A100 txtp_cd=31 ass_yymm_fr=202512 resid_busnid="$1" rtn_tp=1 rtn_serial_no=1 \
    serial_no=1 txpayer_tp=8 user_id=SAMPLEID01 submit_yymm=202603 trade_nm1="$2" rprsnt_nm=홍길동 \
    busn_addr="서울특별시 중구 세종대로 1" busn_telno=0212345678 email_addr=tax@example.co.kr \
    corp_regno=1101111234567 busn_cond_nm=제조업 busn_item_nm=기계부품 main_busntp_cd=292100 \
    busn_year_fr_dt=20250101 busn_year_to_dt=20251231 write_dt=20260310 tax_prog_cd=9000
  "$lb" "$db" 83A100 corp_tp_cd=1 frgn_invst_rt=0 corp_kd_cd=30 adj_tp=2 ext_audit_fg=2 \
    estab_dt=20100301 rtn_dt=20260310 rtn_kd_cd=10 stk_trns_fg=2 bk_edps_fg=2 busn_year_fg=2 \
    wroff_ddct_rfnd_fg=2 defr_submit_fg=2 invtasst_submit_fg=2 revn="$revn" \
    ass_stdamt="$base" ass_stdamt_tot="$base" calcul_tx="$tax" calcul_tx_tot="$tax" \
    tot_detrm_tx="$tax" tot_detrm_tx_tot="$tax" prpaid_tx="$prepaid" prpaid_tx_tot="$prepaid" \
    bal_bepay_tx="$payable" bal_bepay_tx_tot="$payable" instpay_tx="$inst" \
    rfnd_bank_cd=003 rfnd_acnt_kd=보통예금 rfnd_acnt_no=12345678901 file_fg=N corp_class_cd=101 \
    liquidt_dt=20260305 bal_pay_tx="$cash"
  "$lb" "$db" 83A101 netpl="$net" incm_adj_prof="$plus" incm_adj_loss="$minus" bal_incm="$income" \
    incm="$income" carried_wroff="$losses" ass_stdamt="$base" calcul_tx_rt1_t="$rate" calcul_tx1="$tax" \
    tot_calcul_tx="$tax" bal_tx="$tax" bepay_tx_tot="$tax" prpaid_mid="$prepaid" \
    prpaid_subtot="$prepaid" prpaid_tot="$prepaid" bal_bepay_tx="$payable" bal_bepay_tx_tot="$payable" \
    instpay_range="$payable" instpay_cash="$inst" instpay_tx="$inst" bal_pay_cash="$cash" \
    bal_pay_tx="$cash" ass_stdamt2="$base"
  "$lb" "$db" 83A102 gubun=1 seqno=000001 subj_nm=기업업무추진비한도초과액 amt=$((15000000 * k)) income_disp_cd=500
  "$lb" "$db" 83A102 gubun=1 seqno=000002 subj_nm=감가상각비한도초과액 amt="$reserve" income_disp_cd=400
  "$lb" "$db" 83A102 gubun=1 seqno=999999 amt="$plus"
  "$lb" "$db" 83A102 gubun=2 seqno=000001 subj_nm=미수이자 amt="$minus" income_disp_cd=200
  "$lb" "$db" 83A102 gubun=2 seqno=999999 amt="$minus"
  "$lb" "$db" 83A103 seqno=000001 subj_nm=감가상각비 basic_bal=0 curr_middle_de=0 \
    curr_middle_inc="$reserve" remain_amt="$reserve"
  "$lb" "$db" 83A103 seqno=999999 basic_bal=0 curr_middle_de=0 curr_middle_inc="$reserve" remain_amt="$reserve"
  "$lb" "$db" 83A240 seqno=000001 acct_nm=기업업무추진비한도초과액 amt=$((15000000 * k)) disp_cd=500
  "$lb" "$db" 83A240 seqno=000002 acct_nm=감가상각비한도초과액 amt="$reserve" disp_cd=400
  "$lb" "$db" 83A240 seqno=999999 amt="$plus"
  "$lb" "$db" 83A241 seqno=000001 acct_nm=미수이자 amt="$minus" disp_cd=200
  "$lb" "$db" 83A241 seqno=999999 amt="$minus"
  for seq in 000001 999999; do
    "$lb" "$db" 83A111 seqno=$seq busn_cond=제조업 busn_item=기계부품 std_incm_rt_no_b=292100 \
      revn_tot_b="$revn" revn_country_in_goods_b="$revn"
  done
  "$lb" "$db" 84A111 vat_gen="$revn" vat_tot="$revn" vat_revn="$revn"
  # The balance sheet at the year end: cash and a machine against payables, capital and the
  # retained earnings brought forward plus the year's net income; the combined balance sheet
  # gives the same balances as the year's debit and credit totals.
  local cash=$((150000000 * k)) machine=$((150000000 * k)) payables=$((100000000 * k))
  local capital=$((50000000 * k)) forward=$((50000000 * k))
  local retained=$((forward + net)) equity=$((capital + forward + net))
  "$lb" "$db" 83A112 b_d1amt01="$cash" b_d1amt02="$cash" b_d1amt03="$cash" b_d1amt30="$machine" \
    b_d1amt50="$machine" b_d1amt54="$machine" b_d1amt72=$((cash + machine))
  "$lb" "$db" 83A113 b_d2amt01="$payables" b_d2amt04="$payables" b_d2amt29="$payables" \
    b_d2amt41="$capital" b_d2amt42="$capital" b_d2amt50="$retained" b_d2amt56="$retained" \
    b_d2amt65="$equity" b_d2amt66=$((payables + equity))
  local cashin=$((1300000000 * k)) bought=$((200000000 * k)) paid=$((400000000 * k))
  local cashout=$((cashin - cash)) depr=$((bought - machine)) owed=$((paid + payables))
  "$lb" "$db" 83A172 b_h1amt01="$cashin" b_h1amt02="$cashout" b_h1amt04="$cashin" b_h1amt05="$cashout" \
    b_h1amt07="$cashin" b_h1amt08="$cashout" b_h1amt88="$bought" b_h1amt89="$depr" \
    b_h1amt130="$bought" b_h1amt131="$depr" b_h1amt142="$bought" b_h1amt143="$depr" \
    b_h1amt196=$((cashin + bought)) b_h1amt197=$((cashout + depr))
  "$lb" "$db" 84A172 b_h2amt01="$paid" b_h2amt02="$owed" b_h2amt10="$paid" b_h2amt11="$owed" \
    b_h2amt85="$paid" b_h2amt86="$owed" b_h2amt89="$capital" b_h2amt92="$capital" \
    b_h2amt116="$retained" b_h2amt134="$retained" b_h2amt161="$equity" b_h2amt163="$paid" \
    b_h2amt164=$((owed + equity))
  "$lb" "$db" 83A115 b_s1amt00="$revn" b_s1amt01="$revn" b_s1amt19="$revn" b_s1amt20=$((revn - net)) \
    b_s1amt21=$((revn - net)) b_s1amt36="$net" b_s1amt80="$net" b_s1amt82="$net"
  # Nothing is appropriated: the retained earnings are carried forward whole.
  "$lb" "$db" 83A142 disp_fix_dt=20260305 disp_bef_prof_surp="$retained" bef_carry_prof_surp="$forward" \
    term_net_prof="$net" disp_sum_amt="$retained" next_carry_prof_surp="$retained"
  # Capital and retained earnings as on the balance sheet, the reserves of A103 in their own
  # line, no corporate tax left out of the accounts.
  "$lb" "$db" 83A144 capt_basic_remaind="$capital" capt_eprd_remaind="$capital" \
    profsurf_basic_remaind="$forward" profsurf_curr_incr="$net" profsurf_eprd_remaind="$retained" \
    eul_tot_basic_remaind=$((capital + forward)) eul_tot_curr_incr="$net" \
    eul_tot_eprd_remaind="$equity" details_tot_curr_incr="$reserve" details_tot_eprd_remaind="$reserve" \
    diff_tot_basic_remaind=$((capital + forward)) diff_tot_curr_incr=$((net + reserve)) \
    diff_tot_eprd_remaind=$((equity + reserve))
}
{
  clean 1018112345 "가나다상사" 1
  clean 2208154321 "라마바산업" 3
} > "$out/sample1.A100"
# Other business numbers than sample1: the output file of a return is named by its keys, so
# converting both files together must not let a refused return replace a passed one's file.
{
  header 81A100 1058112345 1 "사아자상사"
  "$lb" "$db" 83A100 corp_tp_cd=1 corp_kd_cd=30 revn=1200000000 ass_stdamt=150000000 ass_stdamt_tot=150000000
  header 81A100 2148154321 2 "차카타산업"
  "$lb" "$db" 83A100 corp_tp_cd=1 corp_kd_cd=30 revn=540000000 ass_stdamt=80000000 ass_stdamt_tot=80000000
} > "$out/sample2.A100"
# The interim prepayment of the first business of sample1 for the first half of 2025, on the
# basis of the previous year's tax of 10,000,000: half of it is payable.
{
  "$lb" "$db" 81A250 txtp_cd=31 ass_yymm_fr=202512 resid_busnid=1018112345 rtn_tp=3 rtn_serial_no=1 \
    serial_no=1 txpayer_tp=8 user_id=SAMPLEID01 submit_yymm=202508 trade_nm1="가나다상사" rprsnt_nm=홍길동 \
    busn_addr="서울특별시 중구 세종대로 1" busn_telno=0212345678 busn_cond_nm=제조업 busn_item_nm=기계부품 \
    main_busntp_cd=292100 busn_year_fr_dt=20250101 busn_year_to_dt=20251231 write_dt=20250825 tax_prog_cd=9000
  "$lb" "$db" 83A250 corp_tp_cd=1 corp_kd_cd=30 bf_busn_months=12 interm_ass_fr_dt=20250101 \
    interm_ass_to_dt=20250630 revn=600000000 rtn_dt=20250825 interm_cal_base=1 rtn_kd_cd=1 \
    bf_calcul_tx=10000000 bf_detrm_tx=10000000 bf_bal_tx=10000000 interm_tx_corp=5000000 \
    bal_interm_tx=5000000 bepay_tx_corp=5000000 pay_tx=5000000
} > "$out/sample3.A250"
# The two stock files of the first business of sample1 for 2025, which stockcheck verifies
# without errors: 10,000 common shares of 5,000 won; one shareholder transfers 500 shares to
# another. X: the statement of changes in stock holdings; Y: the statement of share transfers.
stock() { "$lb" "$db" "$@" txoff_cd=123 rtn_busnid=1018112345; }
stock_a() {
  "$lb" "$db" "$1" txoff_cd=123 submit_dt=20260310 submit_user_tp=2 submit_busnid=1018112345 \
    submit_trade_nm="가나다상사" submit_nm=홍길동 submit_addr="서울특별시 중구" use_hcd=101
}
{
  stock_a A40
  stock B40 rtn_trade_nm="가나다상사" rtn_chief_nm=홍길동 busn_year_fr_dt=20250101 busn_year_to_dt=20251231 \
    tot_stk_qty_init_ord=10000 tot_stk_qty_end_ord=10000 face_amt_init=5000 face_amt_end=5000 \
    capt_init=50000000 capt_end=50000000 chng_stk_qty=000004
  stock C40 seqno=000001 content_tp_corp=1 stk_busnid_resid=AAAAAAAAAAAAA gicho_jusik=10000 \
    gicho_rate_t=10000 inc1=500 dec1=500 gimal_jusik=10000 gimal_rate_t=10000
  stock C40 seqno=000002 content_tp_corp=2 stk_busnid_resid=BBBBBBBBBBBBB
  stock C40 seqno=000003 content_tp_corp=3 stk_stkh_tp=1 stk_stkh_nm=홍길동 stk_busnid_resid=8001011234567 \
    gicho_jusik=6000 gicho_rate_t=6000 dec1=500 gimal_jusik=5500 gimal_rate_t=5500 rtn_stkhld=00
  stock C40 seqno=000004 content_tp_corp=3 stk_stkh_tp=1 stk_stkh_nm=김철수 stk_busnid_resid=7001011234567 \
    gicho_jusik=4000 gicho_rate_t=4000 dec1=0 inc1=500 gimal_jusik=4500 gimal_rate_t=4500 rtn_stkhld=01
} > "$out/X1018112.345"
{
  stock_a A41
  stock B41 rtn_trade_nm="가나다상사" rtn_chief_nm=홍길동 busn_year_fr_dt=20250101 busn_year_to_dt=20251231 \
    rtn_stk_tp=1 rtn_trns_cnt=2
  stock C41 seqno=000001 busnid_taker=AAAAAAAAAAAAA trns_stk_cnt=500
  stock C41 seqno=000002 busnid_taker=8001011234567 taker_nm=홍길동 trns_dt=20250601 take_dt=20200101 \
    trns_stk_cnt=500
} > "$out/Y1018112.345"
