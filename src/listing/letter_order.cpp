#include "listing/letter_order.h"

#include <array>

namespace lapwell::listing {
namespace {

// Among the letters that are alike but for their accent, this is their order.
enum class Accent : char { None, Acute, Grave, Circumflex, Diaeresis, Ring, Tilde, Cedilla };

struct Letter {
  char Plain;
  Accent Mark = Accent::None;
};

// Code page 437 has its letters with accents from 128 to 165, and a few other signs among them.
constexpr unsigned char kFirstAccented = 128;
constexpr std::array<Letter, 38> kAccented{{
    {'C', Accent::Cedilla},   {'U', Accent::Diaeresis}, {'E', Accent::Acute},     {'A', Accent::Circumflex},
    {'A', Accent::Diaeresis}, {'A', Accent::Grave},     {'A', Accent::Ring},      {'C', Accent::Cedilla},
    {'E', Accent::Circumflex}, {'E', Accent::Diaeresis}, {'E', Accent::Grave},    {'I', Accent::Diaeresis},
    {'I', Accent::Circumflex}, {'I', Accent::Grave},    {'A', Accent::Diaeresis}, {'A', Accent::Ring},
    {'E', Accent::Acute},     {},                       {},                       {'O', Accent::Circumflex},
    {'O', Accent::Diaeresis}, {'O', Accent::Grave},     {'U', Accent::Circumflex}, {'U', Accent::Grave},
    {'Y', Accent::Diaeresis}, {'O', Accent::Diaeresis}, {'U', Accent::Diaeresis}, {},
    {},                       {},                       {},                       {},
    {'A', Accent::Acute},     {'I', Accent::Acute},     {'O', Accent::Acute},     {'U', Accent::Acute},
    {'N', Accent::Tilde},     {'N', Accent::Tilde},
}};

Letter LetterOf(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code < kFirstAccented || code - kFirstAccented >= kAccented.size()) return {byte};
  const Letter letter = kAccented[code - kFirstAccented];
  return letter.Mark == Accent::None ? Letter{byte} : letter;
}

}  // namespace

std::string AlphabeticalKey(std::string_view key) {
  // The letters decide first; only where all of them are equal do the accents, which follow as a key of their own.
  std::string letters(key);
  std::string accents(key.size(), static_cast<char>(Accent::None));
  for (std::size_t i = 0; i < key.size(); ++i) {
    const Letter letter = LetterOf(key[i]);
    letters[i] = letter.Plain;
    accents[i] = static_cast<char>(letter.Mark);
  }
  return letters + accents;
}

}  // namespace lapwell::listing
