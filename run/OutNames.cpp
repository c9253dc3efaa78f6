// Who holds the name of a return's output file.
#include "run/OutNames.h"

#include <exception>

#include "base/LibBox.h"
#include "base/diverDB.h"
#include "platform/Text.h"
#include "run/ConvertFiles.h"
#include "run/RecordCut.h"

namespace {

// Columns 38-57 of an output file's header: the user ID the conversion confirmed.
constexpr size_t UserIdAt = 37, UserIdWidth = 20;

// The items of the return key by which a row names another return.
const std::pair<const char*, const char*> KeyCaptions[] = {
    {"resid_busnid", "사업자등록번호"},  {"txtp_cd", "세목구분"},
    {"ass_yymm_fr", "과세년월"},         {"rtn_tp", "신고구분"},
    {"rtn_serial_no", "신고서일련번호"}, {"serial_no", "일련번호"},
    {"txpayer_tp", "납세자구분"}};

// Joins every caption of KeyCaptions with its value in Keys, in table order and separated by ", ".
// Two items with values A and B give "<caption1> A, <caption2> B".
std::string namedReturn(const TKeys& Keys) {
    std::string text;
    for (const auto& [name, caption] : KeyCaptions)
        text += (text.empty() ? "" : ", ") + std::string(caption) + " " + Keys.value(name);
    return text;
}

}  // namespace

TNameHolder UDF_ReadNameFile(const std::string& Path) {
    TNameHolder h;
    // Only an unreadable first line sets a kind. Any other result leaves the holder None, with
    // header holding the line as read (empty when there is no file), for UDF_HolderOf to name
    // later.
    if (UDF_ReadFirstLine(Path, h.header, h.why) == TFirstLine::Unreadable) h.kind = TNameHolder::Kind::Unreadable;
    return h;
}

TNameHolder UDF_HolderOf(const TNameHolder& Read) {
    // Only a holder still None with a header is named. Unreadable holders, and holders with no
    // header, pass through unchanged.
    return Read.kind == TNameHolder::Kind::None && !Read.header.empty() ? UDF_HolderOfHeader(Read.header) : Read;
}

TNameHolder UDF_HolderOfHeader(std::string_view Header) {
    // The line must reach past the user ID columns (57 bytes) and start with the record code "81".
    // The document code is taken from the four bytes after it.
    if (Header.size() < UserIdAt + UserIdWidth || Header.compare(0, 2, "81") != 0) return {};
    TNameOwner o;
    o.docCode = std::string(Header.substr(2, 4));
    TTransField layout;
    // A document code with no layout names no known kind of return, so the file holds no return.
    if (!DataModule1.UDF_GetDocElement("81", o.docCode, layout)) return {};
    auto keys = UDF_KeyOfHeader(Header, layout);
    if (!keys || keys->empty()) return {};
    o.keys = std::move(*keys);
    // UDF_KeyOfHeader skips USER_ID, so the confirmed user ID from its fixed columns is added
    // here, trimmed.
    o.keys.add("user_id=" + zur::trim(std::string(Header.substr(UserIdAt, UserIdWidth))));
    o.stamp = std::string(UDF_OutStamp(Header));
    TNameHolder h = TNameHolder::of(o);
    // The header is kept so that UDF_HeaderAsStored can cut its text items later.
    h.header = std::string(Header);
    return h;
}

TNameHolder UDF_HolderOfFile(const std::string& Path) { return UDF_HolderOf(UDF_ReadNameFile(Path)); }

bool UDF_SameReturn(const TNameOwner& A, const TNameOwner& B) {
    if (A.docCode != B.docCode) return false;
    // The kinds are compared first. After that, the first item of ReturnKeyNames whose values
    // differ ends the comparison.
    for (const char* k : ReturnKeyNames)
        if (A.keys.value(k) != B.keys.value(k)) return false;
    return true;
}

std::optional<bool> UDF_OwnerStands(const TNameOwner& Owner, std::string& Why) {
    zur::Query& q = DataModule1.Qry_Select;
    try {
        // A return of this run that is not stamped yet stands while it has no error row: the
        // stamp will then put it in state "3".
        q.setSql(" select count(1) cnt from bnak1750 h where" + UDF_ReturnKeyCondition("h") +
                 "    and (   (h.data_flag in ('2', '3') and h.cfile_trans_dt = :trans_dt "
                 "             and h.create_seqno = :create_seqno) "
                 "         or (ifnull(h.data_flag, '') = '' and h.file_nm = '' "
                 "             and not exists (select 1 from bnak2457 e where" +
                 UDF_ReturnKeyCondition("e") + "))) ");
        UDP_BindReturnKeys(q, Owner.keys);
        // Only a stamp of full length is split: its first 8 characters are the transfer date and
        // the rest is the sequence number. Otherwise both are bound as empty text, so the first
        // branch matches only rows whose columns equal empty text.
        const bool stamped = Owner.stamp.size() == OutStampLen;
        q.setText("trans_dt", stamped ? Owner.stamp.substr(0, 8) : std::string());
        q.setText("create_seqno", stamped ? Owner.stamp.substr(8) : std::string());
        q.open();
        const bool stands = q.fieldInt("cnt") > 0;
        q.close();
        return stands;
    } catch (const std::exception& E) {
        // Why is filled so that UDF_NameDecision can turn the failure into an Unknown verdict. The
        // error is shown only when UDF_NoteDBFault does not take it.
        q.close();
        Why = E.what();
        if (!DataModule1.UDF_NoteDBFault(E)) UDP_ShowError("fmSelFile.UDF_OwnerStands ", E, true);
        return std::nullopt;
    }
}

TNameDecision UDF_NameDecision(const TNameHolder& Holder, const TNameOwner& Newcomer, const TStandsQuery& Stands) {
    switch (Holder.kind) {
        case TNameHolder::Kind::None:
            return {};
        case TNameHolder::Kind::Unreadable:
            return {TNameVerdict::Unknown, {}, Holder.why};
        case TNameHolder::Kind::Return:
            break;
    }
    // The newcomer's own earlier file is taken back without asking the database. Stands is asked
    // only about a different return.
    if (UDF_SameReturn(Holder.owner, Newcomer)) return {};
    std::string why;
    const std::optional<bool> stands = Stands(Holder.owner, why);
    if (!stands) return {TNameVerdict::Unknown, Holder.owner, why};
    if (*stands) return {TNameVerdict::Held, Holder.owner, {}};
    return {};
}

bool UDF_HoldsOwnFile(const TNameHolder& Holder, const TNameOwner& Return) {
    // The stamp length is tested first, so returns without a full stamp never count as holding
    // their own file, even when their stamps match.
    return Holder.kind == TNameHolder::Kind::Return && Return.stamp.size() == OutStampLen &&
           Holder.owner.stamp == Return.stamp && UDF_SameReturn(Holder.owner, Return);
}

bool UDF_HeaderAsStored(const TNameHolder& Holder) {
    if (Holder.kind != TNameHolder::Kind::Return || Holder.header.empty()) return false;
    TTransField layout;
    if (!DataModule1.UDF_GetDocElement("81", Holder.owner.docCode, layout)) return false;
    const auto items = UDF_TextOfHeader(Holder.header, layout);
    if (!items) return false;
    zur::Query& q = DataModule1.Qry_Select;
    // The row is selected by the holder's return key from the table that the layout names.
    q.setSql(" select * from " + zur::checkedIdentifier(layout.table_id) + " where" + ReturnKeyCondition);
    UDP_BindReturnKeys(q, Holder.owner.keys);
    q.open();
    // A return with no stored row fails. The loop stops at the first column whose stored text
    // differs from the header's.
    bool same = !q.eof();
    for (size_t i = 0; same && i < items->size(); ++i) same = q.fieldStr((*items)[i].first) == (*items)[i].second;
    q.close();
    return same;
}

std::string UDF_NameRefusedMsg(const std::string& Path, const TNameDecision& Decision) {
    const std::string again = "이 신고서를 다시 변환하여 주십시오.";
    if (Decision.verdict == TNameVerdict::Held)
        return "신고서 파일(" + Path + ")은 파일 이름이 같은 다른 신고서(" + namedReturn(Decision.other.keys) +
               ")의 파일이어서 이 신고서의 파일을 만들지 않았습니다. 이름이 같은 신고서 파일은 하나만 둘 수 "
               "있으니, 다른 신고서의 파일을 제출하여 옮긴 뒤 " + again;
    // An unreadable file carries no other key, so the message cannot name a return and says
    // instead that the file's owner is unknown.
    const std::string whose = Decision.other.keys.empty()
                                  ? "어느 신고서의 파일인지"
                                  : "파일 이름이 같은 다른 신고서(" + namedReturn(Decision.other.keys) +
                                        ")의 파일로서 그 신고서가 아직 유효한지";
    return "신고서 파일(" + Path + ")이 이미 있으나 " + whose +
           " 확인할 수 없어 이 신고서의 파일을 만들지 않았습니다.(" + Decision.why +
           ") 제출할 다른 신고서의 파일일 수 있으니 그 파일을 확인한 후 " + again;
}
