// Stock statements that arrive as lines beginning "A40", "B40" or "C41" go through the whole
// run of a regular return: they are cut with the layouts of forms A131 and A132 and checked
// by the rules of those forms.
#include <algorithm>

#include "tests/run/ConvertFixture.h"

namespace {

using Rows = std::vector<std::string>;

class StockLinesRun : public ConvertTest {
protected:
    // A stock line: the head replaces the record code and the first letter of the form code.
    std::string stock(const std::string& kind, const char* head, const zur::linebuilder::Values& v)
    {
        return std::string(head) + line(kind, v).substr(3);
    }
    // The error rows of forms A131 and A132.
    Rows shareRows()
    {
        Rows out;
        for (const auto& row : errorRows())
            if (row.rfind("A131|", 0) == 0 || row.rfind("A132|", 0) == 0)
                out.push_back(row);
        return out;
    }
};

TEST_F(StockLinesRun, CheckedByTheRulesOfTheirForms)
{
    const std::string busnid = "1000000001";
    const Rows lines = {
        header(busnid, {}, "81A100"),
        line("83A100"),
        stock("83A131", "A40",
              {{"submit_dt", "20240301"}, {"submit_user_tp", "9"}, {"submit_busnid", busnid}, {"rep_nm", "홍길동"},
               {"corp_nm", "다온"}, {"corp_addr", "서울"}, {"form_ver", "101"}}),
        stock("84A131", "B40",
              {{"corp_busnid", "1111111111"}, {"corp_nm", "다온"}, {"rep_nm", "홍길동"}, {"busn_year_fr_dt", "20230101"},
               {"busn_year_to_dt", "20231231"}}),
        stock("85A132", "C41", {{"seqno", "000002"}, {"corp_busnid", busnid}, {"busn_year_to_dt", "20231231"}}),
    };
    writeFile("a.A100", lines);
    run({"a.A100"}, 0);

    const std::string ext = "사업연도_종료일자가 (20231231) 일때의 ";
    EXPECT_EQ(shareRows(),
              (Rows{"A131|1|83A131(주식등변동상황명세서_기본사항) 서식의 제출자구분(9)을 확인하십시오.",
                    "A131|1|84A131(주식등변동상황명세서_자본금변동상황) 서식의 " + ext +
                        "사업자등록번호(1111111111)가 A100(법인세신고공통)의 납세자 사업자등록번호(1000000001)와 " +
                        "일치하지 않습니다.",
                    std::string("A132|1|85A132(주식,출자지분양도명세서_양도사항) 서식의 사업연도_종료일자(20231231) 일때 ") +
                        "양도자등록번호()가 'AAAAAAAAAAAAA' 또는 공백인 경우는 합계 자료로서 일련번호(000002)가 " +
                        "'000001'이어야 합니다."}));
}

}  // namespace
