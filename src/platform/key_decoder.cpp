#include "platform/key_decoder.h"

#include "platform/code_page.h"
#include "platform/key_sequences.h"

namespace lapwell {
namespace {

using namespace std::chrono_literals;

constexpr char kEsc = 27;
constexpr Duration kEscPatience = 25ms;
constexpr Duration kSequencePatience = 500ms;
constexpr std::size_t kLongestSequence = 128;

// The first complete thing in some bytes.
struct Token {
  std::size_t Length = 0;
  std::optional<InputEvent> Event;
};
using MaybeToken = std::optional<Token>;  // Nothing while it is incomplete.

bool IsControl(char byte) { return static_cast<unsigned char>(byte) < 32 || byte == 127; }
bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 128; }
bool OpensString(char byte) { return byte == ']' || byte == 'P' || byte == '_'; }

std::optional<InputEvent> ControlByteEvent(char byte) {
  if (byte == '\n') return CharacterEvent('\r', {.Ctrl = true});
  if (byte == '\r' || byte == '\t' || byte == '\b' || byte == 127) return CharacterEvent(byte, {});
  return byte == 0 ? std::nullopt : CharacterEvent(byte + '@', {.Ctrl = true});
}

// "ESC [" or "ESC O", parameters, and a final byte.
MaybeToken SequenceToken(std::string_view bytes, Dialect dialect) {
  const bool control = bytes[1] == '[';
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const char byte = bytes[i];
    if (IsControl(byte) || !IsAscii(byte)) return Token{i};  // Broken off by a key, which must not be lost.
    if (control && i == 2 && byte == '[') continue;          // The Linux console's F1 to F5.
    const bool rxvtShift = control && byte == '$' && bytes[2] != '?';
    if (byte < '@' && !rxvtShift) continue;
    if (i >= kLongestSequence) return Token{i + 1};
    const std::string_view body = bytes.substr(2, i - 1);
    return Token{i + 1, control ? ControlSequenceEvent(body, dialect) : SingleShiftEvent(body, dialect)};
  }
  return std::nullopt;
}

// A terminal's reply in words, ended by a bell or by "ESC \".
MaybeToken StringToken(std::string_view bytes) {
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    if (bytes[i] == '\a') return Token{i + 1};
    if (bytes[i] == kEsc && i + 1 == bytes.size()) return std::nullopt;
    if (bytes[i] == kEsc && bytes[i + 1] == '\\') return Token{i + 2};
    if (IsControl(bytes[i])) return Token{i};
  }
  return std::nullopt;
}

MaybeToken EscapeToken(std::string_view bytes, Dialect dialect) {
  if (bytes.size() == 1) return std::nullopt;
  const char next = bytes[1];
  if (next == '[' || next == 'O') return SequenceToken(bytes, dialect);
  if (OpensString(next)) return StringToken(bytes);
  if (IsControl(next) || !IsAscii(next)) return Token{1, CharacterEvent(kEsc, {})};
  return Token{2, CharacterEvent(next, {.Alt = true})};
}

MaybeToken FirstToken(std::string_view bytes, Dialect dialect) {
  if (bytes[0] == kEsc) return EscapeToken(bytes, dialect);
  if (IsControl(bytes[0])) return Token{1, ControlByteEvent(bytes[0])};
  const std::optional<Utf8Character> character = FirstUtf8Character(bytes);
  if (!character) return std::nullopt;
  return Token{character->Length, CharacterEvent(character->Value, {})};
}

void Emit(KeyDecoder& decoder, const std::optional<InputEvent>& event, EventQueue& events) {
  if (!event) return;
  events.push_back(*event);
  const auto* change = std::get_if<ShiftChange>(&*event);
  if (change == nullptr) {
    decoder.AltAlone = false;
    // A release is never reported when it happens in another window.
    if (const auto* key = std::get_if<Key>(&*event); key != nullptr && !key->Shifts.Alt) decoder.AltHeld = false;
    return;
  }
  const ShiftState held = change->Held;
  if (decoder.AltAlone && !held.Alt) events.emplace_back(Key{0, 56, held});
  decoder.AltAlone = held.Alt && (decoder.AltAlone || !decoder.AltHeld) && !held.Shift() && !held.Ctrl;
  decoder.AltHeld = held.Alt;
}

}  // namespace

void Decode(KeyDecoder& decoder, std::string_view bytes, EventQueue& events) {
  decoder.Pending += bytes;
  std::string_view rest = decoder.Pending;
  while (!rest.empty()) {
    const MaybeToken token = FirstToken(rest, decoder.Family);
    if (!token) break;
    Emit(decoder, token->Event, events);
    rest.remove_prefix(token->Length);
  }
  decoder.Pending.erase(0, decoder.Pending.size() - rest.size());
  // The middle of an endless sequence no longer matters: it will be dropped for its length.
  if (decoder.Pending.size() > kLongestSequence + 1) {
    decoder.Pending.erase(kLongestSequence, decoder.Pending.size() - kLongestSequence - 1);
  }
}

std::optional<Duration> Patience(const KeyDecoder& decoder) {
  const std::string& pending = decoder.Pending;
  if (pending.empty()) return std::nullopt;
  // What opens a string is also an Alt key, and the operator's next keys must not vanish into it.
  const bool mayBeKey = pending[0] == kEsc && (pending.size() == 1 || OpensString(pending[1]));
  return mayBeKey ? kEscPatience : kSequencePatience;
}

void DecodeSilence(KeyDecoder& decoder, Duration elapsed, EventQueue& events) {
  const std::optional<Duration> patience = Patience(decoder);
  if (!patience || elapsed < *patience) return;
  const std::string& pending = decoder.Pending;
  if (pending[0] != kEsc) {
    Emit(decoder, ForeignCharacter{}, events);
  } else if (pending.back() == kEsc) {
    Emit(decoder, CharacterEvent(kEsc, {}), events);
  } else if (pending.size() == 2) {
    Emit(decoder, CharacterEvent(pending[1], {.Alt = true}), events);
  }
  decoder.Pending.clear();
}

}  // namespace lapwell
