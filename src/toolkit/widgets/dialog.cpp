/*
 * Runs modal dialogs: it draws, waits for a key or a click, lets that change the focus or an
 * answer, and repeats until something sets the ending. RunDialog works on a copy of the caller's
 * dialog. DialogRun keeps pointers into that copy's items and buttons as the stops of Tab, so
 * those vectors must not change during a run. Answers change only in the copy until RunDialog
 * hands them to the variables, after the run and only if its ending calls for it.
 */
#include "toolkit/widgets/dialog.h"

#include <algorithm>
#include <optional>

#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/mouse.h"
#include "toolkit/text.h"
#include "toolkit/widgets/dialog_layout.h"

namespace lapwell {
namespace {

using Stop = std::variant<PickList*, Field*, CheckBox*, OptionGroup*, Button*>;

constexpr CursorShape kFocusMark{0, 7};  // The whole cell.

struct Ending {
  DialogResult Result = DialogResult::Cancel;
  bool TakesAnswers = false;
};

// One run of a dialog. The answers stay in the items until it ends.
class DialogRun {
 public:
  DialogRun(Console& console, Dialog& dialog);

  Ending Run();

 private:
  // Null when the focus is on another kind of stop, so a caller tests the kind and gets the thing
  // in one step.
  template <class Kind>
  Kind* Focused() const {
    Kind* const* thing = std::get_if<Kind*>(&stops_[focus_]);
    return thing != nullptr ? *thing : nullptr;
  }

  void Focus(int stop);
  void Draw();
  void RunList(PickList& list);
  void Click();
  void Press(const Button& button);
  void Handle(Key key);
  bool HandleCommon(Key key);
  bool MoveBetweenCheckBoxes(KeyName arrow);
  Key Edit(Field& field, Key firstKey);

  Console& console_;
  Dialog& dialog_;
  const bool mouseOn_;
  std::vector<Stop> stops_;
  int focus_ = 0;
  std::optional<Ending> ending_;
};

DialogRun::DialogRun(Console& console, Dialog& dialog)
    : console_(console), dialog_(dialog), mouseOn_(console.Settings.MouseOn && !dialog.IgnoresMouse) {
  if (dialog.List != nullptr) stops_.emplace_back(dialog.List);
  for (DialogItem& item : dialog.Items) {
    std::visit([&](auto& thing) { stops_.emplace_back(&thing); }, item);
    if (auto* group = std::get_if<OptionGroup>(&item)) {
      int& chosen = group->Answer.Shown;
      // OneOf shows an option past the end when the variable holds none of its values, say 3 for
      // three values. It becomes 0 here, before Draw uses it as an index, so a group needs at
      // least one option.
      if (chosen < 0 || chosen >= std::ssize(group->Options)) chosen = 0;
    }
  }
  for (Button& button : dialog.Buttons) stops_.emplace_back(&button);
  // FocusItem counts from 1, so 2 means stops_[1]. A place that does not exist gives the first
  // stop, and a list takes the focus whatever the caller asked for.
  const bool exists = dialog.FocusItem >= 1 && dialog.FocusItem <= std::ssize(stops_);
  Focus(exists && dialog.List == nullptr ? dialog.FocusItem - 1 : 0);
}

Ending DialogRun::Run() {
  while (!ending_) {
    Draw();
    if (auto* list = Focused<PickList>()) {
      RunList(*list);
      continue;
    }
    const KeyOrClick input = WaitKeyOrClick(console_, mouseOn_);
    if (input.LeftPresses > 0) Click();
    if (!ending_ && input.Key != KeyName::None) Handle(input.Key);
  }
  return *ending_;
}

void DialogRun::Focus(int stop) {
  const int count = static_cast<int>(stops_.size());
  // Wraps at both ends: with 5 stops, 5 leads to 0 and -1 to 4. At least one stop must exist,
  // since the count is the divisor.
  focus_ = (stop + count) % count;
  dialog_.FocusItem = focus_ + 1;
}

void DialogRun::Draw() {
  const Button* button = Focused<Button>();
  DrawDialog(console_, dialog_, button != nullptr ? static_cast<int>(button - dialog_.Buttons.data()) : 0);
  if (dialog_.List != nullptr) DrawPickList(console_, *dialog_.List);

  // Outside a text field the cursor only marks the focus. A line at the foot of the cell, blinking, is missed there.
  TextCursor& cursor = Cursor(console_);
  cursor = {.At = cursor.At, .Visible = true, .Shape = Focused<Field>() != nullptr ? CursorShape{} : kFocusMark};
  const auto inside = [](Position mark, int cells) { return Position{mark.Row, mark.Col + cells}; };
  if (button != nullptr) cursor.At = inside(button->At, 2);
  if (const auto* box = Focused<CheckBox>()) cursor.At = inside(box->At, 1);
  if (const auto* group = Focused<OptionGroup>()) cursor.At = inside(group->Options[group->Answer.Shown].At, 1);
  if (const auto* field = Focused<Field>()) {
    // As the editor will show it, with the cursor after the text.
    const std::string& text = field->Answer.Shown;
    const int length = static_cast<int>(text.size());
    // A text of 10 characters in an area 4 wide is shown from offset 6, and the cursor stands 4
    // cells on, in the area's Right column.
    const int first = FirstShown(0, length, length, field->Area.Width());
    DrawFieldText(console_, TextStart(*field), text, first, EditorSettings(*field, dialog_.Box.Colours.Normal));
    // Printed over the field just drawn, so only the text is bold and the padding keeps the normal
    // colour.
    VidPrint(console_, text.substr(first, field->Area.Width()), TextStart(*field), dialog_.Box.Colours.Bold);
    cursor.At = inside(TextStart(*field), length - first);
  }
}

void DialogRun::RunList(PickList& list) {
  // The list is stop 0, so 1 and -1 are its neighbours; with no other stop both lead back to it.
  // Help also moves the focus on, as Tab does.
  switch (SCROLWIN(console_, list, ListPlace::InDialog, mouseOn_)) {
    case ListStatus::Picked: ending_ = {DialogResult::Ok}; break;
    case ListStatus::Cancelled: ending_ = {DialogResult::Cancel}; break;
    case ListStatus::Help: HELPMES(console_, dialog_.HelpTopic); [[fallthrough]];
    case ListStatus::Tab: Focus(1); break;
    case ListStatus::ShiftTab: Focus(-1); break;
  }
}

void DialogRun::Click() {
  const Position at = MouseWhere(console_);
  const auto isHit = [&]<class Kind>(const Kind* thing) {
    // A list never counts as hit, and `if constexpr` keeps the HitArea call from being compiled
    // for it.
    if constexpr (std::is_same_v<Kind, PickList>) {
      return false;
    } else {
      return HitArea(*thing).Contains(at);
    }
  };
  const auto hit = std::ranges::find_if(stops_, [&](const Stop& stop) { return std::visit(isHit, stop); });
  if (hit == stops_.end()) return;

  Focus(static_cast<int>(hit - stops_.begin()));
  if (const auto* button = Focused<Button>()) Press(*button);
  if (auto* box = Focused<CheckBox>()) box->Answer.Shown = !box->Answer.Shown;
  if (auto* group = Focused<OptionGroup>()) {
    // A click inside the frame but on no option moves the focus and leaves the choice.
    for (int option = 0; option < std::ssize(group->Options); ++option) {
      if (OptionArea(group->Options[option]).Contains(at)) group->Answer.Shown = option;
    }
  }
}

void DialogRun::Press(const Button& button) {
  // The ending stays empty, so the loop in Run goes on after the help page.
  if (button.ButtonAction == DialogResult::Help) return HELPMES(console_, dialog_.HelpTopic);
  ending_ = {button.ButtonAction, button.TakesAnswers};
}

void DialogRun::Handle(Key key) {
  using enum KeyName;
  if (HandleCommon(key)) return;
  if (auto* field = Focused<Field>()) {
    // The editor keeps the keyboard until a key ends it, and that key then acts as if it had been
    // pressed on the field itself.
    const Key exitKey = Edit(*field, key);
    HandleCommon(exitKey);
  } else if (auto* box = Focused<CheckBox>()) {
    if (!MoveBetweenCheckBoxes(key.Name()) && key == Space) box->Answer.Shown = !box->Answer.Shown;
  } else if (auto* group = Focused<OptionGroup>()) {
    if (key == Up || key == Down || key == Left || key == Right)
      group->Answer.Shown = NearestOption(*group, key.Name());
  }
}

// The keys that mean the same on every item.
bool DialogRun::HandleCommon(Key key) {
  using enum KeyName;
  switch (key.Name()) {
    case Esc: ending_ = {DialogResult::Cancel}; break;
    case Enter:
      // Anywhere but on a button, Enter presses one made up for the moment. It lacks TakesAnswers,
      // so the variables get their answers only if OnEnter is Ok.
      Press(Focused<Button>() != nullptr ? *Focused<Button>() : Button{.ButtonAction = dialog_.OnEnter});
      break;
    case F1: HELPMES(console_, dialog_.HelpTopic); break;
    case CtrlI:
    case Tab: Focus(focus_ + 1); break;
    case ShiftTab: Focus(focus_ - 1); break;
    default: return false;
  }
  return true;
}

// Up and Down are Shift+Tab and Tab for as long as another check box lies that way.
bool DialogRun::MoveBetweenCheckBoxes(KeyName arrow) {
  const auto isBox = [](const Stop& stop) { return std::holds_alternative<CheckBox*>(stop); };
  const auto here = stops_.begin() + focus_;
  // Any later box will do, but the step is a single stop: with a box, a field and a box, Down from
  // the first leads to the field.
  const bool down = arrow == KeyName::Down && std::any_of(here + 1, stops_.end(), isBox);
  const bool up = arrow == KeyName::Up && std::any_of(stops_.begin(), here, isBox);
  if (down || up) Focus(focus_ + (down ? 1 : -1));
  return down || up;
}

// The first key acts on the text as a whole; the editor takes the rest. Returns Enter, Esc, Tab or Shift+Tab.
Key DialogRun::Edit(Field& field, Key firstKey) {
  using enum KeyName;
  std::string text = field.Answer.Shown;
  // A full field has no column after its text for the cursor to move to.
  const bool hasRoom = std::ssize(text) < std::max(field.Area.Width(), field.Holds);
  if (firstKey == Right && Allows(field.Mask, ' ') && hasRoom) text += ' ';
  if (firstKey == Backspace && !text.empty()) text.pop_back();
  // A character typed first replaces the whole text; one that the mask refuses leaves it as it is.
  if (firstKey.IsPrintable() && Allows(field.Mask, firstKey.Char())) text = firstKey.Char();
  if (field.UpperCase) text = UpCase(text);

  const int end = static_cast<int>(text.size()) + 1;
  FieldSettings settings = EditorSettings(field, dialog_.Box.Colours.Normal);
  // Counts from 1: if the text is now "abc", Home gives 1, Left gives 3, before the c, and other
  // keys give 4, after it. Left on an empty text gives 0, which FieldEdit raises to the start.
  settings.StartPos = firstKey == Home ? 1 : firstKey == Left ? end - 1 : end;
  settings.TabExits = true;
  // Editing starts out overwriting, whatever the lock was before.
  SetInsertLock(console_, false);
  const Key exitKey = FieldEdit(console_, TextStart(field), text, settings);
  // Stored even after Esc, but RunDialog then leaves it unused.
  field.Answer.Shown = STRIP(text);
  return exitKey;
}

DialogResult RunDialog(Console& console, Dialog& caller, Dialog dialog) {
  std::optional<SavedArea> under;
  if (dialog.Afterwards == Afterwards::RestoreScreen) under.emplace(console);
  Cursor(console).Visible = false;
  const HiddenCursor cursor(console);

  const Ending ending = DialogRun(console, dialog).Run();
  caller.FocusItem = dialog.FocusItem;
  if (ending.Result == DialogResult::Ok || ending.TakesAnswers) {
    // Taken in the order of the items, so of two that share a variable the later one wins.
    for (const DialogItem& item : dialog.Items) {
      std::visit([](const auto& thing) { thing.Answer.Take(thing.Answer.Shown); }, item);
    }
  }
  return ending.Result;
}

}  // namespace

DialogResult DIALBOX(Console& console, Dialog& dialog) {
  Dialog withoutList = dialog;
  withoutList.List = nullptr;
  return RunDialog(console, dialog, std::move(withoutList));
}

DialogResult DIALBOX2(Console& console, Dialog& dialog) {
  Dialog withoutTitle = dialog;
  withoutTitle.Box.Title.clear();
  return RunDialog(console, dialog, std::move(withoutTitle));
}

}  // namespace lapwell
