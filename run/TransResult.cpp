// Counting a run's returns with errors and laying out the result grid.
#include "run/TransResult.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "base/LibBox.h"
#include "base/diverDB.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Text.h"

// The per-file result lists of the last run, one per selected file in selection order; the run
// fills them, and the count functions below fill in items [2] and [3].
std::vector<TFileResult> FileResultList;

namespace {

// Parses a whole string as a count. Any text that is not entirely a number gives 0: "12x" (stoll
// stops after 2 characters), "" (stoll throws) and an overflowing value all give 0.
int64_t toCount(const std::string& s) {
    try {
        size_t used = 0;
        const long long v = std::stoll(s, &used);
        return used == s.size() ? v : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// The list of the file named FileNm among Results[0..High] that holds at least Items items;
// nullptr when there is none.
TFileResult* resultOf(std::vector<TFileResult>& Results, int High, const std::string& FileNm, size_t Items) {
    // The loop is bounded by both High and the vector's size, so a High past the end stops at the
    // last list.
    for (int r = 0; r <= High && r < static_cast<int>(Results.size()); ++r) {
        TFileResult& list = Results[static_cast<size_t>(r)];
        // The first list with the name decides. If that list is too short, the result is nullptr
        // even when a later list with the same name is longer, e.g. an unfinished file's {name}
        // when Items is 4.
        if (!list.empty() && list[0] == FileNm) return list.size() >= Items ? &list : nullptr;
    }
    return nullptr;
}

}  // namespace

// Reads the header tables first and closes the query. Then, reusing the same query, it counts each
// table's state "1" returns whose keys appear among this run's error rows, grouped by file name.
bool UDF_TransCount(std::vector<TFileResult>& Results, int High, bool Report) {
    try {
        zur::Query& q = DataModule1.Qry_Select;
        q.setSql(" select distinct table_id       from dataelement            where docum_depth = '1'  ");
        q.open();
        std::vector<std::string> tables;
        for (; !q.eof(); q.next()) tables.push_back(q.fieldStr("table_id"));
        q.close();
        for (const std::string& t : tables) {
            // The table name is pasted into the SQL text, so only identifiers pass.
            if (!zur::isIdentifier(t)) throw zur::EDatabaseError("잘못된 테이블 이름: " + t);
            q.setSql(
                " select a.file_nm,                                 count(1) cnt                          from " +
                t +
                " a,    "
                "        ( select resid_busnid,             "
                "                 txtp_cd,                  "
                "                 rtn_tp,                   "
                "                 txpayer_tp,               "
                "                 ass_yymm_fr,              "
                "                 user_id                   "
                "            from bnak2457                  "
                "           group by resid_busnid,          "
                "                 txtp_cd,                  "
                "                 rtn_tp,                   "
                "                 txpayer_tp,               "
                "                 ass_yymm_fr,              "
                "                 user_id ) b               "
                "  where a.txtp_cd      = b.txtp_cd         "
                "    and a.ass_yymm_fr  = b.ass_yymm_fr     "
                "    and a.resid_busnid = b.resid_busnid    "
                "    and a.rtn_tp       = b.rtn_tp          "
                "    and a.txpayer_tp   = b.txpayer_tp      "
                "    and a.user_id      = b.user_id         "
                "    and a.data_flag    = '1'             "
                "  group by a.file_nm                       ");
            q.open();
            for (; !q.eof(); q.next()) {
                if (TFileResult* list = resultOf(Results, High, q.fieldStr("file_nm"), 1)) {
                    // A list holding only the name grows to {name, "", ""} so that item [2]
                    // exists.
                    if (list->size() < 3) list->resize(3);
                    (*list)[2] = q.fieldStr("cnt");
                }
            }
            q.close();
        }
        return true;
    } catch (const std::exception& e) {
        // The exception is still swallowed when Report is false; only the box is skipped.
        if (Report) UDP_ShowError("diverDB.UDF_TransCount ", e, true);
        return false;
    }
}

bool UDF_UncheckedCount(std::vector<TFileResult>& Results, int High) {
    try {
        zur::Query& q = DataModule1.Qry_Select;
        q.setSql(" select file_nm, count(1) cnt from bnak1750 where data_flag = '3' group by file_nm ");
        for (q.open(); !q.eof(); q.next()) {
            if (TFileResult* list = resultOf(Results, High, q.fieldStr("file_nm"), 4)) {
                // Returns of an earlier run's file of that name may wait as well.
                const int64_t left = toCount((*list)[1]) - toCount((*list)[2]);
                (*list)[3] = std::to_string(std::max<int64_t>(0, std::min(left, q.fieldInt64("cnt"))));
            }
        }
        q.close();
        return true;
    } catch (const std::exception&) {
        // The shared select query is closed so that later callers can reopen it.
        DataModule1.Qry_Select.close();
        return false;
    }
}

TResultGrid UDP_ResultShow(const std::vector<TFileResult>& Results) {
    TResultGrid g;
    // One row per file plus a totals row; with no files, a single empty row and no totals.
    const size_t rowCount = Results.empty() ? 1 : Results.size() + 1;
    if (rowCount > 4) g.col4Width = 120;
    g.rows.assign(rowCount, {});
    int64_t totals[5] = {0, 0, 0, 0, 0};
    for (size_t r = 0; r < Results.size(); ++r) {
        const TFileResult& list = Results[r];
        for (size_t c = 0; c < list.size() && c < 5; ++c) {
            std::string cell = list[c];
            // Column 3 shows clean returns rather than the stored item. With "10", "3", "2" it
            // shows "5". Lists shorter than four items never reach this column.
            if (c == 3) cell = std::to_string(toCount(list[1]) - toCount(list[2]) - toCount(list[3]));
            g.rows[r][c] = cell;
            // Totals add the shown cells, so column 3 totals the clean counts.
            if (c >= 1) totals[c] += toCount(cell);
        }
    }
    if (rowCount > 1) {
        auto& last = g.rows.back();
        last[0] = "합        계";
        for (int c = 1; c < 5; ++c) last[static_cast<size_t>(c)] = std::to_string(totals[c]);
    }
    return g;
}
