/*
 * Decodes the same bytes once whole and once in pieces, and expects the same events from both.
 */
#include "fuzz/fuzz.h"
#include "platform/key_decoder.h"

// The first byte picks the dialect and the size of the pieces.
void lapwell::FuzzOne(const std::string& input) {
  if (input.empty()) return;
  // Byte 10 gives dialect 1 and pieces of 4 bytes. The 1 added below keeps the size from being 0,
  // which would loop forever.
  const auto choice = static_cast<unsigned char>(input[0]);
  const std::string_view bytes = std::string_view(input).substr(1);

  KeyDecoder whole{static_cast<Dialect>(choice % 3)};
  KeyDecoder pieces = whole;
  EventQueue fromWhole;
  EventQueue fromPieces;
  Decode(whole, bytes, fromWhole);
  const std::size_t piece = choice / 3 + 1;
  for (std::size_t at = 0; at < bytes.size(); at += piece) Decode(pieces, bytes.substr(at, piece), fromPieces);
  Require(pieces.Pending.size() < 200, "what is pending stays small");

  // Bytes still pending may be the start of a longer sequence. The silence settles them in both
  // decoders, so the queues can be compared.
  DecodeSilence(whole, std::chrono::seconds(1), fromWhole);
  DecodeSilence(pieces, std::chrono::seconds(1), fromPieces);
  Require(fromWhole == fromPieces, "how the bytes are cut makes no difference");

  EventQueue next;
  Decode(pieces, "7", next);
  Require(next == EventQueue{Key{'7', 8}} && !Patience(pieces), "after a pause the next key is read as typed");
}
