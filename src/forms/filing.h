// What the programs' filing dialogs share: the two fields that name an event, and the way to the file chooser.
#pragma once

#include <string>
#include <string_view>

#include "errors/error_boxes.h"
#include "handover/shared_block.h"
#include "toolkit/failure.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell {

// An event's path as the two fields show it.
struct FilingNames {
  std::string Name;
  std::string Directory;
};

// The path without the directory, when it begins with that.
std::string BaseName(std::string_view fileName, std::string_view dirName);

inline FilingNames CurrentFiling(const SharedBlock& shared) {
  return {BaseName(shared.FileName, shared.DirName), shared.DirName};
}

// A typed directory without trailing blanks and, unless it is empty, ending in a separator.
std::string AsDirName(std::string_view typed);

// A filing dialog whose name field was left empty.
inline constexpr ErrorNumber kErrNoFileName{157};

// A name too long for the files that the programs make beside it.
inline constexpr ErrorNumber kErrNameTooLong{158};

// Raises kErrNoFileName unless the name field names a file, and kErrNameTooLong unless the name as typed, extension and
// all, leaves room for the event's other files, work files and marks.
void RequireFileName(const FilingNames& names);

enum class Extension { Cut, Keep };

// Makes the names the current event: sets DirName and FileName.
void TakeFiling(SharedBlock& shared, const FilingNames& names, Extension extension);

// "Name of File: ", 8 characters wide, and "Drive/Directory: ", 32 characters wide, in areas that begin at `at`. Both
// take a text of any length, and scroll it.
Field FileNameField(Position at, std::string& name);
Field DirectoryField(Position at, std::string& directory);

inline constexpr DialogResult kViewDirectory{4};
inline Button ViewDirectoryButton(Position at) { return {"View File Directory", at, kViewDirectory}; }

// The "FILING INFORMATION" dialog, with `prompt` above its two fields and the buttons OK, View File Directory, Cancel
// and Help.
Dialog FilingInformation(const Console& console, FilingNames& names, const Caption& prompt, HelpPage help);

// Says that the operator must wait, in a window that stays until it is drawn over. Its interior begins on row `top`.
void WaitWindow(Console& console, int top, std::string_view text = "Please Wait . . . Loading Files");

// Rings the bell, and asks whether an event's file may be replaced by a new one of the same name.
bool MayReplaceExistingFile(const Reporter& reporter);

}  // namespace lapwell
