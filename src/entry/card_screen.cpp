/*
 * Paints the card in two layers. DrawForm clears the screen and sets down what stays the same for
 * the event; DrawCard then puts the fields and the status line on top, and can be repeated alone
 * for each new card. The bottom row is shared by the key help and the status line, so whoever
 * writes the full row must do it before the status line.
 */
#include "entry/card_screen.h"

#include "entry/card_keys.h"
#include "forms/columns.h"
#include "forms/status.h"
#include "toolkit/screen/display.h"
#include "toolkit/screen/window.h"
#include "toolkit/text.h"

namespace lapwell::entry {
namespace {

// At 67 characters this ends before column 69, where the status line begins.
constexpr std::string_view kKeyHelp = "  <F5=Continue> <F4=Repeat Search> <F7=Save & Cont> <F8=Reset Jump>";
constexpr Position kStatusLine{kScreenRows, 69};

// The operator's own texts may be too long for their row.
void DrawLabel(Console& console, std::string_view text, Position at) {
  // A label that starts in the last column keeps one character.
  VidPrint(console, text.substr(0, kScreenCols - at.Col + 1), at, Colour::MainScreen);
}

void DrawStatusLine(Console& console, const LoadedEvent& event) {
  // Record numbers run one ahead of the numbers shown: record 5 with a count of 9 reads 4/8. The
  // blank card after the last entrant, record 10, reads 9/8.
  const std::string status = kVerticalLine + FitRight(event.Card.Record.Value - 1, 4) + "/" +
                             std::to_string(event.Pages.EntryCount().Value - 1);
  VidPrint(console, FitLeft(status, kScreenCols - kStatusLine.Col + 1), kStatusLine, Colour::InfoLine);
}

}  // namespace

void DrawForm(Console& console, const LoadedEvent& event, EntryMode mode) {
  ClearScreen(console);
  DrawMenuBar(console, CardMenuBar(mode));
  DrawModeBox(console, mode);
  VidPrint(console, FitLeft(kKeyHelp, kScreenCols), {kScreenRows, 1}, Colour::InfoLine);

  const Rect frame = event.Form.Frame;
  const Rect inside{frame.Top + 1, frame.Left + 1, frame.Bottom - 1, frame.Right - 1};
  // The window has to be drawn before the title and labels, which are written inside it.
  WINDOW(console, {inside, FrameStyle::DoubleEnds, console[Colour::MainScreen]});
  const std::string title = "EVENT: " + event.Settings.EventName + "    DATE: " + event.Settings.EventDate;
  DrawLabel(console, title, {inside.Top, CentreColumn(title) + 1});
  DrawLabel(console, std::string(inside.Width(), kHorizontalLine), {inside.Top + 1, inside.Left});
  for (const Caption& label : event.Form.Labels) DrawLabel(console, label.Text, label.At);
}

void DrawCard(Console& console, const LoadedEvent& event) {
  for (int field = 0; field < event.Layout.NumLead; ++field) {
    // Layout and form are read with the same index, which holds because LayOutCard adds one field
    // for each lead column, in order.
    VidPrint(console, FieldOf(event.Card.Text, event.Layout.Columns[field]), event.Form.Fields[field], Colour::Blanks);
  }
  DrawStatusLine(console, event);
}

void ShowKeyLine(Console& console, const LoadedEvent& event, bool fieldHeld) {
  // A held field whose kind has no line of its own still shows the ordinary key help.
  const std::optional<std::string> held = fieldHeld ? HeldLine(event.Layout.Columns[event.Field].Kind) : std::nullopt;
  VidPrint(console, FitLeft(held.value_or(std::string(kKeyHelp)), kScreenCols), {kScreenRows, 1}, Colour::InfoLine);
  if (!held) DrawStatusLine(console, event);  // The reason is too long to leave room for it.
}

void DrawModeBox(Console& console, EntryMode mode) {
  // Both texts are 11 characters long, so either one fully covers the other.
  VidPrint(console, mode == EntryMode::Update ? "  UPDATE   " : "  TYPE-IN  ", {2, 70}, Colour::InfoLine);
}

}  // namespace lapwell::entry
