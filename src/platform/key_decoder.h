// Turns the terminal's bytes, and the silences between them, into keys and mouse events. It does no I/O and reads no
// clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/terminal_traits.h"

namespace lapwell {

struct KeyDecoder {
  Dialect Family = Dialect::Xterm;
  std::string Pending;  // The start of a sequence whose end has not come yet.
  bool AltHeld = false;
  bool AltAlone = false;  // Nothing has been pressed since Alt went down.
};

// Appends the events that `bytes` complete. How the bytes are cut into calls makes no difference, and an unknown
// sequence is dropped whole.
void Decode(KeyDecoder& decoder, std::string_view bytes, EventQueue& events);

// How long a silence settles what is pending; nothing when nothing is.
std::optional<Duration> Patience(const KeyDecoder& decoder);

// Tells the decoder that no byte has come for `elapsed`. Once its patience is over, a lone Esc is a key and nothing
// is pending.
void DecodeSilence(KeyDecoder& decoder, Duration elapsed, EventQueue& events);

}  // namespace lapwell
