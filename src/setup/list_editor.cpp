/*
 * Runs the list editor as a loop that edits one field at a time. The key that ends a field opens
 * the menu, moves the cursor or stands for a command, and Obey carries commands out until one of
 * them ends the editor. Editor holds the state of one run and refers to the caller's settings, so
 * edits need no copying back. Its Page is worked out from the entry count, so a change of that
 * count has to be followed by OpenPage before the next field is edited.
 */
#include "setup/list_editor.h"

#include <algorithm>

#include "event/settings.h"
#include "forms/entry_options.h"
#include "setup/list_screens.h"
#include "toolkit/widgets/masked_entry.h"

namespace lapwell::setup {
namespace {

struct Editor {
  lapwell::Console& Console;
  EventSettings& Settings;
  ListPage Page;
  int Field = 0;
  EntryCursor Cursor;
  JumpSettings Jump;
  bool AutoTerminate = true;
};

void OpenPage(Editor& editor, int number) {
  // The operator's choice about auto-termination lasts as long as the page does; redrawing the
  // same page keeps it.
  if (number != editor.Page.Number) editor.AutoTerminate = true;
  editor.Page = PageOfList(editor.Settings, number);
  editor.Field = editor.Page.First;
  editor.Cursor.Position = 1;
  DrawListPage(editor.Console, editor.Settings.CatList, editor.Page);
}

void NumberOrRing(Editor& editor, int first, int step) {
  if (!NumberList(editor.Settings, first, step)) Bell(editor.Console);
}

void AskTotal(Editor& editor) {
  EventSettings& settings = editor.Settings;
  const int before = settings.NumCat;
  // A trimmed copy shows how many entries a save would drop. With 12 entries of which trimming
  // leaves 9, the dialog is given 12 and 3.
  EventSettings kept = settings;
  TrimCatList(kept);
  ChangeTotal(settings, ChangeTotalDialog(editor.Console, settings.CatList.Type, before, before - kept.NumCat));
  // After a cut the current page may no longer exist, so the editor goes back to page 1. After
  // growth the page stays, but is worked out again because its last field and HasNext may have
  // changed.
  if (settings.NumCat != before) OpenPage(editor, settings.NumCat < before ? 1 : editor.Page.Number);
}

void AskNumbering(Editor& editor) {
  int first = 0;
  int step = 0;
  AutoNumberDialog(editor.Console, editor.Settings.CatList.Type, first, step);
  // Two zeros mean that no numbering is wanted. A zero start with a step other than 0 is still
  // carried out.
  if (first == 0 && step == 0) return;
  NumberOrRing(editor, first, step);
  OpenPage(editor, editor.Page.Number);
}

void AskJump(Editor& editor) {
  std::vector<std::string> labels(editor.Page.EntryFields.size());
  std::ranges::transform(editor.Page.EntryFields, labels.begin(), &ListField::Label);
  ListJumpDialog(editor.Console, labels, editor.Jump);
}

// The editor's result, for a command that ends it.
std::optional<DialogResult> Obey(Editor& editor, ListCommand command) {
  const int page = editor.Page.Number;
  switch (command) {
    case ListCommand::MoveOn: return DialogResult::Ok;
    case ListCommand::GoBack: return DialogResult::Cancel;
    case ListCommand::Exit: return kReturnToMain;
    case ListCommand::ChangeTotal: AskTotal(editor); break;
    case ListCommand::AutoNumber: AskNumbering(editor); break;
    case ListCommand::NextPage:
      // At either end of the list a page command does nothing, so no page without fields is
      // opened.
      if (editor.Page.HasNext) OpenPage(editor, page + 1);
      break;
    case ListCommand::PreviousPage:
      if (page > 1) OpenPage(editor, page - 1);
      break;
    case ListCommand::SetJump: AskJump(editor); break;
    case ListCommand::ResetJump: editor.Jump = {}; break;
    case ListCommand::AutoTerminate: AutoTerminateDialog(editor.Console, editor.AutoTerminate); break;
    case ListCommand::Help: HELPMES(editor.Console, kListHelp); break;
  }
  // An empty result keeps the editor's loop going.
  return std::nullopt;
}

std::optional<ListCommand> Shortcut(KeyName key) {
  switch (key) {
    case KeyName::Esc: return ListCommand::GoBack;
    case KeyName::PgDn: return ListCommand::NextPage;
    case KeyName::PgUp: return ListCommand::PreviousPage;
    case KeyName::F1: return ListCommand::Help;
    case KeyName::F5: return ListCommand::ChangeTotal;
    case KeyName::F7: return ListCommand::MoveOn;
    case KeyName::F8: return ListCommand::ResetJump;
    default: return std::nullopt;
  }
}

// Edits the current field, and moves the cursor or returns a command as the key that ends it says.
std::optional<ListCommand> EditField(Editor& editor) {
  CatList& list = editor.Settings.CatList;
  const ListPage& page = editor.Page;
  const MaskedField field{.EntryMask = page.FormOf(editor.Field).Mask, .AutoAdvance = editor.AutoTerminate};
  const Key key =
      STRNGIN(editor.Console, page.PlaceOf(editor.Field), FieldText(list, editor.Field), field, editor.Cursor);

  // The menu comes before any cursor movement, so a key that opens it leaves the operator in the
  // same field.
  if (const MenuBar bar = ListEditorMenu(list.Type, page); OpensMenuBar(bar, key)) {
    return PULMEN33<ListCommand>(editor.Console, bar, key);
  }
  const ListCursor next = CursorAfter(key, {editor.Field, editor.Cursor.Position}, page, list, editor.Jump);
  editor.Field = next.Field;
  editor.Cursor.Position = next.Position;
  return Shortcut(key.Name());
}

}  // namespace

DialogResult CategoryListEditor(Console& console, EventSettings& settings, AutoNumbering& numbering) {
  // An empty list is given one entry, as the page needs at least one field to edit.
  settings.NumCat = std::max(settings.NumCat, 1);
  FitCatList(settings);
  Editor editor{.Console = console, .Settings = settings};
  // The exchange stands first in the condition, so the request is turned off even for age
  // categories, which are not numbered here. The numbering comes before the first page is drawn,
  // which therefore shows the new codes.
  if (std::exchange(numbering.TeamAutoNumber, false) && settings.CatList.Type != CatListType::Ages) {
    NumberOrRing(editor, numbering.TeamAutoStart, numbering.TeamAutoStep);
  }
  OpenPage(editor, 1);
  for (;;) {
    const std::optional<ListCommand> command = EditField(editor);
    if (const std::optional<DialogResult> result = command ? Obey(editor, *command) : std::nullopt) return *result;
  }
}

}  // namespace lapwell::setup
