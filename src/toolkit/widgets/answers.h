// How an item of a dialog is tied to a variable of its caller: it opens showing the variable's value, and the variable
// gets the answer only when the operator accepts the dialog.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace lapwell {

// For a text field.
struct TextAnswer {
  TextAnswer(std::string& text);
  TextAnswer(int& number);  // Takes the number that the text begins with, rounded; 0 when there is none.

  std::string Shown;
  std::function<void(const std::string&)> Take;
};

// A number whose field is empty while the number is not positive.
TextAnswer PositiveOrEmpty(int& number);

// For a check box.
struct FlagAnswer {
  FlagAnswer(bool& flag) : Shown(flag), Take([&flag](bool marked) { flag = marked; }) {}

  bool Shown = false;
  std::function<void(bool)> Take;
};

// For an option group. Options count from 0.
struct OptionAnswer {
  // The first option is 0, false or the enumerator of that value; the second 1, and so on.
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> OptionAnswer(T& variable)
      : Shown(static_cast<int>(variable)), Take([&variable](int option) { variable = static_cast<T>(option); }) {}

  int Shown = 0;
  std::function<void(int)> Take;
};

// For options that stand for `values`, in that order. A variable with none of them shows the first.
template <class T>
OptionAnswer OneOf(T& variable, std::vector<std::type_identity_t<T>> values) {
  OptionAnswer answer(variable);
  answer.Shown = static_cast<int>(std::find(values.begin(), values.end(), variable) - values.begin());
  answer.Take = [&variable, values = std::move(values)](int option) { variable = values[option]; };
  return answer;
}

}  // namespace lapwell
