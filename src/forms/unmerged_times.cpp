#include "forms/unmerged_times.h"

#include "toolkit/screen/console.h"

namespace lapwell {
namespace {

// What a line of a box holds after its two leading blanks, with room left for the mark of more.
constexpr std::size_t kLineRoom = 31;

}  // namespace

std::string BibRun(std::span<const std::string> bibs) {
  std::string listed;
  for (const std::string& bib : bibs) {
    const std::string next = listed.empty() ? bib : "  " + bib;
    if (listed.size() + next.size() > kLineRoom) return listed + "  ...";
    listed += next;
  }
  return listed;
}

bool PlacesWithoutTimes(const Reporter& reporter, const MessageLines& lines) {
  Bell(reporter.Console);
  return ChoiceBox(reporter, lines, {"Go Back", 23}, {"Place Without Them", 36});
}

MessageLines UnmergedTimesLines(std::span<const std::string> bibs) {
  return {"  Typed times of these bibs have not", "  reached their entrants:", "  " + BibRun(bibs),
          "  Place the event without them?"};
}

}  // namespace lapwell
