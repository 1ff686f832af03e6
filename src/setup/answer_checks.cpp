/*
 * Repeats a question screen until its answers pass a check or the operator leaves it.
 * AskUntilAccepted runs the loop for both public functions, each of which supplies a dialog, a
 * judge and the item to focus after a refusal.
 */
#include "setup/answer_checks.h"

#include <algorithm>
#include <set>

#include "setup/question_screens.h"
#include "toolkit/text.h"

namespace lapwell::setup {
namespace {

enum class Verdict { Accepted, Refused };

struct CheckedScreen {
  DialogResult (*Ask)(Console&, EventSettings&, int focusItem);
  Verdict (*Judge)(const Reporter&, EventSettings&);
  int FocusAfterRefusal = 1;
};

Verdict LegLimitMessage(const Reporter& reporter, EventSettings& settings) {
  // Fewer than one leg counts as one, and this is corrected before TimeGroups is worked out.
  settings.NumLegs = std::max(settings.NumLegs, 1);
  if (settings.TimeGroups() <= kMaxTimeGroups) return Verdict::Accepted;
  ErrorBox(reporter, {"The number of legs can't exceed 8 if", "your event has a normal start.  If ",
                      "your event has an interval start, the", "number of legs can't exceed 7."});
  return Verdict::Refused;
}

Verdict CheckClassCodes(const Reporter& reporter, EventSettings& settings) {
  std::set<std::string> seen;
  // A failed insert means that the code was there already. Case is ignored, so a and A clash,
  // while blank codes may repeat.
  const auto clashes = [&](const std::string& code) { return !IsBlank(code) && !seen.insert(UpCase(code)).second; };
  if (std::ranges::none_of(settings.ClassCode, clashes)) return Verdict::Accepted;
  ErrorBox(reporter, {"One or more of your code letters", "for the CLASS category are the",
                      "the same.  Code letters must be", "be different."});
  return Verdict::Refused;
}

DialogResult AskUntilAccepted(const Reporter& reporter, const CheckedScreen& screen, EventSettings& settings,
                              int focusItem) {
  // The caller's settings change only after acceptance. Refused answers stay in the draft for
  // correction.
  EventSettings draft = settings;
  do {
    // The first pass opens at the caller's item, and every later one at FocusAfterRefusal.
    const DialogResult result = screen.Ask(reporter.Console, draft, std::exchange(focusItem, screen.FocusAfterRefusal));
    if (result != DialogResult::Ok) return result;
  } while (screen.Judge(reporter, draft) == Verdict::Refused);
  settings = std::move(draft);
  return DialogResult::Ok;
}

}  // namespace

DialogResult AskCheckedBasics(const Reporter& reporter, EventSettings& settings, int focusItem) {
  return AskUntilAccepted(reporter, {EventBasicsDialog, LegLimitMessage, 3}, settings, focusItem);
}

DialogResult AskCheckedCategories(const Reporter& reporter, EventSettings& settings, int focusItem) {
  return AskUntilAccepted(reporter, {CategoriesDialog, CheckClassCodes, 2}, settings, focusItem);
}

}  // namespace lapwell::setup
