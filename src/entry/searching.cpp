// Finding a card by a text or a bib.

#include "entry/steps.h"
#include "forms/entry_messages.h"

namespace lapwell::entry {

CardStep AskSearch(CardEntry& entry) { return SearchDialog(entry.Program, entry.Search) ? RepeatSearch : EditField; }

// UPDATE mode opens a card at its StartField, so there the cursor does not tell where the last search ended.
CardStep RepeatSearch(CardEntry& entry) {
  LoadedEvent& event = *entry.Event;
  const bool updating = entry.EntryMode == EntryMode::Update;
  const SearchPlace from{event.Card.Record, updating ? event.LastSearchField : event.Field};
  const std::optional<SearchPlace> hit =
      SearchEntries(entry.Search, event.Layout.Lead(), from, event.Pages.EntryCount(),
                    [&](RecordNumber record) { return event.Pages.Record(record); });
  if (!hit) return ReportNotFound;

  ShowCard(entry, hit->Record, updating ? event.Jump.StartField : hit->Field);
  if (updating) {
    event.LastSearchField = hit->Field;
  } else {
    entry.Cursor.Position = hit->Position;
  }
  return EditField;
}

CardStep ReportNotFound(CardEntry& entry) {
  NotFoundBox(entry.Program.Reporter, HelpPage{23});
  return entry.EntryMode == EntryMode::Update ? AskSearch : EditField;
}

}  // namespace lapwell::entry
