/*
 * Drives the two line editors, FieldEdit and STRNGIN, with typed keys on a Desk and compares what
 * they leave behind: the text, the key that ended them, the bells, the screen row and the cursor.
 * Most tests are tables in which each case gets a fresh Desk, so no case sees another's screen or
 * bell count. Keys are mostly queued before the program starts; the last test starts it first and
 * types while the editor waits.
 */
#include <gtest/gtest.h>

#include <optional>

#include "kit/desk.h"
#include "toolkit/screen/display.h"
#include "toolkit/widgets/field_editor.h"
#include "toolkit/widgets/masked_entry.h"

namespace lapwell {
namespace {

TEST(FieldEdit, EditsWithEveryKey) {
  // Typing overwrites until Ins or Ctrl+V switches, and what does not fit in the ten places is
  // dropped. With <Ins>123<Ctrl+v>4 the text grows to "12ab cd ef", which is full, so the 3 is
  // lost; back in overwriting, the 4 replaces the a. Ctrl+Q is a prefix: the key after it is a
  // command and not text, so Ctrl+Q Y cuts to the end.
  const std::pair<std::string, std::string> cases[] = {
      {"X", "Xb cd ef"},
      {"<End>12345", "ab cd ef12"},
      {"<End><Right><Left>X", "ab cd eX"},
      {"<Left><Ctrl+d><Ctrl+d><Ctrl+s>X", "aX cd ef"},
      {"<Ctrl+Right><Ctrl+f>X<Ctrl+f><Ctrl+f>Y", "ab cd XfY"},
      {"<End><Ctrl+Left><Ctrl+a>X<Ctrl+a><Ctrl+a><Ctrl+a>Y", "Yb Xd ef"},
      {"<Ctrl+q>dX<Ctrl+q><Ctrl+s>Y", "Yb cd efX"},
      {"<Right><Ctrl+q>Y", "a"},
      {"<Right><Ctrl+y><Right><Ctrl+End>", "ab"},
      {"<Backspace><Del><Ctrl+g><End><Del><Backspace><Ctrl+Backspace>", " cd "},
      {"<Ins>123<Ctrl+v>4", "124b cd ef"},
      {"<Tab><F1><Up>X", "Xb cd ef"},
  };
  for (const auto& [keys, expected] : cases) {
    Desk desk;
    std::string text = "ab cd ef";
    desk.Type(keys + "<Enter>");
    desk.Start([&](Program& program) { FieldEdit(program.Console, {1, 1}, text, {.Width = 10, .PadChar = '_'}); });
    EXPECT_EQ(text, expected) << keys;
    EXPECT_EQ(desk.Row(1), expected + std::string(10 - expected.size(), '_')) << keys;
    EXPECT_EQ(desk.Bells, 0);
  }
}

TEST(FieldEdit, RefusesAndEndsAsItIsSet) {
  using enum KeyName;
  // The field is three wide. The first case rings for the a, the blank and the é, which counts as
  // one key. A mask of None refuses in silence even with BeepRefused, and so does an insertion
  // into a full field. With MustFill the first Esc is ignored, as only two places are filled.
  const std::tuple<FieldSettings, std::string, std::string, KeyName, int> cases[] = {
      {{.Mask = CharMask::Digits, .BeepRefused = true}, "1a é2<Esc>", "12", Esc, 3},
      {{.Mask = CharMask::None, .BeepRefused = true}, "1a<Enter>", "", Enter, 0},
      {{.UpperCase = true, .TabExits = true, .BeepFull = true}, "a-bc<Shift+Tab>", "A-B", ShiftTab, 1},
      {{.BeepRefused = true, .BeepFull = true}, "abc<Home><Ins>d<Enter>", "abc", Enter, 0},
      {{.ExtKeyExits = true}, "a<Ctrl+r>", "a", PgUp, 0},
      {{.ExitWhenFull = true}, "abc", "abc", None, 0},
      {{.MustFill = true}, "ab<Esc>c<Esc>", "abc", Esc, 0},
  };
  for (auto [settings, keys, expected, exitKey, bells] : cases) {
    Desk desk;
    std::string text;
    Key key;
    settings.Width = 3;
    desk.Type(keys);
    desk.Start([&, with = settings](Program& program) { key = FieldEdit(program.Console, {1, 1}, text, with); });
    ASSERT_TRUE(desk.Ended()) << keys;
    EXPECT_EQ(std::tuple(text, key.Name(), desk.Bells), std::tuple(expected, exitKey, bells)) << keys;
  }
}

// The field moves no more than it must to keep the cursor in it; the arrows beside it say where more of the text lies.
TEST(FieldEdit, ScrollsATextLongerThanTheField) {
  // The text starts in column 2 and the arrows stand in columns 1 and 6. From the end, the view
  // starts at the fifth letter; five steps left put the cursor on the fourth, so the view moves by
  // just one. Holds stops further typing at six characters but does not cut a longer text that was
  // given.
  const std::tuple<std::string, std::string, std::string, std::string, int, int> cases[] = {
      {"abcdefgh", "", "abcdefgh", " abcd►", 2, 0},
      {"abcdefgh", "<End>", "abcdefgh", "◄efgh", 6, 0},
      {"abcdefgh", "<End><Left><Left><Left><Left><Left>", "abcdefgh", "◄defg►", 2, 0},
      {"abcdefgh", "<End>x<Home><Ins>y", "abcdefgh", " abcd►", 2, 1},
      {"abcdefgh", "<End><Backspace><Backspace><Backspace><Backspace><Backspace>", "abc", " abc", 5, 0},
      {"", "abcdefgh", "abcdef", "◄cdef", 6, 2},
  };
  for (const auto& [given, keys, edited, row, column, bells] : cases) {
    Desk desk;
    std::string text = given;
    desk.Type(keys + "<Esc>");
    std::optional<Position> cursor;
    desk.Start([&](Program& program) {
      FieldEdit(program.Console, {1, 2}, text, {.Width = 4, .Holds = 6, .BeepFull = true, .ScrollMarks = true});
      // Read before the program ends, so it is the place where the editor left the cursor.
      cursor = desk.Cursor().At;
    });
    EXPECT_EQ(text, edited) << keys;
    EXPECT_EQ(desk.Row(1), row) << keys;
    EXPECT_EQ(cursor, (Position{1, column})) << keys;
    EXPECT_EQ(desk.Bells, bells) << keys;
  }
}

// The defaults are the usual outcome, Enter and no bells, so a case names only what differs.
struct Entered {
  std::string Value;
  KeyName Key = KeyName::Enter;
  int Bells = 0;
  bool operator==(const Entered&) const = default;
};

void PrintTo(const Entered& entered, std::ostream* out) {
  *out << '"' << entered.Value << "\", key " << static_cast<int>(entered.Key) << ", " << entered.Bells << " bells";
}

TEST(MaskedEntry, TakesWhatTheMaskAllowsAndTidiesItOnLeaving) {
  using enum KeyName;
  // A blank in the mask is a fixed place that the cursor skips and that editing does not shift
  // text across: in 12:34, Del gives "2 :34". In "9AaBb" the x, the first blank, the 2 and the 3
  // are refused, hence four bells, while the B place takes a blank. Leaving moves digits in #
  // places to the right, and in @ places fills up to two digits before the point, so 5.3 becomes
  // 05.3. A mask with no open place returns Enter without waiting for a key.
  const std::tuple<MaskedField, std::string, std::string, Entered> cases[] = {
      {{"## ##"}, "  :  ", "1234<Enter>", {"12:34"}},
      {{"## ##"}, "12:34", "<Del><Enter>", {"2 :34"}},
      {{"## ##"}, "12:34", "<Right><Right><Backspace><Enter>", {"1 :34"}},
      {{"## ##"}, "12:34", "<Ins>9<Right>87<Enter>", {"91:87"}},
      {{" 99 "}, "(  )", "<Backspace>123<Left><Left>4<Enter>", {"(43)"}},
      {{"###"}, " 7 ", "<Tab>", {"  7", Tab}},
      {{"###"}, std::string(3, '\0'), "<Alt>", {"   ", AltAlone}},
      {{"9AaBb"}, "", "x1 2xY 3Z<F7>", {"1Xy z", F7, 4}},
      {{"C", "MW"}, "", "xw<Ctrl+i>", {"W", CtrlI, 1}},
      {{"\xC3:"}, "", "x<Ctrl+b>é<Ctrl+Enter>", {"x\x82", CtrlEnter, 1}},
      {{"@@.@@"}, "", "5.3<Enter>", {"05.3 "}},
      {{"@@@@@"}, "", " .5<Enter>", {"00.5 "}},
      {{"@@@@@"}, "", "7<Enter>", {"07   "}},
      {{"@@@@@"}, "", "123.4<Enter>", {"123.4"}},
      {{"@@@@@"}, "", "123<Esc>4.<Enter><Backspace><Del><Backspace><Enter>", {"12   ", Enter, 2}},
      {{.EntryMask = "??", .AutoAdvance = true}, "", "a<KP+>", {"a+", KeypadPlus}},
      {{.EntryMask = "??", .KeypadSignsEnd = true}, "", "-<KP->", {"- ", KeypadMinus}},
      {{"??"}, "abc", "<Right><Right>", {"ab", Right}},
      {{"??"}, "", "<Left>", {"  ", Left}},
      {{"  "}, "abc", "", {"ab"}},
  };
  for (const auto& [field, before, keys, expected] : cases) {
    Desk desk;
    Entered entered{before};
    desk.Type(keys);
    desk.Start([&, &in = field](Program& program) {
      // A position outside the field is allowed, and entry then starts at the first open place.
      EntryCursor cursor{.Position = 99};
      entered.Key = STRNGIN(program.Console, {2, 3}, entered.Value, in, cursor).Name();
    });
    ASSERT_TRUE(desk.Ended()) << keys;
    entered.Bells = desk.Bells;
    EXPECT_EQ(entered, expected) << keys;
  }
}

TEST(MaskedEntry, KeepsTheColoursAndShowsWhereTheNextKeyGoes) {
  Desk desk;
  std::string value;
  // Positions count from 1, so the 7 lands in column 4 and the cursor goes on to column 5. On
  // leaving, the digit moves to column 6, yet the position handed back is still the 3 at which
  // typing stopped.
  EntryCursor cursor{.Position = 2};
  desk.Start([&](Program& program) {
    AttrBox(program.Console, {2, 3, 2, 6}, Attr{0x4F});
    STRNGIN(program.Console, {2, 3}, value, {"####"}, cursor);
  });
  const CursorShape overwriting = desk.Cursor().Shape;
  desk.Type("7<Ins>");
  EXPECT_EQ(desk.Row(2), "   7");
  EXPECT_EQ(desk.Cursor().At, (Position{2, 5}));
  EXPECT_NE(desk.Cursor().Shape, overwriting);
  desk.Type("<Down>");
  EXPECT_EQ(desk.Row(2), "     7");
  EXPECT_EQ((desk.Cells()[{2, 6}].Attribute), Attr{0x4F});
  EXPECT_EQ(std::tuple(cursor.Position, cursor.Insert, desk.Cursor().Visible), std::tuple(3, true, false));
}

}  // namespace
}  // namespace lapwell
