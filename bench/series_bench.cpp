// Scoring a series at its limits, eight events of 1609 entrants, in the real program: from the key that accepts the
// options to the prompt that follows the written file.

#include <unistd.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "event/time_columns.h"
#include "kit/sample_events.h"
#include "kit/temp_folder.h"
#include "kit/terminal_window.h"
#include "targets.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// The scoring query has this number as a plain 8 in its HAVING clause, and the keys in ScoreSeries
// name EV1 to EV8, so a change here must be made there too.
constexpr int kEvents = 8;
constexpr int kEntrants = kRecordLimit.Value - 1;

// Both listings, with a line for each event of each competitor.
constexpr std::string_view kScoringQuery = R"(
CREATE TABLE placed AS
  SELECT bib, name, category, total, row_number() OVER (ORDER BY total) AS overall,
         row_number() OVER (PARTITION BY category ORDER BY total) AS in_category
  FROM (SELECT bib, name, sex || (age >= 40) AS category FROM results WHERE event = 1)
  JOIN (SELECT bib, sum(time) AS total FROM results WHERE time > 0 GROUP BY bib HAVING count(*) = 8) USING (bib);
COMMIT;
.mode tabs
SELECT overall, bib, placed.name, event, time, total FROM placed JOIN results USING (bib) ORDER BY overall, event;
SELECT in_category, bib, placed.name, event, time, total FROM placed JOIN results USING (bib)
  ORDER BY category, in_category, event;
)";

// Writes the events, and returns the same rows as the database imports them.
std::string PutSeries(const TempFolder& folder) {
  const Event event = RoadRace();
  // The fixed seed repeats the same series in every run. One generator serves all the events, so a
  // competitor's times differ from event to event.
  std::mt19937 random(kEvents);
  std::string rows;
  for (int number = 1; number <= kEvents; ++number) {
    std::vector<std::string> records;
    for (int bib = 1; bib <= kEntrants; ++bib) {
      // Sex and age follow from the bib alone, so a competitor stays in one category throughout.
      // The query relies on this, as it takes the category from event 1.
      const std::vector<std::string> fields{std::to_string(bib),
                                            "RUNNER " + std::to_string(bib),
                                            "",
                                            std::to_string(15 + random() % 40),
                                            std::to_string(random() % 60) + "." + std::to_string(random() % 100),
                                            bib % 2 == 0 ? "M" : "W",
                                            std::to_string(18 + bib % 50)};
      // TimeColumns works on the record inside the vector, so records.back() below is the record
      // with its times worked out.
      TimeColumns(records.emplace_back(MakeRecord(event.Layout, fields)), event);
      // The time is read back from the finished record, so the database adds up the same figures
      // that the program finds in its files.
      rows += std::to_string(number) + "|" + fields[0] + "|" + fields[1] + "|" + fields[5] + "|" + fields[6] + "|" +
              std::to_string(FinalTime(records.back(), event.Layout).Value) + "\n";
    }
    // After the shuffle a competitor has different record numbers in different events, so the
    // program has to match them by bib. The rows for the database stay in bib order.
    std::ranges::shuffle(records, random);
    PutEvent(folder.AsDisks(), "EV" + std::to_string(number), event, records);
  }
  return rows;
}

void ScoreSeries(benchmark::State& state) {
  const TempFolder folder(".");
  folder.Put("results.txt", PutSeries(folder));
  // The transaction that begins here ends with the COMMIT in kScoringQuery. Unlike .once, .output
  // stays in force, so both listings go to placed.txt.
  const std::string script =
      "BEGIN; CREATE TABLE results(event INTEGER, bib INTEGER, name, sex, age INTEGER, time INTEGER);\n.import '" +
      folder / "results.txt" + "' results\n.output '" + folder / "placed.txt" + "'" + std::string(kScoringQuery);
  const auto database = [&] {
    unlink((folder / "results.db").c_str());
    return TimeOf([&] { Run({"sqlite3", "-bail", folder / "results.db"}, script); });
  };

  // The event files are already in the folder when the program starts there.
  TerminalWindow window({.Executable = LAPWELL_PROGRAM_FOLDER "/Lapwell", .Folder = folder.Path()});
  window.Await("MAIN MENU");
  window.Type("m");
  window.Await("STAGE RACE SCORING");
  // The names typed here must be those that PutSeries gave the events.
  window.Type("<Enter>Tour<Tab><Tab>EV1<Tab>EV2<Tab>EV3<Tab>EV4<Tab>EV5<Tab>EV6<Tab>EV7<Tab>EV8<Enter><Up>");
  const auto score = [&] {
    // The options must be on the screen before the clock starts, or the time would include the way
    // back from the trial before.
    window.Await("SCORING OPTIONS");
    const Duration time = TimeOf([&] {
      window.Type("<Enter>");
      window.Await("To continue, press <ENTER>");
    });
    // Two listings with a line for each of 8 events and 1609 competitors make at least 2 * 8 *
    // 1609 = 25744 lines.
    if (std::ranges::count(folder.Get("EV1.ASC"), '\n') < 2 * kEvents * kEntrants)
      throw std::runtime_error("too few lines");
    // These keys lead from the prompt back to the scoring options, where the next trial waits.
    window.Type("<Enter><Tab><Enter><Enter>");
    return time;
  };
  Compare(state, "Score 8 events of 1609 to a file", score, 1, "sqlite3 loads and scores", database);
}
// The median is the 16th of 31 sorted times.
BENCHMARK(ScoreSeries)->Iterations(31);

}  // namespace
}  // namespace lapwell
