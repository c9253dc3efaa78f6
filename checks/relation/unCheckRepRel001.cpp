// Relation check of the main return form A100: the header and the A100 items against the
// business-type table, the return key, the schedules its flags make mandatory, the revenue
// statement A111 and the tax computation A101.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "checks/relation/unCheckRepRel001.h"
#include "base/comlib.h"
#include "platform/Text.h"

namespace {

using rel::num;
using rel::TRow;

// Label that opens the fallback row and the messages about the A100 items themselves; like every
// label it ends in a blank, so the caption can follow directly.
const std::string A100 = "A100(법인세과세표준및세액신고서) 서식의 ";
// Label for the rows about the common header items: the main business code, the business year, and
// the registration number in foreignCorporationRules.
const std::string Common = "A100(법인세신고공통) 서식의 ";

// The twelve amounts that A100 carries over from the tax computation A101.
struct TCarried {
    const char* a100;
    const char* a100Item;
    const char* a101;
    const char* a101Item;
    const char* join;
};
// Rule 13 walks this table in order. Each entry compares column a100 of bnak1751 with column a101
// of bnak1752, and a101 names the aliases of that select. join is the particle before "일치하지
// 않습니다.". For example, 1,000 against 900 gives "...법인세_과세표준(1,000)이 A101(...) 서식의 과세표준(900)과 일치하지
// 않습니다.". The tot_detrm_tx entry's caption names two A101 items because its A101 value is the
// coalesced sum of bepay_tx_tot and exmpt_add_pay.
constexpr TCarried Carried[] = {
    {"ass_stdamt", "법인세_과세표준", "ass_stdamt2", "과세표준", "과 "},
    {"ass_stdamt_spclvat", "양도소득법인세_과세표준", "spclvat_stdamt", "양도소득법인세_과세표준", "과 "},
    {"calcul_tx", "법인세_산출세액", "tot_calcul_tx", "산출세액_합계", "과 "},
    {"calcul_spclvat", "양도소득법인세_산출세액", "spclvat_calcul", "양도소득법인세_산출세액", "과 "},
    {"tot_detrm_tx", "법인세_총부담세액", "tot_detrm_tx", "납부할세액_가감계 + 납부할세액_감면분추가납부 ", "와 "},
    {"tot_detrm_spclvat", "양도소득법인세_총부담세액", "spclvat_tot", "양도소득법인세_가감계", "와 "},
    {"prpaid_tx", "법인세_기납부세액", "prpaid_tot", "납부할세액_기납부합계", "와 "},
    {"prpaid_spclvat", "양도소득법인세_기납부세액", "spclvat_prpaid_tot", "양도소득법인세_기납부세액계", "와 "},
    {"bal_bepay_tx", "법인세_차감납부할세액", "bal_bepay_tx", "납부할세액_차감납부할세액", "과 "},
    {"bal_bepay_spclvat", "양도소득법인세_차감납부할세액", "spclvat_bepay", "양도소득법인세_차감납부할세액", "과 "},
    {"instpay_tx", "분납할세액", "instpay_tx", "분납할세액계", "와 "},
    {"bal_pay_tx", "차감납부세액", "bal_pay_tx", "차감납부세액계", "와 "},
};

}  // namespace

namespace rel {

// Takes characters 4 and 5 of the registration number; "84" marks a foreign corporation. Example:
// "1238412345" gives "84", so only types "2" and "3" pass. Any other digits fail only with type
// "2", so type "3" passes either way. The rows name form A100 explicitly, so they fall under A100
// whichever routine calls this.
void foreignCorporationRules(TRelCheck& c, const std::string& CorpTp) {
    // A number shorter than five characters gives a shorter or empty part, which never equals
    // "84".
    const std::string digits = part(c.keys().value("resid_busnid"), 4, 2);
    if (digits == "84" && CorpTp != "2" && CorpTp != "3")
        c.fail("83", "A100", Common + "사업자등록번호 4번째의 2자리(" + digits + ")가 " + "'84'일 경우 " +
                                 "A100(법인세 신고공통)의 법인구분(" + CorpTp + ")은 " + "'2:외국법인' 또는 '3:외투법인'입니다.");
    else if (digits != "84" && CorpTp == "2")
        c.fail("83", "A100", Common + "사업자등록번호 4번째의 2자리(" + digits + ")가 " + "'84'가 아닌 경우 " +
                                 "A100(법인세 신고공통)의 법인구분(" + CorpTp + ")은 " + "'2:외국법인'이면 오류입니다.");
}

}  // namespace rel

// All the rules run inside c.run. Any exception, from a failed conversion or a missing column,
// ends them with the one fallback row. The result is run's.
bool UDF_RepRel_A100(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A100", A100);
    return c.run([&] {
        // With no bnak1750 row every text is "". Rule 2 and rule 5 then compare against an empty
        // year end.
        const TRow head = c.read(" select main_busntp_cd, busn_year_to_dt from bnak1750 where" + ReturnKeyCondition);
        // With no bnak1751 row every amount is 0 and every flag is "", so none of the flag rules
        // apply.
        const TRow a = c.read(
            " select liquidt_dt, busn_year_fg, stk_trns_fg, bk_edps_fg, wroff_ddct_rfnd_fg, corp_kd_cd, corp_tp_cd, "
            "        adj_tp, file_fg, defr_submit_fg, invtasst_submit_fg, revn, ass_stdamt, ass_stdamt_spclvat, "
            "        calcul_tx, calcul_spclvat, tot_detrm_tx, tot_detrm_spclvat, prpaid_tx, prpaid_spclvat, "
            "        bal_bepay_tx, bal_bepay_spclvat, instpay_tx, bal_pay_tx "
            "   from bnak1751 where" + ReturnKeyCondition);
        const std::string busntp = head.text("main_busntp_cd");
        // The dates are yyyymmdd text compared as strings, which orders them like the dates.
        // Example: "20031130" < "20031231" triggers rule 2 unless busn_year_fg is "1".
        const std::string yearEnd = head.text("busn_year_to_dt");
        // Kinds "60" and "70" may carry the code "999999" without the code-table lookup of rule 1.
        const std::string kind = a.text("corp_kd_cd");
        const std::string corpTp = a.text("corp_tp_cd");

        // 1 main business code
        if (!((kind == "60" || kind == "70") && busntp == "999999") && !UDF_ChkBusnTpCd(busntp))
            c.fail("81", Common + "주업종코드(" + busntp + ")는 없는 코드입니다.");
        // 2 business year
        if (a.text("busn_year_fg") != "1" && yearEnd < "20031231")
            c.fail("81", Common + "사업년도 시작/종료은 '2003년 12월'이후만 가능합니다.");
        // 3 main business code against the line of the largest revenue
        if (a.amount("revn") > 0) {
            const TRow top = c.read(
                " select a.std_incm_rt_no_b from bnak1762 a "
                "  where" + UDF_ReturnKeyCondition("a") + " and a.seqno not in ('000011', '999999') "
                "    and a.revn_tot_b = ( select max(b.revn_tot_b) from bnak1762 b "
                "                          where" + UDF_ReturnKeyCondition("b") +
                "                            and b.seqno not in ('000011', '999999') ) "
                "  order by a.seqno ");
            if (!top.found())
                c.fail("81", Common + "주업종코드와 일치하는 A111(조정후수입금액명세서) 서식의 수입금액이 가장 큰 "
                                      "표준소득율번호가 없거나, 서식이 없습니다.");
            else if (top.text("std_incm_rt_no_b") != busntp)
                c.fail("81", Common + "주업종코드(" + busntp + ")가 " + "A111(조정후수입금액명세서) 서식의 수입금액이 가장 큰 업종의 " +
                                 "표준소득율번호(" + top.text("std_incm_rt_no_b") + ")와 일치하지 않습니다.");
        }
        // 4 business registration number of a foreign corporation
        rel::foreignCorporationRules(c, corpTp);
        // 5 settlement date
        if (a.text("liquidt_dt") < yearEnd)
            c.fail("81", A100 + "결산확정일(" + a.text("liquidt_dt") + ")은 " + "A100(법인세 신고공통)의 사업년도(종료일자)(" +
                             yearEnd + ")보다 크거나 같아야 합니다.");
        // 6 share-change statement filed with the return; 7 share changes denied while their
        // capital-change part is filed end the check
        if (rel::shareChangeRules(c, A100, a.text("stk_trns_fg"), a.text("file_fg"))) return;
        // 8 schedules that a flag makes mandatory
        if (a.text("defr_submit_fg") == "1")
            c.mustFile("bnak1857", "83", A100 + "감가상각방법제출여부가 '1(여)'이면 A176(감가상각방법신고서,내용연수신고서) 서식을 신고해야 합니다.");
        // mustFile writes its row only when the table holds no row of the return; a filed schedule
        // is not checked further.
        if (a.text("invtasst_submit_fg") == "1")
            c.mustFile("bnak1859", "83", A100 + "재고자산등제출여부가 '1(여)'이면 A177(재고자산등(채권등의보유기간계산)평가방법신고서) 서식을 신고해야 합니다.");
        if (a.text("bk_edps_fg") == "1")
            c.mustFile("bnak1782", "83", A100 + "장부전산화여부가 '1(여)'이면 A130(전산조직운용명세서) 서식을 신고해야 합니다.");
        // 9 loss carry-back refund only for the small and medium kinds; 10 its application
        const TRow again = c.read(" select WROFF_DDCT_RFND_FG, CORP_KD_CD from bnak1751 where" + ReturnKeyCondition);
        // Rule 9 reads the two values again and trims them, so padded text such as "1 " still
        // counts as "1".
        const std::string refund = zur::trim(again.text("WROFF_DDCT_RFND_FG"));
        const std::string refundKind = zur::trim(again.text("CORP_KD_CD"));
        // The refund request is allowed only for kinds 11, 21, 30 and 60. When this row is
        // written, the A170 rule in the else branch is not checked, so an ineligible kind never
        // also gets the missing-A170 row.
        if (refund == "1" && refundKind != "11" && refundKind != "21" && refundKind != "30" && refundKind != "60") {
            c.fail("83", "83A100(법인세과세표준및세액신고서) 서식에서 결손금소급공제 법인세환급신청이(" + refund + ") '여'일 경우" +
                             "법인종류별 구분(" + refundKind +
                             ")은 [주권상장중소(11), 협회등록중소(21), 기타중소(30), 비영리중소(60)]중 선택해야 합니다.");
        } else if (a.text("wroff_ddct_rfnd_fg") == "1") {
            // Rule 10 tests the untrimmed flag from the first bnak1751 read.
            c.mustFile("bnak1844", "83", A100 + "결손금소득공제신청여부가 '1(여)'이면 A170(소급공제법인세액환급신청서) 서식을 신고해야 합니다.");
        }
        // 11 revenue against the revenue statement's totals line
        const TRow total = c.read(" select revn_tot_b from bnak1762 where" + ReturnKeyCondition + " and seqno = '999999' ");
        // A revenue of 0 against a negative total is accepted. Example: revn 0 and total -5,000
        // give no row, while revn 100 and total 90 give "수입금액(100)이 ...수입금액합계(90)와 일치하지 않습니다.".
        const int64_t revn = a.amount("revn");
        if (!total.found())
            c.fail("83", A100 + "수입금액과 일치하는 A111(조정후수입금액명세서) 서식의 수입금액합계가 없거나, 서식이 없습니다.");
        else if (revn != total.amount("revn_tot_b") && !(revn == 0 && total.amount("revn_tot_b") < 0))
            c.fail("83", A100 + "수입금액(" + num(revn) + ")이 " + "A111(조정후수입금액명세서) 서식의 수입금액합계(" +
                             num(total.amount("revn_tot_b")) + ")와 " + "일치하지 않습니다.");
        // 12 outside adjustment
        if (a.text("adj_tp") == "1")
            c.mustFile("bnak1977", "83", A100 + "조정구분이 '1(외부조정)'이면 A218(조정반지정(변경지정)신청서) 서식을 신고해야 합니다.");
        // 13 the amounts carried over from the tax computation, when it was filed
        const TRow b = c.read(
            " select ass_stdamt2, spclvat_stdamt, tot_calcul_tx, spclvat_calcul, "
            "        coalesce(bepay_tx_tot, 0) + coalesce(exmpt_add_pay, 0) as tot_detrm_tx, spclvat_tot, prpaid_tot, "
            "        spclvat_prpaid_tot, bal_bepay_tx, spclvat_bepay, instpay_tx, bal_pay_tx "
            "   from bnak1752 where" + ReturnKeyCondition);
        // Without an A101 row, rule 13 is skipped entirely rather than reported.
        if (!b.found()) return;
        for (const TCarried& t : Carried) {
            // A NULL column counts as 0 on either side. A stored value that is not a whole number
            // raises and ends the check in its fallback row.
            const int64_t x = a.amount(t.a100), y = b.amount(t.a101);
            if (x != y)
                c.fail("83", A100 + t.a100Item + "(" + num(x) + ")이 " + "A101(법인세과세표준및세액조정계산서) 서식의 " +
                                 t.a101Item + "(" + num(y) + ")" + t.join + "일치하지 않습니다.");
        }
    });
}
