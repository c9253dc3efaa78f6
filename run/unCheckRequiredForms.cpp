// The required-forms check, case by kind of return.
#include "run/unCheckRequiredForms.h"

#include <algorithm>
#include <initializer_list>

#include "base/comvar.h"
#include "base/diverDB.h"
#include "run/unCheckDBSumMain.h"
#include "platform/Query.h"

namespace {

// Rows of tabsum01 of the return whose docum_cd is one of codes.
int countForms(const TKeys& keys, std::initializer_list<const char*> codes) {
    // Builds one placeholder per code: {"A100", "A101"} gives ":c0, :c1". The bind loop below
    // fills the placeholders with the codes in the same order.
    std::string in;
    int n = 0;
    for (const char* c : codes) {
        (void)c;
        in += (n ? ", :c" : ":c") + std::to_string(n);
        ++n;
    }
    // Qry_Select2 is shared with readCorp. Each helper opens and closes it before returning, and
    // the two must not use it at the same time.
    zur::Query& q = DataModule1.Qry_Select2;
    q.setSql(" select count(1) cnt from tabsum01 where " + ReturnKeyCondition + " and docum_cd in (" + in +
             ") ");
    UDP_BindReturnKeys(q, keys);
    n = 0;
    for (const char* c : codes) q.setText("c" + std::to_string(n++), c);
    q.open();
    // The count comes from the stored rows of tabsum01, not from Forms.
    const int cnt = q.fieldInt("cnt");
    q.close();
    return cnt;
}

// The three codes that pick the rule set. Each stays empty when the header row is missing; only a
// corp_tp_cd of "2" counts as foreign.
struct TCorp {
    std::string main_busntp_cd;
    std::string corp_tp_cd;
    std::string corp_kd_cd;

    bool financial() const { return TDataModule1::UDF_ChkCodePrefix(main_busntp_cd); }
    bool exempt() const { return TDataModule1::UDF_FilesNoStatements(corp_kd_cd, main_busntp_cd); }
    bool foreign() const { return corp_tp_cd == "2"; }
};

// Joins bnak1750 with bnak1751 for a regular return, or with bnak1852 for an interim one. Each
// return key k adds "a.k = :k and b.k = a.k", so both rows belong to this return. The interim
// query selects an empty corp_tp_cd, so foreign() is never true there.
TCorp readCorp(const TKeys& keys, bool interim) {
    std::string where;
    for (const char* k : ReturnKeyNames)
        where +=
            std::string(where.empty() ? "" : " and ") + "a." + k + " = :" + k + " and b." + k + " = a." + k;
    zur::Query& q = DataModule1.Qry_Select2;
    if (interim)
        q.setSql(
            " select a.main_busntp_cd, '' corp_tp_cd, b.corp_kd_cd "
            "   from bnak1750 a, bnak1852 b "
            "  where " +
            where);
    else
        q.setSql(
            " select a.main_busntp_cd, b.corp_tp_cd, b.corp_kd_cd "
            "   from bnak1750 a, bnak1751 b "
            "  where " +
            where);
    UDP_BindReturnKeys(q, keys);
    q.open();
    TCorp c;
    // With no matching row the fields stay empty, and the rules run on those empty codes.
    if (!q.eof()) {
        c.main_busntp_cd = q.fieldStr("main_busntp_cd");
        c.corp_tp_cd = q.fieldStr("corp_tp_cd");
        c.corp_kd_cd = q.fieldStr("corp_kd_cd");
    }
    q.close();
    return c;
}

// Row texts. The MsgA texts mostly go with the class rules of A100 and A260 returns, MsgB with
// A138, MsgC with A260, and MsgD and MsgE with the two interim kinds.
const char* const MsgA1 =
    "해당 사업자의 A100(법인세과세표준및세액신고서) 서식과 A101(법인세과세표준및세액조정계산서) 서식은 필수 신고서식입니다.";
const char* const MsgA2 = "해당 사업자의 A111(조정후수입금액명세서) 서식은 필수 신고서식입니다.";
const char* const MsgA3 = "해당 사업자의 A114(표준대차대조표(금융법인)) 서식은 필수 신고서식입니다.";
const char* const MsgA4 = "해당 사업자의 A116(표준손익계산서(금융법인)) 서식은 필수 신고서식입니다.";
const char* const MsgA5 = "해당 사업자의 A142(이익잉여금처분계산서) 서식은 필수 신고서식입니다.";
const char* const MsgA6 =
    "해당 사업자는 금융법인이므로 A138(비영리법인 농어촌특별세 과세표준 및 세액신고서) 서식은 입력 불가 서식입니다.";
const char* const MsgA7 =
    "해당 사업자는 금융법인이므로 A112(표준대차대조표(일반법인_자산)) 또는, A113(표준대차대조표(일반법인_부채자본)) 서식은 입력 불가 서식입니다.";
const char* const MsgA8 =
    "해당 사업자는 금융법인이므로 A115(표준손익계산서(일반법인)) 서식은 입력 불가 서식입니다.";
const char* const MsgA10 = "해당 사업자의 A112(표준대차대조표(일반법인_자산)) 서식은 필수 신고서식입니다.";
const char* const MsgA11 =
    "해당 사업자의 A113(표준대차대조표(일반법인_부채자본)) 서식은 필수 신고서식입니다.";
const char* const MsgA12 = "해당 사업자의 A115(표준손익계산서(일반법인)) 서식은 필수 신고서식입니다.";
const char* const MsgA14 =
    "해당 사업자는 일반법인이므로 A138(비영리법인 농어촌특별세 과세표준 및 세액신고서) 서식은 입력 불가 서식입니다.";
const char* const MsgA15 =
    "해당 사업자는 일반법인이므로 A114(표준대차대조표(금융법인)) 서식은 입력 불가 서식입니다.";
const char* const MsgA16 =
    "해당 사업자는 일반법인이므로 A116(표준손익계산서(금융법인)) 서식은 입력 불가 서식입니다.";
const char* const MsgB1 =
    "해당 사업자의 A138(농어촌특별세 과세표준 및 세액신고서(A138)) 서식은 필수 신고서식입니다.";
const char* const MsgB2 =
    "해당 사업자는 비영리법인이므로 A138(법인세,농어촌특별세 과세표준 및 세액신고서),A159(원천납부세액명세서(갑)),A160(원천납부세액명세서(을)), A228(고유목적사업준비금명세서(을))을 제외한 다른 서식들은 제출 대상 서식이 아닙니다.";
const char* const MsgC1 =
    "성실중소법인 신고 사업자는 A260(법인세과세표준및세액신고서(세액조정계산서)), A102(소득금액조정합계표), "
    "A103(자본금과적립금조정명세서(을)), A111(조정후수입금액명세서), A112(표준대차대조표(일반법인_자산)), "
    "A113(표준대차대조표(일반법인_부채자본)), A114(표준대차대조표(금융법인)), A115(표준손익계산서(일반법인)), "
    "A116(표준손익계산서(금융법인)), A117(제조원가명세서), A118(공사원가명세서), A119(임대원가명세서), "
    "A120(분양원가명세서), A121(운송원가명세서), A123(기타원가명세서), A131(주식등변동상황명세서), "
    "A132(주식,출자지분양도명세서), A133(가산세액계산서), A137(소득자료(인정상여,인정배당,기타소득)명세서), "
    "A142(이익잉여금처분계산서), A144(자본금과적립금조정명세서(갑)), A159(원천납부세액명세서(갑)), "
    "A160(원천납부세액명세서(을)), A170(소급공제법인세액환급신청서), A172(합계표준대차대조표), "
    "A219(경비등의송금명세서), A259(성실중소법인공제세액계산서), A261(접대비조정명세서(성실중소법인용)), "
    "A262(퇴직급여충당금조정명세서(성실중소법인용)), A263(기부금조정명세서(성실중소법인용))을 제외한 다른 서식들은 "
    "제출 대상 서식이 아닙니다.";
const char* const MsgC2 =
    "해당 사업자의 A260(법인세과세표준및세액신고서(세액조정계산서)) 서식은 필수 신고서식입니다.";
const char* const MsgC7 = "해당 사업자의 A144(본금과적립금조정명세서(갑)) 서식은 필수 신고서식입니다.";
const char* const MsgD1 =
    "해당 사업자의 A250(법인세중간예납신고납부계산서(A250)) 서식은 필수 신고서식입니다.";
const char* const MsgE1 =
    "해당 사업자의 A350(법인세중간예납신고납부계산서) 서식과 A101(법인세과세표준및세액조정계산서) 서식은 필수 신고서식입니다.";

// The only forms an A138 return may carry; any other form in Forms writes MsgB2. FaithfulForms
// plays the same part for A260 returns.
constexpr const char* NonProfitForms[] = {"A138", "A159", "A160", "A228"};
constexpr const char* FaithfulForms[] = {"A102", "A103", "A111", "A112", "A113", "A114", "A115", "A116",
                                         "A117", "A118", "A119", "A120", "A121", "A123", "A131", "A132",
                                         "A133", "A137", "A142", "A144", "A159", "A160", "A170", "A172",
                                         "A219", "A259", "A260", "A261", "A262", "A263"};

// One rule's row writer over the return's statement and keys.
class TRows {
public:
    // seq_ starts from the caller's ErrSeq, taken by value, so this check's rows number on from it
    // without touching the caller's counter.
    TRows(int seq, const std::string& sql, const TKeys& keys) : seq_(seq), sql_(sql), keys_(keys) {}
    void write(const char* docum, const char* msg) {
        // Every row goes to table "bnak1750" with data "81" and type "2", and clears ok_, so a
        // single row makes the whole check fail.
        DataModule1.UDF_InsertErrSum(seq_, "bnak1750", "81", docum, sql_, "2", msg, keys_);
        ok_ = false;
    }
    bool ok() const { return ok_; }
    // Returned by reference, so UDP_MarkUnchecked continues the numbering after any rows already
    // written.
    int& seq() { return seq_; }

private:
    int seq_;
    const std::string& sql_;
    const TKeys& keys_;
    bool ok_ = true;
};

}  // namespace

bool UDF_CheckRequiredForms(const std::vector<std::string>& Forms, const std::string& DocumCd, int ErrSeq,
                            const std::string& ErrInsertSQL, const TKeys& Keys) {
    // Reads Forms only, unlike countForms, which reads the stored rows.
    auto has = [&](const char* code) { return std::find(Forms.begin(), Forms.end(), code) != Forms.end(); };
    // True as soon as one form lies outside allowed: Forms {"A138", "A101"} checked against
    // NonProfitForms stops at "A101".
    auto hasOther = [&](const auto& allowed) {
        for (const std::string& f : Forms)
            if (std::find(std::begin(allowed), std::end(allowed), f) == std::end(allowed)) return true;
        return false;
    };
    TRows rows(ErrSeq, ErrInsertSQL, Keys);
    // The statements a regular return (A100) or a faithful-report return (A260) needs or must
    // leave out by the corporation's class; rows go under `form`.
    auto formsOfClass = [&](const char* form, const TCorp& c, bool faithful) {
        const bool exempt = c.exempt();
        const bool foreign = c.foreign();
        // A financial corporation needs A111, A114 and A116, and must not carry A138, A112, A113
        // or A115. Each broken rule writes its own row, so one return can get several rows.
        if (c.financial()) {
            if (!has("A111")) rows.write(form, MsgA2);
            if (!has("A114")) rows.write(form, MsgA3);
            if (!has("A116")) rows.write(form, MsgA4);
            // On an A260 return, A142 is needed even for a foreign corporation; on an A100 return,
            // a foreign one is excused.
            if ((faithful || !foreign) && !has("A142")) rows.write(form, MsgA5);
            if (faithful && !has("A144")) rows.write(form, MsgC7);
            if (has("A138")) rows.write(form, MsgA6);
            if (has("A112") || has("A113")) rows.write(form, MsgA7);
            if (has("A115")) rows.write(form, MsgA8);
        } else {
            if (!has("A111")) rows.write(form, MsgA2);
            // An exempt non-financial corporation still needs A111, but not A112, A113, A115 or
            // A142.
            if (!exempt && !has("A112")) rows.write(form, MsgA10);
            if (!exempt && !has("A113")) rows.write(form, MsgA11);
            if (!exempt && !has("A115")) rows.write(form, MsgA12);
            if (!exempt && !foreign && !has("A142")) rows.write(form, MsgA5);
            if (has("A138")) rows.write(form, MsgA14);
            if (has("A114")) rows.write(form, MsgA15);
            if (has("A116")) rows.write(form, MsgA16);
        }
    };
    try {
        // Both conditions are needed: with DocSelMode 0 and any other dat_tp, no branch matches
        // and the check passes without writing a row.
        const bool regular = DocSelMode == 0 && Keys.value("dat_tp") == "81";
        if (regular && DocumCd == "A100") {
            if (countForms(Keys, {"A100", "A101"}) != 2) {
                rows.write("A100", MsgA1);
                // Returns before readCorp and the class rules, and the caller then skips the
                // relation checks for this return.
                return false;
            }
            formsOfClass("A100", readCorp(Keys, false), false);
        } else if (regular && DocumCd == "A138") {
            if (!has("A138")) rows.write("A138", MsgB1);
            // This row goes under A100 even though the header form is A138.
            if (hasOther(NonProfitForms)) rows.write("A100", MsgB2);
        } else if (regular && DocumCd == "A260") {
            // Checked before A260's own presence, so one return can get both MsgC1 and MsgC2.
            if (hasOther(FaithfulForms)) rows.write("A100", MsgC1);
            if (countForms(Keys, {"A260"}) == 0) {
                rows.write("A260", MsgC2);
                return false;
            }
            formsOfClass("A260", readCorp(Keys, false), true);
        } else if (DocSelMode == 1) {
            if (!has("A250")) rows.write("A250", MsgD1);
        } else if (DocSelMode == 2) {
            if (countForms(Keys, {"A350", "A101"}) != 2) {
                rows.write("A350", MsgE1);
                return false;
            }
            // The interim read leaves corp_tp_cd empty, so here only financial() and exempt()
            // decide which forms are needed.
            const TCorp c = readCorp(Keys, true);
            const bool exempt = c.exempt();
            if (c.financial()) {
                if (!has("A114")) rows.write("A350", MsgA3);
                if (!has("A116")) rows.write("A350", MsgA4);
            } else {
                if (!exempt && !has("A112")) rows.write("A350", MsgA10);
                if (!exempt && !has("A113")) rows.write("A350", MsgA11);
                if (!exempt && !has("A115")) rows.write("A350", MsgA12);
            }
        }
        // False if any rule above wrote a row.
        return rows.ok();
    } catch (...) {
        // The relation checks will not run either: the return must not pass unchecked.
        try {
            UDP_MarkUnchecked(DocumCd, ErrInsertSQL, rows.seq(), Keys);
        } catch (...) {
        }
        // In this case too, the caller skips the relation checks.
        return false;
    }
}
