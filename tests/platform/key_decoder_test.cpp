/*
 * Feeds terminal byte sequences to a KeyDecoder and compares the resulting events with short
 * texts. ExpectDecoding starts a new decoder for each run, passes the bytes through Decode, lets
 * DecodeSilence settle what is still pending, and has Describe render the queue. Many cases pair
 * different sequences with one key, since terminals encode the same key in several ways.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

namespace lapwell {
namespace {

using namespace std::chrono_literals;

// "ascii/scan" for each key, with "S" when Shift was down; "?" for a foreign character; mouse events in words.
std::string Describe(const EventQueue& events) {
  std::string text;
  for (const InputEvent& event : events) {
    if (const auto* key = std::get_if<Key>(&event)) {
      text += " " + std::to_string(key->Ascii) + "/" + std::to_string(key->Scan) + (key->Shifts.Shift() ? "S" : "");
    } else if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
      // The order must follow the values of What, which is used as the index.
      const char* const actions[] = {"move", "left", "right", "left-up", "right-up"};
      text += std::string(" ") + actions[static_cast<int>(mouse->What)] + "@" + std::to_string(mouse->At.Row) + "," +
              std::to_string(mouse->At.Col);
    } else if (std::holds_alternative<ForeignCharacter>(event)) {
      text += " ?";
    }
  }
  return text.empty() ? text : text.substr(1);
}

struct Case {
  std::string Bytes;
  std::string Expected;
};

// Each case whole, and a byte at a time.
void ExpectDecoding(std::initializer_list<Case> cases, Dialect dialect = Dialect::Xterm) {
  for (const Case& test : cases) {
    // A read may split a sequence anywhere, so the decoder must carry the unfinished part from
    // call to call and still give the same events.
    for (const std::size_t piece : {test.Bytes.size(), std::size_t{1}}) {
      KeyDecoder decoder{dialect};
      EventQueue events;
      for (std::size_t at = 0; at < test.Bytes.size(); at += piece)
        Decode(decoder, test.Bytes.substr(at, piece), events);
      // An Esc at the end could still begin a sequence, so it becomes a key only after silence.
      DecodeSilence(decoder, 1s, events);
      EXPECT_EQ(Describe(events), test.Expected) << testing::PrintToString(test.Bytes);
    }
  }
}

TEST(KeyDecoder, ReadsWhatXtermKittyAndTmuxWereSeenToSend) {
  // The modifier field is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl, so 102;3 is Alt+F and 13;5
  // is Ctrl+Enter.
  ExpectDecoding({
      {"\033[57443u\033[57443;3:3u", "0/56"},  // Alt alone.
      {"\033[27;3;102~", "0/33"},              // Alt+F.
      {"\033[102;3u", "0/33"},
      {"\033f", "0/33"},
      {"\033[27;2;13~", "13/28S"},  // Shift+Enter.
      {"\033[13;2u", "13/28S"},
      {"\033[27;5;13~", "10/28"},  // Ctrl+Enter.
      {"\033[13;5u", "10/28"},
      {"\033[27;5;105~", "9/23"},  // Ctrl+I.
      {"\033[105;5u", "9/23"},
      {"\033Ok\033Om\033O5k", "43/78 45/74 0/144"},  // Keypad +, -, Ctrl + keypad +.
      {"\033[57413;;43u\033[57412;;45u\033[57413;5u", "43/78 45/74 0/144"},
      {"\033[27;2;65~", "65/30S"},  // Capital A.
      {"\033[97;2;65u", "65/30S"},
      {"A", "65/30"},
      {"é", "130/0"},
      {"\033[233;u", "130/0"},
      {"\033OR", "0/61"},  // F3.
      {"\033[R", "0/61"},
      {"\033[1;2S", "0/87S"},  // Shift+F4.
  });
}

TEST(KeyDecoder, ReadsEditingAndFunctionKeys) {
  // The lock keys add 64 and 128 to the modifier field: 65 is 1+64, without Shift, while 130 is
  // 1+1+128, with it.
  ExpectDecoding({
      {"\r\t\x7F\b\n\x01", "13/28 9/15 8/14 8/14 10/28 1/30"},
      {"\033[A\033OB\033[1;5C\033[1;3D", "0/72 0/80 0/116 0/155"},
      {"\033[H\033[4~\033[5;5~\033[6~\033[2;3~\033[3~", "0/71 0/79 0/132 0/81 0/162 0/83"},
      {"\033[15~\033[18~\033[20;2~\033[24~", "0/63 0/65 0/92S 0/134"},
      {"\033[Z\033[9;2u\033[27;2;9~", "0/15S 0/15S 0/15S"},
      {"\033[27u\033[127u\033[127;5u", "27/1 8/14 127/14"},
      {"\033[97;65u\033[49;130;33u", "65/30 33/2S"},  // Caps Lock and Num Lock are no shift keys.
  });
  // One number means different keys by dialect: 24 gives 0/134 for Xterm, but 0/85 with Shift
  // here.
  ExpectDecoding({{"\033[11~\033[24~\033[26~\033[5^\033[2$\033Od\033[7~", "0/59 0/85S 0/87S 0/132 0/82S 0/115 0/71"}},
                 Dialect::Rxvt);
  ExpectDecoding({{"\033[[A\033[[E\033[26~\033[29~\033OS\033Ol\033OP", "0/59 0/63 0/85S 0/87S 45/74 43/78"}},
                 Dialect::LinuxConsole);
}

TEST(KeyDecoder, KeypadTypesDigitsAndEnterInEveryMode) {
  const std::string typed = "48/11 53/6 57/10 46/52 13/28";
  ExpectDecoding({
      {"\033Op\033Ou\033Oy\033On\033OM", typed},
      {"\033[57399;129;48u\033[57404;129;53u\033[57408;129u\033[57409;129u\033[57414;129u", typed},
      {"\033[57425u\033[E\033[57421u\033[57426u\033[57414u", typed},  // Num Lock off.
  });
}

TEST(KeyDecoder, AltIsAKeyOnlyWhenItIsAlone) {
  // Whether Alt was alone is known only at its release: F pressed meanwhile uses it up, and so
  // does a key that types nothing itself.
  ExpectDecoding({
      {"\033[57443;3u\033[57443;3:2u\033[57443;1:3u", "0/56"},
      {"\033[57443u\033[102;3u\033[102;3:3u\033[57443;3:3u", "0/33"},
      {"\033[57443u\033[57441;3u\033[57441;4:3u\033[57443;3:3u", ""},
      {"\033[57443;3:3u", ""},  // Pressed in another window.
  });
}

TEST(KeyDecoder, EscBeforeAnEditingKeyIsAKeyOfItsOwn) {
  // Esc before a plain letter means Alt, as in \033f, but before these keys it must stay a
  // separate key.
  ExpectDecoding({
      {"\033\033", "27/1 27/1"},
      {"\033\t\033\r\033\x7F", "27/1 9/15 27/1 13/28 27/1 8/14"},
      {"\033\033[A", "27/1 0/72"},
      {"\033é", "27/1 130/0"},
  });
}

TEST(KeyDecoder, DropsWhatItDoesNotKnowAndKeepsTheKeysAround) {
  // The digits on either side show that skipping stops exactly where the sequence ends. In the
  // sixth row Enter cuts off an unfinished sequence and still counts. In the last, \xC3 lacks its
  // second byte, so the ! after it is read on its own.
  ExpectDecoding({
      {"1\033[?2026;2$y2", "49/2 50/3"},
      {"1\033[200~\033[12;40R\033[I2", "49/2 50/3"},
      {"1\033]11;rgb:00/00/00\a\033P>|term\033\\2", "49/2 50/3"},
      {"1\033[" + std::string(500, '1') + "~2", "49/2 50/3"},
      {"\033[97;1:3u\033[1;1:3A\033[49;9u", ""},  // Releases, and the desktop's Super+1.
      {"\033[1;\r", "13/28"},
      {"€☺\xFF\xC3!", "? ? ? ? 33/2"},
  });
}

// Typed into a name, Ève Martin stays Eve Martin. A character with no plain letter under it still rings the bell.
TEST(KeyDecoder, ALetterThatTheCodePageLacksIsTypedAsItsPlainLetter) {
  // The code page has è, typed as 138, but not È, which becomes a plain E, 69/18.
  ExpectDecoding({
      {"Èè", "69/18 138/0"},
      {"şŞŁłő", "115/31 83/31 76/38 108/38 111/24"},
      {"ȘțĐøØ", "83/31 116/20 68/32 111/24 79/24"},
      {"ệẞ", "101/18 ?"},
      {"Éé", "144/0 130/0"},
      {"\033[281;u\033[351;2;350u", "101/18 83/31S"},
      {"ŒœĲÞŋ€", "? ? ? ? ? ?"},
  });
}

TEST(KeyDecoder, ReadsTheMouse) {
  // Reports give the column before the row, so 12;5 becomes 5,12. Adding 32 to the button marks
  // motion, a final m marks a release, and button 64 yields no event.
  ExpectDecoding({{"\033[<0;12;5M\033[<32;13;6M\033[<0;13;6m\033[<2;1;2M\033[<64;1;1M",
                   "left@5,12 move@6,13 left-up@6,13 right@2,1"}});
}

TEST(KeyDecoder, SilenceSettlesALoneEscSoonButNotHalfASequence) {
  KeyDecoder decoder;
  EventQueue events;
  Decode(decoder, "\033", events);
  DecodeSilence(decoder, 10ms, events);
  EXPECT_EQ(Describe(events), "");
  // After this silence the Esc stands alone, so the f that follows is plain, 102/33, and not
  // Alt+F, 0/33.
  DecodeSilence(decoder, 25ms, events);
  Decode(decoder, "f\033[1", events);
  // An unfinished sequence outlasts 200 ms, and the 8~ below completes \033[18~, which is 0/65.
  DecodeSilence(decoder, 200ms, events);
  Decode(decoder, "8~", events);
  EXPECT_EQ(Describe(events), "27/1 102/33 0/65");
  EXPECT_FALSE(Patience(decoder));
}

}  // namespace
}  // namespace lapwell
