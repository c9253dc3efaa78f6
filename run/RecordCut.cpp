// Record cutting and item checks.
#include "run/RecordCut.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/ErrRowSink.h"
#include "base/LibBox.h"
#include "base/StrictNum.h"
#include "base/diverDB.h"
#include "base/comlib.h"
#include "platform/Cp949.h"
#include "platform/Errors.h"
#include "platform/Text.h"

namespace {

const std::string TypeTail =
    std::string(
        "항목의 데이타 형식을 확인하십시오.(숫자란에 문자를 넣었을 때,입력 필수 항목을 넣지 않았을 때") +
    " 발생할 수 있습니다. 세무회계프로그램과 변환프로그램의 최신버전도 확인해주세요.)";
const std::string NeedTail =
    "항목을 입력하세요.(입력 필수 항목을 넣지 않았을 때 발생할 수 있습니다. 세무회계프로그램과 변환프로그램의 최신버전도 확인해주세요.)";

// The first row of each kind, found by its codes: every line asks for its kind's row.
const TRecLen* findRecLen(const std::string& RecCode, const std::string& DocCode) {
    static const std::unordered_map<std::string, const TRecLen*> byKind = [] {
        std::unordered_map<std::string, const TRecLen*> m;
        for (const TRecLen& r : RecLenTable)
            m.emplace(std::string(r.data_gb) + '\x1f' + std::string(r.docum_cd), &r);
        return m;
    }();
    const auto it = byKind.find(RecCode + '\x1f' + DocCode);
    return it == byKind.end() ? nullptr : it->second;
}

std::optional<std::string> lineLenMessage(const std::string& Line, const std::string& MsgPrefix,
                                          const std::string& RecCode, const std::string& DocCode) {
    const TRecLen* row = findRecLen(RecCode, DocCode);
    if (!row) return std::nullopt;
    const std::string len = std::to_string(Line.size());
    if (len == row->line_len) return std::nullopt;
    return MsgPrefix + "Line 길이가 비정상(" + len + ") 입니다" + "(서식의 정상 길이는 '" +
           std::string(row->line_len) + "' 이며," +
           " 개정된 서식에 대해 프로그램이 업데이트 되지 않았습니다. " +
           " 세무회계프로그램과 법인세 변환프로그램 최신 버전을 확인하세요)";
}

// UTF-8 of a slice of the line; bytes that are not code page 949 become '?' and mark it bad.
// A text item may end with the first byte of a double-byte character whose second byte the
// line never held (a name cut at its width by the program that wrote the file): that byte
// is dropped, as the record writer drops it, and the item is good.
std::string itemText(std::string_view bytes, bool textItem, bool& bad) {
    if (auto u = zur::cp949::toUtf8(bytes)) return std::move(*u);
    if (textItem && !bytes.empty() && static_cast<unsigned char>(bytes.back()) >= 0x81)
        if (auto u = zur::cp949::toUtf8(bytes.substr(0, bytes.size() - 1))) return std::move(*u);
    bad = true;
    std::string out;
    for (char c : bytes) out += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
    return out;
}

// An item's value as the store takes it: its text, without the blanks that pad a text or a
// date to its width. Inlined into the cut, which runs it for every item of every line.
[[gnu::always_inline]] inline std::string itemValue(std::string_view bytes, const std::string& type,
                                                    bool& bad) {
    std::string v = itemText(bytes, type == "S", bad);
    if (type == "S" || type == "D") zur::trimRightInPlace(v);
    return v;
}

// The date test of the item check: the text by the item's width must be a calendar date.
// Raises EConvertError when it is not.
void testDate(const std::string& v, int width) {
    ShortDateFormat = std::string("yyyy") + DateSeparator + "mm" + DateSeparator + "dd";
    DateSeparator = '-';
    auto part = [&](size_t from, size_t n) { return from < v.size() ? v.substr(from, n) : std::string(); };
    std::string text;
    if (width == 4)
        text = v + "-01-01";
    else if (width == 6)
        text = part(0, 4) + "-" + part(4, 2) + "-01";
    else if (width == 8)
        text = part(0, 4) + "-" + part(4, 2) + "-" + part(6, 2);
    else
        return;
    zur::StrToDate(text);
}

// A byte below the blank or DEL: no item of a record may hold one. It would end the text of
// a statement, and it cannot be shown.
bool isControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// Eight bytes at a time: a byte below 0x20 or equal to 0x7F sets the high bit of its lane
// (bytes of 0x80 and above never do), as each item of every line is tested.
bool hasControl(std::string_view bytes) {
    constexpr uint64_t Ones = 0x0101010101010101ULL, Highs = 0x8080808080808080ULL;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t x;
        std::memcpy(&x, bytes.data() + i, 8);
        const uint64_t below = (x - Ones * 0x20) & ~x & Highs;
        const uint64_t del = x ^ (Ones * 0x7F);
        if (below | ((del - Ones) & ~del & Highs)) return true;
    }
    for (; i < bytes.size(); ++i)
        if (isControl(bytes[i])) return true;
    return false;
}

// The value as a message shows it: control bytes as '?'.
std::string shown(const std::string& v) {
    std::string out = v;
    for (char& c : out)
        if (isControl(c)) c = '?';
    return out;
}

void setKey(TRecordCut& cut, const std::string& name, const std::string& value) {
    const TTransField& tf = cut.TransField;
    for (size_t i = 0; i < tf.field_id.size() && i < tf.field_value.size(); ++i)
        if (zur::equalsNoCase(tf.field_id[i], name)) cut.TransField.field_value[i] = value;
    if (cut.KeyList.indexOfName(name) >= 0) cut.KeyList.setValue(name, value);
}

}  // namespace

bool UDF_ChkLineLen(const std::string& Line, int LineNo, int& ErrSeq, const std::string& MsgPrefix,
                    const std::string& ErrInsertSQL, const std::string& RecCode, const std::string& DocCode) {
    const auto msg = lineLenMessage(Line, MsgPrefix, RecCode, DocCode);
    if (!msg) return true;
    UDF_WriteErrRow(LineNo, ErrSeq, RecCode, DocCode, ErrInsertSQL, "1", *msg);
    return false;
}

std::string UDF_ShownBytes(std::string_view Bytes) {
    bool bad = false;
    return shown(itemText(Bytes, false, bad));
}

bool UDF_ChkWholeItems(const TRecordCut& Cut, const std::string& MsgPrefix, int LineNo, int& ErrSeq,
                       TWholeItems* Wholes) {
    const TTransField& tf = Cut.TransField;
    bool result = true;
    if (Wholes) Wholes->assign(tf.field_value.size(), std::nullopt);
    for (size_t i = 0; i < tf.field_value.size() && i < tf.data_type.size(); ++i) {
        if (tf.data_type[i] != "I" || tf.rec_pos[i] < 1) continue;
        try {
            const int64_t v = zur::StrToInt64(tf.field_value[i]);
            if (Wholes) (*Wholes)[i] = v;
        } catch (const std::exception&) {
            UDF_WriteErrRow(LineNo, ErrSeq, Cut.CurRecCode, Cut.CurDocCode, Cut.ErrInsertSQLText, "1",
                            MsgPrefix + tf.field_nm[i] + "(" + shown(tf.field_value[i]) + ")" + TypeTail);
            result = false;
        }
    }
    return result;
}

std::optional<std::string> UDF_StoredKeyValue(const std::string& Type, const std::string& Value) {
    if (Type != "I") return Value;
    try {
        return std::to_string(zur::StrToInt64(Value));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

namespace {

// Calls Take(name, type, value) for each item of the header Line that Layout cuts from it and
// that Want(index) keeps, with the value as the store takes it; false when the line is too
// short, an item cannot be read or Take refuses it.
template <class WantItem, class TakeItem>
bool walkHeader(std::string_view Line, const TTransField& Layout, WantItem Want, TakeItem Take) {
    const size_t n = std::min({Layout.field_id.size(), Layout.rec_pos.size(), Layout.field_len.size(),
                               Layout.com_seqno.size(), Layout.data_type.size()});
    for (size_t i = 0; i < n; ++i) {
        if (Layout.rec_pos[i] < 1 || zur::equalsNoCase(Layout.field_id[i], "USER_ID") || !Want(i)) continue;
        const size_t at = size_t(Layout.rec_pos[i] - 1), width = size_t(std::max(Layout.field_len[i], 0));
        if (at + width > Line.size()) return false;
        bool bad = false;
        std::string v = itemValue(Line.substr(at, width), Layout.data_type[i], bad);
        if (bad || !Take(Layout.field_id[i], Layout.data_type[i], std::move(v))) return false;
    }
    return true;
}

}  // namespace

std::optional<TKeys> UDF_KeyOfHeader(std::string_view Line, const TTransField& Layout) {
    TKeys keys;
    const bool read = walkHeader(
        Line, Layout, [&](size_t i) { return Layout.com_seqno[i] == Layout.docum_depth; },
        [&](const std::string& name, const std::string& type, std::string v) {
            const auto stored = UDF_StoredKeyValue(type, v);
            if (stored) keys.add(name + "=" + *stored);
            return stored.has_value();
        });
    if (!read) return std::nullopt;
    return keys;
}

std::optional<std::vector<std::pair<std::string, std::string>>> UDF_TextOfHeader(std::string_view Line,
                                                                                  const TTransField& Layout) {
    std::vector<std::pair<std::string, std::string>> items;
    const bool read = walkHeader(
        Line, Layout,
        [&](size_t i) {
            const std::string& type = Layout.data_type[i];
            return Layout.com_seqno[i] != Layout.docum_depth && (type == "S" || type == "D");
        },
        [&](const std::string& name, const std::string&, std::string v) {
            items.emplace_back(name, std::move(v));
            return true;
        });
    if (!read) return std::nullopt;
    return items;
}

bool UDF_IsNumField(const std::string& Value, const std::string& Allowed) {
    if (Value.empty()) return false;
    const char last = Value.back();
    if (!(last >= '0' && last <= '9') && (Allowed.size() != 1 || Allowed[0] != last)) return false;
    return zur::IsFloatText(Value);
}

std::string UDF_GetDocName(const std::string& RecCode, const std::string& DocCode) {
    const TRecLen* row = findRecLen(RecCode, DocCode);
    return row ? std::string(row->docum_nm) : std::string();
}

bool UDF_RecordCheck(TRecordCut& Cut, const std::string& MsgPrefix, int LineNo, int& ErrSeq) {
    bool result = true;
    TTransField& tf = Cut.TransField;
    const bool header = tf.docum_depth == 1;
    std::vector<std::string> rows;  // messages, written once the return key is settled
    size_t written = 0;
    try {
        // Cutting.
        const size_t n = tf.field_id.size();
        for (size_t len : {tf.field_nm.size(), tf.rec_pos.size(), tf.com_seqno.size(), tf.field_len.size(),
                           tf.data_type.size(), tf.test_type.size()})
            if (len != n)
                throw zur::ERangeError("layout arrays of " + tf.data_gb + tf.docum_cd + " differ in length");
        tf.field_value.assign(n, std::string());
        std::vector<bool> badBytes(n, false);
        for (size_t i = 0; i < n; ++i) {
            const std::string& type = tf.data_type[i];
            if (tf.rec_pos[i] >= 1) {
                bool bad = false;
                const std::string_view bytes = zur::cp949::slice(Cut.CurLine, size_t(tf.rec_pos[i] - 1),
                                                                 size_t(std::max(tf.field_len[i], 0)));
                std::string v = itemValue(bytes, type, bad);
                badBytes[i] = bad || hasControl(bytes);
                if (zur::equalsNoCase(tf.field_id[i], "USER_ID")) v = zur::trimRight(Cut.NuriloId);
                // A key item goes into the key list as the store writes it, so that the
                // return's rows and the return itself carry one key.
                if (tf.com_seqno[i] == tf.docum_depth)
                    Cut.KeyList.add(tf.field_id[i] + "=" + UDF_StoredKeyValue(type, v).value_or(v));
                tf.field_value[i] = std::move(v);
            } else if (tf.com_seqno[i] < tf.docum_depth) {
                tf.field_value[i] = Cut.KeyList.value(tf.field_id[i]);
            }
        }

        // Line length, then the items of the line.
        if (auto msg = lineLenMessage(Cut.CurLine, MsgPrefix, Cut.CurRecCode, Cut.CurDocCode)) {
            rows.push_back(*msg);
        } else {
            for (size_t i = 0; i < n; ++i) {
                if (tf.rec_pos[i] < 1) continue;
                const std::string& type = tf.data_type[i];
                const std::string& v = tf.field_value[i];
                // The messages are made only for a rule that fails.
                const auto head = [&] { return MsgPrefix + tf.field_nm[i] + "(" + shown(v) + ")"; };
                const auto typeMsg = [&] { rows.push_back(head() + TypeTail); };
                if (badBytes[i]) {
                    // Bytes that are not code page 949, and control bytes, are bad input
                    // whatever the type.
                    typeMsg();
                } else if (type == "S") {
                    if (tf.test_type[i] > 0 && v.empty()) rows.push_back(head() + NeedTail);
                } else if (type == "I" || type == "F") {
                    bool ok = false;
                    try {
                        ok = UDF_IsNumField(v, "-");
                    } catch (const std::exception&) {
                        ok = false;
                    }
                    // An integer that is no whole number cannot be stored. In a key item, or
                    // anywhere in a header (whose failure changes its key), it fails here,
                    // before any row of the return is written under a key the store could
                    // not give it.
                    if (ok && type == "I" && (header || tf.com_seqno[i] == tf.docum_depth))
                        ok = UDF_StoredKeyValue(type, v).has_value();
                    if (!ok) typeMsg();
                } else if (type == "D") {
                    if (!v.empty()) {
                        try {
                            testDate(v, tf.field_len[i]);
                        } catch (const zur::EConvertError&) {
                            typeMsg();
                        }
                    } else if (tf.test_type[i] > 0) {
                        typeMsg();
                    }
                }
            }
        }

        // A failing header is stored under the serial numbers "9999": its rows go there too.
        if (header && !rows.empty()) {
            setKey(Cut, "rtn_serial_no", "9999");
            setKey(Cut, "serial_no", "9999");
        }
        Cut.ErrInsertSQLText = DataModule1.UDF_InsertErrSQL(Cut.CurDocCode, Cut.KeyList);
        if (Cut.ErrInsertSQLText.empty()) result = false;
        for (; written < rows.size(); ++written) {
            UDF_WriteErrRow(LineNo, ErrSeq, Cut.CurRecCode, Cut.CurDocCode, Cut.ErrInsertSQLText, "1",
                            rows[written]);
            result = false;
        }
    } catch (const std::exception& e) {
        if (header) {
            try {
                setKey(Cut, "rtn_serial_no", "9999");
                setKey(Cut, "serial_no", "9999");
                Cut.ErrInsertSQLText = DataModule1.UDF_InsertErrSQL(Cut.CurDocCode, Cut.KeyList);
            } catch (const std::exception&) {
            }
        }
        // Rows of the rules before the failure come first, as they would have been written.
        for (; written < rows.size(); ++written) {
            try {
                UDF_WriteErrRow(LineNo, ErrSeq, Cut.CurRecCode, Cut.CurDocCode, Cut.ErrInsertSQLText, "1",
                                rows[written]);
            } catch (const std::exception&) {
            }
        }
        UDF_WriteErrRow(LineNo, ErrSeq, Cut.CurRecCode, Cut.CurDocCode, Cut.ErrInsertSQLText, "1",
                        std::string("fmSelFile") + ".UDF_RecordCheck 처리중 오류 발생!!");
        UDP_ShowError(std::string("fmSelFile") + ".UDF_RecordCheck ", e, true, TErrorLib::LibBox);
        result = false;
    }
    return result;
}
