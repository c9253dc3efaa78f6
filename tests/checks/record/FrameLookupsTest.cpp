// What the record frame gives the checks of the forms from A174 on: the wording of the
// exception row by form, return keys read by name, the first character of a value, the code
// lookups, the corporation kind that raises on a database error, and the business-year end.
#include "checks/record/RuleHelpers.h"
#include "platform/Errors.h"
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Items: 0 record code, 1 document code, 2 a code, 3 a date.
TTransField record(const std::string& documCd, std::vector<std::string> values = {"83", "A999", "", ""}) {
    TTransField r;
    r.data_gb = "83";
    r.docum_cd = documCd;
    r.field_nm = {"자료구분", "서식코드", "국가코드", "사업연도종료일"};
    r.field_value = std::move(values);
    r.field_cnt = int(r.field_value.size());
    return r;
}

class FrameLookups : public RecordChecksTest {
protected:
    // Runs rules on a record of form A999 and returns the rows they wrote.
    template <typename Rules>
    std::vector<std::string> rowsOf(std::vector<std::string> values, Rules&& rules) {
        RowCapture capture;
        int seq = 0;
        const TTransField rec = record("A999", std::move(values));
        const TKeys k = keys();
        rec::TRecCheck r(1, seq, "P:", "insert", rec, k, rec::TExceptWording::Plain);
        r.run([&] { rules(r); });
        return capture.messages();
    }
};

TEST_F(FrameLookups, ExceptionWordingByForm) {
    using W = rec::TExceptWording;
    const std::pair<const char*, W> cases[] = {
        {"A174", W::Plain},      {"A176", W::InputItems}, {"A205", W::InputItems}, {"A213", W::InputItems},
        {"A214", W::Plain},      {"A222", W::Plain},      {"A223", W::InputItems}, {"A224", W::Plain},
        {"A225", W::InputItems}, {"A226", W::InputItems}, {"A227", W::Plain},      {"A263", W::Plain},
    };
    for (const auto& [form, wording] : cases) EXPECT_EQ(rec::exceptWordingOf(record(form)), wording) << form;
}

TEST_F(FrameLookups, KeysFirstCharactersAndRates) {
    const auto rows = rowsOf({"83", "A999", "가나", "01550"}, [](rec::TRecCheck& r) {
        EXPECT_EQ(r.key("RESID_BUSNID"), "1248100998");
        EXPECT_EQ(r.key("dat_tp"), "");
        EXPECT_EQ(rec::firstChar(r, 2), "가");
        EXPECT_EQ(rec::rateF(r, 3), "15.5");
    });
    EXPECT_TRUE(rows.empty());
    // An empty value has no first character: the check ends in its exception row.
    EXPECT_EQ(rowsOf({"83", "A999", "", ""}, [](rec::TRecCheck& r) { rec::firstChar(r, 2); }),
              std::vector<std::string>{"P:예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."});
}

TEST_F(FrameLookups, CodeTables) {
    const auto lookups = [](rec::TRecCheck& r) {
        rec::lookupRule(r, 2, rec::knownCountryCode);
        rec::lookupRule(r, 2, rec::knownCountry, "(일련번호:000001)");
        rec::lookupRule(r, 2, rec::knownCurrency);
    };
    // The trimmed value is looked up; the row shows it as read.
    EXPECT_EQ(rowsOf({"83", "A999", " KR", ""}, lookups), std::vector<std::string>{"P:국가코드( KR)를 확인하십시오."});
    EXPECT_EQ(rowsOf({"83", "A999", "KRW", ""}, lookups),
              (std::vector<std::string>{"P:국가코드(KRW)를 확인하십시오.", "P:국가코드(KRW)를 확인하십시오.(일련번호:000001)"}));
}

TEST_F(FrameLookups, CorporationKind) {
    EXPECT_EQ(rec::corpKind(keys()), "00");
    corpKind("21");
    EXPECT_EQ(rec::corpKind(keys()), "21");
    DataModule1.DB_dIver.exec("drop table bnak1751");
    EXPECT_EQ(DataModule1.UDF_GetCorpKdCd(keys()), "00");
    EXPECT_THROW(rec::corpKind(keys()), zur::EDatabaseError);
}

TEST_F(FrameLookups, BusinessYearEnd) {
    const auto rule = [](rec::TRecCheck& r) { rec::businessYearEndRule(r, 3); };
    EXPECT_EQ(rowsOf({"83", "A999", "", "20231231"}, rule),
              std::vector<std::string>{"81A100(법인세신고공통)의 다른 오류로 인해 사업년도(종료일자)가 입력되지 않았습니다."});
    businessYear("20230101", "20231231");
    EXPECT_TRUE(rowsOf({"83", "A999", "", "20231231"}, rule).empty());
    EXPECT_EQ(rowsOf({"83", "A999", "", "20230630"}, rule),
              std::vector<std::string>{"P:사업연도종료일(20230630)는81A100(법인세신고공통)의 사업년도(종료일자)(20231231)와 일치하여야 합니다."});
}

}  // namespace
