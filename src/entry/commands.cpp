// What the menu bar's commands do.

#include <algorithm>

#include "entry/card_dialogs.h"
#include "entry/card_screen.h"
#include "entry/card_store.h"
#include "entry/steps.h"
#include "event/time_columns.h"
#include "forms/columns.h"
#include "forms/entry_messages.h"

namespace lapwell::entry {
namespace {

// There is no way on from the blank card after the last entrant, so no gap can arise.
void MoveOn(CardEntry& entry, int field) {
  const LoadedEvent& event = *entry.Event;
  // EditField has stored the card by now, so one just typed already counts. With a count of 8,
  // record 8 leads on to blank record 9, but from there nothing moves until something is entered.
  if (!event.CardIsInUse()) return;
  const bool atLimit = event.Card.Record == kRecordLimit;
  if (atLimit) LimitReachedBox(entry.Program.Reporter);
  // At the limit the same card is read and shown again.
  ShowCard(entry, atLimit ? kRecordLimit : event.Card.Record + 1, field);
}

CardStep NextCard(CardEntry& entry) {
  MoveOn(entry, entry.Event->Field);
  return EditField;
}

CardStep PreviousCard(CardEntry& entry) {
  // From the first entrant this shows the same card again, with the cursor in the same field as
  // before.
  ShowCard(entry, std::max(entry.Event->Card.Record - 1, kFirstEntrant), entry.Event->Field);
  return EditField;
}

CardStep FirstCard(CardEntry& entry) {
  ShowCard(entry, kFirstEntrant, entry.Event->Jump.StartField);
  return EditField;
}

CardStep LastCard(CardEntry& entry) {
  const LoadedEvent& event = *entry.Event;
  // The box appears only when the last possible record is both on the screen and filled.
  if (event.Card.Record == kRecordLimit && event.CardIsInUse()) LimitReachedBox(entry.Program.Reporter);
  // Without entrants the count is below the first entrant's record, so the blank first card is
  // shown instead.
  ShowCard(entry, std::max(event.Pages.EntryCount(), kFirstEntrant), event.Jump.StartField);
  return EditField;
}

CardStep Erase(CardEntry& entry) {
  EraseCard(entry);
  // The card was drawn before the command ran, so the blanks have to be drawn now.
  return ShowCardAgain;
}

CardStep Continue(CardEntry& entry) {
  // In UPDATE mode a filled card leads to the next search, while a blank one just stays.
  if (entry.EntryMode == EntryMode::Update) return entry.Event->CardIsInUse() ? AskSearch : EditField;
  MoveOn(entry, entry.Event->Jump.StartField);
  return EditField;
}

CardStep SetJump(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  std::vector<std::string> labels;
  // One label for each lead column, in order, so that the dialog's numbering matches the card's
  // fields.
  for (const Column& column : event.Layout.Lead()) labels.push_back(ColumnName(column.Kind, event.Settings));
  JumpDialog(entry.Program.Console, labels, event.Jump);
  return EditField;
}

CardStep ResetJump(CardEntry& entry) {
  entry.Event->Jump = {};
  return EditField;
}

CardStep SetAutoTerminate(CardEntry& entry) {
  AutoTerminateDialog(entry.Program.Console, entry.AutoTerminate);
  return EditField;
}

CardStep ShowSplits(CardEntry& entry) {
  SplitsDialog(entry.Program.Console, *entry.Event, entry.Event->Card.Text);
  return EditField;
}

CardStep ShowPace(CardEntry& entry) {
  // When the dialog gives false, no pace is worked out or shown.
  if (PaceDialog(entry.Program, entry.Pace)) {
    ErrorBox(entry.Program.Reporter, PaceMessage(FinalTime(entry.Event->Card.Text, entry.Event->Layout), entry.Pace));
  }
  return EditField;
}

CardStep SetBibChecking(CardEntry& entry) {
  BibCheckDialog(entry.Program.Console, BibCheckForm::Card, entry.BibCheckLevel);
  return EditField;
}

CardStep SwitchMode(CardEntry& entry) {
  entry.EntryMode = entry.EntryMode == EntryMode::Update ? EntryMode::TypeIn : EntryMode::Update;
  // The box is all that needs redrawing; the menu's wording follows the mode, since AskCommand
  // builds the bar anew for each key that is not Esc.
  DrawModeBox(entry.Program.Console, entry.EntryMode);
  return entry.EntryMode == EntryMode::Update ? AskSearch : EditField;
}

CardStep ShowHelp(CardEntry& entry) {
  HELPMES(entry.Program.Console, HelpPage{27});
  return EditField;
}

}  // namespace

// An event without entrants is not kept for Cancel to go back to. It needs saving only when its last one was erased.
CardStep OpenFile(CardEntry& entry) {
  // Taken before the event can be dropped, since the last line of the decision still needs it.
  const bool hasEntrants = entry.Event->Pages.EntryCount() >= kFirstEntrant;
  if (hasEntrants || entry.Event->Unsaved) SaveCards(entry);
  // This works through entry.Event, so it must come before the reset.
  CloseCardIndex(entry);
  if (!hasEntrants) entry.Event.reset();
  return AskFile;
}

CardStep SaveAndContinue(CardEntry& entry) {
  SaveCards(entry);
  // Shows the card and puts the cursor at the start field; the step it returns is kept for the
  // case where the card stays.
  const CardStep edit = ShowCardAgain(entry);
  if (entry.EntryMode == EntryMode::Update) return AskSearch;
  // After the last entrant typing goes on with a new card. With a count of 9, record 9 moves on,
  // while record 4 and the blank record 10 stay on the screen.
  return entry.Event->Card.Record == entry.Event->Pages.EntryCount() ? Continue : edit;
}

CardStep SaveAndExit(CardEntry& entry) {
  SaveCards(entry);
  // Saving may have made and opened a lost index again, so closing comes last.
  CloseCardIndex(entry);
  return kToMainMenu;
}

CardStep Reindex(CardEntry& entry) {
  const EventSettings& settings = entry.Event->Settings;
  const bool severalBibs = settings.NumLegs > 1 && settings.BlanksCode.Bib;
  // With a single bib column there is nothing to ask, and column 1 is taken. An empty answer from
  // the dialog leaves everything as it was.
  const std::optional<int> bibColumn = severalBibs ? IndexBibDialog(entry.Program.Console, settings.NumLegs) : 1;
  if (!bibColumn) return EditField;
  SaveAndReindex(entry, *bibColumn);
  return ShowCardAgain;
}

// Gives back the step without running it; the step runs later and names its own successor. Help is
// the one command that leaves the switch, for the return at the end.
CardStep StepFor(Command command) {
  switch (command) {
    case Command::OpenFile: return OpenFile;
    case Command::SaveAndContinue: return SaveAndContinue;
    case Command::SaveAndExit: return SaveAndExit;
    case Command::NextCard: return NextCard;
    case Command::PreviousCard: return PreviousCard;
    case Command::FirstCard: return FirstCard;
    case Command::LastCard: return LastCard;
    case Command::EraseCard: return Erase;
    case Command::Continue: return Continue;
    case Command::SetJump: return SetJump;
    case Command::ResetJump: return ResetJump;
    case Command::AutoTerminate: return SetAutoTerminate;
    case Command::Search: return AskSearch;
    case Command::RepeatSearch: return RepeatSearch;
    case Command::Splits: return ShowSplits;
    case Command::Pace: return ShowPace;
    case Command::BibChecking: return SetBibChecking;
    case Command::Reindex: return Reindex;
    case Command::SwitchMode: return SwitchMode;
    case Command::Help: break;
  }
  return ShowHelp;
}

}  // namespace lapwell::entry
