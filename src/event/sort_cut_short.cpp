#include "event/sort_cut_short.h"

#include <algorithm>
#include <array>
#include <string>

#include "event/bib_index.h"
#include "event/entry_file.h"
#include "event/index_owed.h"
#include "toolkit/failure.h"
#include "toolkit/storage/files.h"

namespace lapwell {
namespace {

bool Exists(const Disks& disks, std::string_view name) { return Check(Locate(disks, name)).Facts.has_value(); }

bool Exists(const Disks& disks, std::string_view fileName, SortWork work) {
  return Exists(disks, SortWorkName(fileName, work));
}

void Kill(const Disks& disks, std::string_view fileName, SortWork work) {
  Check(FileKillIfThere(disks, SortWorkName(fileName, work)));
}

// An empty NAME.$$S stands for no sort file.
bool HoldsRows(const Disks& disks, const std::string& name) {
  return Exists(disks, name) && !Check(ReadWholeFile(disks, name, 1)).empty();
}

// The old sort file comes back before the others go: while NAME.$$S and NAME.$$$ are both there, the sort has not
// taken place.
void Undo(const Disks& disks, std::string_view fileName) {
  if (Exists(disks, fileName, SortWork::OldSortFile)) {
    if (Exists(disks, SortFileName(fileName))) {
      Kill(disks, fileName, SortWork::OldSortFile);
    } else {
      Check(FileRename(disks, SortWorkName(fileName, SortWork::OldSortFile), SortFileName(fileName)));
    }
  }
  Kill(disks, fileName, SortWork::NewSortFile);
  Kill(disks, fileName, SortWork::NewEntries);
}

// The indexes go first, and the old sort file last, so that this can be done again wherever it stopped. The sort marks
// the index as owed before the entry file changes; a sort of before that mark gets it here.
void Complete(const Disks& disks, std::string_view fileName, const ColumnLayout& layout) {
  if (!IndexOwedLeft(disks, fileName)) OweIndex(disks, fileName);
  for (int bibColumn = 1; layout.Find(ColumnKind::Bib, bibColumn); ++bibColumn) {
    Check(FileKillIfThere(disks, BibIndexName(fileName, bibColumn)));
  }
  const std::string newSortFile = SortWorkName(fileName, SortWork::NewSortFile);
  if (HoldsRows(disks, newSortFile) && !Exists(disks, SortFileName(fileName))) {
    Check(FileRename(disks, newSortFile, SortFileName(fileName)));
  } else {
    Kill(disks, fileName, SortWork::NewSortFile);
  }
  Kill(disks, fileName, SortWork::OldSortFile);
}

}  // namespace

bool PermanentSortCutShort(const Disks& disks, std::string_view fileName) {
  return std::ranges::any_of(std::array{SortWork::NewEntries, SortWork::NewSortFile, SortWork::OldSortFile},
                             [&](SortWork work) { return Exists(disks, fileName, work); });
}

void FinishPermanentSort(const Disks& disks, std::string_view fileName, const ColumnLayout& layout) {
  if (Exists(disks, fileName, SortWork::NewEntries)) {
    Undo(disks, fileName);
  } else if (Exists(disks, fileName, SortWork::NewSortFile) || Exists(disks, fileName, SortWork::OldSortFile)) {
    Complete(disks, fileName, layout);
  }
}

}  // namespace lapwell
