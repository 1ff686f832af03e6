/*
 * Checks the order that sort keys give to entrants, and the limit on the room they take.
 * SortedBibs runs the whole path, from typed fields to a file's bytes, a key buffer and sorted
 * record numbers, and gives back the bibs in that order. Keys are named by column number, as in
 * the key dialog. Other tests call the name reversal and the limit directly.
 */
#include "listing/sort_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/sample_events.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The bibs of road racers in their sorted order.
std::vector<int> SortedBibs(const std::vector<std::vector<std::string>>& entrants, SortKeys keys, bool reverseNames) {
  const ColumnLayout layout = RoadRace().Layout;
  std::vector<std::string> records;
  for (const std::vector<std::string>& fields : entrants) records.push_back(MakeRecord(layout, fields));
  const EntryFile entries{{layout.TotalWidth(), EntryFileBytes(layout, records)},
                          kHeaderRecord + static_cast<int>(records.size())};
  std::vector<int> bibs;
  for (const RecordNumber record : SortKeyBuffer(BuildSortKeys(entries, {KeyColumnsOf(keys, layout), reverseNames}))) {
    // The bib is the first field, so the number that a record starts with is its bib.
    bibs.push_back(StrToInt(entries.Record(record)));
  }
  return bibs;
}

TEST(SortKeys, ReversalExchangesTheFirstTwoWords) {
  // The field keeps its 16 characters. A single word moves one place right, behind a blank, and so
  // sorts before names that begin with a letter. One that fills the field loses its last letter.
  const std::pair<std::string, std::string> cases[] = {
      {"JOHN SMITH      ", "SMITH JOHN      "}, {"ANNA MARIA LOPEZ", "MARIA ANNA LOPEZ"},
      {"PRINCE          ", " PRINCE         "}, {"  JOHN SMITH    ", "SMITH JOHN      "},
      {"JOHN FEATHERSTON", "FEATHERSTON JOHN"}, {"FEATHERSTONHAUGH", " FEATHERSTONHAUG"},
      {"                ", "                "},
  };
  for (const auto& [name, reversed] : cases) EXPECT_EQ(ReversedName(name), reversed);
}

TEST(SortKeys, LaterKeysDecideAmongEqualOnesAndCaseIsIgnored) {
  const std::vector<std::vector<std::string>> entrants{{"1", "zoe adams", "", "", "", "W"},
                                                       {"2", "Bob Young", "", "", "", "M"},
                                                       {"10", "amy clark", "", "", "", "W"},
                                                       {"4", "Prince", "", "", "", "M"},
                                                       {"5", "\x90mile Roux", "", "", "", "M"}};
  EXPECT_THAT(SortedBibs(entrants, {1}, true), ElementsAre(1, 2, 4, 5, 10));
  EXPECT_THAT(SortedBibs(entrants, {2}, false), ElementsAre(10, 2, 5, 4, 1));
  EXPECT_THAT(SortedBibs(entrants, {2}, true), ElementsAre(4, 1, 10, 5, 2));
  // Key 0 stands for one not given. The men come first, and within each sex the exchanged names
  // decide.
  EXPECT_THAT(SortedBibs(entrants, {6, 0, 2}, true), ElementsAre(4, 5, 2, 1, 10));
}

// In code page 437: \x81 u, \x9A U and \xA3 u with accents, \x82 and \x90 e and E, \xA4 n.
TEST(SortKeys, ALetterWithAnAccentSortsWithItsPlainLetterAndAfterItOnATie) {
  // Two names are split because a hex escape takes in every hex digit that follows: \xA4 would
  // swallow the e after it.
  const std::vector<std::vector<std::string>> entrants{{"1", "M\x81ller"},
                                                       {"2", "Martinez"},
                                                       {"3", "Muller"},
                                                       {"4", "Martin"},
                                                       {"5", "Mvuller"},
                                                       {"6",
                                                        "Nu\xA4"
                                                        "ez"},
                                                       {"7", "Nunez"},
                                                       {"8", "Nunfz"},
                                                       {"9", "M\x9ANZ"},
                                                       {"10", "M\xA3ller"},
                                                       {"11",
                                                        "Ren\x82"
                                                        "e"},
                                                       {"12", "REN\x90"},
                                                       {"13", "\xB3 bar"},
                                                       {"14", "Renee"}};
  // Accents count only when the plain letters are equal: 7, 6, 8 is Nunez with a plain n, then
  // with the accent, then Nunfz.
  EXPECT_THAT(SortedBibs(entrants, {2}, false), ElementsAre(13, 4, 2, 3, 10, 1, 9, 5, 7, 6, 8, 12, 14, 11));
}

TEST(SortKeys, AnAccentGivesWayToEveryLaterKey) {
  const std::vector<std::vector<std::string>> entrants{
      {"1", "M\x81ller", "", "", "", "M"}, {"2", "Muller", "", "", "", "W"}, {"3", "Muller", "", "", "", "M"}};
  // The sex parts 1 from 2 before the accent is looked at, so the accented man comes before the
  // woman with plain letters.
  EXPECT_THAT(SortedBibs(entrants, {2, 6}, false), ElementsAre(3, 1, 2));
}

TEST(SortKeys, AFieldNeverTypedIntoEqualsABlankOne) {
  // The s suffix keeps the zero bytes in the string. Compared as they are, they would sort below
  // blanks and put 1 first. As equals they leave it to the minutes, and 19 comes before 25.
  EXPECT_THAT(SortedBibs({{"1", "", "\0\0"s, "25"}, {"2", "", "  ", "19"}}, {3, 4}, false), ElementsAre(2, 1));
}

TEST(SortKeys, TheLimitCountsTheRecordNumberAndEveryKey) {
  const auto fits = [](int width, int count) {
    return FitsKeyBuffer({{{.ColWidth = width - 1}, {.ColWidth = 1}}}, {count});
  };
  EXPECT_TRUE(fits(60, 1000));
  EXPECT_FALSE(fits(60, 1001));
  EXPECT_TRUE(fits(35, 1610));
  // 36 * 1610 is 57,960 characters of keys and is refused, though 60 * 1000 is 60,000 and fits,
  // because the record number takes room once for each record.
  EXPECT_FALSE(fits(36, 1610));
}

}  // namespace
}  // namespace lapwell::listing
