/*
 * Turns a readable key script into terminal bytes, or into the events decoded from them. Plain
 * text passes through unchanged, while each bracketed name has its modifiers stripped and added up
 * before a table supplies the number and final letter of its escape sequence.
 */
#include "kit/key_script.h"

#include <map>
#include <stdexcept>

#include "platform/key_decoder.h"

namespace lapwell {
namespace {

// "ESC [ Number ; shifts Final".
struct Sequence {
  int Number;
  char Final;
};

Sequence SequenceOf(std::string_view name) {
  static const std::map<std::string_view, Sequence> named{
      {"Enter", {13, 'u'}}, {"Esc", {27, 'u'}},    {"Tab", {9, 'u'}},     {"Backspace", {127, 'u'}}, {"Up", {1, 'A'}},
      {"Down", {1, 'B'}},   {"Right", {1, 'C'}},   {"Left", {1, 'D'}},    {"Home", {1, 'H'}},        {"End", {1, 'F'}},
      {"PgUp", {5, '~'}},   {"PgDn", {6, '~'}},    {"Ins", {2, '~'}},     {"Del", {3, '~'}},         {"F1", {11, '~'}},
      {"F2", {12, '~'}},    {"F3", {13, '~'}},     {"F4", {14, '~'}},     {"F5", {15, '~'}},         {"F6", {17, '~'}},
      {"F7", {18, '~'}},    {"F8", {19, '~'}},     {"F9", {20, '~'}},     {"F10", {21, '~'}},        {"F11", {23, '~'}},
      {"F12", {24, '~'}},   {"KP+", {57413, 'u'}}, {"KP-", {57412, 'u'}}, {"lt", {'<', 'u'}},
  };
  if (const auto found = named.find(name); found != named.end()) return found->second;
  // A single byte stands for itself by its code: <Alt+F> becomes ESC [ 70 ; 3 u.
  if (name.size() == 1) return {name[0], 'u'};
  throw std::invalid_argument("no key is named <" + std::string(name) + ">");
}

std::string NamedKeyBytes(std::string_view name) {
  // These compare the whole name, so a bare Enter is one carriage return but <Shift+Enter> is ESC
  // [ 13 ; 2 u.
  if (name == "Alt") return "\033[57443u\033[57443;3:3u";
  if (name == "Enter") return "\r";
  if (name == "Tab") return "\t";
  int shifts = 1;
  // Each prefix is tried once, in this order. Ctrl+Shift+Tab gives 1 + 4 + 1 = 6, hence ESC [ 9 ;
  // 6 u; Shift+Ctrl+Tab leaves "Ctrl+Tab" over and throws.
  for (const auto& [prefix, bit] : {std::pair<std::string_view, int>{"Ctrl+", 4}, {"Alt+", 2}, {"Shift+", 1}}) {
    if (!name.starts_with(prefix)) continue;
    name.remove_prefix(prefix.size());
    shifts += bit;
  }
  const Sequence sequence = SequenceOf(name);
  return "\033[" + std::to_string(sequence.Number) + ";" + std::to_string(shifts) + sequence.Final;
}

}  // namespace

std::string KeyBytes(std::string_view script) {
  std::string bytes;
  for (std::size_t open = script.find('<'); open != std::string_view::npos; open = script.find('<')) {
    // Searching from the bracket on leaves an earlier '>' as plain text.
    const std::size_t close = script.find('>', open);
    if (close == std::string_view::npos) throw std::invalid_argument("a '<' is not closed");
    bytes += script.substr(0, open);
    bytes += NamedKeyBytes(script.substr(open + 1, close - open - 1));
    script.remove_prefix(close + 1);
  }
  return bytes.append(script);
}

EventQueue KeyEvents(std::string_view script) {
  KeyDecoder decoder;
  EventQueue events;
  Decode(decoder, KeyBytes(script), events);
  return events;
}

}  // namespace lapwell
