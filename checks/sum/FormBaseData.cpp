// The form-base-data check of the A100 and A260 returns.
#include "checks/sum/FormBaseData.h"

#include <map>
#include <vector>

#include "checks/sum/SumFrame.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace {

// What the layouts say of one form: its base table, its further tables and its name.
struct TFormTables {
    std::string base;                  // the first of its base tables, "" when it has none
    std::vector<std::string> further;  // distinct, in name order
    std::string name;
};

// The layouts of every form the walk visits, in code order. Read in two statements per call
// rather than three per form: the layout tables have no index on the form code alone, and
// scanning them once per form cost a tenth of a second per return.
std::map<std::string, TFormTables> formTables(zur::Query& q) {
    std::map<std::string, TFormTables> forms;
    // The main forms of the return kinds, and the balance sheet whose parts each stand
    // alone, are never examined.
    q.setSql(
        " select distinct docum_cd, data_gb, table_id from dataelement "
        "  where docum_cd not in ('A100', 'A138', 'A260', 'A250', 'A350', 'A172') "
        "  order by docum_cd, table_id, data_gb ");
    for (q.open(); !q.eof(); q.next()) {
        TFormTables& f = forms[stored::text(q, "docum_cd")];
        const std::string gb = stored::text(q, "data_gb"), table = stored::text(q, "table_id");
        if (gb == "83") {
            if (f.base.empty()) f.base = table;
        } else if (gb != "99" && (f.further.empty() || f.further.back() != table)) {
            f.further.push_back(table);
        }
    }
    q.close();
    // The name of the base part comes first.
    q.setSql(
        " select distinct docum_cd, data_gb, table_nm from dcltables "
        "  where data_gb <> '99' order by docum_cd, data_gb, table_nm ");
    std::string last;
    for (q.open(); !q.eof(); q.next()) {
        const std::string code = stored::text(q, "docum_cd");
        if (code == last) continue;
        last = code;
        if (auto it = forms.find(code); it != forms.end()) it->second.name = stored::text(q, "table_nm");
    }
    q.close();
    return forms;
}

int32_t countOf(sum::TSumCheck& c, const std::string& Sql) {
    zur::Query& q = c.q3();
    c.open(q, Sql);
    const int32_t n = stored::integer(q, "cnt");
    q.close();
    return n;
}

bool formBaseData(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"81", "A100", "A100", 1});
    const stored::TFallbackRow fallback{
        "81", "A100",
        "서식별 테이블 관계 점검시 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."};
    return c.stored::TStoredCheck::run(fallback, [&] {
        for (const auto& [form, tables] : formTables(c.q2())) {
            if (zur::trim(tables.base).empty()) continue;
            const int32_t baseCount =
                countOf(c, " select count(1) cnt from " + zur::checkedIdentifier(tables.base, "table_id") +
                               " where" + ReturnKeyCondition);
            // The return's rows in every further part together, counted by one statement.
            std::string parts;
            for (const std::string& t : tables.further)
                parts += std::string(parts.empty() ? "" : " union all ") + " select count(1) cnt from " +
                         zur::checkedIdentifier(t, "table_id") + " where" + ReturnKeyCondition;
            const int32_t further =
                parts.empty() ? 0 : countOf(c, " select sum(cnt) cnt from ( " + parts + " ) a ");
            if (baseCount == 0 && further != 0)
                c.fail(
                    "83", form,
                    form + "(" + tables.name + ")" +
                        " 서식이 기본자료없이 첨부되었습니다. 해당 세무회계프로그램업체에 문의하시기 바랍니다.");
        }
    });
}

}  // namespace

bool UDF_CheckFormBaseData(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return formBaseData(ErrSeq, ErrInsertSQL, Keys);
}

bool UDF_CheckFormBaseData260(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return formBaseData(ErrSeq, ErrInsertSQL, Keys);
}
