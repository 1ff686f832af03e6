// Editing the card, one field at a time.

#include "entry/card_screen.h"
#include "entry/card_store.h"
#include "entry/steps.h"
#include "forms/columns.h"
#include "forms/questions.h"
#include "toolkit/text.h"

namespace lapwell::entry {
namespace {

// Returns the key that ended the typing.
Key TypeIntoField(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  const Column& column = event.Layout.Columns[event.Field];
  MaskedField field = ColumnField(column, event.Settings);
  field.AutoAdvance = entry.AutoTerminate;
  // The callback holds references to the entry and its event, so the event must not be replaced
  // while the field is being typed in.
  field.Held = [&](bool held) { ShowKeyLine(entry.Program.Console, event, held); };

  std::string text(FieldOf(event.Card.Text, column));
  const bool wasBlank = IsBlank(text);
  const Key key = STRNGIN(entry.Program.Console, event.Form.Fields[event.Field], text, field, entry.Cursor);
  SetField(event.Card.Text, column, text);
  // Passing through blank fields leaves the card unchanged, so paging over an empty card adds no
  // entrant. A field with text counts as changed even if the text stays the same.
  if (!wasBlank || !IsBlank(text)) event.Card.Changed = true;
  return key;
}

std::optional<Command> AskCommand(CardEntry& entry, Key key) {
  Console& console = entry.Program.Console;
  if (key == KeyName::Esc) {
    // Declining the question gives no command, which returns the operator to the same field.
    return ReturnToMainDialog(console, ReturnQuestion::Card) ? std::optional(Command::SaveAndExit) : std::nullopt;
  }
  const MenuBar bar = CardMenuBar(entry.EntryMode);
  return OpensMenuBar(bar, key) ? PULMEN33<Command>(console, bar, key) : Shortcut(key);
}

void PutCursor(CardEntry& entry, CardPlace place) {
  entry.Event->Field = place.Field;
  entry.Cursor.Position = place.Position;
}

}  // namespace

CardStep EditField(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  const Key key = TypeIntoField(entry);
  // Only the first leg's bib is checked, and before the key is acted on, so menu keys and Esc wait
  // for it too.
  if (event.Layout.Columns[event.Field] == event.BibField() && !AcceptBib(entry)) {
    // Another entrant's bib keeps the cursor until it is changed or cleared, so that no key carries it off the card.
    PutCursor(entry, {event.Field});
    return EditField;
  }

  if (const std::optional<CardPlace> place = PlaceAfter(key, event.Field, event.Layout.Lead(), event.Jump)) {
    PutCursor(entry, *place);
    return EditField;
  }
  const std::optional<Command> command = AskCommand(entry, key);
  if (!command) return EditField;
  // Each command finds the card stored, with its times worked out. The drawing that follows makes
  // those times visible.
  StoreCard(entry);
  DrawCard(entry.Program.Console, event);
  return StepFor(*command);
}

CardStep ShowCardAgain(CardEntry& entry) {
  DrawCard(entry.Program.Console, *entry.Event);
  // The cursor is placed at the first position of the start field, whatever field it was in.
  PutCursor(entry, {entry.Event->Jump.StartField});
  return EditField;
}

void ShowCard(CardEntry& entry, RecordNumber record, int field) {
  LoadedEvent& event = *entry.Event;
  // This overwrites the card on the screen, so anything typed must have gone through StoreCard
  // before.
  event.Card = ReadCard(event, record);
  DrawCard(entry.Program.Console, event);
  PutCursor(entry, {field});
}

}  // namespace lapwell::entry
