/*
 * Holds the fixed tables that turn keys and menu choices into commands, and the rule for where a
 * key moves the cursor. The editing loop asks PlaceAfter first and looks for a command only when
 * that gives nothing, so a key that moves the cursor can't also be a shortcut.
 */
#include "entry/card_keys.h"

namespace lapwell::entry {

// Built afresh for the mode, because the last item under Utilities names the mode that F3 would
// switch to. Continue and Help have no list below them and carry their command themselves.
MenuBar CardMenuBar(EntryMode mode) {
  using enum Command;
  return {.Menus = {
              {"File  ",
               {{"Open File . . .", OpenFile},
                {"Save & Continue /F7", SaveAndContinue},
                {"Exit (Save & Return to Main)", SaveAndExit}}},
              {"Edit  ",
               {{"Next Entry Form / PageDwn", NextCard},
                {"Previous Entry Form / PageUp", PreviousCard},
                {"First Entry / CTRL-PageUp", FirstCard},
                {"Last Entry / CTRL-PageDwn", LastCard},
                {"Erase Entry Form", EraseCard}}},
              {"Continue  ", {}, Continue},
              {"Jump  ",
               {{"Set Jump . . .", SetJump},
                {"Reset Jump to Normal /F8", ResetJump},
                {"Auto-terminate . . .", AutoTerminate}}},
              {"Search  ", {{"Search . . . /Shift-F4", Search}, {"Repeat Last Search /F4", RepeatSearch}}},
              {"Utilities  ",
               {{"Split Time", Splits},
                {"Pace Time", Pace},
                {"Bib Checking", BibChecking},
                {"Reindex File", Reindex},
                {mode == EntryMode::Update ? "Turn On Type-In /F3" : "Turn On Update /F3", SwitchMode}}},
              {"Help  ", {}, Help},
          }};
}

// These keys must agree with the ones the menu texts and the key help line promise.
std::optional<Command> Shortcut(Key key) {
  using enum KeyName;
  switch (key.Name()) {
    case PgDn: return Command::NextCard;
    case PgUp: return Command::PreviousCard;
    case CtrlPgUp: return Command::FirstCard;
    case CtrlPgDn: return Command::LastCard;
    case F1: return Command::Help;
    case F3: return Command::SwitchMode;
    case F4: return Command::RepeatSearch;
    case ShiftF4: return Command::Search;
    case F5: return Command::Continue;
    case F7: return Command::SaveAndContinue;
    case F8: return Command::ResetJump;
    default: return std::nullopt;
  }
}

std::optional<CardPlace> PlaceAfter(Key key, int field, std::span<const Column> fields, const JumpSettings& jump) {
  using enum KeyName;
  const int count = static_cast<int>(fields.size());
  // Both directions wrap round, which needs at least one field. With six fields, Tab on field 5
  // gives 0, and Shift-Tab on 0 gives (0 + 5) % 6 = 5.
  const CardPlace next{(field + 1) % count};
  const int previous = (field + count - 1) % count;
  switch (key.Name()) {
    // A jump that points past the last field starts over at the start field.
    case Enter: return CardPlace{jump.After(field) < count ? jump.After(field) : jump.StartField};
    case Tab:
    case Right: return next;
    case ShiftTab: return CardPlace{previous};
    // Going left enters the previous field at its last position, not its first.
    case Left: return CardPlace{previous, fields[previous].ColWidth};
    case Home:
    case CtrlHome: return CardPlace{0};
    case End:
    case CtrlEnd: return CardPlace{count - 1};
    default: return key.Ascii >= '0' && key.Ascii <= 'z' ? std::optional(next) : std::nullopt;  // It filled the field.
  }
}

}  // namespace lapwell::entry
