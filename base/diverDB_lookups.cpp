// The return lookups: facts about the return a check is looking at, read from its stored rows.
#include "base/diverDB.h"

#include <iterator>
#include <stdexcept>
#include <string_view>

#include "platform/Text.h"

// Turning the facts on or off both empty the cache, so each return starts with no answers.
void TDataModule1::UDP_ReturnFacts(bool On) {
    factsOn_ = On;
    factsKeys_.clear();
    facts_.clear();
}

void TDataModule1::forgetFacts(const std::string& Table) {
    for (auto it = facts_.begin(); it != facts_.end();)
        it = it->second.table == Table ? facts_.erase(it) : std::next(it);
}

namespace {

// The table a lookup's statement head reads (" select ... from <table> where").
std::string lookupTable(const char* Head) {
    const std::string_view h(Head);
    const size_t from = h.find(" from ");
    if (from == std::string_view::npos) return {};
    const size_t start = h.find_first_not_of(' ', from + 6);
    const size_t end = h.find(' ', start);
    // For " select corp_kd_cd from bnak1751 where" this gives "bnak1751"; a head without " from "
    // gives "", which no table name matches.
    return zur::lowerAscii(h.substr(start, end == std::string_view::npos ? end : end - start));
}

}  // namespace

std::string TDataModule1::lookup(const char* Head, const char* Column, const TKeys& Keys,
                                 const std::string& Default) {
    bool read = false;
    std::string result = Default;
    std::vector<std::string> key;
    try {
        // Every key is needed before anything is read; a missing one throws, and the catch gives
        // Default without caching it.
        for (const char* k : ReturnKeyNames) {
            // A key list without a key leaves the read without its condition: no answer.
            const int i = Keys.indexOfName(k);
            if (i < 0) throw std::runtime_error(std::string("no key ") + k);
            key.push_back(Keys.valueFromIndex(i));
        }
        if (factsOn_) {
            // A lookup for another return key empties the cache before answering.
            if (key != factsKeys_) {
                facts_.clear();
                factsKeys_ = key;
            }
            // The cache is keyed by the address of Head, not its text; each lookup passes its own
            // literal.
            if (auto it = facts_.find(Head); it != facts_.end()) return it->second.value;
        }
        Qry_Select2.close();
        Qry_Select2.setSql(std::string(Head) + ReturnKeyCondition);
        for (size_t k = 0; k < ReturnKeyNames.size(); ++k) Qry_Select2.setText(ReturnKeyNames[k], key[k]);
        Qry_Select2.open();
        // Only the first row counts; without one, Default is returned and, having been read, is
        // cached too.
        if (!Qry_Select2.eof()) result = Qry_Select2.fieldStr(Column);
        read = true;
    } catch (...) {
        result = Default;
    }
    // Storing the table with the answer lets UDF_InsertRecord forget it once a record goes into
    // that table.
    if (factsOn_ && read) facts_[Head] = {lookupTable(Head), result};
    try {
        // Closed in its own try, so a failing close cannot change the answer.
        Qry_Select2.close();
    } catch (...) {
    }
    return result;
}

bool TDataModule1::UDF_ExistsBnak1996(const TKeys& Keys) {
    const std::string cnt =
        lookup(" select count(1) cnt    from bnak1996               where", "cnt", Keys, "0");
    // A count that is "" or "0" means no row.
    return !cnt.empty() && cnt != "0";
}

std::string TDataModule1::UDF_GetCorpKdCd(const TKeys& Keys) {
    return lookup(" select corp_kd_cd          from bnak1751           where", "corp_kd_cd", Keys, "00");
}

std::string TDataModule1::UDF_GetCorpKdCdMid(const TKeys& Keys) {
    return lookup(" select corp_kd_cd          from bnak1852           where", "corp_kd_cd", Keys, "00");
}

std::string TDataModule1::UDF_GetBusnYearFrDt(const TKeys& Keys) {
    return lookup(" select busn_year_fr_dt         from bnak1750               where", "busn_year_fr_dt",
                  Keys, "00000000");
}

std::string TDataModule1::UDF_GetBusnYearToDt(const TKeys& Keys) {
    return lookup(" select busn_year_to_dt         from bnak1750               where", "busn_year_to_dt",
                  Keys, "00000000");
}

bool TDataModule1::UDF_ChkCodePrefix(const std::string& Code) {
    // Codes shorter than two characters match no prefix; "671800" and "650000" pass, while
    // "671900" and "672000" do not.
    const std::string p = Code.substr(0, 2);
    if (p == "65" || p == "66") return true;
    return p == "67" && Code != "671900" && Code != "672000";
}

bool TDataModule1::UDF_FilesNoStatements(const std::string& CorpKdCd, const std::string& MainBusntpCd) {
    return (CorpKdCd == "60" || CorpKdCd == "70") && MainBusntpCd == "999999";
}
