// The tax computation check of the faithful-filing return (A260): the rate against the rates
// of the business year, the computed tax from the tax base annualised over the months of the
// year, and the particulars of the tax agent of an external adjustment.
#include "checks/sum/unCheckDBSumA260Tax.h"

#include "checks/DBChecks.h"
#include "checks/record/RuleRates.h"
#include "checks/sum/SumFrame.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/TaxRates.h"
#include "base/comlib.h"
#include "base/comvar.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Text.h"

int UDF_MonthCount(const std::string& FromDate, const std::string& ToDate) {
    try {
        const bool reversed = zur::StrToInt64(FromDate) > zur::StrToInt64(ToDate);
        const int64_t months =
            reversed ? UDF_BusinessYearMonths(ToDate, FromDate) : UDF_BusinessYearMonths(FromDate, ToDate);
        return months < 0 ? 0 : static_cast<int>(months);
    } catch (const zur::EConvertError&) {
        return 0;
    }
}

namespace {

const std::string A260 = "A260(법인세과세표준및세액신고서(성실중소법인) 서식의";
const std::string Agent =
    "83A260(성실중소법인-과세표준및세액신고서) 서식의 조정구분이 1(외부조정)일 경우에는 반드시 "
    "81A260(성실중소법인-과세표준및세액신고서) 서식의 '";

// How the rate message names a regime's period of the business year from S to E, and the
// rates it states.
struct TRegimeText {
    std::string period;
    std::string rates;
};

TRegimeText regimeText(TRateRegime Regime, const std::string& S, const std::string& E) {
    const std::string from2005 = "사업년도 시작일이 '20050101' 이후이고 ";
    switch (Regime) {
        case TRateRegime::Before2005:
            return {"사업년도 시작일이 < '20050101' 인 경우 ", "%)은 15%(1억이하), 27%(1억초과) 입니다."};
        case TRateRegime::FromChg3:
            return {from2005 + "사업년도 시작일이 '" + RateChgDate3 + "' 이후일 경우 ",
                    "%)은 10%(2억이하), 20%(2억초과) 입니다."};
        case TRateRegime::FromChg2:
            return {from2005 + "사업년도 시작일이 '" + RateChgDate2 + "' 이후일 경우 ",
                    "%)은 11%(2억이하), 22%(2억초과) 입니다."};
        case TRateRegime::EndsBeforeChg1:
            return {from2005 + "사업년도 종료일이 '" + RateChgDate1 + "' 전일 경우 ",
                    "%)은 13%(1억이하), 25%(1억초과) 입니다."};
        case TRateRegime::SpansChg1:
            break;
    }
    return {"사업연도 시작년월(" + S + ")~종료년월(" + E + ")가 " + RateChgDate1 + " 울 속하는 경우 ",
            "%)은 11%(2억이하), 25%(2억초과) 입니다."};
}

}  // namespace

bool UDF_DBSum_A260_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"83", "A260", "A260(성실중소법인-과세표준및세액신고서)", 1, true});
    return c.run([&] {
        zur::Query& q = c.q2();
        std::string S, E;
        c.open(q, " select busn_year_fr_dt, busn_year_to_dt from bnak1750 where" + ReturnKeyCondition +
                      " order by rowid ");
        if (stored::hasRow(q)) {
            S = stored::text(q, "busn_year_fr_dt");
            E = stored::text(q, "busn_year_to_dt");
        } else {
            S = "20050101";
            c.fail(
                "83A260(법인세과세표준및세액신고서(성실중소법인))의 다른 오류로 인해 사업연도(시작일자)가 입력되지 "
                "않았습니다.");
        }
        q.close();

        c.open(q, " select ass_stdamt, tx_rt, calcul_tx, adj_tp from bnak2161 where" + ReturnKeyCondition +
                      " order by rowid ");
        const std::string baseText = stored::text(q, "ass_stdamt"), rateText = stored::text(q, "tx_rt"),
                          taxText = stored::text(q, "calcul_tx"), adjustment = stored::text(q, "adj_tp");
        q.close();

        // The rates of the year, only for a positive tax base; otherwise they stay 0, so that
        // only a rate of 0 and a tax of about 0 pass.
        TRegimeRates rates{0, 0, 0};
        const int64_t base = zur::StrToInt64(baseText);
        if (base > 0) {
            const TRateRegime regime = UDF_RateRegime(S, E);
            rates = UDF_RegimeRates(regime);
            const int64_t rate = zur::StrToInt64(rateText);
            if (!rec::isRegimeRate(rate, regime)) {
                const TRegimeText text = regimeText(regime, S, E);
                c.fail(A260 + "과세표준(" + stored::amountText(base) + ")이 '0'보다 크고 " + text.period +
                       "세율(" + rec::scaledText(rate, 2) + text.rates);
            }
        }

        const int months = UDF_MonthCount(S, E);
        if (months < 1) {
            c.fail(
                "83A260(성실중소법인-과세표준및세액신고서) 서식의 산출세액계산을 위한 사업연도(시작일)과 "
                "사업연도(종료일)을 기준으로하는 월수계산 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 "
                "조치를 받으시기 바랍니다.");
        } else {
            // The tax of the base annualised over the months (12 / M first), at the upper rate
            // above the bracket, brought back to the months: extended floating point in this
            // order, then cut to whole won. The base is compared with the bracket annualised,
            // as the tax computation of A101 does.
            using zur::Ext;
            const Ext M(static_cast<int64_t>(months)), bracket(rates.bracket);
            const Ext lower(static_cast<long double>(rates.lower)), upper(static_cast<long double>(rates.upper));
            const Ext annualised = zur::StrToExt(baseText) * (Ext(12) / M);
            const bool aboveBracket = annualised >= bracket;
            const Ext annual = aboveBracket ? (annualised - bracket) * upper / 100 + bracket * lower / 100
                                            : annualised * lower / 100;
            const int64_t expected = (M * annual / 12).trunc();
            const double applied = aboveBracket ? rates.upper : rates.lower;

            const int64_t rate = zur::StrToInt64(rateText);
            if (Ext(rate) != Ext(static_cast<long double>(applied)) * 100)
                c.fail(A260 + "세율(" + rec::scaledText(rate, 2) + ")은 " + rec::shortestText(applied) +
                       "과(와) 일치해야합니다.");
            const Ext tax = zur::StrToExt(taxText);
            if (tax < Ext(expected) - 1'000 || tax > Ext(expected) + 1'000)
                c.fail(A260 + " 산출세액(" + UDF_FormatNum(0, 0, zur::ExtToStr(tax)) + ")은 " +
                       stored::amountText(expected) + "과(와) 같아야합니다. (허용오차 ±1,000)");
        }

        if (adjustment != "1") return;
        zur::Query& agent = c.q3();
        c.open(agent, " select agent_nm, agent_cd, agent_telno, agent_busnid from bnak1750 where" +
                          ReturnKeyCondition + " order by rowid ");
        const struct {
            const char* column;
            const char* item;
        } items[] = {{"agent_nm", "세무대리인성명' 을"},
                     {"agent_cd", "세무대리인관리번호' 를"},
                     {"agent_telno", "세무대리인전화번호' 를"},
                     {"agent_busnid", "세무대리인사업자번호' 를"}};
        for (const auto& i : items)
            if (zur::trim(stored::text(agent, i.column)).empty())
                c.fail(Agent + i.item + " 입력해야 합니다.");
        agent.close();
    });
}
