// A program on the real frame and the real machine, for the tests and measurements of both. It shows the state that
// should survive a switch, and what is typed. Its commands:
//
//   F2  switch to the other probe     F5  enter the directory SUB    F8  crash
//   F3  switch to a missing program   F6  print three full pages     F9  end the suite
//   F4  throw something unexpected

#include <csignal>
#include <stdexcept>
#include <string>
#include <tuple>

#include "handover/flow.h"
#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/storage/directories.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// Runs as a chain of steps, each returning the step to take next. Begin draws the screen on the
// first visit and hands over to Obey, which shows the state, waits for one key, acts on it and
// returns itself until a key starts another program or ends the suite. Errors that reach Report
// are shown, and Obey goes on. The visit count lives in the shared state, which a switch carries
// along, and main chooses which of two programs to be from the name it was started by.
constexpr Attr kYellowOnBlue = MakeAttr(14, 1);
constexpr Position kTypingStart{5, 1};

// The text is fitted to the full width, so a short message covers all of a longer one before it.
void Say(Program& program, int row, const std::string& text) {
  VidPrint(program.Console, FitLeft(text, kScreenCols), {row, 1}, kYellowOnBlue);
}

// Obey calls this before it waits, so the effect of a key on the state is seen at the start of the
// next step.
void ShowState(Program& program) {
  Say(program, 1, std::string(ExecutableName(program.Name)) + " visit " + std::to_string(program.Shared.SavedSetting1));
  Say(program, 2,
      "code " + std::to_string(static_cast<int>(program.Shared.ProgCode)) + ", insert " +
          (GetLockKeys(program.Console).Insert ? "on" : "off") + ", in " + CurrentDrive(program.Disks) + ":\\" +
          CurrentDirectory(program.Disks));
}

std::string PrintPages(Printer& printer) {
  if (!PrinterReady(printer)) return "printer not ready";
  PrintJob job{.LinesPerPage = 66};
  // Byte 82 hex is é in the PC character set. Five characters and 75 digits make a full line of
  // 80, and 66 such lines a full page.
  for (const char page : {'1', '2', '3'}) job.Pages.emplace_back(66, "Jos\x82 " + std::string(75, page));
  return printer.Print(job) ? "printed" : "printer fault";
}

void Echo(Console& console, Key key) {
  // This is a reference to the console's own cursor, so the assignments below move it. After
  // column 80 of row 5 comes column 1 of row 6, and after the last cell of row 25 the typing
  // starts again at row 5.
  Position& at = Cursor(console).At;
  VidPrint(console, std::string(1, key.Char()), at, kYellowOnBlue);
  at = at.Col < kScreenCols ? Position{at.Row, at.Col + 1} : Position{at.Row + 1, 1};
  if (at.Row > kScreenRows) at = kTypingStart;
}

Step<Program> Obey(Program& program) {
  ShowState(program);
  const Key key = WaitKeyOrAlt(program.Console);
  switch (key.Name()) {
    case KeyName::F2:
      if (program.Name == ProgramName::Roster) return StartProgram{ProgramName::Lapwell, ProgCode::BackFromRoster};
      return StartProgram{ProgramName::Roster, ProgCode::FromMenu};
    case KeyName::F3: return StartProgram{ProgramName::Cloner};
    case KeyName::F4: throw std::logic_error("nobody expects this");
    case KeyName::F5: std::ignore = ChangeDirectory(program.Disks, "SUB"); break;
    case KeyName::F6: Say(program, 3, PrintPages(program.Printer)); break;
    case KeyName::F8: std::raise(SIGSEGV); break;
    case KeyName::F9: return EndSuite{};
    default:
      // The keypad's plus and minus are printable too, but are reported by their codes, which tell
      // them from the same signs elsewhere.
      if (key.IsPrintable() && key != KeyName::KeypadPlus && key != KeyName::KeypadMinus) {
        Echo(program.Console, key);
      } else {
        Say(program, 3,
            "key " + std::to_string(key.Ascii) + "/" + std::to_string(key.Scan) + (key.Shifts.Shift() ? " shift" : ""));
      }
  }
  // Reached after the keys that neither leave the program nor throw.
  return Obey;
}

Step<Program> Begin(Program& program) {
  // The count is 1 only in the first program of a run. Later visits draw nothing and leave the
  // cursor alone, so the picture and the typing place they show are those carried over.
  if (++program.Shared.SavedSetting1 == 1) {
    program.Shared.Screen.SnowCheck = Snow::Direct;
    AttrBox(program.Console, kWholeScreen, kYellowOnBlue);
    // Six bytes from column 75 end exactly in column 80 of the last row. Bytes 07 and 1B must
    // appear as the signs • and ←, not act as a bell and an escape.
    VidChars(program.Console, "\xC9\xCD\xBB\x07\x1B\xBC", {kScreenRows, kScreenCols - 5});
    Cursor(program.Console) = {kTypingStart, true};
  }
  return Obey;
}

Step<Program> Report(Program& program, const Fault<Program>& fault) {
  // The number alone does not tell where the error arose, so a failed start of another program is
  // marked.
  Say(program, 3,
      "error " + std::to_string(static_cast<int>(fault.Number)) + (fault.ChainPending() ? " in a start" : ""));
  return Obey;
}

void ProbeMain(Program& program) { RunFlow(program, program, {.First = Begin, .OnError = Report}); }

}  // namespace
}  // namespace lapwell

int main(int, char** arguments) {
  using lapwell::ProgramName;
  // Any name that does not end in Roster makes it Lapwell.
  const bool isRoster = std::string_view(arguments[0]).ends_with("Roster");
  return lapwell::RunProgram(isRoster ? ProgramName::Roster : ProgramName::Lapwell, lapwell::ProbeMain);
}
