#include "setup/answer_checks.h"

#include <algorithm>
#include <set>

#include "setup/question_screens.h"
#include "toolkit/text.h"

namespace lapwell::setup {
namespace {

struct CheckedScreen {
  DialogResult (*Ask)(Console&, EventSettings&, int focusItem);
  bool (*Accepts)(EventSettings&);
  MessageLines Refusal;
  int FocusAfterRefusal = 1;
};

bool CheckLegLimit(EventSettings& settings) {
  settings.NumLegs = std::max(settings.NumLegs, 1);
  return settings.TimeGroups() <= kMaxTimeGroups;
}

bool CheckClassCodes(EventSettings& settings) {
  std::set<std::string> seen;
  return std::ranges::all_of(
      settings.ClassCode, [&](const std::string& code) { return IsBlank(code) || seen.insert(UpCase(code)).second; });
}

DialogResult AskUntilAccepted(const Reporter& reporter, const CheckedScreen& screen, EventSettings& settings,
                              int focusItem) {
  EventSettings draft = settings;
  for (;; focusItem = screen.FocusAfterRefusal) {
    const DialogResult result = screen.Ask(reporter.Console, draft, focusItem);
    if (result != DialogResult::Ok) return result;
    if (screen.Accepts(draft)) {
      settings = std::move(draft);
      return result;
    }
    ErrorBox(reporter, screen.Refusal);
  }
}

}  // namespace

DialogResult AskCheckedBasics(const Reporter& reporter, EventSettings& settings, int focusItem) {
  const MessageLines legLimitMessage{"The number of legs can't exceed 8 if", "your event has a normal start.  If ",
                                     "your event has an interval start, the", "number of legs can't exceed 7."};
  return AskUntilAccepted(reporter, {EventBasicsDialog, CheckLegLimit, legLimitMessage, 3}, settings, focusItem);
}

DialogResult AskCheckedCategories(const Reporter& reporter, EventSettings& settings, int focusItem) {
  const MessageLines clashMessage{"One or more of your code letters", "for the CLASS category are the",
                                  "the same.  Code letters must be", "be different."};
  return AskUntilAccepted(reporter, {CategoriesDialog, CheckClassCodes, clashMessage, 2}, settings, focusItem);
}

}  // namespace lapwell::setup
