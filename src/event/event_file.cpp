/*
 * Turns an event's settings into the items of its description file and back. The items carry no
 * names, so the readers must take them in exactly the order in which DescriptionItems writes them,
 * and each count comes before the list that it sizes. The column layout is stored last, but it is
 * never taken from the file: ReadEventFile builds it from the settings and only compares the
 * stored one with it. Both ways of writing use DescriptionItems, so their contents cannot differ.
 */
#include "event/event_file.h"

#include "toolkit/failure.h"
#include "toolkit/storage/item_file.h"

namespace lapwell {
namespace {

constexpr int kLargestCount = 999;

// The eight combinations give eight different sums: 0, 2, 3, 4, 5 (name and bib), 6 (name and
// extra columns), 7 (bib and extra columns) and 9. A changed weight could make two of them equal,
// and ReadBlanksCode could then no longer tell them apart.
int CodeOf(BlanksCode blanks) { return (blanks.Name ? 2 : 0) + (blanks.Bib ? 3 : 0) + (blanks.ExtraCols ? 4 : 0); }

BlanksCode ReadBlanksCode(ItemReader& items) {
  const int code = items.Number();
  // Tries each combination until one has the stored sum. The bits here only count through the
  // combinations and are not the stored code: 5 is found at bits 3. Sums that no combination
  // gives, such as 1 and 8, are refused.
  for (int bits = 0; bits < 8; ++bits) {
    const BlanksCode blanks{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    if (CodeOf(blanks) == code) return blanks;
  }
  Raise(kErrEventFileCorrupt);
}

// `highest` must be the last value of an enum that runs from 0 without gaps, since the range check
// is all that guards the cast.
template <class Code>
Code ReadCode(ItemReader& items, Code highest) {
  return static_cast<Code>(items.Number(0, static_cast<int>(highest)));
}

// The event line, the legs' names and the extra columns' titles.
void ReadOpening(ItemReader& items, EventSettings& settings) try {
  settings.IntervalStart = items.Number(0, 1) == 1;
  settings.EventName = items.Text();
  settings.EventDate = items.Text();
  // An interval start uses up one time group, so it has to be read before the limit on the legs
  // can be known. The ranges here and on the next line also bound the loops below that fill
  // LegName and ColLabel.
  settings.NumLegs = items.Number(1, kMaxTimeGroups - (settings.IntervalStart ? 1 : 0));
  settings.NumExtraCols = items.Number(0, kMaxExtraCols);
  settings.BlanksCode = ReadBlanksCode(items);
  settings.AnyCategories = items.Flag();
  settings.LegsNamed = items.Flag();
  for (int leg = 0; leg < settings.NumLegs; ++leg) settings.LegName[leg] = items.Text();
  for (int column = 0; column < settings.NumExtraCols; ++column) settings.ColLabel[column] = items.Text();
} catch (const Failure&) {
  Raise(kErrEventFileCorrupt);
}

EventSettings ReadUpToTeamType(ItemReader& items) {
  EventSettings settings;
  ReadOpening(items, settings);
  settings.SexCat = ReadCode(items, SexCat::MenWomenAndMixed);
  settings.TeamType = ReadCode(items, TeamType::TeamsScored);
  return settings;
}

void ReadCategories(ItemReader& items, EventSettings& settings) {
  settings.NumClasses = items.Number(0, kMaxClasses);
  settings.AgeCat = items.Flag();
  settings.NumCat = items.Number(0, kLargestCount);
  settings.DesignOwn = items.Flag();
  settings.TeamsNamed = items.Flag();
  settings.TeamScoreBy = ReadCode(items, TeamScoreBy::Times);
  settings.TeamMembers = items.Number(0, kLargestCount);
  for (int i = 0; i < settings.NumClasses; ++i) {
    settings.ClassCode[i] = items.Text();
    settings.ClassName[i] = items.Text();
  }
}

CatList ReadCatList(ItemReader& items, const EventSettings& settings) {
  CatList list;
  if (settings.NumCat > kCategoryLimit) return list;
  const bool coded = settings.DesignOwn || settings.TeamsNamed;
  for (int i = 0; settings.AgeCat && i < settings.NumCat; ++i) {
    // Braces evaluate their items from left to right, so the three texts are read in file order.
    // Arguments in plain parentheses would not promise that.
    list.Ages.push_back({items.Text(), items.Text(), items.Text()});
  }
  for (int i = 0; coded && i < settings.NumCat; ++i) list.Codes.push_back({items.Text(), items.Text()});
  return list;
}

// Every program trusts the layout to have the columns that the settings speak of, so no other is let in.
void ExpectLayout(ItemReader& items, const ColumnLayout& layout) {
  // A range of one value makes the reader refuse every other number.
  const auto expect = [&](int number) { items.Number(number, number); };
  expect(layout.NumLead);
  expect(layout.NumCols());
  expect(layout.TotalWidth());
  // The column count has matched by now, so going through the built columns reads one stored pair
  // for each.
  for (const Column& column : layout.Columns) {
    expect(column.ColWidth);
    expect(static_cast<int>(column.Kind));
  }
}

// An item added or moved here needs the same change in the readers above. The settings are a copy,
// so trimming the list leaves the caller's own untouched.
ItemWriter DescriptionItems(EventSettings settings) {
  const ColumnLayout layout = BuildColumnLayout(settings);
  TrimCatList(settings);

  ItemWriter items;
  items.Line(settings.IntervalStart ? 1 : 0, settings.EventName, settings.EventDate, settings.NumLegs,
             settings.NumExtraCols, CodeOf(settings.BlanksCode), settings.AnyCategories, settings.LegsNamed ? 1 : 0);
  for (int leg = 0; leg < settings.NumLegs; ++leg) items.Line(settings.LegName[leg]);
  for (int column = 0; column < settings.NumExtraCols; ++column) items.Line(settings.ColLabel[column]);
  items.Line(static_cast<int>(settings.SexCat), static_cast<int>(settings.TeamType), settings.NumClasses,
             settings.AgeCat, settings.NumCat, settings.DesignOwn, settings.TeamsNamed,
             static_cast<int>(settings.TeamScoreBy), settings.TeamMembers);
  for (int i = 0; i < settings.NumClasses; ++i) items.Line(settings.ClassCode[i], settings.ClassName[i]);
  for (const AgeCategory& entry : settings.CatList.Ages) items.Line(entry.AgeFrom, entry.AgeTo, entry.AgeLabel);
  for (const CodedCategory& entry : settings.CatList.Codes) items.Line(entry.CatCode, entry.CatName);
  items.Line(layout.NumLead, layout.NumCols(), layout.TotalWidth());
  for (const Column& column : layout.Columns) items.Line(column.ColWidth, static_cast<int>(column.Kind));
  return items;
}

}  // namespace

Event ReadEventFile(const Disks& disks, std::string_view fileName) {
  ItemReader items = ReadItemFile(disks, EventFileName(fileName));
  EventSettings settings = ReadUpToTeamType(items);
  ReadCategories(items, settings);
  settings.CatList = ReadCatList(items, settings);
  ColumnLayout layout = BuildColumnLayout(settings);
  ExpectLayout(items, layout);
  // The list's type is not stored in the file, so it is worked out from the settings.
  settings.CatList.Type = WantedListType(settings);
  return {std::move(settings), std::move(layout)};
}

// Damage after the team type goes unnoticed here, because nothing beyond it is looked at.
TeamType ReadTeamType(const Disks& disks, std::string_view fileName) {
  ItemReader items = ReadItemFile(disks, EventFileName(fileName));
  return ReadUpToTeamType(items).TeamType;
}

void WriteEventFile(const Disks& disks, std::string_view fileName, EventSettings settings) {
  WriteItemFile(disks, EventFileName(fileName), DescriptionItems(std::move(settings)));
}

// The settings are turned into items now, so a change made to them before PlaceEventFile does not
// reach the file.
PendingFile WritePendingEventFile(const Disks& disks, std::string_view fileName, EventSettings settings) {
  return WritePendingItemFile(disks, EventFileName(fileName), DescriptionItems(std::move(settings)));
}

void PlaceEventFile(PendingFile& description) { PlaceItemFile(description); }

}  // namespace lapwell
