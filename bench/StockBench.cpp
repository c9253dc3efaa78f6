// A clean pair of stock files of many shareholders, and its verification.
#include "bench/StockBench.h"

#include <ctime>
#include <stdexcept>
#include <vector>

#include "base/UserInterface.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "stockcheck/core/StockDriver.h"
#include "stockcheck/core/StockVars.h"

namespace {

using Values = zur::linebuilder::Values;

// These names are used both to write the pair and to run the verifier on it.
const char* const XName = "X1238112.345";
const char* const YName = "Y1238112.345";

// Returns a copy of base with each key of changes added or replaced.
Values with(Values base, const Values& changes)
{
    for (const auto& [k, v] : changes)
        base[k] = v;
    return base;
}

// Six digits, zero-filled.
std::string serial(int n)
{
    // Numbers longer than six digits are kept whole: 42 gives "000042", 1234567 gives "1234567".
    std::string s = std::to_string(n);
    return std::string(s.size() < 6 ? 6 - s.size() : 0, '0') + s;
}

// A thirteen-digit holder number of its own for every shareholder.
std::string holder(int n)
{
    // For n from 0 up to 999,999,999,999 the result stays thirteen digits: 5 gives
    // "8000000000005".
    std::string s = std::to_string(8000000000000LL + n);
    return s;
}

// Every box answered, nothing shown.
class TQuietUI final : public QuietUserInterface {
public:
    std::string shown;
    void information(const std::string& t, const std::string&) override { shown += t + "\n"; }
    void error(const std::string& t, const std::string&) override { shown += t + "\n"; }
    bool askUserId(std::string&) override { return true; }
    std::time_t now() override { return 1773622800; }
};

}  // namespace

// Worked for Holders = 4000: pairs = 2000, so shares = 40000 and capital = 5000 × 40000 =
// 200,000,000. An odd Holders drops one holder. The X file then holds 2 + 2 × 2000 = 4002 C40
// lines, the value chng_stk_qty carries. The Y file holds 1 + 2000 C41 lines, the value
// rtn_trns_cnt carries.
void UDF_WriteStockPair(zur::linebuilder::LineBuilder& lb, const std::filesystem::path& Folder, int Holders)
{
    const int pairs = Holders / 2;
    const std::string shares = std::to_string(10LL * 2 * pairs);
    const Values a = {{"txoff_cd", "123"},           {"submit_dt", "20250310"},   {"submit_user_tp", "2"},
                      {"submit_busnid", "1238112345"}, {"submit_trade_nm", "가나상사"}, {"submit_nm", "홍길동"},
                      {"submit_addr", "서울특별시 중구"}, {"use_hcd", "101"}};
    const Values corp = {{"txoff_cd", "123"}, {"rtn_busnid", "1238112345"}, {"rtn_trade_nm", "가나상사"},
                         {"rtn_chief_nm", "홍길동"}, {"busn_year_fr_dt", "20240101"}, {"busn_year_to_dt", "20241231"}};
    std::vector<std::string> x = {
        lb.line("A40", a),
        lb.line("B40", with(corp, {{"tot_stk_qty_init_ord", shares}, {"tot_stk_qty_end_ord", shares},
                                   {"face_amt_init", "5000"}, {"face_amt_end", "5000"},
                                   {"capt_init", std::to_string(5000LL * 20 * pairs)},
                                   {"capt_end", std::to_string(5000LL * 20 * pairs)},
                                   {"chng_stk_qty", serial(2 * pairs + 2)}})),
        lb.line("C40", {{"txoff_cd", "123"}, {"seqno", "000001"}, {"rtn_busnid", "1238112345"}, {"content_tp_corp", "1"},
                        {"stk_busnid_resid", "AAAAAAAAAAAAA"}, {"gicho_jusik", shares}, {"gicho_rate_t", "10000"},
                        {"inc1", std::to_string(pairs)}, {"dec1", std::to_string(pairs)}, {"gimal_jusik", shares},
                        {"gimal_rate_t", "10000"}}),
        lb.line("C40", {{"txoff_cd", "123"}, {"seqno", "000002"}, {"rtn_busnid", "1238112345"}, {"content_tp_corp", "2"},
                        {"stk_busnid_resid", "BBBBBBBBBBBBB"}}),
    };
    // Each seller starts at 10 shares and sells 1, ending at 9. Each buyer starts at 10 and buys
    // 1, ending at 11. Every pair thus keeps its 20 shares, which matches the total on the first
    // C40 line.
    const Values seller = {{"txoff_cd", "123"}, {"rtn_busnid", "1238112345"}, {"content_tp_corp", "3"},
                           {"stk_stkh_tp", "1"}, {"stk_stkh_nm", "홍길동"}, {"gicho_jusik", "10"},
                           {"dec1", "1"}, {"gimal_jusik", "9"}, {"rtn_stkhld", "00"}};
    const Values buyer = with(seller, {{"stk_stkh_nm", "김철수"}, {"dec1", "0"}, {"inc1", "1"}, {"gimal_jusik", "11"},
                                       {"rtn_stkhld", "01"}});
    std::vector<std::string> y = {
        lb.line("A41", a),
        lb.line("B41", with(corp, {{"rtn_stk_tp", "1"}, {"rtn_trns_cnt", std::to_string(pairs + 1)}})),
        lb.line("C41", {{"txoff_cd", "123"}, {"seqno", "000001"}, {"rtn_busnid", "1238112345"},
                        {"busnid_taker", "AAAAAAAAAAAAA"}, {"trns_stk_cnt", std::to_string(pairs)}}),
    };
    // For p = 0 the seller is seqno 000003 with holder 0 and the buyer is 000004 with holder 1.
    // The Y line is seqno 000002 and names holder 0, the seller of the pair. Its single share adds
    // up to the pairs shares on the first C41 line.
    for (int p = 0; p < pairs; ++p) {
        x.push_back(lb.line("C40", with(seller, {{"seqno", serial(3 + 2 * p)}, {"stk_busnid_resid", holder(2 * p)}})));
        x.push_back(lb.line("C40", with(buyer, {{"seqno", serial(4 + 2 * p)}, {"stk_busnid_resid", holder(2 * p + 1)}})));
        y.push_back(lb.line("C41", {{"txoff_cd", "123"}, {"seqno", serial(2 + p)}, {"rtn_busnid", "1238112345"},
                                    {"busnid_taker", holder(2 * p)}, {"taker_nm", "홍길동"}, {"trns_dt", "20240601"},
                                    {"take_dt", "20200101"}, {"trns_stk_cnt", "1"}}));
    }
    std::filesystem::create_directories(Folder);
    zur::linebuilder::writeInputFile(Folder / XName, x);
    zur::linebuilder::writeInputFile(Folder / YName, y);
}

// Stock variables are reset before the database opens, and the pair is then verified with DataPath
// set to Folder plus a trailing slash. The interface is cleared after the conversion returns.
std::string UDF_StockRun(const std::string& DbFile, const std::filesystem::path& Folder)
{
    TQuietUI ui;
    setUserInterface(&ui);
    stock::UDP_ResetStockVars();
    if (!DataModule1.UDF_DBOpenFile(DbFile))
        throw std::runtime_error(DbFile + ": " + DataModule1.DBOpenError);
    DataPath = Folder.string() + "/";
    const stock::TConvertOutcome outcome = stock::UDF_ConvertSelected({XName, YName});
    setUserInterface(nullptr);
    if (outcome == stock::TConvertOutcome::Clean)
        return "clean";
    // The report holds at most 400 characters of the error list followed by at most 400 of the
    // collected messages.
    return "NOT CLEAN: " + stock::ErrorList.substr(0, 400) + ui.shown.substr(0, 400);
}
