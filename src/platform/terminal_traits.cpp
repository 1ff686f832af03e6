/*
 * Derives the dialect, colour depth and use of UTF-8 from environment variables alone, without
 * asking the terminal. DetectTraits reads TERM once and passes it to the helpers; a name they do
 * not know gives Xterm and, with no other hint, sixteen colours.
 */
#include "platform/terminal_traits.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/code_page.h"

namespace lapwell {
namespace {

bool Mentions(std::string_view text, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

Dialect DialectOf(std::string_view term) {
  if (term.starts_with("linux")) return Dialect::LinuxConsole;
  return term.starts_with("rxvt") ? Dialect::Rxvt : Dialect::Xterm;
}

bool IsColourless(std::string_view term) {
  // "vt100" and "vt220" match, "vte-256color" does not.
  const bool videoTerminal = term.starts_with("vt") && !term.starts_with("vte");
  return term.empty() || term == "dumb" || videoTerminal || term.ends_with("-m") || term.ends_with("-mono");
}

ColourDepth ColourDepthOf(const std::string& term, const Environment& environment) {
  // Comes first, so NO_COLOR wins over COLORTERM. An empty NO_COLOR counts as not set.
  if (!environment("NO_COLOR").empty() || IsColourless(term)) return ColourDepth::Monochrome;
  if (Mentions(environment("COLORTERM"), {"truecolor", "24bit"}) || term.ends_with("-direct")) {
    return ColourDepth::Direct;
  }
  // A real xterm has 256 colours, though it calls itself plain "xterm".
  const bool realXterm = term == "xterm" && !environment("XTERM_VERSION").empty();
  // Names such as "xterm-kitty" or "foot" support 256 colours without saying so.
  if (realXterm || Mentions(term, {"256color", "tmux", "kitty", "alacritty", "foot", "wezterm", "ghostty"})) {
    return ColourDepth::Indexed;
  }
  return ColourDepth::Sixteen;
}

bool IsUtf8Locale(const Environment& environment) {
  // The first variable with a value decides: LC_ALL=C gives false even when LANG is en_US.UTF-8.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    std::string locale = environment(name);
    if (locale.empty()) continue;
    std::ranges::transform(locale, locale.begin(), FoldCase);
    return Mentions(locale, {"UTF-8", "UTF8"});
  }
  return false;
}

}  // namespace

TerminalTraits DetectTraits(const Environment& environment) {
  const std::string term = environment("TERM");
  return {DialectOf(term), ColourDepthOf(term, environment), IsUtf8Locale(environment)};
}

}  // namespace lapwell
