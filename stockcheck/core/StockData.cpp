// Cutting, inserts, deletion and the error list of the stock verifier.
#include "stockcheck/core/StockData.h"

#include "base/LibBox.h"
#include "base/StrictNum.h"
#include "base/diverDB.h"
#include "platform/Cp949.h"
#include "platform/Text.h"
#include "stockcheck/core/StockLayout.h"
#include "stockcheck/core/StockVars.h"

namespace stock {

// Shared ending of the messages about unexpected failures, so every such message closes with the
// same request.
const std::string ReportRequest = "다온원으로 통보한 후 조치를 받으시기 바랍니다.";

namespace {

// Shared body of the six UDF_Insert routines: looks up the kind's definition, binds StockFields[i]
// to the column of field i (as an integer when the field is a number, else as text), then runs the
// kind's prepared insert. A field index past the end of StockFields gets an empty string.
bool insertKind(const std::string& Kind, const std::string& DataType, const std::string& Prefix) {
    // The table name is set before the try so that the catch can name a table even when the
    // definition is missing or the layout read throws. Once the definition is found, its own table
    // replaces this name.
    std::string table = DataType == "40" ? (Kind == "A" ? "bnak1989" : Kind == "B" ? "bnak1990" : "bnak1991")
                                         : (Kind == "A" ? "bnak1992" : Kind == "B" ? "bnak1993" : "bnak1994");
    try {
        const TStockRecordDef* d = UDF_FindRecordDef(Kind, DataType);
        if (!d) throw std::runtime_error("no layout of " + Kind + DataType);
        table = d->table;
        // The data module's shared update query is reused, and its statement is replaced here on
        // every call.
        zur::Query& q = DataModule1.Qry_Update;
        q.setSql(d->insertSql);
        for (size_t i = 0; i < d->fields.size(); ++i) {
            const std::string value = i < StockFields.size() ? StockFields[i] : std::string();
            if (d->fields[i].number)
                q.setInt(d->fields[i].field_id, zur::StrToInt64(value));
            else
                q.setText(d->fields[i].field_id, value);
        }
        q.execSql();
        return true;
    } catch (...) {
        UDP_AddErrLine(Prefix + "저장(" + table + ") 중 예외적인 오류가 발생했습니다. " + ReportRequest);
        return false;
    }
}

}  // namespace

// The kind is byte 0 and the data type is bytes 1 and 2, so "B40..." gives "B" and "40". A
// one-byte line has an empty type, and no definition matches it.
bool UDF_GetDocElement(const std::string& Prefix, const std::string& Line) {
    try {
        const std::string Kind = Line.substr(0, 1);
        const std::string DataType = Line.size() > 1 ? Line.substr(1, 2) : std::string();
        const TStockRecordDef* d = UDF_FindRecordDef(Kind, DataType);
        if (!d) {
            // The kind and type as the line has them; a byte that is no character shows as "?".
            std::string shown = Line.substr(0, 3);
            // Three bytes can split a two-byte character. Conversion then fails, and only the
            // non-ASCII bytes are masked.
            if (auto t = zur::cp949::toUtf8(shown))
                shown = *t;
            else
                for (char& c : shown)
                    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
            UDF_InsertErrData(Prefix + "\r\n\t" + "해당 Record(" + shown + ")는 없는 Record입니다.");
            return false;
        }
        // The length is counted in bytes, and both limits are allowed values.
        const int len = static_cast<int>(Line.size());
        if (len > d->maxLen || len < d->minLen) {
            UDF_InsertErrData(Prefix + "\r\n\t" + "해당 Record의 길이(" + std::to_string(len) + ")가 잘못되었습니다.");
            return false;
        }
        std::vector<std::string> fields;
        fields.reserve(d->fields.size());
        size_t pos = 0;
        // Fields are consecutive byte runs taken in definition order. Widths 1, 2 and 10 take
        // bytes 0, 1–2 and 3–12, and pos advances by the width whatever the slice returned.
        for (const TStockField& f : d->fields) {
            const std::string_view bytes = zur::cp949::slice(Line, pos, static_cast<size_t>(f.width));
            auto text = zur::cp949::toUtf8(bytes);
            if (!text) {
                // The message gives a 1-based start: a field at pos 3 is reported as starting at
                // place 4.
                UDF_InsertErrData(Prefix + "\r\n\t" + f.field_nm + "(" + std::to_string(pos + 1) + "번째 자리부터 " +
                                  std::to_string(f.width) + "자리)에 한글코드(KS X 1001 완성형)가 아닌 문자가 있습니다.");
                return false;
            }
            // Only trailing blanks are removed, so leading blanks stay part of the value that v(n)
            // returns.
            fields.push_back(zur::trimRight(*text));
            pos += static_cast<size_t>(f.width);
        }
        // StockFields is replaced only when every field converted. On any failure it is left as it
        // was, and the driver clears it before each call.
        StockFields = std::move(fields);
        return true;
    } catch (const std::exception& E) {
        UDP_ShowError("diverDB.UDF_GetDocElement ", E, true, TErrorLib::LibBox);
        return false;
    }
}

bool UDF_Insert40A(const std::string& Prefix) { return insertKind("A", "40", Prefix); }
bool UDF_Insert40B(const std::string& Prefix) { return insertKind("B", "40", Prefix); }
bool UDF_Insert40C(const std::string& Prefix) { return insertKind("C", "40", Prefix); }
bool UDF_Insert41A(const std::string& Prefix) { return insertKind("A", "41", Prefix); }
bool UDF_Insert41B(const std::string& Prefix) { return insertKind("B", "41", Prefix); }
bool UDF_Insert41C(const std::string& Prefix) { return insertKind("C", "41", Prefix); }

// Empties all six tables under one savepoint. If any delete throws, the rollback restores the
// tables already emptied before the exception reaches the error box.
bool UDF_DeleteData() {
    zur::Database& db = DataModule1.DB_dIver;
    try {
        db.exec("savepoint stock_delete");
        try {
            for (int n = 1989; n <= 1994; ++n) {
                DataModule1.Qry_Update.setSql("delete from bnak" + std::to_string(n));
                DataModule1.Qry_Update.execSql();
            }
        } catch (...) {
            db.exec("rollback to stock_delete; release stock_delete");
            throw;
        }
        db.exec("release stock_delete");
        // The check across the two files sums the transfers per taker for every seller: a
        // database of an earlier installation gets the index here, while the table is empty.
        try {
            // A failure of the index statement is swallowed, so the deletion still reports
            // success.
            db.exec(StockTakerIndexSql);
        } catch (const std::exception&) {
        }
        return true;
    } catch (const std::exception& E) {
        UDP_ShowError("diverDB.UDF_DeleteData ", E, true, TErrorLib::LibBox);
        return false;
    }
}

// ErrCount is raised before formatting, so after a reset to 0 the first entry is numbered 1. The
// result is always true.
bool UDF_InsertErrData(const std::string& Msg) {
    ++ErrCount;
    UDP_AddErrLine("\r\n" + std::to_string(ErrCount) + "   " + Msg);
    return true;
}

}  // namespace stock
