#include "listing/renumbered_sort_file.h"

#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

constexpr std::size_t kPlaceWidth = 4;
constexpr std::size_t kRecordWidth = 4;
constexpr std::size_t kRowLength = kPlaceWidth + kRecordWidth;

// A number of four digits fills its room either way, and is then taken for one that was right-aligned.
bool IsLeftAligned(std::string_view number) { return !IsBlank(number.front()) && IsBlank(number.back()); }

}  // namespace

std::optional<std::string> RenumberedSortFile(std::string_view rows, const NewNumbers& moves) {
  if (rows.size() % kRowLength != 0) return std::nullopt;
  std::string renumbered;
  for (std::string_view rest = rows; !rest.empty(); rest.remove_prefix(kRowLength)) {
    const std::string_view number = rest.substr(kPlaceWidth, kRecordWidth);
    const int old = StrToInt(number);
    if (old < 0 || old >= static_cast<int>(moves.size()) || moves[old] == RecordNumber{}) return std::nullopt;
    const std::string text = std::to_string(moves[old].Value);
    renumbered += rest.substr(0, kPlaceWidth);
    renumbered += IsLeftAligned(number) ? FitLeft(text, kRecordWidth) : FitRight(text, kRecordWidth);
  }
  return renumbered;
}

}  // namespace lapwell::listing
