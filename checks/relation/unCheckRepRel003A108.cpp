// Relation check of the statement of special expense adjustment A108: the minimum-tax
// disallowances against the minimum-tax adjustment A140, each reserve against its own
// statement (A180, A183, A210, A223) and the special-rule asset depreciation against the
// grand totals of A211 and A212.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A108 = "A108(특별비용조정명세서) 서식의 ";

// One reserve family: the five A108 columns and the message labels of each side, in pair
// order (booked, excess over the limit, minimum-tax disallowance, added back, deducted), the
// counterpart table and the message of a missing counterpart.
struct TFamily {
    const char* columns[5];
    const char* labels[5];
    const char* counterpartLabels[5];
    const char* table;
    const char* missing;
};

constexpr const char* CounterpartColumns[5] = {"comp_addup_amt", "lim_over_amt", "lowest_tx_apply", "loss_no_tot",
                                               "incm_adj_loss"};
constexpr const char* Joins[5] = {")이 ", ")이 ", ")이 ", ")가 ", ")가 "};
constexpr const char* Endings[5] = {")과 일치하지 않습니다.", ")과 일치하지 않습니다.", ")과 일치하지 않습니다.",
                                    ")와 일치하지 않습니다.", ")과 일치하지 않습니다."};

constexpr TFamily BusinessLoss = {
    {"list_med_ent_corp_cal", "list_med_ent_lim_over", "list_med_ent_lowest_tx_apply", "list_med_ent_incm_loss_no_tot",
     "list_med_ent_incm_loss_tot"},
    {"A108(특별비용조정명세서) 서식의 주권상장중소기업등의사업손실준비금_회사계상액(",
     "A108(특별비용조정명세서) 서식의 주권상장중소기업등의사업손실준비금_한도초과액(",
     "A108(특별비용조정명세서) 서식의 주권상장중소기업등의사업손실준비금_최저한세적용손금부인액(",
     "A108(특별비용조정명세서) 서식의 주권상장중소기업등의사업손실준비금_손금불산입계(",
     "A108(특별비용조정명세서) 서식의 주권상장중소기업등의사업손실준비금_손금산입계("},
    {"A180(사업손실준비금명세서) 서식의 회사계상액(", "A180(사업손실준비금명세서) 서식의 한도초과액(",
     "A180(사업손실준비금명세서) 서식의 최저한세적용에따른손금부인액(", "A180(사업손실준비금명세서) 서식의 손금불산입계(",
     "A180(사업손실준비금명세서) 서식의 손금산입액("},
    "bnak1862",
    "A108(특별비용조정명세서) 서식의 주권상장중소기업등의사업손실준비금(회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, "
    "손금산입계)과 일치하는 A180(사업손실준비금명세서) 서식의 회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, "
    "손금산입액이 없거나, 서식이 없습니다."};

constexpr TFamily SocialOverhead = {
    {"indir_invest_corp_cal", "indir_invest_lim_over", "indir_invest_lowest_tx_apply", "indir_invest_loss_no_tot",
     "indir_invest_loss_tot"},
    {"A108(특별비용조정명세서) 서식의 사회간접자본투자준비금_회사계상액(", "A108(특별비용조정명세서) 서식의 사회간접자본투자준비금_한도초과액(",
     "A108(특별비용조정명세서) 서식의 사회간접자본투자준비금_최저한세적용손금부인액(",
     "A108(특별비용조정명세서) 서식의 사회간접자본투자준비금_손금불산입계(",
     "A108(특별비용조정명세서) 서식의 사회간접자본투자준비금_손금산입계("},
    {"A183(사회간접자본투자준비금명세서) 서식의 회사계상액(", "A183(사회간접자본투자준비금명세서) 서식의 한도초과액(",
     "A183(사회간접자본투자준비금명세서) 서식의 최저한세적용에따른손금부인액(", "A183(사회간접자본투자준비금명세서) 서식의 손금불산입계(",
     "A183(사회간접자본투자준비금명세서) 서식의 손금산입액("},
    "bnak1868",
    "A108(특별비용조정명세서) 서식의 사회간접자본투자준비금(회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, 손금산입계)과 "
    "일치하는 A183(사회간접자본투자준비금명세서) 서식의 회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액이 "
    "없거나, 서식이 없습니다."};

constexpr TFamily OwnShares = {
    {"list_corp_corp_cal", "list_corp_lim_over", "list_corp_lowest_tx_apply", "list_corp_loss_no_tot", "list_corp_loss_tot"},
    {"A108(특별비용조정명세서) 서식의 주권상장기업등의자사주처분손실준비금_회사계상액(",
     "A108(특별비용조정명세서) 서식의 주권상장기업등의자사주처분손실준비금_한도초과액(",
     "A108(특별비용조정명세서) 서식의 주권상장기업등의자사주처분손실준비금_최저한세적용손금부인액(",
     "A108(특별비용조정명세서) 서식의 주권상장기업등의자사주처분손실준비금_손금불산입계(",
     "A108(특별비용조정명세서) 서식의 주권상장기업등의자사주처분손실준비금_손금산입계("},
    {"A210(자사주처분손실준비금명세서) 서식의 회사계상액(", "A210(자사주처분손실준비금명세서) 서식의 한도초과액(",
     "A210(자사주처분손실준비금명세서) 서식의 최저한세적용에따른손금부인액(", "A210(자사주처분손실준비금명세서) 서식의 손금불산입계(",
     "A210(자사주처분손실준비금명세서) 서식의 손금산입액("},
    "bnak1965",
    "A108(특별비용조정명세서) 서식의 주권상장기업등의자사주처분손실준비금(회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, "
    "손금산입계)과 일치하는 A210(자사주처분손실준비금명세서) 서식의 회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, "
    "손금산입액이 없거나, 서식이 없습니다."};

constexpr TFamily Cultural = {
    {"oth_corp_cal", "oth_lim_over", "oth_lowest_tx_apply", "oth_loss_no_tot", "oth_loss_tot"},
    {"A108(특별비용조정명세서) 서식의 코드(44)문화사업준비금의 항목(3)회사계상액(",
     "A108(특별비용조정명세서) 서식의 코드(44)문화사업준비금의 항목(4)한도초과액(",
     "A108(특별비용조정명세서) 서식의 코드(44)문화사업준비금의 항목(6)최저한세적용손금부인액(",
     "A108(특별비용조정명세서) 서식의 코드(44)문화사업준비금의 항목(7)손금불산입계(",
     "A108(특별비용조정명세서) 서식의 코드(44)문화사업준비금의 항목(8)손금산입계("},
    {"문화사업준비금명세서(A223)의 항목(6) 회사계상액(", "문화사업준비금명세서(A223)의 항목(7) 한도초과액(",
     "문화사업준비금명세서(A223)의 항목(8)최저한세적용에따른손금부인액(", "문화사업준비금명세서(A223)의 항목(9)손금불산입계(",
     "문화사업준비금명세서(A223)의 항목(10) 손금산입액("},
    "bnak1987",
    "A108(특별비용조정명세서) 서식의 문화사업준비금(회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, 손금산입계)과 일치하는 "
    "문화사업준비금명세서(A223)의 회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액이 없거나, 서식이 없습니다."};

// A reserve family: when A108 carries any of its amounts, its statement must carry the same
// five amounts.
void family(rel::TRelCheck& c, const TRow& a, const TFamily& f) {
    bool any = false;
    for (const char* column : f.columns) any = any || a.amount(column) > 0;
    if (!any) return;
    const TRow r = c.read(std::string(" select comp_addup_amt, lim_over_amt, lowest_tx_apply, loss_no_tot, incm_adj_loss from ") +
                          f.table + " where" + ReturnKeyCondition + " order by rowid ");
    if (!r.found()) {
        c.fail("83", f.missing);
        return;
    }
    for (size_t i = 0; i < 5; ++i) {
        const int64_t mine = a.amount(f.columns[i]), theirs = r.amount(CounterpartColumns[i]);
        if (mine != theirs)
            c.fail("83", f.labels[i] + num(mine) + Joins[i] + f.counterpartLabels[i] + num(theirs) + Endings[i]);
    }
}

// The special-rule assets after deduction: a text item, whose blank stands for no amount.
int64_t blankIsZero(const TRow& a, const char* column) {
    const std::string t = a.text(column);
    return t.empty() ? 0 : zur::StrToInt64(t);
}

// The disallowance of the grand total row of A211 or A212 (0 without one).
int64_t grandTotal(rel::TRelCheck& c, const char* table) {
    return c.read(std::string(" select lowest_tx_apply_defr from ") + table + " where" + ReturnKeyCondition +
                  " and seqno = '000001' order by rowid ")
        .amount("lowest_tx_apply_defr");
}

}  // namespace

bool UDF_RepRel_A108(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A108", A108);
    return c.run([&] {
        const TRow a = c.read(" select * from bnak1759 where" + ReturnKeyCondition);
        const TRow m = c.read(" select resv_adj, spcl_depr_adj from bnak1799 where" + ReturnKeyCondition);
        // 1 the reserves disallowed by the minimum tax
        const int64_t reserves = a.amount("tot_lowest_tx_apply");
        if (reserves > 0 && reserves != m.amount("resv_adj"))
            c.fail("83", A108 + "준비금계_최저한세적용 손금부인액(" + num(reserves) + ")이 '0'보다 큰 경우 " +
                             "A140(최저한세조정계산서) 서식의 준비금-조정감(" + num(m.amount("resv_adj")) + ")과 일치해야 합니다.");
        // 2 the special depreciation disallowed by the minimum tax
        const int64_t special = a.amount("spec_depr_tot_bal"), assets = blankIsZero(a, "spcl_asset_bal");
        const int64_t specialOff = a.amount("spec_depr_tot_lowest_tx_apply"),
                      assetsOff = a.amount("spcl_asset_lowest_tx_apply");
        if (zur::checkedAdd(special, assets) > 0 && zur::checkedAdd(specialOff, assetsOff) != m.amount("spcl_depr_adj"))
            c.fail("83", A108 + "(코드40)특별감가상각비계_차감액(" + num(special) + ") + " + "(코드46)특례자산감가상각비계_차감액(" +
                             num(assets) + ")이 '0' 보다 큰 경우 " + A108 + "특별감가상각비 계_최저한세적용 손금부인액(" +
                             num(specialOff) + ") + " + "특례자산감가상각비 계_최저한세적용 손금부인액(" + num(assetsOff) + ")은 " +
                             "A140(최저한세조정계산서) 서식의 특별상각-조정감(" + num(m.amount("spcl_depr_adj")) +
                             ")과 일치해야 합니다.");
        // 3 to 5 the reserve families
        family(c, a, BusinessLoss);
        family(c, a, SocialOverhead);
        family(c, a, OwnShares);
        // 6 the special-rule assets against the grand totals of A211 and A212
        if (assetsOff > 0) {
            const int64_t a211 = grandTotal(c, "bnak1967"), a212 = grandTotal(c, "bnak1968");
            if (zur::checkedAdd(a211, a212) != assetsOff)
                c.fail("83", A108 + "특례자산감가상각비 계(" + num(assetsOff) + ")가 " +
                                 "A211(감가상각특례자산감가상각비조정명세서(정률법)) 서식의 최저한세적용에따른특례자산감가상각부인액(" +
                                 num(a211) + ") + " +
                                 "A212(감가상각특례자산감가상각비조정명세서(정액법)) 서식의 최저한세적용에따른특례자산감가상각부인액(" +
                                 num(a212) + ")과 일치하지 않습니다.");
        }
        // 7 the cultural business reserve
        family(c, a, Cultural);
    });
}
