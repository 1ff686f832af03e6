/*
 * Plays an operator's key presses against a desk with in-memory files, makes chosen file calls
 * fail, and checks the screen, the event file and its index afterwards. A test arms a fault with
 * Inject, types, and then either heals the disk or stops the machine. Stopping comes before the
 * saved state is read, so that the checks see what the crash left on the disk.
 */
#include "card_desk.h"
#include "event/entry_pages.h"

namespace lapwell::entry {
namespace {

// Long records, so that few cards fill a page.
Event LongRecords() { return MakeEvent({.NumLegs = 8, .NumExtraCols = 1, .BlanksCode = {true, true, true}}); }

// The machine stops at each file call in turn: that call and all later ones fail, which leaves the disk as it was.
TEST(CardFailures, WhereverTheMachineStopsTheIndexIsRightOrRefused) {
  const Event event = LongRecords();
  // The header takes one record, so these entrants fill the first page exactly and the next card
  // has to open the second.
  const int entrants = RecordsPerPage(event.Layout.TotalWidth()) - 1;
  for (const Crash crash : {Crash::Killed, Crash::PowerCut, Crash::NamesOnly, Crash::LastWriteOnly}) {
    bool struck = true;
    // The failing call moves one further each round. The loop ends when the whole key sequence
    // runs without reaching it, which means each call has had its turn.
    for (int calls = 0; struck; ++calls) {
      SCOPED_TRACE(calls);
      CardDesk card(entrants, event);
      card.Open();
      card.Desk.Files().Inject({.After = calls, .Lasting = true});
      for (const char* keys : {"900<Tab>", "<Ctrl+PgUp>", "9001", "<F7>", "<PgDn>", "<Alt+E>e", "<Alt+U>r<Enter>"}) {
        // Once a call has failed the machine counts as stopped, so no more keys are typed.
        if (!card.Desk.Files().FaultStruck()) card.Type(keys);
      }
      struck = card.Desk.Files().FaultStruck();
      card.Desk.Files().Stop(crash);

      // The header is record 1, so the old entrants end at record entrants + 1. More is allowed,
      // because a new card may have been saved before the stop.
      EXPECT_GE(card.Saved().LastRecord().Value, entrants + 1);
      // An index that is refused gives no keys and passes here. One that opens must match the
      // records exactly.
      EXPECT_EQ(card.Keys().value_or(card.WantedKeys()), card.WantedKeys());
    }
  }
}

TEST(CardFailures, BibsThatWereNeverSavedLeaveNoTraceAtTheNextStart) {
  CardDesk killed(3);
  killed.Open("50<Ctrl+PgUp>9001");
  killed.Desk.Files().Stop(Crash::Killed);
  EXPECT_EQ(killed.Keys(), std::nullopt);

  CardDesk card;
  // The files that the killed program left are carried to a new desk, which plays the next start.
  for (const auto& [path, bytes] : killed.Desk.Files().AllFiles()) card.Desk.Files().Put(path, bytes);
  card.Open();
  EXPECT_EQ(card.Keys(), card.WantedKeys());
  card.Type("50<F5>9001<F5>");
  // Three entrants open at card 4/3, and the two saves move it on to 6/5. Neither bib is refused,
  // so the killed session left no key for them.
  EXPECT_EQ(card.Status(), "6/5");
  EXPECT_THAT(card.Type("1<Tab>"), HasSubstr(kDuplicate));
}

// Typing a card, and then each way of saving it.
TEST(CardFailures, EveryFailureIsToldAndNothingTypedIsLost) {
  const Event event = LongRecords();
  const int entrants = RecordsPerPage(event.Layout.TotalWidth()) - 1;
  for (const std::string save : {"<F7>", "<PgUp>", "<Alt+U>r<Enter>"}) {
    ForEachFileFault([&](const FileFault& fault) {
      SCOPED_TRACE(save + " " + std::to_string(fault.After));
      CardDesk card(entrants, event);
      MemoryFiles& files = card.Desk.Files();
      card.Open("<Tab>KIM<Home>");
      files.Inject(fault);
      bool mattered = false;
      bool struck = false;
      // The bib and the save are typed apart, because the fault may strike during either of them.
      for (const std::string& keys : {std::string("9000"), save}) {
        card.Type(keys);
        if (struck || !files.FaultStruck()) continue;
        struck = true;
        // This is read at the first strike, before Heal, and it decides whether a bell is required
        // below.
        mattered = files.FaultMattered();
        files.Heal();
        while (card.Desk.Text().find("< ") != std::string::npos) card.Type("<Enter>");
      }
      EXPECT_TRUE(!mattered || card.Desk.Bells > 0);
      // A fault that was not reached while typing could still strike during the exit, so it is
      // cleared first.
      files.Heal();
      card.Type("<Alt+F>e");
      EXPECT_TRUE(card.Desk.Ended()) << card.Desk.Text();
      files.Stop(Crash::PowerCut);
      // The header, the old entrants and the one new card make entrants + 2.
      EXPECT_EQ(card.Saved().LastRecord().Value, entrants + 2);
      EXPECT_THAT(card.File(), HasSubstr("9000KIM"));
      EXPECT_EQ(card.Keys(), card.WantedKeys());
      return struck;
    });
  }
}

TEST(CardFailures, AFullDiskNeverLetsTheOperatorLeaveUnsaved) {
  for (const std::string leave : {"<Esc><Enter>", "<Alt+F>o"}) {
    CardDesk card(3);
    card.Open("9<Tab>KIM");
    card.Desk.Files().Inject({.Only = FileCall::Write, .Code = FileCode::Short, .Lasting = true});
    EXPECT_THAT(card.Type(leave), HasSubstr("Disk Full"));
    EXPECT_THAT(card.Type("<Tab><Enter>"), testing::AllOf(HasSubstr("KIM"), Not(HasSubstr("< "))));
    // The last Enter answers the box while the disk is still full, so the same box comes back.
    EXPECT_THAT(card.Type(leave + "<Enter>"), HasSubstr("Disk Full"));
    card.Desk.Files().Heal();
    // With room on the disk again, the same answer completes the save.
    card.Type("<Enter>");
    EXPECT_THAT(card.File(), HasSubstr("   9KIM"));
    EXPECT_EQ(card.Keys(), card.WantedKeys());
  }
}

TEST(CardFailures, ABrokenIndexDoesNotKeepTheOperatorIn) {
  CardDesk card(3);
  card.Open();
  // Only calls on the index fail. The event file can still be written, so KIM must be saved
  // although the index is lost.
  card.Desk.Files().Inject({.PathEnd = ".dx1", .Lasting = true});
  EXPECT_THAT(card.Type("9<Tab>"), HasSubstr("Index file corrupted"));
  EXPECT_THAT(card.Type("<Enter>KIM<Alt+F>e"), HasSubstr("Disk drive or read-write problem."));
  card.Type("<Enter>");
  EXPECT_EQ(card.Desk.StartedProgram, "Lapwell");
  EXPECT_THAT(card.File(), HasSubstr("   9KIM"));
}

TEST(CardFailures, APageThatCannotBeReadLeavesTheCardInPlace) {
  CardDesk card(kFirstPageFull + 1);
  card.Open("<PgUp>");
  // The last entrant stands alone on the second page. Going back one card needs the first page,
  // and that read fails.
  card.Desk.Files().Inject({.Only = FileCall::Read, .PathEnd = "EV1", .Lasting = true});
  EXPECT_THAT(card.Type("<PgUp>"), HasSubstr("Device I/O Error"));
  EXPECT_THAT(card.Type("<Enter><Shift+F4>runner 1.<Enter><Enter>"), HasSubstr("NOT FOUND"));
  EXPECT_THAT(card.Type("<Enter>"), HasSubstr("RUNNER 444."));
  EXPECT_EQ(card.Status(), "444/444");
}

}  // namespace
}  // namespace lapwell::entry
