/*
 * Checks opening, reading, copying, replacing, renaming, deleting and searching files, and what is
 * left on the disk when one of these fails or the program stops. The FileLayer tests run twice, on
 * a host folder and on files in memory, so both must give the same codes, names and bytes. Tests
 * of host limits use a temporary folder alone, and tests of faults and crashes use memory alone,
 * where a chosen call can be made to fail. Much of the checking is on names in the folder, since
 * work files, marks and pending files lie beside the file they belong to.
 */
#include "toolkit/storage/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "kit/memory_files.h"
#include "kit/temp_folder.h"
#include "toolkit/storage/file_search.h"

namespace lapwell {
namespace {

// These run on the host's files and on those in memory, which keeps the stand-in honest.
class FileLayer : public testing::TestWithParam<bool> {
 protected:
  // Goes to the folder or the memory directly and not through the calls under test, so a test can
  // plant read-only files and leftovers of other writers.
  void Put(const std::string& name, const std::string& bytes, unsigned permissions = 0644) {
    GetParam() ? folder_.Put(name, bytes, permissions) : memory_.Files->Put("/races/" + name, bytes, permissions);
  }

  std::string Get(const std::string& name) { return ReadWholeFile(disks_, name, 1 << 20).Value; }

  // Gives the names found, each followed by a blank and folders also by a slash, and then the
  // number of the code that ended the search. 18 is the normal end after the last match, so "A.PRE
  // b.pre 18" is two files and "18" alone is none, while 3 means that the folder is missing.
  std::string Search(const std::string& pattern, Find what = Find::Files) {
    std::string names;
    auto [code, search] = FindFirst(disks_, pattern, what);
    for (; code == FileCode::Ok; code = FindNext(search))
      names += FoundName(search) + (FoundAttr(search).IsFolder ? "/ " : " ");
    return names + std::to_string(static_cast<int>(code));
  }

  TempFolder folder_;
  MemoryDisks memory_;
  // Must stay below folder_ and memory_: members are built in the order of their declaration, and
  // this one is made from one of the two.
  Disks disks_ = GetParam() ? folder_.AsDisks() : memory_;
};

INSTANTIATE_TEST_SUITE_P(, FileLayer, testing::Bool(), [](auto test) { return test.param ? "Host" : "Memory"; });

TEST_P(FileLayer, ReadsAndWritesAtRecordsAndTellsHowMuchMoved) {
  File file = FileCreate(disks_, "EV1").Value;
  // Records count from 1 and the length comes first: record 18 of 4000 bytes starts after 17 *
  // 4000 = 68000 bytes, so five more bytes make 68005.
  ASSERT_EQ(FileSeekRec(file, 4000, 18), FileCode::Ok);
  EXPECT_EQ(FileWriteStr(file, "abcde").Value, 5U);
  // The two writers differ on an empty text: FileWriteStr calls it short, FileWriteFar accepts it.
  EXPECT_EQ(FileWriteStr(file, "").Code, FileCode::Short);
  EXPECT_EQ(FileWriteFar(file, "").Code, FileCode::Ok);
  EXPECT_EQ(FileSize(file).Value, 68005U);

  // Byte positions count from 1 as well, so 68003 is the c. The refused seek to 0 must leave that
  // position alone, and the short read must leave the last two characters of the buffer as they
  // were.
  ASSERT_EQ(FileSeek(file, 68003), FileCode::Ok);
  EXPECT_NE(FileSeek(file, 0), FileCode::Ok);
  std::string buffer = "-----";
  const FileResult<std::size_t> read = FileReadStr(file, buffer);
  EXPECT_EQ(std::tuple(read.Code, read.Value, buffer), std::tuple(FileCode::Short, 3U, "cde--"));
  EXPECT_EQ(FileClose(file), FileCode::Ok);
  EXPECT_TRUE(FileReadStr(file, buffer).Failed());

  // Creating under another case empties the file that is there. If it made a second one, the
  // deletion of EV1 below would still find a file.
  EXPECT_EQ(FileSize(FileCreate(disks_, "ev1").Value).Value, 0U);
  EXPECT_EQ(FileKill(disks_, "Ev1"), FileCode::Ok);
  EXPECT_EQ(FileKill(disks_, "EV1"), FileCode::FileNotFound);
}

TEST_P(FileLayer, ACopyHasItsSourcesBytesAndDateAndKeepsThemUnderANewName) {
  // The odd 250 milliseconds show that the date is not rounded to whole seconds on the way.
  const FileTime raceDay{std::chrono::milliseconds(1'776'000'000'250)};
  const std::string bytes(5000, 'x');
  Put("EV1", bytes);
  Put("EV3", "old");
  // The opened file is a temporary that lives to the end of this statement: long enough for its
  // number to be used, and closed again before the copy starts.
  ASSERT_EQ(disks_.Calls.SetModified(FileOpen(disks_, "EV1", Access::ReadWrite).Value.Open->Number, raceDay),
            FileCode::Ok);

  EXPECT_EQ(FileCopy(disks_, "ev1", "EV2"), FileCode::Ok);
  // The rename replaces the old EV3 and keeps that file's spelling, not the ev3 asked for.
  EXPECT_EQ(FileRename(disks_, "ev2", "ev3"), FileCode::Ok);
  EXPECT_EQ(Search("*"), "EV1 EV3 18");
  EXPECT_EQ(Get("EV3"), bytes);
  EXPECT_EQ(Locate(disks_, "EV3").Value.Facts->Modified, raceDay);

  // Neither failure may touch an EV3 that exists, so a missing source has to be noticed before the
  // target is opened for writing.
  EXPECT_EQ(FileCopy(disks_, "missing", "EV3"), FileCode::FileNotFound);
  EXPECT_EQ(FileCopy(disks_, "EV1", "missing\\EV3"), FileCode::PathNotFound);
  EXPECT_EQ(Get("EV3"), bytes);
}

TEST_P(FileLayer, RefusalsHaveTheirCodes) {
  Put("sub/locked", "old", 0444);
  EXPECT_EQ(FileOpen(disks_, "missing", Access::Read).Code, FileCode::FileNotFound);
  EXPECT_EQ(FileOpen(disks_, "missing\\ev1", Access::Read).Code, FileCode::PathNotFound);
  EXPECT_EQ(FileOpen(disks_, "", Access::Read).Code, FileCode::PathNotFound);
  EXPECT_EQ(FileOpen(disks_, "sub", Access::Read).Code, FileCode::AccessDenied);
  EXPECT_EQ(FileOpen(disks_, "sub\\locked", Access::ReadWrite).Code, FileCode::AccessDenied);
  // On a POSIX host the folder's permissions decide whether a file can be renamed over or deleted,
  // so the refusal for a read-only file has to come from the layer itself.
  EXPECT_EQ(ReplaceFile(disks_, "sub\\locked", "new"), FileCode::AccessDenied);
  EXPECT_EQ(FileKill(disks_, "sub\\locked"), FileCode::AccessDenied);
  EXPECT_EQ(Get("sub\\locked"), "old");
  // These have nothing before the dot, a wildcard, or a drive in the middle.
  for (const char* name : {".PRE", "EV*.PRE", "sub\\C:EV1"})
    EXPECT_EQ(FileCreate(disks_, name).Code, FileCode::BadName);
}

TEST_P(FileLayer, SharingModesKeepOtherWritersOut) {
  Put("EV1", "old");
  // Holds its lock until it is assigned below. The files opened in the checks between are
  // temporaries, closed at the end of their own line, so they do not disturb the checks that
  // follow.
  File reader = FileOpen(disks_, "EV1", Access::Read, Share::DenyWrite).Value;
  EXPECT_FALSE(FileOpen(disks_, "EV1", Access::Read, Share::DenyWrite).Failed());
  // A writer that asks for DenyNone gets in beside the reader; one that leaves the sharing mode to
  // the default does not.
  EXPECT_FALSE(FileOpen(disks_, "EV1", Access::ReadWrite, Share::DenyNone).Failed());
  EXPECT_EQ(FileOpen(disks_, "EV1", Access::ReadWrite).Code, FileCode::AccessDenied);
  EXPECT_EQ(FileCreate(disks_, "EV1").Code, FileCode::AccessDenied);
  EXPECT_EQ(ReplaceFile(disks_, "EV1", "new"), FileCode::AccessDenied);
  // The refused FileCreate must not have emptied the file before it found the lock.
  EXPECT_EQ(Get("EV1"), "old");
  EXPECT_EQ(FileOpen(disks_, "EV1", Access::Read, Share::DenyAll).Code, FileCode::AccessDenied);
  // Assigning an empty File closes the reader and so lifts its lock.
  reader = {};
  EXPECT_EQ(ReplaceFile(disks_, "EV1", "new"), FileCode::Ok);
}

TEST_P(FileLayer, ReplacingKeepsTheNameAndPermissionsOfTheOldFile) {
  Put("EV1.PRE", "old and longer", 0660);
  ASSERT_EQ(ReplaceFile(disks_, "ev1.pre", "new"), FileCode::Ok);
  EXPECT_EQ(Get("EV1.PRE"), "new");
  // Roots counts from drive A, so 2 is C. The list is the raw one, with hidden names, and so also
  // shows that no work file stayed.
  EXPECT_THAT(disks_.Calls.List(disks_.Roots[2]).Value, testing::ElementsAre("EV1.PRE"));
  EXPECT_EQ(Locate(disks_, "EV1.PRE").Value.Facts.value().Permissions, 0660U);
}

TEST_P(FileLayer, APendingFileIsHiddenUntilItTakesTheNameAsItWasSpelt) {
  const auto names = [&] { return disks_.Calls.List(disks_.Roots[2]).Value; };
  Put("ev1.pre", "old");
  // The result is dropped at once, which deletes the pending file. The list after it holds the old
  // name alone.
  ASSERT_EQ(WritePendingFile(disks_, "EV1.PRE", "dropped").Code, FileCode::Ok);
  EXPECT_THAT(names(), testing::ElementsAre("ev1.pre"));

  FileResult<PendingFile> pending = WritePendingFile(disks_, "EV1.PRE", "new");
  ASSERT_EQ(pending.Code, FileCode::Ok);
  EXPECT_EQ(Search("*.*"), "ev1.pre 18");
  // With the old file gone, the spelling ev1.pre can only come from what the pending file noted
  // when it was written.
  ASSERT_EQ(FileKill(disks_, "ev1.pre"), FileCode::Ok);
  ASSERT_EQ(PlacePendingFile(pending.Value), FileCode::Ok);
  // Placing it a second time does nothing and is no error, and letting go of it afterwards must
  // not delete the file now in place.
  EXPECT_EQ(PlacePendingFile(pending.Value), FileCode::Ok);
  pending = {};
  EXPECT_THAT(names(), testing::ElementsAre("ev1.pre"));
  EXPECT_EQ(Get("EV1.PRE"), "new");
}

// A pending file that was let go of before it took its place, by this program or by another of the same number that
// stopped, is the sign that other files may not all have gone: the next one for the name leaves it as it is.
TEST_P(FileLayer, APendingFileLeftIsNeverTakenForTheNextOne) {
  const auto names = [&] {
    std::vector<std::string> listed = disks_.Calls.List(disks_.Roots[2]).Value;
    // The order of a raw listing is not settled, and two lists are compared below.
    std::ranges::sort(listed);
    return listed;
  };
  FileResult<PendingFile> first = WritePendingFile(disks_, "EV1.PRE", "first");
  ASSERT_EQ(first.Code, FileCode::Ok);
  KeepPendingFile(first.Value);
  const std::vector<std::string> kept = names();
  ASSERT_EQ(kept.size(), 1U);

  FileResult<PendingFile> second = WritePendingFile(disks_, "EV1.PRE", "second");
  ASSERT_EQ(second.Code, FileCode::Ok);
  EXPECT_EQ(names().size(), 2U);
  // Letting go of the second deletes its own file only, which shows that it had taken another name
  // than the kept one.
  second = {};
  EXPECT_EQ(names(), kept);
  EXPECT_EQ(Get(kept.front()), "first");
}

// The work files of other programs for the same file: one that stopped left its own, and a rival that is alive holds
// its own locked while it writes it.
TEST_P(FileLayer, TheNextSaveOfAFileDeletesWhatDeadWritersLeftForIt) {
  Put("EV1.dx1", "old");
  // A work file is named after its writer's number and the file it is for, and case does not
  // count, so this one belongs to EV1.dx1. Number 8 is spared for its lock, and the other two
  // because they are for another file or of another kind.
  Put(".7.ev1.DX1.new", std::string(5000, 'x'));
  Put(".8.EV1.dx1.new", "live");
  Put(".7.EV1.PRE.new", "another file's");
  Put(".7.EV1.dx1.wait", "a mark");
  // The open file plays the living writer: its lock is what tells .8. from the leftover of .7., so
  // it has to stay open until the names are checked.
  const FileResult<File> rival = FileOpen(disks_, ".8.EV1.dx1.new", Access::Read, Share::DenyWrite);
  ASSERT_EQ(rival.Code, FileCode::Ok);

  ASSERT_EQ(ReplaceFile(disks_, "EV1.dx1", "new", Rivals::Allowed), FileCode::Ok);
  std::vector<std::string> names = disks_.Calls.List(disks_.Roots[2]).Value;
  // Names with this ending are left out of the comparison, so the test does not settle whether a
  // save leaves any.
  std::erase_if(names, [](const std::string& name) { return name.ends_with(kHoldMarkEnd); });
  EXPECT_THAT(names, testing::UnorderedElementsAre("EV1.dx1", ".8.EV1.dx1.new", ".7.EV1.PRE.new", ".7.EV1.dx1.wait"));
  EXPECT_EQ(Get("EV1.dx1"), "new");
}

// The removal of a mark also takes what a writer of the mark that stopped left, and leaves a live one's alone.
TEST_P(FileLayer, DeletingAMarkDeletesWhatDeadWritersOfItLeft) {
  Put("EV1", "");
  Put(".EV1.owed", "the mark");
  // The mark is itself named .EV1.owed, so a work file for it has two dots after the number. With
  // one dot, as in .7.EV1.new, it belongs to EV1 and must stay.
  Put(".7..EV1.owed.new", "half of the next one");
  Put(".8..EV1.owed.new", "live");
  Put(".7.EV1.new", "another file's");
  const FileResult<File> rival = FileOpen(disks_, ".8..EV1.owed.new", Access::Read, Share::DenyWrite);
  ASSERT_EQ(rival.Code, FileCode::Ok);

  ASSERT_EQ(KillMarkBeside(disks_, "ev1", ".owed"), FileCode::Ok);
  std::vector<std::string> names = disks_.Calls.List(disks_.Roots[2]).Value;
  std::erase_if(names, [](const std::string& name) { return name.ends_with(kHoldMarkEnd); });
  EXPECT_THAT(names, testing::UnorderedElementsAre("EV1", ".8..EV1.owed.new", ".7.EV1.new"));
}

TEST_P(FileLayer, RenamingReplacesAFileUnlessItIsReadOnly) {
  Put("work", "new");
  Put("EV1", "old");
  Put("locked", "old", 0444);
  // The three refused renames must leave the work file where it is, as the last one still moves
  // it.
  EXPECT_EQ(FileRename(disks_, "work", ""), FileCode::PathNotFound);
  EXPECT_EQ(FileRename(disks_, "missing", "EV1"), FileCode::FileNotFound);
  EXPECT_EQ(FileRename(disks_, "work", "locked"), FileCode::AccessDenied);
  EXPECT_EQ(FileRename(disks_, "WORK", "ev1"), FileCode::Ok);
  EXPECT_EQ(Search("*.*"), "EV1 locked 18");
  EXPECT_EQ(Get("EV1"), "new");
}

TEST_P(FileLayer, SearchesByWildcard) {
  for (const char* name : {"b.pre", "A.PRE", "A", "A.PRE.bak", ".hidden.PRE", "A long name.v2/EV10.PRE"}) Put(name, "");
  // The order ignores case. Names that start with a dot are not found, and A.PRE.bak does not end
  // in .PRE.
  EXPECT_EQ(Search("*.PRE"), "A.PRE b.pre 18");
  // A pattern that ends in .* also finds a name without an extension, here the bare A.
  EXPECT_EQ(Search("C:a.*"), "A A.PRE A.PRE.bak 18");
  EXPECT_EQ(Search("?"), "A 18");
  EXPECT_EQ(Search("*.*", Find::FilesAndFolders), "A A long name.v2/ A.PRE A.PRE.bak b.pre 18");
  // A folder below the root also lists itself and its parent; the root in the line before does
  // not.
  EXPECT_EQ(Search("a long name.v2\\*.*", Find::FilesAndFolders), "./ ../ EV10.PRE 18");
  EXPECT_EQ(Search("*.TXT"), "18");
  EXPECT_EQ(Search("missing\\*.*"), "3");
  EXPECT_TRUE(FileExists(disks_, "B.PRE").Value);
  // Answers for one plain file: a pattern that would match, or a folder of that name, does not
  // count.
  EXPECT_FALSE(FileExists(disks_, "*.PRE").Value);
  EXPECT_FALSE(FileExists(disks_, "A long name.v2").Value);
}

TEST(HostFiles, LongNamesWorkOrFailButAreNeverCut) {
  const TempFolder folder;
  const Disks disks = folder.AsDisks();
  // The two names differ only in their last character, the 201st. If long names were cut, the
  // second file would overwrite the first. Common host file systems stop at 255 bytes, so 300 must
  // be refused.
  const std::string name(200, 'x');
  EXPECT_EQ(ReplaceFile(disks, name + "1", "one"), FileCode::Ok);
  EXPECT_EQ(ReplaceFile(disks, name + "2", "two"), FileCode::Ok);
  EXPECT_EQ(folder.Get(name + "1"), "one");
  EXPECT_EQ(FileCreate(disks, std::string(300, 'x')).Code, FileCode::PathNotFound);
}

TEST(HostFiles, ANamedPipeIsRefusedAndNoSpaceIsAShortWrite) {
  const TempFolder folder;
  const Disks disks = folder.AsDisks();
  // Opening a pipe for reading normally waits until someone opens it for writing, so without the
  // refusal this test would hang.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  EXPECT_EQ(FileOpen(disks, "pipe", Access::Read).Code, FileCode::AccessDenied);

  File file = FileCreate(disks, "EV1").Value;
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A size limit of three bytes stands in for a full disk. Only the soft limit is lowered, since
  // an ordinary process cannot raise the hard one again.
  const rlimit small{3, usual.rlim_max};
  // Writing beyond the limit raises this signal, whose default action ends the process; ignored,
  // the write fails with a code.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const FileResult<std::size_t> written = FileWriteStr(file, "abcde");
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(std::pair(written.Code, written.Value), std::pair(FileCode::Short, std::size_t{3}));
}

TEST(FileFaults, AFailedSizeSyncOrCloseIsReported) {
  for (const FileCall call : {FileCall::Size, FileCall::Sync, FileCall::SyncFolder, FileCall::Close}) {
    MemoryDisks disks;
    File file = FileCreate(disks, "EV1").Value;
    ASSERT_FALSE(FileWriteStr(file, "abc").Failed());
    disks.Files->Inject({.Only = call});
    // Closing also syncs the file and its folder, so a fault in any of those three steps has to
    // come out of FileClose.
    EXPECT_EQ(call == FileCall::Size ? FileSize(file).Code : FileClose(file), FileCode::DeviceFault);
    file = {};
    // A close that reports a fault must still give its handle back.
    EXPECT_EQ(disks.Files->OpenFiles(), 0);
  }
}

TEST(FileFaults, AReplacedFileIsTheOldOneOrTheNewOneWhereverItStops) {
  for (const Crash crash : {Crash::Killed, Crash::PowerCut, Crash::NamesOnly}) {
    ForEachFileFault([&](const FileFault& fault) {
      MemoryDisks disks;
      disks.Files->Put("/races/EV1", "old");
      disks.Files->Inject(fault);
      const bool succeeded = ReplaceFile(disks, "ev1", "the new one") == FileCode::Ok;
      // A failed listing only stops the clearing of old work files, so the outcome is not compared
      // when the fault struck there.
      if (!disks.Files->FaultStruckListing()) {
        EXPECT_EQ(succeeded, !disks.Files->FaultMattered()) << fault.After;
      }
      // A lasting fault can also stop the deletion of the work file, so only a passing one
      // promises a clean folder.
      if (!fault.Lasting) {
        EXPECT_EQ(disks.Files->AllFiles().size(), 1U) << "no temporary file stays";
      }
      disks.Files->Stop(crash);
      // After a reported success only the new text will do, even after a power cut. After a
      // failure either text is right, but no mixture and no missing file.
      EXPECT_THAT(disks.Files->Get("/races/EV1").value(),
                  testing::AnyOf("the new one", succeeded ? "the new one" : "old"));
      return disks.Files->FaultStruck();
    });
  }
}

// Housekeeping never fails a save. A dead writer's work file that cannot be opened or deleted stays where it is, as
// do all of them when the folder cannot be listed, and the save goes on.
TEST(FileFaults, WhatADeadWriterLeftThatCannotBeDeletedStaysAndTheSaveGoesOn) {
  // Each way of saving comes with the name a dead writer's work file would have for it and with
  // the file that must end up new.
  const struct {
    const char* What;
    std::function<FileCode(const Disks&)> Save;
    HostPath Dead;
    HostPath Saved;
  } saves[] = {
      {"a replaced file", [](const Disks& disks) { return ReplaceFile(disks, "EV1.TM1", "new"); },
       "/races/.7.EV1.TM1.new", "/races/EV1.TM1"},
      {"a mark", [](const Disks& disks) { return WriteMarkBeside(disks, "EV1", ".owed", "new"); },
       "/races/.7..EV1.owed.new", "/races/.EV1.owed"},
      {"a pending file",
       [](const Disks& disks) {
         FileResult<PendingFile> pending = WritePendingFile(disks, "EV1.TM1", "new");
         return pending.Failed() ? pending.Code : PlacePendingFile(pending.Value);
       },
       "/races/.7.EV1.TM1.new", "/races/EV1.TM1"},
  };
  for (const auto& [what, save, dead, saved] : saves) {
    // PathEnd confines a fault to the dead file, so the save's own work file can still be opened
    // and removed. The listing fault has no path, as it fails before any name is known.
    const FileFault faults[] = {
        {.Only = FileCall::Open, .PathEnd = dead, .Lasting = true},
        {.Only = FileCall::Open, .PathEnd = dead, .Code = FileCode::BadName, .Lasting = true},
        {.Only = FileCall::Remove, .PathEnd = dead, .Code = FileCode::AccessDenied, .Lasting = true},
        {.Only = FileCall::Remove, .PathEnd = dead, .Lasting = true},
        {.Only = FileCall::List, .Lasting = true},
    };
    for (const FileFault& fault : faults) {
      const std::string trace = std::string(what) + " " + std::to_string(static_cast<int>(*fault.Only)) + " " +
                                std::to_string(static_cast<int>(fault.Code));
      MemoryDisks disks;
      disks.Files->Put("/races/EV1", "");
      disks.Files->Put("/races/EV1.TM1", "old");
      disks.Files->Put(dead, "left by a writer that stopped");
      disks.Files->Inject(fault);
      EXPECT_EQ(save(disks), FileCode::Ok) << trace;
      // Shows that the save did try to clear up; without this the test would pass if it skipped
      // the housekeeping.
      EXPECT_TRUE(disks.Files->FaultStruck()) << trace;
      disks.Files->Heal();
      EXPECT_EQ(disks.Files->Get(saved), "new") << trace;
      EXPECT_EQ(disks.Files->Get(dead), "left by a writer that stopped") << trace;
    }
  }
}

// However a later write of one fails, a pending file left for the name stays whole.
TEST(FileFaults, AFailedPendingFileDeletesOnlyWhatItMadeItself) {
  ForEachFileFault([&](const FileFault& fault) {
    MemoryDisks disks;
    disks.Files->Put("/races/.0.EV1.PRE.wait", "kept");
    disks.Files->Inject(fault);
    // The result is dropped at once, so when the write succeeds the deletion of its own pending
    // file is tried as well.
    std::ignore = WritePendingFile(disks, "EV1.PRE", "new");
    const bool struck = disks.Files->FaultStruck();
    disks.Files->Heal();
    EXPECT_EQ(disks.Files->Get("/races/.0.EV1.PRE.wait"), "kept") << fault.After;
    return struck;
  });
}

// A pending file tells other programs what is owed only once its name, too, would survive a power cut.
TEST(FileFaults, APendingFileIsWrittenWithItsName) {
  MemoryDisks disks;
  FileResult<PendingFile> pending = WritePendingFile(disks, "EV1.PRE", "new");
  ASSERT_EQ(pending.Code, FileCode::Ok);
  // Let go without being placed, the file stays under its pending name, which has to outlast the
  // cut.
  KeepPendingFile(pending.Value);
  disks.Files->Stop(Crash::PowerCut);
  EXPECT_TRUE(PendingFileLeft(disks, "EV1.PRE").Value);
}

TEST(InstalledFiles, TheCurrentDirectoryComesBeforeTheProgramsFolder) {
  MemoryDisks disks;
  EXPECT_EQ(OpenInstalledFile(disks, "Lapwell.hlp").Code, FileCode::FileNotFound);
  disks.Files->Put("/programs/Lapwell.hlp", "1");
  EXPECT_EQ(FileSize(OpenInstalledFile(disks, "Lapwell.hlp").Value).Value, 1U);
  // Both files now exist, and their lengths of one and two bytes tell which was opened. The name
  // is found in another case, too.
  disks.Files->Put("/races/LAPWELL.HLP", "22");
  EXPECT_EQ(FileSize(OpenInstalledFile(disks, "Lapwell.hlp").Value).Value, 2U);
}

}  // namespace
}  // namespace lapwell
