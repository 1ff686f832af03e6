#include "entry/bib_upkeep.h"

namespace lapwell::entry {
namespace {

enum class Wanted { Absent, Present };

IndexStatus SetKey(IndexBlock& index, RecordNumber record, Bib bib, Wanted wanted) {
  using enum IndexStatus;
  if (bib == Bib{}) return Ok;
  const std::string key = BibKey(bib, record);
  const IndexStatus found = IndexSeek(index, key).Status;
  if (found != Ok && found != NotFound) return found;
  if ((found == Ok) == (wanted == Wanted::Present)) return Ok;

  if (const IndexStatus marked = IndexBegin(index); marked != Ok) return marked;
  return (wanted == Wanted::Present ? IndexAdd(index, key, record.Value) : IndexDelete(index, key)).Status;
}

}  // namespace

IndexStatus MoveBibKey(IndexBlock& index, RecordNumber record, Bib oldBib, Bib newBib) {
  const IndexStatus status = oldBib == newBib ? IndexStatus::Ok : SetKey(index, record, oldBib, Wanted::Absent);
  return status == IndexStatus::Ok ? SetKey(index, record, newBib, Wanted::Present) : status;
}

IndexStatus CheckBib(IndexBlock& index, const EntryPages& pages, const Column& column, BibClaim claim) {
  using enum IndexStatus;
  // A bib that the card came with is not checked again: a copy that another program saved must not keep the operator
  // from paging over it, or from leaving.
  if (claim.Bib == Bib{} || !claim.IsNew) return Ok;
  const auto holdsBib = [&](RecordNumber record) {
    return record >= kFirstEntrant && record <= pages.EntryCount() && BibOf(pages.Peek(record), column) == claim.Bib;
  };
  BibLookUp found = FindBib(index, claim.Bib);
  for (; found.Status == Ok; found = FindBibAgain(index, claim.Bib)) {
    if (found.Record != claim.Record && holdsBib(found.Record)) return Duplicate;
  }
  return found.Status == NotFound ? Ok : found.Status;
}

}  // namespace lapwell::entry
