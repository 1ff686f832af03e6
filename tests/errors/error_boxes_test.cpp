/*
 * Checks the text, place and answer of the error boxes for several programs. A desk starts a small
 * program that opens a box and waits, the test reads the screen, and the typed keys let the box
 * return its choice.
 */
#include "errors/error_boxes.h"

#include <gmock/gmock.h>

#include "kit/desk.h"
#include "kit/screen_text.h"

namespace lapwell {
namespace {

using testing::HasSubstr;
using enum ProgramName;

// One number can mean different things: 11 is a bad file name in EvMerge but an internal error in
// Placer. The answer to Esc differs too, as a full disk gives TryAgain in EntryForm and Continue
// in Roster.
TEST(ShowError, EachProgramHasItsOwnTextsAndBox) {
  const std::tuple<ProgramName, int, int, std::string, RetryChoice> cases[] = {
      {EvMerge, 5, 18, "│          Internal Error # 5", RetryChoice::Continue},
      {EvMerge, 11, 18, "│              Bad File Name", RetryChoice::Continue},
      {Placer, 11, 18, "│          Internal Error # 11", RetryChoice::Continue},
      {Placer, 189, 20, "│    file may need to be re-indexed.", RetryChoice::Continue},
      {Placer, 205, 12, "│              Access Denied", RetryChoice::TryAgain},
      {CrewRank, 62, 18, "│  The Main Data File or another LAPWELL", RetryChoice::Continue},
      {EvSetup, 205, 17, "│             Access Denied", RetryChoice::TryAgain},
      {EvSetup, 25, 18, "║            Printer Not Ready", RetryChoice::Continue},
      {EntryForm, 61, 18, "│               Disk Full", RetryChoice::TryAgain},
      {PathPick, 252, 18, "║          Internal Error # 252", RetryChoice::Continue},
      {Roster, 61, 18, "║               Disk Full", RetryChoice::Continue},
      {Lapwell, 252, 19, "║         is missing or corrupted.", RetryChoice::Continue},
      {TimeGrid, 252, 18, "║  Preliminary Information file corrupted", RetryChoice::Continue},
      {TimeGrid, -1, 18, "║          Internal Error #-1", RetryChoice::Continue},
  };
  for (const auto& [name, number, row, text, afterEsc] : cases) {
    Desk desk;
    std::optional<RetryChoice> choice;
    // The choice is still empty when Start returns, because the box is waiting for a key. It is
    // filled in during Type, so it has to outlive this lambda.
    desk.Start([&, n = number](Program& program) { choice = ShowError(program.Reporter, ErrorNumber{n}); }, name);
    EXPECT_THAT(desk.Row(row), HasSubstr(text)) << desk.Text();
    desk.Type("<Esc>");
    // The box must ring once, and after the answer it must leave the screen as blank as it was.
    EXPECT_EQ(std::tuple(choice, desk.Bells, desk.Cells()), std::tuple(afterEsc, 1, CellBuffer{})) << text;
  }
}

// The result follows the label and not the button's position: the second button gives StartOver in
// Placer and Continue in EvSetup. In TimeGrid Esc gives Continue even after Tab has moved to the
// other button.
TEST(RetryBox, AnswersWithTheLabelThatWasPressed) {
  using enum RetryChoice;
  const std::tuple<ProgramName, RetryButtons, std::string, std::string, RetryChoice> cases[] = {
      {Placer, RetryButtons::Usual, "< Try Again >    < Start Over >", "<Tab><Enter>", StartOver},
      {EvSetup, RetryButtons::WithContinue, "< Try Again >    < Continue >", "<Tab><Enter>", Continue},
      {EvSetup, RetryButtons::WithContinue, "< Try Again >    < Continue >", "<Enter>", TryAgain},
      {TimeGrid, RetryButtons::WithContinue, "< Continue >     < Start Over >", "<Tab><Esc>", Continue},
  };
  for (const auto& [name, buttons, labels, keys, expected] : cases) {
    Desk desk;
    std::optional<RetryChoice> choice;
    desk.Start([&, with = buttons](Program& program) { choice = RetryBox(program.Reporter, {}, with); }, name);
    EXPECT_THAT(desk.Text(), HasSubstr(labels));
    desk.Type(keys);
    EXPECT_EQ(choice, expected);
  }
}

}  // namespace
}  // namespace lapwell
