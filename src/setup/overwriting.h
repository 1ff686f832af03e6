// What a save under some name would do to the files that are there already.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "event/settings.h"
#include "platform/drives.h"
#include "toolkit/storage/files.h"

namespace lapwell::setup {

// Whether an event of that name exists. Fails for a name that no event could be saved under, so that the operator hears
// of it before answering the questions.
FileResult<bool> NameIsTaken(const Disks& disks, std::string_view fileName);

// Whether the two paths, however they are spelt, lead to one description file.
bool IsSameEvent(const Disks& disks, std::string_view fileName, std::string_view otherName);

// The event that a new one saved as `fileName` replaces, or nothing. An event whose description is damaged is not
// replaced but mended, since a new description is the way to keep its entrants; so is one whose description cannot be
// read, as erasing is not to be done on a guess. Raises nothing.
std::string ReplacedEvent(const Disks& disks, std::string_view fileName);

// What an event keeps beside its description, in the order in which it is to be erased: the draft of a series creation
// that stopped, the work files of a sort cut short, its sort file, times, bib indexes and, last, its entrants. Raises
// when a file cannot be looked at, and when one of them is read-only, so that nothing goes unless all of it can.
std::vector<std::string> DataFilesToErase(const Disks& disks, std::string_view fileName);

// Erases an event: its description first, so that no program takes what is left for an event, then the work files
// that dead programs left for any of its files, and then `data`, which DataFilesToErase has just found. Raises when a
// file cannot be erased; it may be called again with what is found then.
void EraseEventData(const Disks& disks, std::string_view fileName, std::span<const std::string> data);

// The description's name after the directory that the operator typed, spelt as on the disk: one that replaced a file
// keeps that file's spelling.
std::string SavedDescriptionName(const Disks& disks, std::string_view fileName, std::string_view dirName);

// Whether the event has entrants that were stored with other columns than `settings` give. Raises when the files
// cannot be read.
bool StrandsEntrants(const Disks& disks, std::string_view fileName, EventSettings settings);

// The name under which the entrants of an event, such as EV, are set aside the `number`th time: EV.E1 and so on. Their
// bib indexes are set aside under that name too, as EV.E1.dx1 and so on.
std::string EntrantsAsideName(std::string_view fileName, int number);

// Sets the event's entrants and their bib indexes aside, so that no program reads them in columns that they were not
// stored in: each is renamed under EntrantsAsideName with the first number under which no set-aside entrants are and
// its own name is free, so that nothing is ever deleted or replaced, the indexes first and the entrants last. The event
// then has no entrants. Raises when a file cannot be looked at or renamed; it may be called again, and sets aside what
// is left.
void SetEntrantsAside(const Disks& disks, std::string_view fileName);

}  // namespace lapwell::setup
