/*
 * Runs the entrant search on a table of queries, each with its starting place and the place it
 * should find.
 */
#include "event/search.h"

#include <gtest/gtest.h>

#include "kit/sample_events.h"

namespace lapwell {
namespace {

TEST(SearchEntries, GoesOnFromTheFieldAndWrapsRound) {
  const ColumnLayout layout = RoadRace().Layout;
  std::vector<std::string> records{MakeRecord(layout, {"112", "Kim Lee"}), MakeRecord(layout, {"7", "Team 12"}),
                                   MakeRecord(layout, {"12", "Ann LEE"})};
  // The final time lies outside the columns searched, so "zzz" must find nothing.
  SetField(records[1], layout.FinalTimeText(), "zzz");

  // The starting field comes last: "12" from record 2, field 0 passes over "112" there and stops
  // in "Team 12". "7te" matches across the bib and the name.
  const std::tuple<SearchQuery, SearchPlace, std::optional<SearchPlace>> cases[] = {
      {{"lee"}, {{2}}, {{{2}, 1, 5}}},
      {{"lee"}, {{2}, 1}, {{{4}, 1, 5}}},
      {{"kim"}, {{2}, 1}, {{{2}, 1, 1}}},
      {{"lee"}, {{5}, 0}, {{{2}, 1, 5}}},
      {{"12"}, {{2}, 0}, {{{3}, 1, 6}}},
      {{"7te"}, {{2}}, {{{3}, 0, 4}}},
      {{"12", true}, {{4}, 0}, {{{4}, 0, 3}}},
      {{"1", true}, {{2}}, {}},
      {{"zzz"}, {{2}}, {}},
      {{""}, {{2}}, {}},
  };
  for (const auto& [query, from, expected] : cases) {
    const auto recordAt = [&](RecordNumber record) -> std::string_view { return records.at(record.Value - 2); };
    EXPECT_EQ(SearchEntries(query, layout.Lead(), from, {4}, recordAt), expected) << query.Text;
  }
}

}  // namespace
}  // namespace lapwell
