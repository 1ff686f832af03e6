/*
 * Carries the card from its copy on the screen into a page, and the pages to the disk, while the
 * index of first-leg bibs is kept in step. Each change of a page first moves the bib's key, and
 * each save writes the pages before the index. Any index failure ends in CheckIndex, which gives
 * the index up; an empty Index then makes the later steps pass it by until a save makes it again.
 */
#include "entry/card_store.h"

#include <tuple>

#include "entry/bib_upkeep.h"
#include "errors/error_boxes.h"
#include "event/time_columns.h"
#include "forms/entry_messages.h"
#include "forms/status.h"
#include "forms/times_follow.h"
#include "toolkit/storage/file_search.h"
#include "toolkit/text.h"

namespace lapwell::entry {
namespace {

// Bib columns count from 1 here, as they do for the column that SaveAndReindex is given.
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

// Every change of a page comes through here, so the index knows of a bib before any save can carry it to the disk.
void PackCard(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  const Card& card = event.Card;
  // The old bib is taken from the page, not from OldBib, and must be read before Store overwrites
  // it. A card may be packed twice, by AcceptBib and again by StoreCard, and the page holds the
  // bib as last packed.
  const Bib packedBib = BibOf(event.Pages.Record(card.Record), event.BibField());
  if (KeepsIndex(entry)) {
    CheckIndex(entry, MoveBibKey(*event.Index, card.Record, packedBib, BibOf(card.Text, event.BibField())));
  }
  event.Pages.Store(card.Record, card.Text);
}

void SavePagesAndIndex(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  // If this raises, Unsaved stays set and the index is not committed.
  event.Pages.Save();
  event.Unsaved = false;
  if (event.Index) CheckIndex(entry, IndexCommit(*event.Index));
}

void SavePagesThenIndex(CardEntry& entry) {
  SavePagesAndIndex(entry);
  PayTimesOwedOrSayLater(entry.Program, entry.Event->FileName, *entry.Event, "cards");
}

bool OpenIndex(Program& program, LoadedEvent& event) {
  IndexBlock index;
  if (!OpenIndexOrExplain(program, index, event.FileName, event.Layout, kFirstBibs)) return false;
  // Set only after success, so a failed opening leaves the event's Index as it was.
  event.Index = std::move(index);
  return true;
}

void RemakeIndex(Program& program, LoadedEvent& event) {
  // Should the new index not open, Index stays empty and the next save tries again.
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
  // The text is copied out of the page, so typing changes nothing there until the card is packed.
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
  // Packed only after the check, so a duplicate that was warned of reaches neither page nor index.
  // Changed stays set, because StoreCard has yet to work out the times and count the card.
  if (card.Changed) PackCard(entry);
  card.OldBib = bib;
  return true;
}

void StoreCard(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  if (!event.Card.Changed) return;
  // The times go into the card's text, so they must be worked out before that text is packed.
  TimeColumns(event.Card.Text, event);
  PackCard(entry);
  // Storing the blank card after the last entrant makes it an entrant: with a count of 8, record 9
  // raises it to 9.
  if (!event.CardIsInUse()) event.Pages.SetEntryCount(event.Card.Record);
  event.Card.Changed = false;
  event.Unsaved = true;
}

void EraseCard(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  if (!event.CardIsInUse()) return;
  Card& card = event.Card;
  // Changed has to be set, or StoreCard would return at once and leave the old text in the page.
  card = {.Record = card.Record, .Text = std::string(card.Text.size(), ' '), .Changed = true};
  StoreCard(entry);
  // The count drops only after storing; if it dropped first, StoreCard would count the card again.
  // A card erased in the middle stays as a blank record.
  if (card.Record == event.Pages.EntryCount()) event.Pages.SetEntryCount(card.Record - 1);
}

void SaveCards(CardEntry& entry) {
  SavePagesThenIndex(entry);
  RemakeLostIndex(entry.Program, *entry.Event);
}

void SaveAndReindex(CardEntry& entry, int bibColumn) {
  LoadedEvent& event = *entry.Event;
  if (bibColumn == kFirstBibs) {
    SavePagesThenIndex(entry);
    // The open index must be closed before its file is made anew. The other legs' indexes are not
    // held open, so they need no such step.
    CloseCardIndex(entry);
    RemakeIndex(entry.Program, event);
  } else {
    SaveCards(entry);
    RebuildIndexOrExplain(entry.Program, event.FileName, event.Layout, bibColumn);
  }
}

bool OpenCardIndex(Program& program, LoadedEvent& event, bool entryFileIsNew) {
  // A new entry file is not reported as missing its index; opening is tried straight away.
  const bool missing = !entryFileIsNew && !Check(FileExists(program.Disks, BibIndexName(event.FileName, kFirstBibs)));
  if (!missing && OpenIndex(program, event)) return true;
  while (WantsReindex(program.Reporter) && RebuildIndexOrExplain(program, event.FileName, event.Layout, kFirstBibs)) {
    // An index that was rebuilt but won't open brings the question back, until the operator starts
    // over or a rebuild fails.
    if (OpenIndex(program, event)) return true;
  }
  return false;
}

void CloseCardIndex(CardEntry& entry) {
  std::optional<IndexBlock>& index = entry.Event->Index;
  // CheckIndex may already have emptied this same optional; the reset below then does nothing.
  if (index) CheckIndex(entry, IndexClose(*index));
  index.reset();
}

}  // namespace lapwell::entry
