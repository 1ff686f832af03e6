/*
 * Runs a bar of pull-down menus until a command is chosen or the user leaves it. RunMenuBar draws
 * the bar and hands over to MenuRun, whose loop looks at the mouse, redraws, and then handles one
 * key. The selection is held in menu_, item_ and down_, which keys and mouse change through
 * StepTitle, StepItem and Open. Choose records the command and ends the loop.
 */
#include "toolkit/widgets/menu_bar.h"

#include <algorithm>
#include <utility>

#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/mouse.h"
#include "toolkit/screen/typed_ahead.h"
#include "toolkit/text.h"
#include "toolkit/widgets/menu_layout.h"

namespace lapwell {
namespace {

template <class Entry>
std::optional<int> FindHot(const std::vector<Entry>& entries, char letter) {
  // The first match wins where entries share a letter. Separators are passed over, and entries
  // that are off are found too, so callers must check for those.
  const auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
    return !entry.MenuText.empty() && HotLetter(entry.MenuText, entry.MenuHot) == UpCase(letter);
  });
  return found == entries.end() ? std::nullopt : std::optional(static_cast<int>(found - entries.begin()));
}

// The next entry, going round by `step`, that is not passed over. There must be one.
template <class Entry, class PassOver>
int NextEntry(const std::vector<Entry>& entries, int from, int step, PassOver passOver) {
  const int count = static_cast<int>(entries.size());
  do {
    // Adding the count keeps the remainder from being negative: with 3 entries, a step of -1 from
    // 0 gives 2. A start of -1 with a step of 1 gives entry 0.
    from = (from + step + count) % count;
  } while (passOver(entries[from]));
  return from;
}

bool IsForCaller(Key key) { return (key.Name() >= KeyName::F1 && key.Name() <= KeyName::F10) || key == KeyName::Del; }

// One run of the bar, from the key that opened it to the choice. The bar must have at least one
// title that is not off, or StepTitle would never end.
class MenuRun {
 public:
  MenuRun(Console& console, const MenuBar& bar) : console_(console), bar_(bar), under_(ScreenSave(console)) {}

  std::optional<MenuCommand> Run(Key menuKey);

 private:
  const Menu& Selected() const { return bar_.Menus[menu_]; }
  bool IsCommand() const { return ItemCount(Selected()) == 0; }
  bool IsOpen() const { return down_ && !IsCommand(); }

  void Draw();
  void Handle(Key key);
  void HandleLetter(char letter);
  void HandleMouse();
  void StepTitle(int step);
  void StepItem(int step);
  void Open(int menu);
  void Choose(bool off, MenuCommand command);

  Console& console_;
  const MenuBar& bar_;
  // The screen with the bar drawn and nothing selected, since RunMenuBar draws it first. Each
  // redraw starts from it, which also wipes the menu that was open before.
  const CellBuffer under_;
  // Before the first title, so that the first StepTitle(1) lands on title 0, or on the next one
  // that is not off.
  int menu_ = -1;
  int item_ = 0;
  bool down_ = false;  // Stays so while the selection passes over a title without a menu.
  bool dragging_ = false;
  bool ended_ = false;
  std::optional<MenuCommand> chosen_;
};

std::optional<MenuCommand> MenuRun::Run(Key menuKey) {
  StepTitle(1);
  // No menu is down yet, so the letter is looked up among the titles. A title without items is
  // chosen here, and the loop then does not run.
  if (const std::optional<char> letter = ALTKEY(menuKey)) HandleLetter(*letter);
  while (!ended_) {
    const std::optional<Key> key = NextKey(console_);
    if (console_.Settings.MouseOn) HandleMouse();
    // The key has only been looked at, not taken, so it is still there for the caller.
    if (ended_ || (key && IsForCaller(*key))) break;
    Draw();
    if (key) {
      Handle(TakeKey(console_));
    } else if (!NextKey(console_)) {
      WaitForEvent(console_);
    }
  }
  ScreenRestore(console_, under_);
  return chosen_;
}

void MenuRun::Draw() {
  ScreenRestore(console_, under_);
  // The titles show their hot letters only while a letter would go to them: with no menu down, or
  // with Alt held.
  DrawTitles(console_, bar_, menu_, !down_ || console_.Machine.Input.Keyboard.AltHeld);
  if (IsOpen()) DrawPullDown(console_, bar_, menu_, item_);
}

void MenuRun::Handle(Key key) {
  using enum KeyName;
  switch (key.Name()) {
    case Right:
    case CtrlRight:
    case AltRight: return StepTitle(1);
    case Left:
    case CtrlLeft:
    case AltLeft: return StepTitle(-1);
    case Down:
    case CtrlDown:
    case AltDown: return StepItem(1);
    case Up:
    case CtrlUp:
    case AltUp: return StepItem(-1);
    case Enter:
      if (IsCommand()) return Choose(false, Selected().Command);
      // While a menu is down, item_ is an item with text, because Open and StepItem leave it on no
      // other.
      return down_ ? Choose(Selected().Items[item_].MenuOff, Selected().Items[item_].Command) : Open(menu_);
    case Esc: ended_ = true; return;
    // With a menu down, Alt only closes it and the bar stays active; with none down, it ends the
    // run.
    case AltAlone: ended_ = !std::exchange(down_, false); return;
    default: return HandleLetter(ALTKEY(key).value_or(key.Char()));
  }
}

void MenuRun::HandleLetter(char letter) {
  // With a menu open the letter is looked up among its items only. Over a title without items it
  // goes to the titles, even while down_ is set.
  if (IsOpen()) {
    const std::optional<int> item = FindHot(Selected().Items, letter);
    if (!item) return Bell(console_);
    item_ = *item;
    return Choose(Selected().Items[item_].MenuOff, Selected().Items[item_].Command);
  }
  const std::optional<int> menu = FindHot(bar_.Menus, letter);
  if (!menu || bar_.Menus[*menu].MenuOff) return Bell(console_);
  Open(*menu);
  if (IsCommand()) Choose(false, Selected().Command);
}

// A press opens a title's menu, dragging selects, and letting go chooses.
void MenuRun::HandleMouse() {
  console_.Machine.Screen.TrackMouse = true;
  const bool pressed = MousePresses(console_).Left > 0;
  if (!pressed && !dragging_) return;
  // When the button has just been let go, dragging_ was true and becomes false here, and the rest
  // of this call makes the choice. A click already over by now does both at once.
  dragging_ = MouseButtons(console_).Left;

  const Position at = MouseWhere(console_);
  for (int menu = 0; menu < std::ssize(bar_.Menus); ++menu) {
    if (!TitleArea(bar_, menu).Contains(at) || bar_.Menus[menu].MenuOff) continue;
    Open(menu);
    if (!dragging_ && IsCommand()) Choose(false, Selected().Command);
  }
  // The area is that of the title just opened, if there was one. Its height leaves out separators
  // at the end, so the row always gives an item that exists.
  if (const Rect area = MenuArea(bar_, menu_); IsOpen() && area.Contains(at)) {
    const MenuItem& item = Selected().Items[at.Row - area.Top];
    if (item.MenuText.empty()) return;
    item_ = at.Row - area.Top;
    if (!dragging_) Choose(item.MenuOff, item.Command);
  } else if (pressed && at.Row != bar_.BarRow) {
    ended_ = true;
  }
}

void MenuRun::StepTitle(int step) {
  menu_ = NextEntry(bar_.Menus, menu_, step, [](const Menu& menu) { return menu.MenuOff; });
  // Opening anew puts the selection on the first item of the new menu.
  if (down_) Open(menu_);
}

void MenuRun::StepItem(int step) {
  if (IsCommand()) return Bell(console_);
  // Up opens the menu as Down does, with the first item selected.
  if (!down_) return Open(menu_);
  // Only separators are passed over. An item that is off can be selected, but Choose then rings
  // the bell.
  item_ = NextEntry(Selected().Items, item_, step, [](const MenuItem& item) { return item.MenuText.empty(); });
}

void MenuRun::Open(int menu) {
  menu_ = menu;
  item_ = -1;
  // Must come before StepItem, which would otherwise call Open again without end.
  down_ = true;
  if (!IsCommand()) StepItem(1);
}

void MenuRun::Choose(bool off, MenuCommand command) {
  if (off) return Bell(console_);
  chosen_ = command;
  ended_ = true;
}

}  // namespace

void DrawMenuBar(Console& console, const MenuBar& bar) {
  if (FitsScreen(bar)) DrawTitles(console, bar, std::nullopt, false);
}

std::optional<MenuCommand> RunMenuBar(Console& console, const MenuBar& bar, Key menuKey) {
  DrawMenuBar(console, bar);
  // An empty bar counts as all off too, so MenuRun always has a title to select.
  if (!FitsScreen(bar) || std::ranges::all_of(bar.Menus, &Menu::MenuOff)) return std::nullopt;
  const HiddenCursor cursor(console);
  return MenuRun(console, bar).Run(menuKey);
}

bool OpensMenuBar(const MenuBar& bar, Key key) {
  const std::optional<char> letter = ALTKEY(key);
  // The letter of a title that is off counts as well; the bar then opens with a bell and its first
  // available title selected.
  return key == KeyName::AltAlone || (letter && FindHot(bar.Menus, *letter));
}

}  // namespace lapwell
