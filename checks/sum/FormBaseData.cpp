// The form-base-data check of the A100 and A260 returns.
#include "checks/sum/FormBaseData.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "checks/sum/SumFrame.h"
#include "base/diverDB.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace {

// What the layouts say of one form: its base table, its further tables and its name.
// The table names are in lower case, as the run's store names the tables a return wrote into.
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
        const std::string gb = stored::text(q, "data_gb"), table = zur::lowerAscii(stored::text(q, "table_id"));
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

using TForms = std::map<std::string, TFormTables>;

// What the walk needs of the layouts, derived once per open database: the layout tables
// never change during a run, and reading them for every return cost most of its time.
// A form fails only when a further part holds a row of the return: the further parts are
// asked first, all together, and the base parts only of the forms found that way (a return
// holds a few of some eighty further tables, and of more than a hundred and fifty bases).
struct TLayoutWalk {
    uint64_t epoch = 0;  // of the open database it was read from; 0 before it is read
    TForms forms;
    // The statements that name, among the further tables, those holding a row of the
    // return; and one that runs nothing but names every table, so that a table missing from
    // the database fails it as it fails the count of that table (both empty when a table
    // name is not a plain identifier: the walk then counts form by form and ends at that
    // name as before).
    std::vector<std::string> furtherPresence;
    std::string allTables;
};

// A compound statement holds at most a few hundred parts.
constexpr size_t PresenceChunk = 100;

std::string probe(const std::string& Table) {
    return " select " + zur::sqlLiteral(Table) + " table_id where exists ( select 1 from " +
           zur::checkedIdentifier(Table, "table_id") + " where" + ReturnKeyCondition + ") ";
}

void prepareWalk(TLayoutWalk& walk) {
    std::set<std::string> further, all;
    for (const auto& [form, t] : walk.forms) {
        if (zur::trim(t.base).empty()) continue;
        all.insert(t.base);
        all.insert(t.further.begin(), t.further.end());
        further.insert(t.further.begin(), t.further.end());
    }
    std::string sql;
    size_t parts = 0;
    for (const std::string& t : further) {
        sql += std::string(sql.empty() ? "" : " union all ") + probe(t);
        if (++parts == PresenceChunk) {
            walk.furtherPresence.push_back(sql);
            sql.clear();
            parts = 0;
        }
    }
    if (!sql.empty()) walk.furtherPresence.push_back(sql);
    sql.clear();
    for (const std::string& t : all) sql += " and exists ( select 1 from " + zur::checkedIdentifier(t, "table_id") + " )";
    // "( select 0 )" is false only when run: a plain 0 would let the engine drop the rest
    // unread, missing tables included.
    walk.allTables = " select 1 present where ( select 0 ) " + sql;
}

const TLayoutWalk& layoutWalk(zur::Query& q) {
    static TLayoutWalk walk;
    if (walk.epoch != 0 && walk.epoch == DataModule1.LayoutEpoch()) return walk;
    walk = TLayoutWalk{};
    walk.forms = formTables(q);  // a failed read is not kept: the next return reads again
    try {
        prepareWalk(walk);
    } catch (const std::exception&) {
        walk.furtherPresence.clear();
        walk.allTables.clear();
    }
    walk.epoch = DataModule1.LayoutEpoch();
    return walk;
}

// The forms that fail, in code order; False when a statement fails (a table of the layouts
// missing from the database), so that the walk counts form by form.
bool failingForms(sum::TSumCheck& c, const TLayoutWalk& Walk, std::vector<const TForms::value_type*>& Failing) {
    if (Walk.allTables.empty()) return false;
    zur::Query& q = c.q3();
    try {
        q.setSql(Walk.allTables);
        q.open();
        q.close();
        // A return this run stored: its tables are known without asking each of them.
        if (const std::set<std::string>* held = DataModule1.UDF_ReturnTables(DataModule1.PassHeaderRow)) {
            const auto holds = [held](const std::string& t) { return held->count(t) > 0; };
            for (const auto& form : Walk.forms) {
                const TFormTables& t = form.second;
                if (zur::trim(t.base).empty()) continue;
                if (std::any_of(t.further.begin(), t.further.end(), holds) && !holds(t.base))
                    Failing.push_back(&form);
            }
            return true;
        }
        std::set<std::string> further;
        for (const std::string& sql : Walk.furtherPresence) {
            for (c.open(q, sql); !q.eof(); q.next()) further.insert(stored::text(q, "table_id"));
            q.close();
        }
        std::map<std::string, bool> basePresent;
        for (const auto& form : Walk.forms) {
            const TFormTables& t = form.second;
            if (zur::trim(t.base).empty()) continue;
            if (std::none_of(t.further.begin(), t.further.end(),
                             [&](const std::string& f) { return further.count(f) > 0; }))
                continue;
            auto [it, fresh] = basePresent.emplace(t.base, false);
            if (fresh) {
                c.open(q, probe(t.base));
                it->second = !q.eof();
                q.close();
            }
            if (!it->second) Failing.push_back(&form);
        }
        return true;
    } catch (const std::exception&) {
        q.close();
        Failing.clear();
        return false;
    }
}

void failForm(sum::TSumCheck& c, const std::string& form, const TFormTables& tables) {
    c.fail("83", form,
           form + "(" + tables.name + ")" +
               " 서식이 기본자료없이 첨부되었습니다. 해당 세무회계프로그램업체에 문의하시기 바랍니다.");
}

bool formBaseData(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"81", "A100", "A100", 1});
    const stored::TFallbackRow fallback{
        "81", "A100",
        "서식별 테이블 관계 점검시 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."};
    return c.stored::TStoredCheck::run(fallback, [&] {
        const TLayoutWalk& walk = layoutWalk(c.q2());
        std::vector<const TForms::value_type*> failing;
        if (failingForms(c, walk, failing)) {
            for (const auto* f : failing) failForm(c, f->first, f->second);
            return;
        }
        for (const auto& [form, tables] : walk.forms) {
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
            if (baseCount == 0 && further != 0) failForm(c, form, tables);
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
