/*
 * Prepares the input for placing, from the entry file or from an auto placing file. LoadFinishers
 * walks the entrants and keeps those for whom TimeOf finds a positive time, be it final or of one
 * leg. For an auto file, ReadAutoFile comes first, since it checks the bib column that
 * PlaceFromAutoFile then looks up to match rows to entrants. ArrivalOrder turns the rows of a time
 * file into a ranking for equal times.
 */
#include "placing/finishers.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "event/time_columns.h"
#include "event/time_text.h"
#include "toolkit/text.h"

namespace lapwell::placing {

// Splits at the last colon and calls itself for what stands before it, so each colon multiplies by
// 60. "1:05:07.25" goes 100, then 6000 + 500 = 6500, then 390000 + 725 = 390725 hundredths.
Hundredths ParseClockTime(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return ParseSeconds(text);
  return Hundredths{ParseClockTime(text.substr(0, colon)).Value * 60} + ParseSeconds(text.substr(colon + 1));
}

Hundredths TimeOf(std::string_view record, const ColumnLayout& layout, const PlacedTime& by) {
  const Hundredths finalTime = FinalTime(record, layout);
  if (!by.SplitLeg) return finalTime;
  // Without a final time the split does not count, and LoadFinishers then drops the entrant.
  if (!finalTime.IsPositive() && !by.IncludeNonFinishers) return {};
  return ParseClockTime(FieldOf(record, TimeColumnOf(layout, by)));
}

const Column& TimeColumnOf(const ColumnLayout& layout, const PlacedTime& by) {
  return by.SplitLeg ? layout.LegTime(*by.SplitLeg) : layout.FinalTimeText();
}

TimeFileId TimeFileOf(TimeFileKind kind, const EventSettings& settings, const PlacedTime& by) {
  // An interval start takes the first number and moves the rest up by one. With three legs, leg 2
  // is time 2 and the final time 3; with an interval start they are 3 and 4.
  return {kind, (settings.IntervalStart ? 1 : 0) + by.SplitLeg.value_or(settings.NumLegs)};
}

std::vector<SortEntry> LoadFinishers(const EntryFile& entries, const ColumnLayout& layout, const PlacedTime& by,
                                     const Progress& progress) {
  std::vector<SortEntry> finishers;
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    ReportProgress(progress, record.Value);
    const Hundredths time = TimeOf(entries.Record(record), layout, by);
    if (time.IsPositive()) finishers.push_back({record, time});
  }
  return finishers;
}

std::function<int(RecordNumber)> ArrivalOrder(const TimeFile& times, const EntryFile& entries,
                                              const Column& bibColumn) {
  const int rows = static_cast<int>(times.Rows.size());
  std::unordered_map<int, int> rowOfBib;
  // try_emplace leaves an existing entry alone, so a repeated bib keeps its first row.
  for (int row = 0; row < rows; ++row) rowOfBib.try_emplace(times.Rows[row].Bib().Value, row);
  // Rows without a bib must not match entrants without one.
  rowOfBib.erase(Bib{}.Value);
  // The column and the map are held by value; only the entries are held by reference.
  return [&entries, bibColumn, rows, rowOfBib = std::move(rowOfBib)](RecordNumber record) {
    const auto found = rowOfBib.find(BibOf(entries.Record(record), bibColumn).Value);
    // One past the last row index, so it sorts behind every entrant found.
    return found == rowOfBib.end() ? rows : found->second;
  };
}

TimeFile ReadAutoFile(const Disks& disks, std::string_view fileName, const Event& event) {
  std::optional<TimeFile> times =
      ReadTimeFile(disks, fileName, TimeFileOf(TimeFileKind::AutoPlacing, event.Settings, {}));
  if (!times || !event.Layout.Find(ColumnKind::Bib, times->BibColumn)) Raise(kErrAutoFileCorrupt);
  return std::move(*times);
}

AutoPlaced PlaceFromAutoFile(const TimeFile& times, IndexBlock& index, const EntryFile& entries, const Event& event) {
  const ColumnLayout& layout = event.Layout;
  const Column& bibColumn = layout.Nth(ColumnKind::Bib, times.BibColumn);
  const int timeNumber = TimeFileOf(TimeFileKind::AutoPlacing, event.Settings, {}).TimeNumber;
  // Starts at the hours and spans the whole time group, so that the time is set and compared as
  // one field.
  const Column timeField{.ColWidth = kTimeGroupWidth, .Offset = layout.Nth(ColumnKind::Hours, timeNumber).Offset};

  // The rows of each entrant, in the order of the file.
  std::map<RecordNumber, std::vector<std::size_t>> rowsOf;
  for (std::size_t row = 0; row < times.Rows.size(); ++row) {
    if (const std::optional<RecordNumber> record =
            Check(FindEntrant(index, entries, bibColumn, times.Rows[row].Bib()))) {
      rowsOf[*record].push_back(row);
    }
  }

  // Saving the times gave each entrant the time of one of its rows, as the spreadsheet writes it.
  const auto holdsTimeOf = [&](RecordNumber record, std::size_t row) {
    // Works on a copy, so the entry file keeps its record. The rebuilt copy has the row's time in
    // the form that a saved record has.
    std::string merged(entries.Record(record));
    SetField(merged, timeField, times.Rows[row].Time);
    RebuildRecord(merged, event);
    return FieldOf(merged, timeField) == FieldOf(entries.Record(record), timeField);
  };
  // Keyed by row, because rowsOf runs by record number and the result must follow the file.
  std::map<std::size_t, RecordNumber> placedRows;
  std::map<std::size_t, std::string> repeated;
  for (const auto& entrant : rowsOf) {
    const RecordNumber record = entrant.first;
    const std::vector<std::size_t>& rows = entrant.second;
    // Searches from the back: if rows 3, 8 and 12 hold a bib and the saved time matches 3 and 8,
    // row 8 is taken. With no match it is row 12.
    const auto held =
        std::find_if(rows.rbegin(), rows.rend(), [&](std::size_t row) { return holdsTimeOf(record, row); });
    placedRows.emplace(held == rows.rend() ? rows.back() : *held, record);
    if (rows.size() > 1) repeated.emplace(rows.front(), STRIP(times.Rows[rows.front()].BibText));
  }

  AutoPlaced placed;
  for (const auto& [row, record] : placedRows) {
    // A negative number becomes 0, which stands for no place.
    placed.Placed.push_back({{std::max(StrToInt(times.Rows[row].PlaceText), 0)}, record});
  }
  for (auto& [row, bib] : repeated) placed.RepeatedBibs.push_back(std::move(bib));
  return placed;
}

}  // namespace lapwell::placing
