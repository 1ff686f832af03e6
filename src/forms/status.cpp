/*
 * Writes short texts over the screen, either in the status cells of one row or centred as notices.
 * StartProgress clears the cells, shows the bare label, and returns a callback that sends each
 * later count through ShowProgress.
 */
#include "forms/status.h"

#include <algorithm>

#include "toolkit/screen/display.h"

namespace lapwell {
namespace {

constexpr int kStatusRow = 2;

// The max keeps a text wider than the screen from giving a negative count of blanks. A text of 31
// on 80 columns gives 49 / 2 = 24.
int Margin(std::string_view text) { return std::max(kScreenCols - static_cast<int>(text.size()), 0) / 2; }

}  // namespace

void ClearStatusLine(Console& console, int width) {
  VidPrint(console, std::string(width, ' '), {kStatusRow, 1}, Colour::InfoLine);
}

void BlankStatusLine(Console& console, int width) {
  VidPrint(console, std::string(width, ' '), {kStatusRow, 1}, Colour::MainScreen);
}

void ShowProgress(Console& console, std::string_view label, int tens) {
  VidChars(console, std::string(label) + (tens > 0 ? std::to_string(tens * 10) : ""), {kStatusRow, 2});
  ShowIfDue(console);
}

Progress StartProgress(Console& console, std::string_view label) {
  ClearStatusLine(console);
  ShowProgress(console, label, 0);
  // The callback keeps its own copy of the label, as the view may not last; the console must
  // outlive it.
  return [&console, label = std::string(label)](int tens) { ShowProgress(console, label, tens); };
}

std::string CentreText(std::string_view text) { return std::string(Margin(text), ' ').append(text); }

int CentreColumn(std::string_view text) { return std::max(Margin(text), 1); }

void ShowNotice(Console& console, std::string_view text, int row) {
  ShowNotice(console, text, {row, CentreColumn(text)});
}

void ShowNotice(Console& console, std::string_view text, Position at) {
  VidPrint(console, text, at, Colour::InfoLine);
  ShowIfDue(console);
}

}  // namespace lapwell
