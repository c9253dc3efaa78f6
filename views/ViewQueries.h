// The statements of the result views and their print forms, returning plain rows; the
// windows and print forms only show what these give back. No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/comdef.h"
#include "platform/Query.h"

namespace zur::views {

// "a.resid_busnid, a.txtp_cd, ...": the return key with the business number first, the order
// in which the views list returns (alias "a").
std::string keyOrderBusnidFirst();

// " on l.k = r.k and ..." over the eight key columns: joins two tables of one return.
std::string keyJoin(const char* left, const char* right);

// "1234567890" -> "123-45-67890" (characters 1-3, 4-5 and 6-11).
std::string dashedBusnid(std::string_view busnid);
// "123-45-67890" -> "1234567890" (characters 1-3, 5-6 and 8-12).
std::string busnidDigits(std::string_view dashed);

// ---- Error view ----------------------------------------------------------------------

// An error table of dcltables (data_gb '99') with its key columns (table_pk).
struct ErrorTable {
    std::string name;
    std::vector<std::string> keys;
};

// One listed return with error rows: the index of its error table and the values of that
// table's key columns, in the order of ErrorTable::keys.
struct ErrorBusiness {
    int table = -1;
    std::string tradeName;     // empty when the return has no header row
    std::string busnid;        // ten digits
    std::vector<std::string> keyValues;
};

struct ErrorList {
    std::vector<ErrorTable> tables;
    std::vector<ErrorBusiness> rows;
};

// The error tables and, per table, every return that has error rows, each once, ordered by
// business number and the rest of the return key. A row is one return, not one business, so
// that what it shows and prints is that return's alone. The header table is joined on the
// full key, so that no row takes the name of another return of the business, and kept
// optional, so returns without a header row are listed with an empty name.
ErrorList loadErrorList(Database& db);

// The messages of one listed return in seqno order.
std::vector<std::string> loadErrorMessages(Database& db, const ErrorTable& table,
                                           const std::vector<std::string>& keyValues);
// The messages as the view shows them: each message on its line, an empty line after each.
std::string errorMessageText(const std::vector<std::string>& messages);

// One row of the error print: the return it belongs to and one message.
struct ErrorPrintRow {
    std::array<std::string, 8> key;   // ReturnKeyNames order
    std::string busnidDashed;
    std::string seqno;
    std::string tradeName;
    std::string txtpCd;
    std::string rtnTp;                // "정기", "중간예납" or empty
    std::string txpayerTp;
    std::string userId;
    std::string createDt;
    std::string errorMsg;
};

// The error rows of every error table for the print, ordered by return and seqno, each once
// under its own return's name (empty without a header row: the list shows those returns, so
// the print holds them too). With only set, just the rows of that listed return: what the
// view shows for it.
std::vector<ErrorPrintRow> loadErrorReport(Database& db, const ErrorList& list,
                                           const ErrorBusiness* only = nullptr);

// ---- Correct-data view ---------------------------------------------------------------

// The kind of a listed return.
enum ReturnKind { KindGeneral = 1, KindNonProfit = 2, KindInterimPrev = 3, KindInterimOwn = 4, KindSmallMedium = 5 };

// An amount of a list or detail; empty when the form's stored table has no such column yet
// (a form whose layout is not complete keeps its line as one text), shown as a blank.
using Amount = std::optional<int64_t>;

struct FineRow {
    int indx = 0;
    int64_t number = 0;            // row number within its kind
    std::string tradeName;
    std::string busnidDashed;
    std::string busnYearToDt;      // yyyymmdd
    std::string rtnTp;             // "1" or "3"
    std::string docCount;          // forms less one, then "종"
    Amount assStdamtTot = 0;
    Amount balBepayTxTot = 0;
    Amount balBepayTx = 0;
    std::string txtpCd, assYymmFr, rtnSerialNo, serialNo, txpayerTp, userId;
    int64_t refund = 0;            // rfnd_corptx of bnak1755, 0 without a row
    int64_t offset = 0;            // offset_aft_pay_tx of bnak1755, 0 without a row

    bool labelRow() const { return tradeName == "비영리"; }
    // The third amount of the list: the offset when a refund is asked, else bal_bepay_tx.
    Amount shownLastAmount() const { return refund > 0 ? Amount(offset) : balBepayTx; }
};

struct FineList {
    std::vector<FineRow> rows;
    // Empty, or a message for the person when a kind of return could not be listed or some
    // amounts could not be read because their form's table lacks the columns.
    std::string notice;
};

// The returns that passed every check (data_flag '2') converted between from and to
// (yyyymmdd, both included), for the kind of return of mode (DocSelMode): mode 0 lists the
// general, non-profit and small-medium returns ordered by kind and business number, mode 1
// and 2 the interim returns of their basis. Every row carries its refund and offset. A kind
// whose table lacks a key column or the column that tells the kind lists nothing; an amount
// whose columns are missing stays empty; both are named in the notice.
FineList loadFineList(Database& db, int mode, const std::string& from, const std::string& to);

// ---- Return detail -------------------------------------------------------------------

// The key of a return as the correct-data view hands it on: [0] rtn_tp, [1] txtp_cd,
// [2] ass_yymm_fr, [3] rtn_serial_no, [4] serial_no, [5] txpayer_tp, [6] user_id, [7] indx.
using SelReturnKey = std::array<std::string, 8>;
SelReturnKey selReturnKeyOf(const FineRow& row);

struct ReturnDetail {
    bool found = false;
    std::string tradeName;
    std::string busnidDashed;
    std::string busnYearToDt;     // yyyymmdd
    std::string rtnTp;            // "정기", "중간예납" or empty
    std::string docCount;         // "(n종)"
    Amount revn = 0, assStdamtTot = 0, calculTxTot = 0, totDetrmTxTot = 0, prpaidTxTot = 0,
            balBepayTxTot = 0, instpayTx = 0, balPayTx = 0;
    int64_t refund = 0, offset = 0;
    Amount shownLastAmount() const { return refund > 0 ? Amount(offset) : balPayTx; }
};

// found stays false when the return is not there or its kind cannot be read.
ReturnDetail loadReturnDetail(Database& db, const std::string& busnid, const SelReturnKey& key);

struct AttachedForm {
    int64_t number = 0;
    std::string tableName;
};

// The forms stored for the return, numbered in form-code order. forPrint merges forms of
// the same name as the print form does.
std::vector<AttachedForm> loadAttachedForms(Database& db, const std::string& busnid,
                                            const SelReturnKey& key, bool forPrint = false);

// "1,234,567", or nothing for an amount that could not be read.
std::string formatAmount(const Amount& a);

// The amount captions of the detail by DocSelMode: the seven after "수입금액".
std::array<std::string, 7> detailAmountCaptions(int mode);
// The three amount captions of the list and its print by DocSelMode.
std::array<std::string, 3> listAmountCaptions(int mode);

}  // namespace zur::views
