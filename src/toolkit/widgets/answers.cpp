/*
 * Fields keep references to the caller's variables, so these must outlive the answers.
 */
#include "toolkit/widgets/answers.h"

#include "toolkit/text.h"

namespace lapwell {

TextAnswer::TextAnswer(std::string& text) : Shown(text), Take([&text](const std::string& typed) { text = typed; }) {}

TextAnswer::TextAnswer(int& number)
    : Shown(std::to_string(number)), Take([&number](const std::string& typed) { number = RoundedValue(typed); }) {}

TextAnswer PositiveOrEmpty(int& number) {
  TextAnswer answer(number);
  // Only the shown text is cleared; an empty field still gives 0 when taken.
  if (number <= 0) answer.Shown.clear();
  return answer;
}

}  // namespace lapwell
