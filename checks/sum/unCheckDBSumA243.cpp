// Sum checks of form A243, deemed interest on provisional payments: a chosen rate needs one of
// the two computation sections, each section's totals line adds up its lines, and the
// sections the form no longer has must hold no rows.
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "platform/Query.h"

namespace {

const std::string Fallback = "A243(가지급금 등의 인정이자 조정명세서(갑))";

}  // namespace

bool UDF_DBSum_A243(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A243", Fallback, 1, true});
    return c.run([&] {
        const int choice = sum::countRows(c, "bnak2476");
        const int weighted = sum::countRows(c, "bnak2477");
        const int overdraft = sum::countRows(c, "bnak2478");
        if (choice != 0 && weighted == 0 && overdraft == 0)
            c.fail(
                "84",
                "83A243(가지급금 등의 인정이자조정명세서(갑) - 1.적용 이자율 선택)서식이 존재하는 경우 "
                "84A243(2.가중평균차입이자율에 의한 가지급금 등의 인정이자 조정),85A243(3.당좌대출이자율에 의한 가지급금 "
                "등의 인정이자 조정) 서식 중 적어도 하나는 입력되어야 합니다.");
    });
}

namespace {

// The totals line of a computation section against the sum of its lines, column by column;
// a missing totals line reads 0. Labels are the items' numbers of the section in the
// order of the columns.
bool sectionTotals(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DataGb,
                   const char* Table, const std::string& Section, const std::vector<int>& Items) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {DataGb, "A243", Fallback, 1, true});
    return c.run([&] {
        const std::vector<sum::TTotalColumn> columns = {{"adv_tempor"}, {"susp_tempor"},   {"bal_tempor"},
                                                        {"admit_int"},  {"comp_appr_amt"}, {"adj_amt"}};
        const char* const names[] = {"가지급금적수", "가수금적수", "차감적수",
                                     "인정이자",     "회사계상액", "조정액"};
        const std::vector<int64_t> totals =
            sum::readAmounts(c, Table, columns, false, " and seqno = '999999' ").Values;
        const std::vector<int64_t> sums =
            sum::readAmounts(c, Table, columns, true, " and seqno <> '999999' ").Values;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (totals[i] == sums[i]) continue;
            const std::string item = "(항목" + std::to_string(Items[i]) + ")";
            c.fail(Section + names[i] + "_계" + item + "(" + stored::amountText(totals[i]) + ") 와 " +
                   names[i] + item + " 자료의 합계(" + stored::amountText(sums[i]) +
                   ")가 일치하지 않습니다.");
        }
    });
}

}  // namespace

bool UDF_DBSum_A243_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return sectionTotals(
        ErrSeq, ErrInsertSQL, Keys, "84", "bnak2477",
        "A243(가지급금 등의 인정이자조정명세서(갑))서식의 가중평균차입이자율에 의한 가지급금 등 인정이자 "
        "조정에 ",
        {6, 7, 8, 9, 10, 13});
}

bool UDF_DBSum_A243_3(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return sectionTotals(
        ErrSeq, ErrInsertSQL, Keys, "85", "bnak2478",
        "A243(가지급금 등의 인정이자조정명세서(갑))서식의 당좌대출이자율에 의한 가지급금 등 인정이자 "
        "조정(2007.02.28이후 대여분)에 ",
        {15, 16, 17, 19, 20, 23});
}

namespace {

// A section the form no longer has: its rows are reported once for the whole table.
bool withdrawnSection(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DataGb,
                      const char* Table, const std::string& Section) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {DataGb, "A243", Fallback, 1, true});
    return c.run([&] {
        if (sum::countRows(c, Table) > 0)
            c.fail(std::string(DataGb) + "A243(가지급금 등의 인정이자조정명세서(갑))서식의 '" + Section +
                   "' 은 삭제되었습니다. 해당 자료를 삭제하여 주십시오");
    });
}

}  // namespace

bool UDF_DBSum_A243_4(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return withdrawnSection(ErrSeq, ErrInsertSQL, Keys, "86", "bnak2479",
                            "4.당좌대출이자율 등에 의한 가지급금 등 인정이자 조정");
}

bool UDF_DBSum_A243_5(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return withdrawnSection(ErrSeq, ErrInsertSQL, Keys, "87", "bnak2480",
                            "4.당좌대출이자율 등에 의한 가지급금 등 인정이자 조정");
}

bool UDF_DBSum_A243_6(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return withdrawnSection(ErrSeq, ErrInsertSQL, Keys, "88", "bnak2491", "5.이자율별 차입금 적수계산");
}
