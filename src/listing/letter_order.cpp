#include "listing/letter_order.h"

#include <algorithm>

namespace lapwell::listing {
namespace {

// Among the letters that are alike but for their accent, this is their order.
enum class Accent : char { None, Acute, Grave, Circumflex, Diaeresis, Ring, Tilde, Cedilla };

struct Accented {
  unsigned char Code;  // In code page 437.
  char Plain;
  Accent Mark;
};

constexpr Accented kAccented[] = {
    {160, 'A', Accent::Acute},      {133, 'A', Accent::Grave},      {131, 'A', Accent::Circumflex},
    {132, 'A', Accent::Diaeresis},  {142, 'A', Accent::Diaeresis},  {134, 'A', Accent::Ring},
    {143, 'A', Accent::Ring},       {135, 'C', Accent::Cedilla},    {128, 'C', Accent::Cedilla},
    {130, 'E', Accent::Acute},      {144, 'E', Accent::Acute},      {138, 'E', Accent::Grave},
    {136, 'E', Accent::Circumflex}, {137, 'E', Accent::Diaeresis},  {161, 'I', Accent::Acute},
    {141, 'I', Accent::Grave},      {140, 'I', Accent::Circumflex}, {139, 'I', Accent::Diaeresis},
    {164, 'N', Accent::Tilde},      {165, 'N', Accent::Tilde},      {162, 'O', Accent::Acute},
    {149, 'O', Accent::Grave},      {147, 'O', Accent::Circumflex}, {148, 'O', Accent::Diaeresis},
    {153, 'O', Accent::Diaeresis},  {163, 'U', Accent::Acute},      {151, 'U', Accent::Grave},
    {150, 'U', Accent::Circumflex}, {129, 'U', Accent::Diaeresis},  {154, 'U', Accent::Diaeresis},
    {152, 'Y', Accent::Diaeresis},
};

}  // namespace

std::string AlphabeticalKey(std::string_view key) {
  // The letters decide first; only where all of them are equal do the accents, which follow as a key of their own.
  std::string letters(key);
  std::string accents(key.size(), static_cast<char>(Accent::None));
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto code = static_cast<unsigned char>(key[i]);
    const auto* accented = std::ranges::find(kAccented, code, &Accented::Code);
    if (accented == std::ranges::end(kAccented)) continue;
    letters[i] = accented->Plain;
    accents[i] = static_cast<char>(accented->Mark);
  }
  return letters + accents;
}

}  // namespace lapwell::listing
