/*
 * Opens or rebuilds the bib index for the forms and tells the operator what went wrong. Both ways
 * to a rebuild go through RebuildWithProgress, which counts in the status line. OpenIndexAsLeft
 * only returns a status, while the two OrExplain functions also show a box and reduce the outcome
 * to true or false. Failures that are raised rather than returned pass through all of them without
 * a box.
 */
#include "forms/entry_messages.h"

#include "forms/status.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

std::string IndexMessage(IndexStatus status) {
  using enum IndexStatus;
  switch (status) {
    case NotFound:
    case Duplicate: return "      Unable to process index file.";
    case CannotOpen: return "      Unable to open index file.";
    case Unreadable:
    case CloseFailed: return "Index file corrupted or non existent.";
    case CannotCreate:
    case PageFault: return " Disk drive or read-write problem.";
    default: return "   General index file error #" + SignedText(static_cast<int>(status));
  }
}

RebuildResult RebuildWithProgress(Program& program, std::string_view fileName, const ColumnLayout& layout,
                                  int bibColumn) {
  // The result is held until the status line is blank, so the count is gone before a caller shows
  // a box about it.
  const RebuildResult result =
      RebuildBibIndex(program.Disks, fileName, layout, bibColumn, StartProgress(program.Console, "INDEXING: "));
  BlankStatusLine(program.Console);
  return result;
}

}  // namespace

void LimitReachedBox(const Reporter& reporter) {
  ErrorBox(reporter, {"", "            LIMIT REACHED            ", "      Can't add any more entries     "},
           HelpPage{11});
}

void NotFoundBox(const Reporter& reporter, HelpPage help) { ErrorBox(reporter, {"", "             NOT FOUND"}, help); }

// Not to be called with Ok: that has no text of its own and would show as a general error with its
// number.
void IndexErrorMsg(const Reporter& reporter, IndexStatus status) {
  Bell(reporter.Console);
  ErrorBox(reporter, {"", IndexMessage(status)});
}

IndexStatus OpenIndexAsLeft(Program& program, IndexBlock& index, std::string_view fileName, const ColumnLayout& layout,
                            int bibColumn) {
  IndexStatus status = OpenBibIndex(index, program.Disks, fileName, bibColumn);
  // From here the rebuild's status replaces that of the first open. The index is opened a second
  // time only when the rebuild gives Ok; otherwise the caller gets the reason why the rebuild
  // failed.
  if (index.LeftUnfinished) {
    // Having no entries is no failure here: card entry may have stopped before its first save.
    status = RebuildWithProgress(program, fileName, layout, bibColumn).Status;
    if (status == IndexStatus::Ok) status = OpenBibIndex(index, program.Disks, fileName, bibColumn);
  }
  return status;
}

bool OpenIndexOrExplain(Program& program, IndexBlock& index, std::string_view fileName, const ColumnLayout& layout,
                        int bibColumn) {
  const IndexStatus status = OpenIndexAsLeft(program, index, fileName, layout, bibColumn);
  if (status != IndexStatus::Ok) IndexErrorMsg(program.Reporter, status);
  return status == IndexStatus::Ok;
}

bool RebuildIndexOrExplain(Program& program, std::string_view fileName, const ColumnLayout& layout, int bibColumn) {
  const RebuildResult result = RebuildWithProgress(program, fileName, layout, bibColumn);
  // Tested before Failed, so that a file without entries gets this advice and not an index error.
  if (result.NoEntries) {
    ErrorBox(program.Reporter,
             {"There are no entries in this file.", "In order to do indexing, there must",
              "be at least one entry in the file."},
             HelpPage{11});
  } else if (result.Failed()) {
    IndexErrorMsg(program.Reporter, result.Status);
  }
  return !result.Failed();
}

}  // namespace lapwell
