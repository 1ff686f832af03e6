/*
 * Drives the entry form from its file dialog to the return to the main program, with sound,
 * damaged, missing and write-protected files. A CardDesk prepares an event, Open or Start runs the
 * form up to its next wait for a key, and Type continues from there. The checks compare the text
 * shown, the card status and the bytes left in the files. A status such as 4/3 means that the
 * fourth card is showing and three entrants are counted.
 */
#include "card_desk.h"
#include "event/event_file.h"

namespace lapwell::entry {
namespace {

constexpr const char* kFileDialog = "Type-in New Entries";
constexpr const char* kReturnQuestion = "Return to Main Menu?";

TEST(CardOpening, ANewEventIsSavedToTheByte) {
  Desk desk;
  desk.Files().MakeFolder("/races/APRIL");
  // Only the event's settings are written, so the form has to create the entry file itself.
  WriteEventFile(desk.Disks(), "APRIL\\SPRING", RoadRace().Settings);
  desk.Start(RunEntryForm, ProgramName::EntryForm);
  desk.Type("SPRING.X<Tab>APRIL<Enter>12<Enter>KIM LARSEN<Enter><Enter>2130<Enter>w34<F5>7<Tab>LEE<Esc><Enter>");

  // The header counts itself, so two entrants give 3. The typed time 2130 is stored as 21:30 and
  // again as 1290.00, which is 21 * 60 + 30. LEE has no time: 36 bytes of text, 3 zero bytes and
  // 33 bytes ending in 0.00 make up the 72 of a record.
  EXPECT_EQ(desk.Files().Get("/races/APRIL/SPRING"),
            FitLeft(" 3", 72) + "  12KIM LARSEN               2130   W34   21:30      21:30       1290.00" +
                FitLeft("   7LEE", 36) + std::string(3, '\0') + FitRight("0.00", 33));
  EXPECT_EQ(desk.StartedProgram, "Lapwell");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromEntryForm);
  EXPECT_EQ(desk.Shared.FileName, "APRIL\\SPRING");
  EXPECT_EQ(desk.Files().OpenFiles(), 0);
}

TEST(CardOpening, VisitsTheChooserAndUsesItsAnswerOnce) {
  CardDesk card(2);
  // The first try to reach the chooser fails, and the form must survive that and be able to try
  // again.
  card.Desk.MissingPrograms = {"PathPick"};
  EXPECT_THAT(card.Start("<Tab><Tab><Enter>"), HasSubstr("Can't find a LAPWELL program file."));
  card.Desk.MissingPrograms.clear();
  EXPECT_THAT(card.Type("<Enter>"), HasSubstr("Please Wait . . . Loading Files"));
  EXPECT_EQ(card.Desk.StartedProgram, "PathPick");
  EXPECT_EQ(card.Desk.Shared.ProgCode, ProgCode::PickForEntryForm);

  // The test plays the chooser's part by setting the code with which it hands back a file.
  card.Desk.Shared.ProgCode = ProgCode::PickedFile;
  ASSERT_EQ(FileKill(card.Desk.Disks(), "EV1.dx1"), FileCode::Ok);
  EXPECT_THAT(card.Start(), HasSubstr("The Index File is corrupted or missing"));
  // Declining to rebuild the index leads to the dialog. If the chooser's answer were used again,
  // the same event would load once more.
  EXPECT_THAT(card.Type("<Tab><Enter>"), HasSubstr(kFileDialog));
  card.Type("<Enter><Enter>");
  EXPECT_EQ(card.Status(), "3/2");
  EXPECT_EQ(card.Keys(), card.WantedKeys());
}

TEST(CardOpening, EachDamagedFileGetsItsOwnBoxAndIsLeftAlone) {
  // An undamaged event supplies the bytes that the cases cut short. Its entry file is 4 records of
  // 72 bytes, 288 in all, so a cut at 200 leaves fewer records than the header counts.
  const CardDesk whole(3);
  const struct {
    std::string Extension;
    std::string Bytes;
    std::string Message;
    std::string Then;
  } cases[] = {
      {".PRE", whole.File(".PRE").substr(0, 9), "Preliminary Information file corrupted", kFileDialog},
      {".PRE", whole.File(".PRE").substr(0, 99), "Preliminary Information file corrupted", kFileDialog},
      {"", std::string(300, 'x'), "Main Data File or another LAPWELL", kFileDialog},
      {"", whole.File().substr(0, 200), "Unable to read all of file", kFileDialog},
      {".dx1", "junk", "Index file corrupted or non existent.", "it should be re-indexed."},
  };
  for (const auto& [extension, bytes, message, then] : cases) {
    CardDesk card(3);
    card.PutFile(extension, bytes);
    EXPECT_THAT(card.Open(), HasSubstr(message));
    EXPECT_THAT(card.Type("<Enter>"), HasSubstr(then));
    // Neither the message nor the answer to it may rewrite the damaged file.
    EXPECT_EQ(card.File(extension), bytes);
  }
}

// The index is sound; only the disk takes no writes.
TEST(CardOpening, AWriteProtectedDiskIsCalledSoAndNothingElse) {
  CardDesk card(3);
  const std::string files = card.File() + card.File(".dx1");
  card.Desk.Files().Inject(
      {.Only = FileCall::Open, .PathEnd = "EV1.dx1", .Code = FileCode::WriteProtected, .Lasting = true});
  // A braced list is evaluated from left to right, so the event is opened first and Enter then
  // repeats the attempt. Both must show the same box.
  for (const std::string& shown : {card.Open(), card.Type("<Enter>")}) {
    EXPECT_THAT(shown, HasSubstr("Disk is write protected"));
    EXPECT_THAT(shown, Not(HasSubstr("index file")));
    EXPECT_THAT(shown, Not(HasSubstr("corrupted")));
  }
  card.Desk.Files().Heal();
  card.Type("<Enter>");
  EXPECT_EQ(card.Status(), "4/3");
  EXPECT_EQ(card.File() + card.File(".dx1"), files);
}

TEST(CardOpening, AFileThatCountsNoRecordsOpensAsNewWithOrWithoutAnIndex) {
  for (const bool withIndex : {false, true}) {
    CardDesk card(2);
    // The header is blanked but the old records stay behind it, so the file has entrants that no
    // count covers.
    card.PutFile("", std::string(72, ' ') + card.File().substr(72));
    if (!withIndex) {
      ASSERT_EQ(FileKill(card.Desk.Disks(), "EV1.dx1"), FileCode::Ok);
    }
    EXPECT_THAT(card.Open(), Not(HasSubstr("The Index File is corrupted or missing")));
    EXPECT_EQ(card.Status(), "1/0");
    card.Type("2<Enter>NEW<F7><Esc><Enter>");
    EXPECT_EQ(card.Desk.StartedProgram, "Lapwell");
    // The header and the one new entrant make 2.
    EXPECT_EQ(card.Saved().EntryCount, RecordNumber{2});
    EXPECT_EQ(card.Keys(), card.WantedKeys()) << "no key is left of the records that were not counted";
  }
}

TEST(CardOpening, TryAgainRepeatsTheLoad) {
  for (const std::string end : {"EV1.PRE", "EV1"}) {
    CardDesk card(3);
    // The fault is not lasting. It spoils one read, and the read repeated by Enter succeeds.
    card.Desk.Files().Inject({.Only = FileCall::Read, .PathEnd = end});
    EXPECT_THAT(card.Open(), HasSubstr("Device I/O Error"));
    card.Type("<Enter>");
    EXPECT_EQ(card.Status(), "4/3");
  }
}

TEST(CardOpening, CancelGoesBackToTheOpenEventAlsoAfterAFailedLoad) {
  CardDesk card(kFirstPageFull + 1);
  const std::string before = card.File();
  EXPECT_THAT(card.Open("900<Alt+F>oOTHER<Tab>C:\\<Enter>"), HasSubstr("File not found"));
  card.Type("<Enter><Esc><F7>901<Esc><Enter>");

  // The header is left out of the comparison, since its count has grown. The old records must be
  // the same byte for byte.
  EXPECT_EQ(card.File().substr(72, before.size() - 72), before.substr(72));
  // The event began with the header and kFirstPageFull + 1 entrants, so kFirstPageFull + 2
  // records. Cards 900 and 901 add two more.
  EXPECT_EQ(card.Saved().EntryCount, RecordNumber{kFirstPageFull + 4});
  EXPECT_EQ(card.Keys(), card.WantedKeys());
  EXPECT_EQ(card.Desk.Shared.FileName, "EV1");
  EXPECT_EQ(card.Desk.Shared.DirName, "");
}

TEST(CardOpening, AnEventWhoseOnlyEntrantWasErasedIsSavedAndClosed) {
  CardDesk card(1);
  EXPECT_THAT(card.Open("<PgUp><Alt+E>e<Alt+F>o<Esc>"), HasSubstr(kReturnQuestion));
  // Only the header is counted once the single entrant is gone.
  EXPECT_EQ(card.Saved().EntryCount, kHeaderRecord);
  // An empty list is not the same as no list: the index must open and hold no key.
  EXPECT_EQ(card.Keys(), std::vector<std::string>());
  // Esc takes back the question without leaving. The next Esc asks it again and Enter accepts.
  EXPECT_THAT(card.Type("<Esc>"), Not(HasSubstr(kReturnQuestion)));
  card.Type("<Esc><Enter>");
  EXPECT_EQ(card.Desk.StartedProgram, "Lapwell");
}

}  // namespace
}  // namespace lapwell::entry
