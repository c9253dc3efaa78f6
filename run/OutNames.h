// Who holds the name of a return's output file.
//
// The name leaves part of the return key out (the serial numbers, the kinds of tax and
// taxpayer) and makes letters of either case one name, so several returns can come to one
// name, and the file under it is what the filer submits: a return stands passed only with its
// own file. These routines are the one rule for who holds a name. The run asks it when a
// return's file would take a name another return of the run took, when the file is moved into
// place over what is on the disk, and at the start of a run for each return a killed run
// left waiting for its check.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/comdef.h"

// A return as its output file names it.
struct TNameOwner {
    std::string docCode;  // the kind of return (the document code of its header)
    TKeys keys;           // the eight items of the return key as stored, user_id included
    // cfile_trans_dt + create_seqno of the conversion that wrote (or writes) the file: its
    // ConvDate and ConvStamp, at the end of the file's header.
    std::string stamp;
};

// What is under a name: nothing that can be a return's file, a file that cannot be read, or
// the file of a return.
struct TNameHolder {
    enum class Kind { None, Unreadable, Return };
    Kind kind = Kind::None;
    std::string why;     // Unreadable: why
    TNameOwner owner;    // Return
    // The first line of the file under the name: of the return's file (Return), or read and
    // still to be named by UDF_HolderOf (None).
    std::string header;

    static TNameHolder of(const TNameOwner& Owner) { return {Kind::Return, {}, Owner, {}}; }
};

// The holder of the name at Path: what the disk holds there, read as UDF_HolderOfHeader reads
// the first line of a file.
TNameHolder UDF_HolderOfFile(const std::string& Path);

// The same in two steps, so that the writer of the files reads the disk on its own thread and
// the run names the return on the thread of the database: what the disk holds at Path, its
// first line in header (empty when there is no file, or it cannot be read: then Unreadable);
// then the holder that names.
TNameHolder UDF_ReadNameFile(const std::string& Path);
TNameHolder UDF_HolderOf(const TNameHolder& Read);

// The holder a file's first line names: its return, when the line is the header of a known
// kind of return as the run writes it; none otherwise (such a file holds no return).
TNameHolder UDF_HolderOfHeader(std::string_view Header);

// A and B are one return: the same kind and every item of the key the same.
bool UDF_SameReturn(const TNameOwner& A, const TNameOwner& B);

// Whether Owner stands: passed, or waiting for its check, under the conversion of its stamp;
// or read by this run and not refused so far. std::nullopt, with Why, when the database
// cannot tell.
using TStandsQuery = std::function<std::optional<bool>(const TNameOwner& Owner, std::string& Why)>;
std::optional<bool> UDF_OwnerStands(const TNameOwner& Owner, std::string& Why);

// The rule for a return (Newcomer) whose file would take a name that Holder holds:
// - Take: nothing is under the name, or the newcomer's own earlier file, or the file of a
//   return that no longer stands (refused, replaced or gone). A return that passes its checks
//   takes its name over a refused return's file.
// - Held: the file of another return that stands (Other). It stood first: whether or not the
//   newcomer passes its checks, its file is not written over that one.
// - Unknown: a file that cannot be read, or whose return the database cannot tell (Why). It
//   may be a standing return's file, so it is not replaced either.
enum class TNameVerdict { Take, Held, Unknown };
struct TNameDecision {
    TNameVerdict verdict = TNameVerdict::Take;
    TNameOwner other;  // Held: the return that holds the name
    std::string why;   // Unknown
};
TNameDecision UDF_NameDecision(const TNameHolder& Holder, const TNameOwner& Newcomer, const TStandsQuery& Stands);

// Whether Return holds its own name: the file under it is the one its own conversion wrote
// (its kind, its key, its user ID and its stamp). A return a killed run left waiting for its
// check stands only so.
bool UDF_HoldsOwnFile(const TNameHolder& Holder, const TNameOwner& Return);

// Whether the header of Holder's file holds the text items stored with its return (the trade
// name, the representative, the dates): a return converted again within the second of an
// earlier conversion carries that conversion's stamp, so only these tell its file from the
// earlier one. Raises the database's error.
bool UDF_HeaderAsStored(const TNameHolder& Holder);

// The row of a return whose file the decision did not let take the name at Path.
std::string UDF_NameRefusedMsg(const std::string& Path, const TNameDecision& Decision);
