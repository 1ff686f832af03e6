// Two windows on one event: a program that changes it has it alone, readers share it, and whatever way a program ends,
// the event is free again.

#include <gmock/gmock.h>
#include <signal.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "kit/suite_window.h"

namespace lapwell {
namespace {

constexpr const char* kInUse = "This event is in use in another";

// From the main menu to a screen at which the program has the sample event open.
struct Opening {
  const char* Name;
  std::string Keys;
  std::string Shows;
};

const Opening kCardEntry{"CardEntry", "cSPRING<Enter>", "TYPE-IN"};
const Opening kTimeEntry{"TimeEntry", "sSPRING<Tab><Tab><Down><Enter>", "Regular Time File"};
const Opening kNameGrid{"NameGrid", "sSPRING<Enter>", "BIB#"};
const Opening kSetup{"Setup", "p<Down><Enter>SPRING<Enter>", "SUMMARY PAGE"};
const Opening kPermanentSort{"PermanentSort", "lSPRING<Tab><Tab><Tab><Down><Tab><Down><Enter>", "SORT ENTRIES"};
const Opening kPlacing{"Placing", "fSPRING<Enter><Enter>", "To continue, press <ENTER>"};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.Name; }

const Opening kWriters[] = {kCardEntry, kTimeEntry, kNameGrid, kSetup, kPermanentSort};

// Every file of the folder, hidden ones included, with its bytes.
std::map<std::string, std::string> Snapshot(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename();
    files[name] = folder.Get(name);
  }
  return files;
}

class Sharing : public testing::Test {
 protected:
  Sharing() { std::filesystem::copy(LAPWELL_EXAMPLES_FOLDER, races_.Path()); }

  static void Open(SuiteWindow& window, const Opening& opening) {
    window.Type(opening.Keys);
    window.Await(opening.Shows);
  }

  const TempFolder races_;
};

class EachPairOfWriters : public Sharing, public testing::WithParamInterface<std::tuple<Opening, Opening>> {};

TEST_P(EachPairOfWriters, RefusesTheSecondUntilTheFirstHasGone) {
  const auto& [first, second] = GetParam();
  SuiteWindow holder(races_);
  Open(holder, first);
  const auto before = Snapshot(races_);

  SuiteWindow other(races_);
  other.Type(second.Keys);
  other.Await(kInUse);
  EXPECT_EQ(Snapshot(races_), before);
  EXPECT_THAT(holder.Text(), testing::HasSubstr(first.Shows));

  // A program killed outright holds nothing.
  ASSERT_EQ(kill(holder.Process.Id(), SIGKILL), 0);
  std::ignore = holder.AwaitEnd();
  other.Type("<Enter>");  // Back to where the event is named, which takes it at once.
  Open(other, {second.Name, "<Enter>", second.Shows});
}

std::string PairName(const testing::TestParamInfo<std::tuple<Opening, Opening>>& info) {
  return std::string(std::get<0>(info.param).Name) + "Then" + std::get<1>(info.param).Name;
}

INSTANTIATE_TEST_SUITE_P(Sharing, EachPairOfWriters,
                         testing::Combine(testing::ValuesIn(kWriters), testing::ValuesIn(kWriters)), PairName);

TEST_F(Sharing, TheFirstWindowKeepsAllItsWorkAndLetsGoWhenItLeaves) {
  SuiteWindow cards(races_);
  Open(cards, kCardEntry);
  cards.Type("201<Enter>Zed<Enter><Enter><Enter><Enter>m40");

  SuiteWindow times(races_);
  times.Type(kTimeEntry.Keys);
  times.Await(kInUse);
  times.Type("<Enter><Esc><Enter>");
  times.AwaitMenu();

  cards.Type("<F7>");
  cards.Await("8/7");
  EXPECT_THAT(races_.Get("SPRING"), testing::HasSubstr("Zed"));
  cards.Type("<Esc><Enter>");
  cards.AwaitMenu();

  SuiteWindow later(races_);
  Open(later, kTimeEntry);
  later.Type("<Enter>201<Enter><Enter>1842<Enter><F7>");
  later.AwaitThat("the time in the entry file", [&] {
    const std::string entries = races_.Get("SPRING");
    const std::size_t card = entries.find(" 201Zed");
    return card != std::string::npos && entries.substr(card, 40).find("1842") != std::string::npos;
  });
}

TEST_F(Sharing, ReadersShareAnEventButNotWithAWriter) {
  SuiteWindow reader(races_);
  Open(reader, kPlacing);
  SuiteWindow second(races_);
  Open(second, kPlacing);

  SuiteWindow writer(races_);
  writer.Type(kCardEntry.Keys);
  writer.Await(kInUse);

  reader.Type("<Enter><Esc><Enter>");
  reader.AwaitMenu();
  second.Process.HangUp();
  ASSERT_TRUE(second.Process.AwaitEnd());
  writer.Type("<Enter>");
  Open(writer, {"", "<Enter>", kCardEntry.Shows});

  reader.Type(kPlacing.Keys);
  reader.Await(kInUse);
}

// Making a series changes every event after the first, so one of them that another window has, even only to read it,
// stays as it is, and no draft of it is left.
TEST_F(Sharing, ASeriesIsNotMadeOverAnEventThatAnotherWindowHas) {
  for (const char* extension : {"", ".PRE", ".dx1"}) {
    races_.Put(std::string("STAGE2") + extension, races_.Get(std::string("SPRING") + extension));
  }
  const auto second = [&] {
    auto files = Snapshot(races_);
    std::erase_if(files, [](const auto& file) { return !file.first.starts_with("STAGE2"); });
    return files;
  };
  const auto before = second();
  SuiteWindow holder(races_);
  Open(holder, {"", "fSTAGE2<Enter><Enter>", kPlacing.Shows});

  SuiteWindow series(races_);
  series.Type("m<Down><Enter>SPRING<Tab>STAGE2<Enter>");
  series.Await("Existing file: STAGE2");
  series.Type("<Tab><Enter>");
  series.Await("Type in the name and date");
  series.Type("Stage Two<Tab>05/01/26<Enter>");
  series.Await(kInUse);
  EXPECT_EQ(second(), before);
  EXPECT_THAT(holder.Text(), testing::HasSubstr(kPlacing.Shows));
}

}  // namespace
}  // namespace lapwell
