// Both placing programs refuse to place from an entry file that is damaged or holds nobody, and ask before they place
// without typed times that never reached their entrants.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/screen_text.h"
#include "races.h"

namespace lapwell::placing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kFirstDialog = "Send Output To:";
constexpr Choices kToFile{Destination::BibPlaceFile, Results::OverallOnly};

// Bib 3 has no time yet. The last field is the sex, or the team.
std::vector<Fields> Field(bool teams) {
  std::vector<Fields> field{{"1", "AMY", "", "", "10", "W", "30"},
                            {"2", "BO", "", "", "20", "M", "30"},
                            {"3", "CY", "", "", "", "M", "30"},
                            {"4", "DI", "", "", "40", "W", "30"}};
  for (Fields& fields : field) {
    if (!teams) continue;
    fields.resize(5);
    fields.push_back(fields[0] < "3" ? "1" : "2");
  }
  return field;
}

// The entry file with another count in its header, and what is left of it after so many records.
void Spoil(RaceDesk& desk, const Event& event, int count, double records) {
  const int width = event.Layout.TotalWidth();
  std::string bytes = desk.File("");
  bytes.replace(0, width, EntryHeader({count}, width));
  desk.Files().Put("/races/EV1", bytes.substr(0, static_cast<std::size_t>(width * records)));
}

// The line of the box that names the bibs.
std::string NamedBibs(const RaceDesk& desk) { return STRIP(TextAt(desk.Cells(), {14, 22}, 38)); }

// What the screen shows outside the columns of the box, which is nothing when the box stands alone.
std::string BesideTheBox(const RaceDesk& desk) {
  std::string beside;
  for (int row = 3; row <= kScreenRows; ++row) {
    beside += STRIP(TextAt(desk.Cells(), {row, 1}, 18)) + STRIP(TextAt(desk.Cells(), {row, 62}, 19));
  }
  return beside;
}

void PutTimes(RaceDesk& desk, const std::vector<std::pair<int, std::string>>& rows) {
  TimeFile times;
  for (const auto& [bib, time] : rows) times.Rows.push_back({"", FitRight(bib, 4), time});
  WriteTimeFile(desk.Disks(), "EV1", {TimeFileKind::Regular, 1}, times);
}

TEST(UnsoundEntries, AreNeverPlacedAndSayWhy) {
  const struct {
    const char* What;
    std::function<void(RaceDesk&, const Event&)> Spoil;
    const char* Message;  // Empty where the event is placed.
  } cases[] = {
      {"four and a half of eight", [](RaceDesk& desk, const Event& event) { Spoil(desk, event, 9, 5.5); },
       "missing or corrupted"},
      {"four whole of eight", [](RaceDesk& desk, const Event& event) { Spoil(desk, event, 9, 5); },
       "missing or corrupted"},
      {"all there but a byte", [](RaceDesk& desk, const Event& event) { Spoil(desk, event, 5, 4.99); },
       "missing or corrupted"},
      {"the header alone", [](RaceDesk& desk, const Event& event) { Spoil(desk, event, 1, 1); },
       "Can't find any records"},
      {"a header that counts only itself", [](RaceDesk& desk, const Event& event) { Spoil(desk, event, 1, 5); },
       "Can't find any records"},
      {"a typed time that was not merged",
       [](RaceDesk& desk, const Event&) {
         PutTimes(desk, {{2, " 0 020.00"}, {3, " 0 030.00"}});
       },
       "reached their entrants:"},
      {"the same in the auto placing file",
       [](RaceDesk& desk, const Event&) {
         WriteTimeFile(desk.Disks(), "EV1", {TimeFileKind::AutoPlacing, 1}, {1, {{"   1", "   3", " 0 030.00"}}});
       },
       "reached their entrants:"},
      {"a time cleared later, and a bib of nobody's",
       [](RaceDesk& desk, const Event&) {
         PutTimes(desk, {{3, " 0 030.00"}, {9, " 0 090.00"}, {3, ""}});
       },
       ""},
      {"a time of nothing, which a save leaves blank",
       [](RaceDesk& desk, const Event&) {
         PutTimes(desk, {{3, " 0 000.00"}});
       },
       ""},
      {"a time that reached its entrant, and changed on the card",
       [](RaceDesk& desk, const Event&) {
         PutTimes(desk, {{4, " 0 041.00"}});
       },
       ""},
  };
  for (const bool teams : {false, true}) {
    const Event event = teams ? TeamMeet(TeamScoreBy::Places, 2) : RoadRace();
    for (const auto& [what, spoil, message] : cases) {
      RaceDesk desk(event, Field(teams));
      spoil(desk, event);
      desk.Run(kToFile);
      if (teams) desk.Type("<Enter>");
      if (desk.Text().find("Auto Placing File") != std::string::npos) desk.Type("<Enter>");
      if (*message == '\0') {
        EXPECT_THAT(desk.Listed(), HasSubstr(":4 ")) << what;
        continue;
      }
      EXPECT_THAT(desk.Text(), HasSubstr(message)) << what << teams;
      if (desk.Text().find("Go Back") != std::string::npos) {
        EXPECT_EQ(NamedBibs(desk), "3") << what;
      }
      desk.Type("<Enter>");
      EXPECT_THAT(desk.Text(), HasSubstr(kFirstDialog)) << what;
      EXPECT_EQ(desk.File(".TXT"), "none") << what;
    }
  }
}

// As a save leaves them when it stops between the time file and the entry file. The box names each bib once.
TEST(UnsoundEntries, TimesThatNeverReachedTheEntrantsAreNamedAndPlacedWithout) {
  for (const bool teams : {false, true}) {
    const Event event = teams ? TeamMeet(TeamScoreBy::Places, 2) : RoadRace();
    RaceDesk desk(event, Field(teams));
    PutTimes(desk, {{3, " 0 030.00"}, {1, " 0 011.00"}, {3, " 0 031.00"}});
    desk.Run(kToFile);
    if (teams) desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), AllOf(HasSubstr("Typed times of these bibs have not"), HasSubstr("Place Without Them")))
        << teams;
    EXPECT_EQ(NamedBibs(desk), "3") << teams;
    EXPECT_EQ(BesideTheBox(desk), "") << teams;
    desk.Type("<Tab><Enter>");
    EXPECT_THAT(desk.Listed(), AllOf(HasSubstr(":4 "), Not(HasSubstr(":3 ")))) << teams;
  }
}

}  // namespace
}  // namespace lapwell::placing
