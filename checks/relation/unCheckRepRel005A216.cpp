// Relation checks of the overseas investment statement A217 (each page's company under the
// same page of A216), of the adjustment team's designation A218 (against the outside
// adjustment of A100), of the credit for accounting that departed from the facts A220 (its
// deduction year-months, refund and interest against its own lines and A101) and of the
// cultural-business reserve A223 (its five amounts on A108); the check of A216 always passes.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "platform/Text.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A217 = "A217(국외출자자명세서) 서식의 ";
const std::string A218 = "A218(조정반지정서(변경지정)신청서) 서식의 ";
const std::string A220 = "A220(사실과다른회계처리과다납부금액세액공제명세서) 서식의 ";

// The yearly deductions of A220: the year-month of each column b from 1 on, taken from the
// first detail line with an amount above 0 in that column, up to the first column without
// one or with a blank year-month.
std::vector<std::string> deductionMonths(rel::TRelCheck& c) {
    std::vector<std::string> months;
    for (int b = 1; b <= 8; ++b) {
        const std::string n = std::to_string(b);
        const TRow r = c.read(" select year_adj_yymm_" + n + " as yymm from bnak1980 where" + ReturnKeyCondition +
                              " and seqno < '999998' and year_adj_amt_" + n + " > 0 order by rowid ");
        if (!r.found() || zur::trim(r.text("yymm")).empty()) break;
        months.push_back(r.text("yymm"));
    }
    return months;
}

}  // namespace

bool UDF_RepRel_A216(int&, const std::string&, const TKeys&) { return true; }

bool UDF_RepRel_A217(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A217", A217);
    return c.run([&] {
        c.walk(" select D_TRADE_NM, PAGE from bnak1975 where" + ReturnKeyCondition + " order by rowid ", [&](const TRow& r) {
            const TRow a = c.read(" select TRADE_NM, PAGE from bnak1974 where" + ReturnKeyCondition + " and page = :page order by rowid ",
                                  {{"page", r.whole("PAGE")}});
            if (r.text("D_TRADE_NM") != a.text("TRADE_NM"))
                c.fail("83", A217 + "(" + r.text("PAGE") + ")페이지의 직접출자법인_현지법인명(" + r.text("D_TRADE_NM") + ")과 " +
                                 "A216(조세피난처과세조정판정명세서(갑)) 서식의 (" + a.text("PAGE") + ")페이지의 법인명(" + a.text("TRADE_NM") +
                                 ")이 일치하지 않습니다.");
        });
    });
}

bool UDF_RepRel_A218(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A218", A218);
    return c.run([&] {
        const TRow h = c.read(" select adj_tp, outside_adj_team_no, outside_adjteam_mgmtno, outside_busnid from bnak1751 where" +
                              ReturnKeyCondition + " order by rowid ");
        const std::string team = h.text("outside_adj_team_no"), adjuster = h.text("outside_adjteam_mgmtno"),
                          busnid = h.text("outside_busnid");
        // Only an outside adjustment by an adjuster who is no corporation is tested.
        if (h.text("adj_tp") != "1" || rel::part(busnid, 4, 1) == "8") return;
        const TRow a = c.read(" select adj_chief_cntl_no, adj_chief_busnid, assign_no from bnak1977 where" + ReturnKeyCondition +
                              " order by rowid ");
        if (a.text("assign_no") != team)
            c.fail("83", A218 + "지정번호(" + a.text("assign_no") + ")가 " + "A100(법인세과세표준및세액신고서) 서식의 조정반번호(" + team +
                             ")와 " + "일치하지 않습니다.");
        const bool chief = a.text("adj_chief_cntl_no") == adjuster && a.text("adj_chief_busnid") == busnid;
        if (!chief && !c.read(" select 1 as found where exists ( select 'Y' from bnak1978 where" + ReturnKeyCondition +
                                  " and adj_member_cntl_no = :cntl and adj_member_busnid = :busnid ) ",
                              {{"cntl", adjuster}, {"busnid", busnid}})
                           .found())
            c.fail("83", "A100(법인세과세표준및세액신고서) 서식의 외부_조정자관리번호(" + adjuster + ")/사업자등록번호(" + busnid + ")와 일치하는 " +
                             A218 + "대표자 또는 구성원의 관리번호/사업자등록번호가 없거나, " + "서식이 없습니다.");
    });
}

bool UDF_RepRel_A220(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A220", A220);
    return c.run([&] {
        const std::vector<std::string> months = deductionMonths(c);
        std::vector<std::string> years;
        c.walk(" select rfnd_pnlt_busn_yymm from bnak1981 where" + ReturnKeyCondition +
                   " and seqno < '999998' group by rfnd_pnlt_busn_yymm order by rfnd_pnlt_busn_yymm ",
               [&](const TRow& r) { years.push_back(r.text("rfnd_pnlt_busn_yymm")); });
        // 1, 2 as many deduction year-months as business years, and the same ones
        if (months.size() != years.size())
            c.fail("83", A220 + "연도별 공제내역의 공제년월 수(" + std::to_string(months.size()) + ")와 환급가산금 계산의 사업연도 수(" +
                             std::to_string(years.size()) + ")가 일치하지 않습니다.");
        else
            for (size_t k = 0; k < years.size(); ++k)
                if (months[k] != years[k])
                    c.fail("83", A220 + "연도별 공제내역의 " + std::to_string(k + 1) + "번째 공제년월(" + months[k] +
                                     ")와 환급가산금 계산의 사업연도(" + years[k] + ")가 일치하지 않습니다.");
        // 3 the tax to refund against A101
        const int64_t refund = c.read(" select rfnd_pnlt from bnak1981 where" + ReturnKeyCondition + " and seqno = '999998' order by rowid ")
                                   .amount("rfnd_pnlt");
        if (refund != 0) {
            const TRow a = c.read(" select over_ass_rvs_ddct, bal_bepay_tx_tot from bnak1752 where" + ReturnKeyCondition + " order by rowid ");
            const int64_t credit = a.amount("over_ass_rvs_ddct"), payable = a.amount("bal_bepay_tx_tot");
            if (refund > payable || refund != credit)
                c.fail("83", A220 + "일련번호가 '999998' 일때 환급할 세액(" + num(refund) + ")은 A101(법인세과세표준및세액조정신고서)서식의 " +
                                 "코드49 차감납부할세액계(" + num(payable) + ")보다 작거나 같아야 하고, " + "사실과 다른 회계처리경정세액공제(" +
                                 num(credit) + ")와 일치해야 합니다.");
        }
        // 4 the interest total against the last yearly amount of the totals line
        const int64_t interest = c.read(" select rfnd_pnlt from bnak1981 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ")
                                     .amount("rfnd_pnlt");
        if (interest == 0) return;
        const TRow t = c.read(" select * from bnak1980 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ");
        for (int b = 8; b >= 1; --b) {
            const int64_t last = t.amount("year_adj_amt_" + std::to_string(b));
            if (last == 0) continue;
            if (last != interest)
                c.fail("84", A220 + "일련번호가 '999999' 일때 환급가산금의 계 금액(" + num(interest) + ")은 항목2.연도별공제내역의 항목(8)환급가산금의 " +
                                 "연도별공제금액의 " + "마지막 년월에 입력된 금액(" + num(last) + ")과 일치해야 합니다.");
            break;
        }
    });
}

bool UDF_RepRel_A223(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    static const rel::TReserve Cultural = {
        "bnak1987",
        {"oth_corp_cal", "oth_lim_over", "oth_lowest_tx_apply", "oth_loss_no_tot", "oth_loss_tot"},
        "A223(문화사업준비금명세서) 서식의 ",
        "문화사업준비금_",
        "A223(문화사업준비금명세서) 서식의 회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액과 일치하는 "
        "A108(특별비용조정명세서) 서식의 문화사업준비금의 회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, 손금산입계가 없거나, "
        "서식이 없습니다."};
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A223", "A223(문화사업준비금명세서) 서식의 ");
    return c.run([&] { rel::reserveOnA108(c, Cultural); });
}
