// The relation-check dispatch of the database pass.
#include "run/unCheckRepRelMain.h"

#include <map>
#include <span>
#include <unordered_map>

#include "checks/DBChecks.h"
#include "base/UserInterface.h"
#include "base/comvar.h"
#include "run/unCheckDBSumMain.h"
#include "run/unCheckRequiredForms.h"

// Relation checks of the regular return, keyed by form code alone, without data_gb.
// UDF_CheckRepRel runs a form's entries in this order, so their position sets the order in which
// that form's checks write rows.
const std::array<TCheckRepRel, 91> RepRelList = {{
    {"A100", UDF_RepRel_A100}, {"A101", UDF_RepRel_A101}, {"A102", UDF_RepRel_A102},
    {"A103", UDF_RepRel_A103}, {"A104", UDF_RepRel_A104}, {"A105", UDF_RepRel_A105},
    {"A106", UDF_RepRel_A106}, {"A107", UDF_RepRel_A107}, {"A108", UDF_RepRel_A108},
    {"A109", UDF_RepRel_A109}, {"A110", UDF_RepRel_A110}, {"A111", UDF_RepRel_A111},
    {"A112", UDF_RepRel_A112}, {"A113", UDF_RepRel_A113}, {"A114", UDF_RepRel_A114},
    {"A115", UDF_RepRel_A115}, {"A116", UDF_RepRel_A116}, {"A125", UDF_RepRel_A125},
    {"A129", UDF_RepRel_A129}, {"A131", UDF_RepRel_A131}, {"A132", UDF_RepRel_A132},
    {"A133", UDF_RepRel_A133}, {"A134", UDF_RepRel_A134}, {"A136", UDF_RepRel_A136},
    {"A137", UDF_RepRel_A137}, {"A140", UDF_RepRel_A140}, {"A141", UDF_RepRel_A141},
    {"A142", UDF_RepRel_A142}, {"A143", UDF_RepRel_A143}, {"A144", UDF_RepRel_A144},
    {"A149", UDF_RepRel_A149}, {"A150", UDF_RepRel_A150}, {"A151", UDF_RepRel_A151},
    {"A153", UDF_RepRel_A153}, {"A154", UDF_RepRel_A154}, {"A156", UDF_RepRel_A156},
    {"A157", UDF_RepRel_A157}, {"A158", UDF_RepRel_A158}, {"A159", UDF_RepRel_A159},
    {"A161", UDF_RepRel_A161}, {"A170", UDF_RepRel_A170}, {"A162", UDF_RepRel_A162},
    {"A172", UDF_RepRel_A172}, {"A165", UDF_RepRel_A165}, {"A166", UDF_RepRel_A166},
    {"A174", UDF_RepRel_A174}, {"A179", UDF_RepRel_A179}, {"A180", UDF_RepRel_A180},
    {"A181", UDF_RepRel_A181}, {"A183", UDF_RepRel_A183}, {"A187", UDF_RepRel_A187},
    {"A188", UDF_RepRel_A188}, {"A203", UDF_RepRel_A203}, {"A206", UDF_RepRel_A206},
    {"A207", UDF_RepRel_A207}, {"A208", UDF_RepRel_A208}, {"A209", UDF_RepRel_A209},
    {"A210", UDF_RepRel_A210}, {"A211", UDF_RepRel_A211}, {"A212", UDF_RepRel_A212},
    {"A215", UDF_RepRel_A215}, {"A216", UDF_RepRel_A216}, {"A217", UDF_RepRel_A217},
    {"A218", UDF_RepRel_A218}, {"A220", UDF_RepRel_A220}, {"A223", UDF_RepRel_A223},
    {"A225", UDF_RepRel_A225}, {"A226", UDF_RepRel_A226}, {"A227", UDF_RepRel_A227},
    {"A229", UDF_RepRel_A229}, {"A230", UDF_RepRel_A230}, {"A231", UDF_RepRel_A231},
    {"A234", UDF_RepRel_A234}, {"A235", UDF_RepRel_A235}, {"A236", UDF_RepRel_A236},
    {"A237", UDF_RepRel_A237}, {"A238", UDF_RepRel_A238}, {"A239", UDF_RepRel_A239},
    {"A240", UDF_RepRel_A240}, {"A241", UDF_RepRel_A241}, {"A242", UDF_RepRel_A242},
    {"A243", UDF_RepRel_A243}, {"A244", UDF_RepRel_A244}, {"A245", UDF_RepRel_A245},
    {"A246", UDF_RepRel_A246}, {"A247", UDF_RepRel_A247}, {"A248", UDF_RepRel_A248},
    {"A249", UDF_RepRel_A249}, {"A255", UDF_RepRel_A255}, {"A256", UDF_RepRel_A256},
    {"A258", UDF_RepRel_A258},
}};

// The only table a regular return gets when its header form is neither A100 nor A260.
const std::array<TCheckRepRel, 1> RepRelListA138 = {{
    {"A138", UDF_RepRel_A138},
}};

const std::array<TCheckRepRel, 1> RepRelList101 = {{
    {"A250", UDF_RepRel_A250},
}};

const std::array<TCheckRepRel, 6> RepRelList201 = {{
    {"A350", UDF_RepRel_A350},
    {"A101", UDF_RepRel201_A101},
    {"A112", UDF_RepRel201_A112},
    {"A115", UDF_RepRel201_A115},
    {"A116", UDF_RepRel201_A116},
    {"A140", UDF_RepRel201_A140},
}};

// Run before RepRelList for an A260 return, so the A260-specific checks come first.
const std::array<TCheckRepRel, 5> RepRelListA260 = {{
    {"A260", UDF_RepRel_A260},
    {"A259", UDF_RepRel_A259},
    {"A261", UDF_RepRel_A261},
    {"A262", UDF_RepRel_A262},
    {"A263", UDF_RepRel_A263},
}};

// Indexes each distinct table once, keyed by its address and length, and keeps that index for the
// rest of the run. The returned reference stays valid after later calls, because neither map moves
// its elements when it grows.
const std::vector<const TCheckDBSum*>& UDF_ChecksOf(std::span<const TCheckDBSum> Table, const std::string& Code) {
    using TIndex = std::unordered_map<std::string, std::vector<const TCheckDBSum*>>;
    static std::map<std::pair<const TCheckDBSum*, size_t>, TIndex> indexes;
    // A shared empty result for a code the table lacks, so the caller's loop simply runs zero
    // times.
    static const std::vector<const TCheckDBSum*> none;
    auto [it, fresh] = indexes.try_emplace({Table.data(), Table.size()});
    if (fresh)
        for (const TCheckDBSum& e : Table) it->second[e.Code].push_back(&e);
    const auto found = it->second.find(Code);
    return found == it->second.end() ? none : found->second;
}

bool UDF_CheckRepRel(const std::vector<std::string>& Forms, const std::string& DocumCd, int ErrSeq,
                     const std::string& ErrInsertSQL, const TKeys& Keys) {
    bool Result = true;
    // Rows written here advance only this copy; the caller's ErrSeq is left as it was.
    int counter = ErrSeq;
    try {
        // When the required-forms check writes a row, no relation check runs, and Result keeps its
        // initial True, as when none ran.
        if (!UDF_CheckRequiredForms(Forms, DocumCd, counter, ErrInsertSQL, Keys)) return Result;

        std::vector<std::span<const TCheckRepRel>> tables;
        // For example, DocSelMode 0 with DocumCd "A260" gives RepRelListA260 then RepRelList.
        // DocSelMode 1 gives RepRelList101 whatever the header form is.
        if (DocSelMode == 0) {
            if (DocumCd == "A100") {
                tables.push_back(RepRelList);
            } else if (DocumCd == "A260") {
                tables.push_back(RepRelListA260);
                tables.push_back(RepRelList);
            } else {
                tables.push_back(RepRelListA138);
            }
        } else if (DocSelMode == 1) {
            tables.push_back(RepRelList101);
        } else {
            tables.push_back(RepRelList201);
        }

        // Order of work: each table in turn, then each form in Forms order, then each entry for
        // that form in table order.
        for (const auto& table : tables) {
            for (const std::string& form : Forms) {
                for (const TCheckRepRel* e : UDF_ChecksOf(table, form)) {
                    ui().gaugeStatus(form + "서식 관계 검증.", UDF_DBPassRate(), UDF_DBPassRate());
                    // Each call overwrites Result, so a False from an earlier check is lost when a
                    // later check returns True.
                    Result = e->Check(counter, ErrInsertSQL, Keys);
                }
            }
        }
    } catch (...) {
        // Any exception from the required-forms check, the relation checks or the gauge lands
        // here.
        Result = false;
        // The return's checks ended early; it must not pass unchecked.
        try {
            // A failure while marking is swallowed, so the function still returns False instead of
            // throwing out of the pass.
            UDP_MarkUnchecked(DocumCd, ErrInsertSQL, counter, Keys);
        } catch (...) {
        }
    }
    return Result;
}
