/*
 * Translates single bytes of code page 437 by position in fixed tables, and encodes and decodes
 * UTF-8 by hand. ExportText goes byte by byte through AppendGlyph; ImportText takes characters off
 * with FirstUtf8Character and looks each one up with ToCodePage. The low glyphs are only ever
 * written: ToCodePage does not search them, so they do not survive a round trip.
 */
#include "platform/code_page.h"

namespace lapwell {
namespace {

constexpr std::u32string_view kLowGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::string_view kLowAscii = " oo*****oooo+dd*><|!PS_|^v><L-^v";
constexpr std::u32string_view kHighGlyphs =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
constexpr std::string_view kHighAscii =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--hq!<>:%#|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "aBGpSsutFTOd8fen=+><||/~o..vn2# ";
// The tables are indexed straight from the byte, so a glyph too few or too many would shift or
// overrun the lookups.
static_assert(kLowGlyphs.size() == 32 && kLowAscii.size() == 32);
static_assert(kHighGlyphs.size() == 128 && kHighAscii.size() == 128);

// Paired by position: the byte at an index here has its capital at the same index below.
constexpr std::string_view kAccentedLower = "\x87\x81\x82\x84\x86\x91\x94\xA4";
constexpr std::string_view kAccentedUpper = "\x80\x9A\x90\x8E\x8F\x92\x99\xA5";
constexpr char kSmallSquare = '\xFE';
constexpr char32_t kNotUtf8 = 0xFFFD;

char32_t GlyphOf(unsigned char byte) {
  if (byte < 32) return kLowGlyphs[byte];
  if (byte == 127) return U'⌂';
  return byte < 128 ? byte : kHighGlyphs[byte - 128];
}

}  // namespace

void AppendGlyph(std::string& utf8, char byte) {
  const char32_t glyph = GlyphOf(byte);
  if (glyph < 0x80) {
    utf8 += static_cast<char>(glyph);
    return;
  }
  // U+00C7 gives C3 87 by the two-byte form, and U+2588 gives E2 96 88 by the three-byte one. No
  // glyph in the tables needs four bytes.
  if (glyph < 0x800) {
    utf8 += static_cast<char>(0xC0 | glyph >> 6);
  } else {
    utf8 += static_cast<char>(0xE0 | glyph >> 12);
    utf8 += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
  }
  utf8 += static_cast<char>(0x80 | (glyph & 0x3F));
}

char AsciiGlyph(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code < 32) return kLowAscii[code];
  if (code == 127) return '^';
  return code < 128 ? byte : kHighAscii[code - 128];
}

std::optional<char> ToCodePage(char32_t character) {
  if (character >= 32 && character < 127) return static_cast<char>(character);
  // The index counts from byte 128: é stands at index 2 and gives 130.
  const std::size_t index = kHighGlyphs.find(character);
  if (index == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(128 + index);
}

char FoldCase(char byte) {
  if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - 'a' + 'A');
  const std::size_t index = kAccentedLower.find(byte);
  return index == std::string_view::npos ? byte : kAccentedUpper[index];
}

std::string ExportText(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char byte : text) AppendGlyph(utf8, static_cast<unsigned char>(byte) < 32 ? ' ' : byte);
  return utf8;
}

std::string ImportText(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    // An incomplete character at the end takes all the remaining bytes as one small square, which
    // also makes sure that the loop ends.
    const Utf8Character next = FirstUtf8Character(utf8).value_or(Utf8Character{kNotUtf8, utf8.size()});
    text += ToCodePage(next.Value).value_or(kSmallSquare);
    utf8.remove_prefix(next.Length);
  }
  return text;
}

std::optional<Utf8Character> FirstUtf8Character(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return Utf8Character{lead, 1};
  // 80 to BF can only continue a character, C0 and C1 could only begin an overlong form, and leads
  // above F4 lie past the end of Unicode.
  if (lead < 0xC2 || lead > 0xF4) return Utf8Character{kNotUtf8, 1};

  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // Keeps the lead's own value bits: the mask is 1F for two bytes, 0F for three and 07 for four.
  char32_t value = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return std::nullopt;
    // The length stops short of the offending byte, as that may begin the next character.
    if ((bytes[i] & 0xC0) != 0x80) return Utf8Character{kNotUtf8, i};
    value = value << 6 | (bytes[i] & 0x3F);
  }
  // Two-byte forms need no test here, because leads below C2 are already refused.
  const bool overlong = length > 2 && value < (length == 3 ? 0x800U : 0x10000U);
  return Utf8Character{overlong ? kNotUtf8 : value, length};
}

}  // namespace lapwell
