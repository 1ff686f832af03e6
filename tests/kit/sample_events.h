// Events and entrants to test with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "event/entry_file.h"
#include "event/layout.h"

namespace lapwell {

Event MakeEvent(EventSettings settings);

// One leg, a mass start, sex and two age categories: records of 72 bytes.
Event RoadRace();

// A record with these texts in its first columns, and blanks in the rest. Bibs are right-justified.
std::string MakeRecord(const ColumnLayout& layout, const std::vector<std::string>& fields);

// The bytes of an entry file with these entrants.
std::string EntryFileBytes(const ColumnLayout& layout, const std::vector<std::string>& records);

// Entrants with the bibs 1 to `count`, in an order that looks like chance but is the same everywhere.
std::vector<std::string> ManyEntrants(const ColumnLayout& layout, int count);

// Writes the event's description, its entry file and the index of its first bibs.
void PutEvent(const Disks& disks, std::string_view fileName, const Event& event,
              const std::vector<std::string>& records);

// Leaves that index as card entry does when it is stopped before a save: marked, and here without any keys.
void LeaveIndexUnfinished(const Disks& disks, std::string_view fileName);

}  // namespace lapwell
