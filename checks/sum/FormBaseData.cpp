// The form-base-data check of the A100 and A260 returns.
#include "checks/sum/FormBaseData.h"

#include <vector>

#include "checks/sum/SumFrame.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace {

// The first value of the open statement's column, "" when it returned no row.
std::string firstValue(zur::Query& q, const char* field) {
    const std::string v = stored::hasRow(q) ? stored::text(q, field) : std::string();
    q.close();
    return v;
}

// The return's rows in every further part of one form together, counted by one statement.
int32_t furtherCount(sum::TSumCheck& c, const std::string& DocumCd) {
    zur::Query& tables = c.q2();
    tables.setSql(" select distinct table_id from dataelement "
                  "  where docum_cd = :docum_cd and data_gb <> '99' and data_gb <> '83' order by table_id ");
    tables.setText("docum_cd", DocumCd);
    tables.open();
    if (!stored::hasRow(tables)) {
        tables.close();
        return 0;
    }
    std::string parts;
    for (; !tables.eof(); tables.next())
        parts += std::string(parts.empty() ? "" : " union all ") + " select count(1) cnt from " +
                 zur::checkedIdentifier(stored::text(tables, "table_id"), "table_id") + " where" + ReturnKeyCondition;
    zur::Query& q = c.q3();
    c.open(q, " select sum(cnt) cnt from ( " + parts + " ) a ");
    const int32_t n = stored::integer(q, "cnt");
    q.close();
    tables.close();
    return n;
}

bool formBaseData(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"81", "A100", "A100", 1});
    const stored::TFallbackRow fallback{
        "81", "A100", "서식별 테이블 관계 점검시 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."};
    return c.stored::TStoredCheck::run(fallback, [&] {
        zur::Query& q = c.q2();
        // The main forms of the return kinds, and the balance sheet whose parts each stand
        // alone, are never examined. The walk goes in code order, so its rows always come
        // in the same order.
        std::vector<std::string> forms;
        q.setSql(" select distinct docum_cd from dataelement "
                 "  where docum_cd not in ('A100', 'A138', 'A260', 'A250', 'A350', 'A172') order by docum_cd ");
        for (q.open(); !q.eof(); q.next())
            forms.push_back(stored::text(q, "docum_cd"));
        q.close();

        for (const std::string& form : forms) {
            q.setSql(" select distinct table_id from dataelement "
                     "  where docum_cd = :docum_cd and data_gb = '83' order by table_id ");
            q.setText("docum_cd", form);
            q.open();
            const std::string baseTable = firstValue(q, "table_id");
            // The name of the base part comes first.
            q.setSql(" select distinct data_gb, table_nm from dcltables "
                     "  where docum_cd = :docum_cd and data_gb <> '99' order by data_gb, table_nm ");
            q.setText("docum_cd", form);
            q.open();
            const std::string formName = firstValue(q, "table_nm");
            if (zur::trim(baseTable).empty()) continue;

            c.open(q, " select count(1) cnt from " + zur::checkedIdentifier(baseTable, "table_id") + " where" +
                          ReturnKeyCondition);
            const int32_t baseCount = stored::integer(q, "cnt");
            q.close();
            const int32_t further = furtherCount(c, form);
            if (baseCount == 0 && further != 0)
                c.fail("83", form,
                       form + "(" + formName + ")" +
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
