// The sum-check frame and its recurring rule kinds.
#include "checks/sum/SumFrame.h"

#include "core/StrictNum.h"
#include "core/diverDB.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace sum {

std::string fallbackText(const TSumDef& Def) {
    return (Def.CodeFirst ? Def.DataGb : std::string()) + Def.FormText + " 서식의" +
           std::string(static_cast<size_t>(Def.Blanks), ' ') +
           "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
}

TSumCheck::TSumCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, TSumDef Def)
    : TStoredCheck(ErrSeq, ErrInsertSQL, Keys), def_(std::move(Def)) {}

zur::Query& TSumCheck::q2() { return DataModule1.Qry_Select2; }
zur::Query& TSumCheck::q3() { return DataModule1.Qry_Select3; }
zur::Query& TSumCheck::q4() { return DataModule1.Qry_Select4; }

void TSumCheck::open(zur::Query& q, const std::string& Sql, std::initializer_list<stored::TBind> Extra) {
    stored::openForReturn(q, Sql, keys(), Extra);
}

std::string columnList(const std::vector<TTotalColumn>& Columns, bool Summed) {
    std::string list;
    for (const TTotalColumn& col : Columns) {
        const std::string name = zur::checkedIdentifier(col.Column);
        list += (list.empty() ? " " : ", ") + (Summed ? "sum(" + name + ") " + name : name);
    }
    return list + " ";
}

namespace {

std::string rowCode(const TSumCheck& c, const std::string& DataGb) {
    return DataGb.empty() ? c.def().DataGb : DataGb;
}

}  // namespace

void totalRule(TSumCheck& c, const TTotalRule& Rule) {
    const std::string table = zur::checkedIdentifier(Rule.Table);
    zur::Query& q = c.q2();

    std::vector<int64_t> sums;
    c.open(q, " select" + columnList(Rule.Columns, true) + " from " + table + " where" + ReturnKeyCondition +
                  Rule.DetailWhere);
    for (const TTotalColumn& col : Rule.Columns) sums.push_back(stored::amount(q, col.Column));
    q.close();

    c.open(q, " select" + columnList(Rule.Columns, false) + " from " + table + " where" + ReturnKeyCondition +
                  Rule.TotalWhere + " order by rowid ");
    if (Rule.MissingTotal && !stored::hasRow(q)) {
        q.close();
        c.fail(rowCode(c, Rule.DataGb), *Rule.MissingTotal);
        return;
    }
    std::vector<int64_t> totals;
    for (const TTotalColumn& col : Rule.Columns) totals.push_back(stored::amount(q, col.Column));
    q.close();

    for (size_t i = 0; i < Rule.Columns.size(); ++i) {
        if (Rule.OnlyNonZeroSum && sums[i] == 0) continue;
        if (sums[i] != totals[i])
            c.fail(rowCode(c, Rule.DataGb), Rule.Columns[i].First + stored::amountText(sums[i]) + Rule.Join +
                                                stored::amountText(totals[i]) + Rule.Close);
    }
}

void pageTotalRule(TSumCheck& c, const TPageTotalRule& Rule) {
    const std::string table = zur::checkedIdentifier(Rule.Table);
    const std::string page = zur::checkedIdentifier(Rule.PageColumn);
    zur::Query& q = c.q2();

    struct Page {
        int32_t no;
        std::vector<int64_t> sums;
    };
    std::vector<Page> pages;
    c.open(q, " select " + page + "," + columnList(Rule.Columns, true) + " from " + table + " where" +
                  ReturnKeyCondition + " and seqno <> '999999' group by " + page + " order by " + page);
    for (; !q.eof(); q.next()) {
        Page p{stored::integer(q, page), {}};
        for (const TTotalColumn& col : Rule.Columns) p.sums.push_back(stored::amount(q, col.Column));
        pages.push_back(std::move(p));
    }
    q.close();

    for (const Page& p : pages) {
        c.open(q,
               " select" + columnList(Rule.Columns, false) + " from " + table + " where" +
                   ReturnKeyCondition + " and " + page + " = :page and seqno = '999999' order by rowid ",
               {{"page", int64_t{p.no}}});
        const std::string pageNo = std::to_string(p.no);
        if (!stored::hasRow(q)) {
            q.close();
            c.fail(rowCode(c, Rule.DataGb), Rule.Head + pageNo + Rule.MissingClose);
            continue;
        }
        std::vector<int64_t> totals;
        for (const TTotalColumn& col : Rule.Columns) totals.push_back(stored::amount(q, col.Column));
        q.close();
        for (size_t i = 0; i < Rule.Columns.size(); ++i)
            if (p.sums[i] != totals[i])
                c.fail(rowCode(c, Rule.DataGb), Rule.Head + pageNo + Rule.PageClose + Rule.Columns[i].First +
                                                    stored::amountText(p.sums[i]) + Rule.Join +
                                                    stored::amountText(totals[i]) + Rule.Close);
    }
}

void pageCountRule(TSumCheck& c, const TPageCountRule& Rule) {
    zur::Query& q = c.q2();
    c.open(q, " select page from " + zur::checkedIdentifier(Rule.FirstTable) + " where" + ReturnKeyCondition);
    const int first = q.recordCount();
    q.close();
    c.open(q, " select page from " + zur::checkedIdentifier(Rule.SecondTable) + " where" +
                  ReturnKeyCondition + " group by page ");
    const int second = q.recordCount();
    q.close();
    if (Rule.OnlySecondGreater ? second > first : second != first)
        c.fail(rowCode(c, Rule.DataGb), Rule.First + std::to_string(first) + ")와 " + Rule.Second +
                                            std::to_string(second) + ")가 일치하지 않습니다.");
}

}  // namespace sum
