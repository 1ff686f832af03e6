#include "entry/card_store.h"

#include <set>
#include <tuple>

#include "entry/bib_upkeep.h"
#include "errors/error_boxes.h"
#include "event/save_times.h"
#include "event/time_columns.h"
#include "forms/entry_messages.h"
#include "forms/status.h"
#include "toolkit/storage/file_search.h"
#include "toolkit/text.h"

namespace lapwell::entry {
namespace {

constexpr int kFirstBibs = 1;

// After a failure the index may lack keys. It is deleted, as far as the disk allows, since a missing one gets noticed.
void CheckIndex(CardEntry& entry, IndexStatus status) {
  if (status == IndexStatus::Ok) return;
  entry.Event->Index.reset();
  std::ignore = FileKill(entry.Program.Disks, BibIndexName(entry.Event->FileName, kFirstBibs));
  IndexErrorMsg(entry.Program.Reporter, status);
}

bool KeepsIndex(const CardEntry& entry) {
  return entry.Event->Index && entry.BibCheckLevel != BibCheckLevel::NothingAtAll;
}

Column TimeGroup(const ColumnLayout& layout, int timeNumber) {
  return {.ColWidth = kTimeGroupWidth, .Offset = layout.Nth(ColumnKind::Hours, timeNumber).Offset};
}

bool SameBibs(std::string_view record, std::string_view other, const ColumnLayout& layout) {
  for (int leg = 1; layout.Find(ColumnKind::Bib, leg); ++leg) {
    if (BibOf(record, layout.Nth(ColumnKind::Bib, leg)) != BibOf(other, layout.Nth(ColumnKind::Bib, leg))) return false;
  }
  return true;
}

// A time that a card clears or gives would otherwise be undone by the next save of its time file. A card that has
// taken another bib since the last save had a time that it clears from its old bib's rows: the new bib's rows hold
// typed times that were never on the card, and stay for the entrant to have.
void NoteCardTimes(LoadedEvent& event) {
  const Card& card = event.Card;
  const std::string_view stored = event.Pages.Record(card.Record);
  if (stored.size() < card.Text.size()) return;  // Never typed into.
  const std::string& asSaved = event.AsSaved.try_emplace(card.Record.Value, stored).first->second;
  const bool sameBibs = SameBibs(asSaved, card.Text, event.Layout);
  for (int timeNumber = 1; event.Layout.Find(ColumnKind::Hours, timeNumber); ++timeNumber) {
    const Column group = TimeGroup(event.Layout, timeNumber);
    const bool cleared = IsBlank(FieldOf(card.Text, group));
    if (IsBlank(FieldOf(stored, group)) != cleared && (sameBibs || !cleared)) {
      event.CardTimes.push_back({card.Record, timeNumber, card.Text});
    }
  }
}

// The cards go first, so that a stop in between leaves times that the placing programs name, and no time is gone
// from its time file while its entrant still has it. What fails here is tried again by the next save.
void FollowCardTimes(const Disks& disks, LoadedEvent& event) {
  std::set<int> timeNumbers;
  for (const CardTime& changed : event.CardTimes) timeNumbers.insert(changed.TimeNumber);
  for (const int timeNumber : timeNumbers) {
    const Column group = TimeGroup(event.Layout, timeNumber);
    std::vector<std::string> entrants;
    for (const CardTime& changed : event.CardTimes) {
      if (changed.TimeNumber != timeNumber || changed.Record > event.Pages.EntryCount()) continue;
      // Only while the card stands as it was: a time cleared and typed again before the save changed nothing.
      std::string saved = event.Pages.Peek(changed.Record);
      const bool asChanged = IsBlank(FieldOf(saved, group)) == IsBlank(FieldOf(changed.Card, group));
      if (asChanged && SameBibs(saved, changed.Card, event.Layout)) entrants.push_back(std::move(saved));
    }
    if (!entrants.empty()) FollowCards(disks, event.FileName, event, timeNumber, entrants);
  }
  event.CardTimes.clear();
}

// Every change of a page comes through here, so the index knows of a bib before any save can carry it to the disk.
void PackCard(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  NoteCardTimes(event);
  const Card& card = event.Card;
  const Bib packedBib = BibOf(event.Pages.Record(card.Record), event.BibField());
  if (KeepsIndex(entry)) {
    CheckIndex(entry, MoveBibKey(*event.Index, card.Record, packedBib, BibOf(card.Text, event.BibField())));
  }
  event.Pages.Store(card.Record, card.Text);
}

void SavePagesAndIndex(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  event.Pages.Save();
  event.Unsaved = false;
  event.AsSaved.clear();
  if (event.Index) CheckIndex(entry, IndexCommit(*event.Index));
}

void SavePagesThenIndex(CardEntry& entry) {
  SavePagesAndIndex(entry);
  FollowCardTimes(entry.Program.Disks, *entry.Event);
}

// The cards are safe by now, so a time file that cannot follow them may not keep the operator from leaving. The
// placing programs then name the time that it still holds.
void FollowCardTimesOrLetGo(CardEntry& entry) {
  for (;;) {
    try {
      FollowCardTimes(entry.Program.Disks, *entry.Event);
      return;
    } catch (const Failure& failure) {
      BlankStatusLine(entry.Program.Console);
      if (ShowError(entry.Program.Reporter, failure.Number) != RetryChoice::TryAgain) return;
    }
  }
}

bool OpenIndex(Program& program, LoadedEvent& event) {
  IndexBlock index;
  if (!OpenIndexOrExplain(program, index, event.FileName, event.Layout, kFirstBibs)) return false;
  event.Index = std::move(index);
  return true;
}

void RemakeIndex(Program& program, LoadedEvent& event) {
  if (RebuildIndexOrExplain(program, event.FileName, event.Layout, kFirstBibs)) OpenIndex(program, event);
}

// The cards are safe by now, so no failure here may keep the operator from leaving.
void RemakeLostIndex(Program& program, LoadedEvent& event) {
  try {
    if (!event.Index) RemakeIndex(program, event);
  } catch (const Failure&) {
    BlankStatusLine(program.Console);
    IndexErrorMsg(program.Reporter, IndexStatus::CannotCreate);
  }
}

bool WantsReindex(const Reporter& reporter) {
  return RetryBox(reporter, {"The Index File is corrupted or missing", "To continue, it should be re-indexed.",
                             "To re-index, choose TRY AGAIN.  To", "return to Main, choose START OVER."}) ==
         RetryChoice::TryAgain;
}

}  // namespace

Card ReadCard(LoadedEvent& event, RecordNumber record) {
  const std::string_view text = event.Pages.Record(record);
  return {record, std::string(text), BibOf(text, event.BibField())};
}

bool AcceptBib(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  Card& card = event.Card;
  const Bib bib = BibOf(card.Text, event.BibField());
  if (event.Index && entry.BibCheckLevel == BibCheckLevel::Warn) {
    const IndexStatus status =
        CheckBib(*event.Index, event.Pages, event.BibField(), {card.Record, bib, bib != card.OldBib});
    if (status == IndexStatus::Duplicate) {
      ErrorBox(entry.Program.Reporter,
               {"The bib number entered is the same", "as another bib elsewhere in the file.",
                "If you need to exit, first delete the", "number by the cursor and then exit."},
               HelpPage{12});
      return false;
    }
    CheckIndex(entry, status);
  }
  if (card.Changed) PackCard(entry);
  card.OldBib = bib;
  return true;
}

void StoreCard(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  if (!event.Card.Changed) return;
  TimeColumns(event.Card.Text, event);
  PackCard(entry);
  if (!event.CardIsInUse()) event.Pages.SetEntryCount(event.Card.Record);
  event.Card.Changed = false;
  event.Unsaved = true;
}

void EraseCard(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  if (!event.CardIsInUse()) return;
  Card& card = event.Card;
  card = {.Record = card.Record, .Text = std::string(card.Text.size(), ' '), .Changed = true};
  StoreCard(entry);
  if (card.Record == event.Pages.EntryCount()) event.Pages.SetEntryCount(card.Record - 1);
}

void SaveCards(CardEntry& entry) {
  SavePagesThenIndex(entry);
  RemakeLostIndex(entry.Program, *entry.Event);
}

void SaveCardsToLeave(CardEntry& entry) {
  SavePagesAndIndex(entry);
  FollowCardTimesOrLetGo(entry);
  RemakeLostIndex(entry.Program, *entry.Event);
}

void SaveAndReindex(CardEntry& entry, int bibColumn) {
  LoadedEvent& event = *entry.Event;
  if (bibColumn == kFirstBibs) {
    SavePagesThenIndex(entry);
    CloseCardIndex(entry);
    RemakeIndex(entry.Program, event);
  } else {
    SaveCards(entry);
    RebuildIndexOrExplain(entry.Program, event.FileName, event.Layout, bibColumn);
  }
}

bool OpenCardIndex(Program& program, LoadedEvent& event, bool entryFileIsNew) {
  const bool missing = !entryFileIsNew && !Check(FileExists(program.Disks, BibIndexName(event.FileName, kFirstBibs)));
  if (!missing && OpenIndex(program, event)) return true;
  while (WantsReindex(program.Reporter) && RebuildIndexOrExplain(program, event.FileName, event.Layout, kFirstBibs)) {
    if (OpenIndex(program, event)) return true;
  }
  return false;
}

void CloseCardIndex(CardEntry& entry) {
  std::optional<IndexBlock>& index = entry.Event->Index;
  if (index) CheckIndex(entry, IndexClose(*index));
  index.reset();
}

}  // namespace lapwell::entry
