// The record dispatch: the constant tables of the three kinds of return and UDF_CheckRecSum.
#include "run/unCheckRecSumMain.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "checks/RecordChecks.h"
#include "base/ErrRowSink.h"
#include "run/RecordCut.h"
#include "base/comvar.h"

// The record checks of the regular annual return, keyed by data_gb followed by docum_cd, the way
// UDF_CheckRecSum builds its key: data_gb "83" with docum_cd "A101" looks up "83A101". The same
// code can sit in several tables with a different function in each, so a new entry goes into the
// table of every kind of return that files that form.
const TCheckRecordSum RecSumList[248] = {
    {"81A100", UDF_RecSum_81A100}, {"81A138", UDF_RecSum_81A138}, {"81A260", UDF_RecSum_81A260},
    {"83A100", UDF_RecSum_83A100}, {"83A101", UDF_RecSum_83A101}, {"83A102", UDF_RecSum_83A102},
    {"83A103", UDF_RecSum_83A103}, {"83A104", UDF_RecSum_83A104}, {"83A105", UDF_RecSum_83A105},
    {"83A138", UDF_RecSum_83A138}, {"83A139", UDF_RecSum_83A139}, {"84A139", UDF_RecSum_84A139},
    {"85A139", UDF_RecSum_85A139}, {"83A140", UDF_RecSum_83A140}, {"83A106", UDF_RecSum_83A106},
    {"83A107", UDF_RecSum_83A107}, {"83A108", UDF_RecSum_83A108}, {"83A109", UDF_RecSum_83A109},
    {"83A110", UDF_RecSum_83A110}, {"83A111", UDF_RecSum_83A111}, {"84A111", UDF_RecSum_84A111},
    {"85A111", UDF_RecSum_85A111}, {"83A124", UDF_RecSum_83A124}, {"84A124", UDF_RecSum_84A124},
    {"83A125", UDF_RecSum_83A125}, {"84A125", UDF_RecSum_84A125}, {"85A125", UDF_RecSum_85A125},
    {"83A126", UDF_RecSum_83A126}, {"83A128", UDF_RecSum_83A128}, {"83A129", UDF_RecSum_83A129},
    {"83A130", UDF_RecSum_83A130}, {"83A131", UDF_RecSum_83A131}, {"84A131", UDF_RecSum_84A131},
    {"85A131", UDF_RecSum_85A131}, {"83A132", UDF_RecSum_83A132}, {"84A132", UDF_RecSum_84A132},
    {"85A132", UDF_RecSum_85A132}, {"83A133", UDF_RecSum_83A133}, {"84A133", UDF_RecSum_84A133},
    {"83A134", UDF_RecSum_83A134}, {"84A134", UDF_RecSum_84A134}, {"85A134", UDF_RecSum_85A134},
    {"83A173", UDF_RecSum_83A173}, {"83A112", UDF_RecSum_83A112}, {"83A113", UDF_RecSum_83A113},
    {"83A114", UDF_RecSum_83A114}, {"83A115", UDF_RecSum_83A115}, {"83A116", UDF_RecSum_83A116},
    {"83A117", UDF_RecSum_83A117}, {"83A118", UDF_RecSum_83A118}, {"83A119", UDF_RecSum_83A119},
    {"83A120", UDF_RecSum_83A120}, {"83A121", UDF_RecSum_83A121}, {"83A123", UDF_RecSum_83A123},
    {"83A135", UDF_RecSum_83A135}, {"83A136", UDF_RecSum_83A136}, {"83A137", UDF_RecSum_83A137},
    {"83A141", UDF_RecSum_83A141}, {"83A142", UDF_RecSum_83A142}, {"83A143", UDF_RecSum_83A143},
    {"83A144", UDF_RecSum_83A144}, {"84A144", UDF_RecSum_84A144}, {"83A145", UDF_RecSum_83A145},
    {"83A146", UDF_RecSum_83A146}, {"84A146", UDF_RecSum_84A146}, {"83A147", UDF_RecSum_83A147},
    {"84A147", UDF_RecSum_84A147}, {"83A148", UDF_RecSum_83A148}, {"84A148", UDF_RecSum_84A148},
    {"83A149", UDF_RecSum_83A149}, {"84A149", UDF_RecSum_84A149}, {"83A150", UDF_RecSum_83A150},
    {"84A150", UDF_RecSum_84A150}, {"85A150", UDF_RecSum_85A150}, {"83A151", UDF_RecSum_83A151},
    {"83A152", UDF_RecSum_83A152}, {"83A153", UDF_RecSum_83A153}, {"84A153", UDF_RecSum_84A153},
    {"85A153", UDF_RecSum_85A153}, {"83A154", UDF_RecSum_83A154}, {"83A172", UDF_RecSum_83A172},
    {"84A172", UDF_RecSum_84A172}, {"85A172", UDF_RecSum_85A172}, {"83A155", UDF_RecSum_83A155},
    {"84A155", UDF_RecSum_84A155}, {"83A156", UDF_RecSum_83A156}, {"83A157", UDF_RecSum_83A157},
    {"83A158", UDF_RecSum_83A158}, {"83A159", UDF_RecSum_83A159}, {"83A160", UDF_RecSum_83A160},
    {"83A161", UDF_RecSum_83A161}, {"83A162", UDF_RecSum_83A162}, {"83A163", UDF_RecSum_83A163},
    {"84A163", UDF_RecSum_84A163}, {"85A163", UDF_RecSum_85A163}, {"83A164", UDF_RecSum_83A164},
    {"83A165", UDF_RecSum_83A165}, {"83A166", UDF_RecSum_83A166}, {"83A167", UDF_RecSum_83A167},
    {"84A167", UDF_RecSum_84A167}, {"85A167", UDF_RecSum_85A167}, {"83A168", UDF_RecSum_83A168},
    {"84A168", UDF_RecSum_84A168}, {"83A169", UDF_RecSum_83A169}, {"83A170", UDF_RecSum_83A170},
    {"83A171", UDF_RecSum_83A171}, {"83A174", UDF_RecSum_83A174}, {"83A176", UDF_RecSum_83A176},
    {"84A176", UDF_RecSum_84A176}, {"83A177", UDF_RecSum_83A177}, {"83A178", UDF_RecSum_83A178},
    {"83A179", UDF_RecSum_83A179}, {"84A179", UDF_RecSum_84A179}, {"83A180", UDF_RecSum_83A180},
    {"84A180", UDF_RecSum_84A180}, {"83A181", UDF_RecSum_83A181}, {"84A181", UDF_RecSum_84A181},
    {"83A182", UDF_RecSum_83A182}, {"84A182", UDF_RecSum_84A182}, {"83A183", UDF_RecSum_83A183},
    {"84A183", UDF_RecSum_84A183}, {"83A184", UDF_RecSum_83A184}, {"83A185", UDF_RecSum_83A185},
    {"84A185", UDF_RecSum_84A185}, {"83A186", UDF_RecSum_83A186}, {"84A186", UDF_RecSum_84A186},
    {"83A187", UDF_RecSum_83A187}, {"83A188", UDF_RecSum_83A188}, {"83A189", UDF_RecSum_83A189},
    {"84A189", UDF_RecSum_84A189}, {"83A190", UDF_RecSum_83A190}, {"84A190", UDF_RecSum_84A190},
    {"83A191", UDF_RecSum_83A191}, {"84A191", UDF_RecSum_84A191}, {"85A191", UDF_RecSum_85A191},
    {"83A192", UDF_RecSum_83A192}, {"83A193", UDF_RecSum_83A193}, {"84A193", UDF_RecSum_84A193},
    {"83A194", UDF_RecSum_83A194}, {"84A194", UDF_RecSum_84A194}, {"83A195", UDF_RecSum_83A195},
    {"84A195", UDF_RecSum_84A195}, {"85A195", UDF_RecSum_85A195}, {"83A196", UDF_RecSum_83A196},
    {"84A196", UDF_RecSum_84A196}, {"83A197", UDF_RecSum_83A197}, {"84A197", UDF_RecSum_84A197},
    {"83A198", UDF_RecSum_83A198}, {"84A198", UDF_RecSum_84A198}, {"83A199", UDF_RecSum_83A199},
    {"84A199", UDF_RecSum_84A199}, {"83A200", UDF_RecSum_83A200}, {"84A200", UDF_RecSum_84A200},
    {"83A201", UDF_RecSum_83A201}, {"84A201", UDF_RecSum_84A201}, {"83A202", UDF_RecSum_83A202},
    {"84A202", UDF_RecSum_84A202}, {"83A203", UDF_RecSum_83A203}, {"84A203", UDF_RecSum_84A203},
    {"83A204", UDF_RecSum_83A204}, {"83A205", UDF_RecSum_83A205}, {"84A205", UDF_RecSum_84A205},
    {"83A206", UDF_RecSum_83A206}, {"83A207", UDF_RecSum_83A207}, {"84A207", UDF_RecSum_84A207},
    {"83A208", UDF_RecSum_83A208}, {"83A209", UDF_RecSum_83A209}, {"83A210", UDF_RecSum_83A210},
    {"84A210", UDF_RecSum_84A210}, {"83A211", UDF_RecSum_83A211}, {"83A212", UDF_RecSum_83A212},
    {"83A213", UDF_RecSum_83A213}, {"83A214", UDF_RecSum_83A214}, {"84A214", UDF_RecSum_84A214},
    {"83A215", UDF_RecSum_83A215}, {"84A215", UDF_RecSum_84A215}, {"83A216", UDF_RecSum_83A216},
    {"83A217", UDF_RecSum_83A217}, {"84A217", UDF_RecSum_84A217}, {"83A218", UDF_RecSum_83A218},
    {"84A218", UDF_RecSum_84A218}, {"83A219", UDF_RecSum_83A219}, {"83A220", UDF_RecSum_83A220},
    {"84A220", UDF_RecSum_84A220}, {"83A222", UDF_RecSum_83A222}, {"83A223", UDF_RecSum_83A223},
    {"84A223", UDF_RecSum_84A223}, {"83A224", UDF_RecSum_83A224}, {"84A224", UDF_RecSum_84A224},
    {"83A225", UDF_RecSum_83A225}, {"83A226", UDF_RecSum_83A226}, {"83A227", UDF_RecSum_83A227},
    {"83A228", UDF_RecSum_83A228}, {"83A229", UDF_RecSum_83A229}, {"83A230", UDF_RecSum_83A230},
    {"83A231", UDF_RecSum_83A231}, {"83A232", UDF_RecSum_83A232}, {"83A233", UDF_RecSum_83A233},
    {"83A234", UDF_RecSum_83A234}, {"83A235", UDF_RecSum_83A235}, {"83A236", UDF_RecSum_83A236},
    {"84A236", UDF_RecSum_84A236}, {"83A237", UDF_RecSum_83A237}, {"84A237", UDF_RecSum_84A237},
    {"83A238", UDF_RecSum_83A238}, {"84A238", UDF_RecSum_84A238}, {"83A239", UDF_RecSum_83A239},
    {"84A239", UDF_RecSum_84A239}, {"83A240", UDF_RecSum_83A240}, {"83A241", UDF_RecSum_83A241},
    {"83A242", UDF_RecSum_83A242}, {"84A242", UDF_RecSum_84A242}, {"83A243", UDF_RecSum_83A243},
    {"84A243", UDF_RecSum_84A243}, {"85A243", UDF_RecSum_85A243}, {"86A243", UDF_RecSum_86A243},
    {"87A243", UDF_RecSum_87A243}, {"88A243", UDF_RecSum_88A243}, {"83A244", UDF_RecSum_83A244},
    {"84A244", UDF_RecSum_84A244}, {"83A245", UDF_RecSum_83A245}, {"84A245", UDF_RecSum_84A245},
    {"83A246", UDF_RecSum_83A246}, {"83A247", UDF_RecSum_83A247}, {"84A247", UDF_RecSum_84A247},
    {"83A248", UDF_RecSum_83A248}, {"83A249", UDF_RecSum_83A249}, {"84A249", UDF_RecSum_84A249},
    {"83A253", UDF_RecSum_83A253}, {"83A252", UDF_RecSum_83A252}, {"84A252", UDF_RecSum_84A252},
    {"83A254", UDF_RecSum_83A254}, {"83A255", UDF_RecSum_83A255}, {"84A255", UDF_RecSum_84A255},
    {"85A255", UDF_RecSum_85A255}, {"83A256", UDF_RecSum_83A256}, {"83A257", UDF_RecSum_83A257},
    {"84A257", UDF_RecSum_84A257}, {"83A258", UDF_RecSum_83A258}, {"84A258", UDF_RecSum_84A258},
    {"85A258", UDF_RecSum_85A258}, {"86A258", UDF_RecSum_86A258}, {"83A260", UDF_RecSum_83A260},
    {"83A259", UDF_RecSum_83A259}, {"83A261", UDF_RecSum_83A261}, {"83A262", UDF_RecSum_83A262},
    {"84A262", UDF_RecSum_84A262}, {"83A263", UDF_RecSum_83A263},
};

// The interim previous-year table. Its "83A165" entry points at UDF_RecSum101_83A165, so the same
// key runs a different check here than in RecSumList.
const TCheckRecordSum RecSumList101[3] = {
    {"81A250", UDF_RecSum_81A250},
    {"83A250", UDF_RecSum_83A250},
    {"83A165", UDF_RecSum101_83A165},
};

// The interim own-computation table mixes checks written for it (the UDF_RecSum201_ functions)
// with checks shared with RecSumList, such as UDF_RecSum_83A102.
const TCheckRecordSum RecSumList201[24] = {
    {"81A350", UDF_RecSum_81A350},    {"83A350", UDF_RecSum_83A350},    {"83A101", UDF_RecSum201_83A101},
    {"83A102", UDF_RecSum_83A102},    {"83A112", UDF_RecSum201_83A112}, {"83A113", UDF_RecSum201_83A113},
    {"83A114", UDF_RecSum201_83A114}, {"83A115", UDF_RecSum201_83A115}, {"83A116", UDF_RecSum201_83A116},
    {"83A117", UDF_RecSum_83A117},    {"83A118", UDF_RecSum_83A118},    {"83A119", UDF_RecSum_83A119},
    {"83A120", UDF_RecSum_83A120},    {"83A121", UDF_RecSum_83A121},    {"83A123", UDF_RecSum_83A123},
    {"83A133", UDF_RecSum_83A133},    {"84A133", UDF_RecSum_84A133},    {"83A140", UDF_RecSum_83A140},
    {"83A159", UDF_RecSum_83A159},    {"83A160", UDF_RecSum_83A160},    {"83A165", UDF_RecSum_83A165},
    {"83A166", UDF_RecSum_83A166},    {"83A171", UDF_RecSum_83A171},    {"83A231", UDF_RecSum_83A231},
};

namespace {

// Any mode other than 0 or 1 falls to RecSumList201. notFiledText and UDF_FindRecSum fold the mode
// by the same rule, so all three agree on which kind of return a mode means. Each array converts
// to a span of its full declared length.
std::span<const TCheckRecordSum> tableOf(int mode) {
    if (mode == 0) return RecSumList;
    if (mode == 1) return RecSumList101;
    return RecSumList201;
}

// The tail of the row text for a kind that the mode's table lacks. It opens with the ")" that
// closes the document name the caller puts after "(", followed by a sentence naming the kind of
// return.
const char* notFiledText(int mode) {
    if (mode == 0) return ") 서식은 법인세 정기신고 대상서식이 아닙니다.";
    if (mode == 1) return ") 서식은 법인세 중간예납(직전년도) 신고대상서식이 아닙니다.";
    return ") 서식은 법인세 중간예납(자기계산) 신고대상서식이 아닙니다.";
}

}  // namespace

// Key is a string_view, so the std::string that UDF_CheckRecSum builds is looked up without
// copying it; the index keys are views of each entry's Code.
TRecordCheckFunc UDF_FindRecSum(int Mode, std::string_view Key) {
    // Every line asks: the first entry of each code is found by the code.
    using TIndex = std::unordered_map<std::string_view, TRecordCheckFunc>;
    // Built once, on the first call, from all three tables; a static local is initialized only
    // once, even when threads race into that first call. emplace leaves an existing key alone, so
    // when a code is listed twice the first entry in table order wins.
    static const std::array<TIndex, 3> index = [] {
        std::array<TIndex, 3> ix;
        for (int mode = 0; mode < 3; ++mode)
            for (const TCheckRecordSum& e : tableOf(mode)) ix[static_cast<size_t>(mode)].emplace(e.Code, e.Check);
        return ix;
    }();
    // Folds the mode the same way tableOf does, so Mode 5 or -1 reads the RecSumList201 index
    // instead of indexing past the array.
    const TIndex& ix = index[static_cast<size_t>(Mode == 0 ? 0 : Mode == 1 ? 1 : 2)];
    const auto it = ix.find(Key);
    // nullptr tells the caller that the code is not a form of this kind of return.
    return it == ix.end() ? nullptr : it->second;
}

// LineNo and MsgPrefix are passed on to the record check. The row for an unknown kind uses LineNo
// but not MsgPrefix.
bool UDF_CheckRecSum(int LineNo, int& ErrSeq, const std::string& MsgPrefix, const std::string& ErrInsertSQL,
                     const TTransField& Rec, const TKeys& Keys) {
    bool result = true;
    const int mode = DocSelMode;
    // The lookup key is the two codes joined: data_gb "84" and docum_cd "A133" give "84A133".
    const std::string key = Rec.data_gb + Rec.docum_cd;
    if (TRecordCheckFunc check = UDF_FindRecSum(mode, key)) {
        // The check writes its own rows and advances ErrSeq through the reference; only its False
        // is carried into this function's result.
        if (!check(LineNo, ErrSeq, MsgPrefix, ErrInsertSQL, Rec, Keys)) result = false;
    } else {
        result = false;
        // An unlisted key writes one row of type "1". Its text is the key, "(", the document name
        // and the mode's tail, e.g. "83A999(" + name + notFiledText(0).
        UDF_WriteErrRow(LineNo, ErrSeq, Rec.data_gb, Rec.docum_cd, ErrInsertSQL, "1",
                        key + "(" + UDF_GetDocName(Rec.data_gb, Rec.docum_cd) + notFiledText(mode));
    }
    // True only when a listed check ran and returned True.
    return result;
}
