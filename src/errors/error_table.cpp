/*
 * Turns an error number into the lines, help page and retry flag that a program's box shows. Each
 * variant is built on first use and then shared by reference. LookUpError tries the variant's
 * Unknown list, then its OwnRows, then the common table, and makes an internal-error row for what
 * is left. The helpers that build variants rely on this order: an own row displaces a common one,
 * and an Unknown number hides both.
 */
#include "errors/error_table.h"

#include <algorithm>

#include "toolkit/text.h"

namespace lapwell {
namespace {

constexpr bool kRetry = true;
constexpr HelpPage kErrorHelp{12};

// The first row that holds a number wins, so a number belongs in one row only. Rows with fewer
// than four texts leave the remaining lines empty, and through ShowError those without kRetry get
// a box with Continue alone.
const std::vector<ErrorRow>& CommonRows() {
  static const std::vector<ErrorRow> rows{
      {{199}, {"", "     Unable to read/write file.", "         Disk may be full."}},
      {{150}, {"", "       Can't find any records", "         in Main Data File.    "}},
      {{185}, {"", "  Can't find bibs in index file.", " Index file may need re-indexing."}},
      {{188}, {"", "Index file corrupted or non existent."}},
      {{184, 186, 187, 189, 190, 191},
       {"", "    Can't access index file.", "May be a drive problem or the index",
        "  file may need to be re-indexed."}},
      {{53, 202}, {"", "           File not found"}},
      {{157}, {"", "        A file name is needed."}},
      {{158}, {"", "      The file name is too long."}},
      {{75, 76, 203}, {"", "           Path not found"}},
      {{215}, {"", "           Invalid drive"}},
      {{67, 204},
       {"      Too many files are open.", "Try re-starting LAPWELL to free up", "room. If problem persists, consult",
        "DOS Manual & up FILES in CONFIG.SYS."}},
      {{205},
       {"            Access Denied", "     Disk may be write protected", "   Drive or directory may not exist",
        "           Disk may be full"},
       kRetry},
      {{170},
       {"", "   This event is in use in another", "    window. Leave it there, then", "          open it again."}},
      {{7, 14}, {"", "           Out of Memory"}},
      {{57, 72, 212, 223}, {"", "          Device I/O Error", "        Disk may be defective"}, kRetry},
      {{61}, {"", "             Disk Full"}, kRetry},
      {{62}, {"", "The Main Data File or another Lapwell", "    file is missing or corrupted."}},
      {{11, 64, 206}, {"", "            Bad File Name"}},
      {{70, 219}, {"", "       Disk is write protected"}, kRetry},
      {{71, 221}, {"", "           Disk not ready"}, kRetry},
      {{231}, {"", "         Disk not formatted"}},
      {{255}, {"", "     Unable to read all of file"}},
      {{254}, {"", "Preliminary Information file too large"}},
      {{253}, {"", " Error occurred during file operation"}},
      {{252}, {"", "Preliminary Information file corrupted"}},
  };
  return rows;
}

// The programs that do not place have a double frame, centre some texts differently, and know no index numbers.
ErrorVariant DoubleFramed(std::vector<ErrorRow> ownRows, std::vector<int> unknown) {
  // Added behind the program's own rows, so that a row of its own for one of these numbers would
  // be found first.
  ownRows.insert(ownRows.end(), {{{199}, {"", "      Unable to read/write file.", "          Disk may be full."}},
                                 {{150}, {"", "        Can't find any records", "          in Main Data File.    "}},
                                 {{205},
                                  {"           Access Denied", "    Disk may be write protected",
                                   "  Drive or directory may not exist", "          Disk may be full"},
                                  kRetry},
                                 {{7, 14}, {"", "            Out of Memory"}},
                                 {{231}, {"", "          Disk not formatted"}},
                                 {{255}, {"", "      Unable to read all of file"}}});
  // Only the listed numbers become internal errors, not the rows they stand in: 11 does, while 64
  // and 206 from the same common row still read Bad File Name.
  unknown.insert(unknown.end(), {11, 184, 185, 186, 187, 188, 189, 190, 191});
  return {.OwnRows = std::move(ownRows), .Unknown = std::move(unknown), .ErrorFrame = FrameStyle::Double};
}

// Puts the retry box on the same rows as ErrorBox, 16 to 22 instead of 11 to 17. With 252 among
// the unknown numbers, its common text is not reached.
ErrorVariant WithLowRetryBox(std::vector<ErrorRow> ownRows) {
  ErrorVariant variant = DoubleFramed(std::move(ownRows), {252});
  variant.RetryInterior = {16, 20, 22, 60};
  variant.InternalErrorHelp = kErrorHelp;
  return variant;
}

// The rows keep their Retry flags, and LookUpError masks them. Number 205 thus comes up in an
// ErrorBox, and ShowError gives Continue.
ErrorVariant WithoutRetry(ErrorVariant variant) {
  variant.OffersRetry = false;
  return variant;
}

bool Holds(const std::vector<int>& numbers, int number) { return std::ranges::find(numbers, number) != numbers.end(); }

}  // namespace

// Has no rows or unknown numbers of its own, so the common table applies as it stands.
const ErrorVariant& SeriesErrors() {
  static const ErrorVariant variant;
  return variant;
}

const ErrorVariant& PlacerErrors() {
  static const ErrorVariant variant{.Unknown = {11}};
  return variant;
}

const ErrorVariant& CrewRankErrors() {
  static const ErrorVariant variant{
      .OwnRows = {{{62}, {"", "The Main Data File or another LAPWELL", "    file is missing or corrupted."}}},
      .Unknown = {11}};
  return variant;
}

const ErrorVariant& SetupErrors() {
  static const ErrorVariant variant = WithLowRetryBox(
      {{{25, 27}, {"", "          Printer Not Ready"}}, {{62, 254}, {"", "Preliminary Information file corrupted"}}});
  return variant;
}

const ErrorVariant& CardAndChooserErrors() {
  static const ErrorVariant variant =
      WithLowRetryBox({{{62}, {"", " Main Data File or another LAPWELL", " file may be missing or corrupted"}},
                       {{254}, {"", "Preliminary Information file corrupted"}}});
  return variant;
}

// Number 252 has a row here, so it must stay out of Unknown, which is tested first.
// WithLowRetryBox would list it there and hide the row.
const ErrorVariant& MenuAndListingErrors() {
  static const ErrorVariant variant =
      WithoutRetry(DoubleFramed({{{62, 252},
                                  {"Main Data File, Preliminary Information", "file or another file needed by LAPWELL",
                                   "       is missing or corrupted."}}},
                                {}));
  return variant;
}

const ErrorVariant& GridErrors() {
  static const ErrorVariant variant = [] {
    ErrorVariant grid = WithoutRetry(DoubleFramed(
        {{.Numbers = {62}, .Lines = {"", "  The Main Data File or the time file", "             is corrupted."}},
         {.Numbers = {252}, .Lines = {"", "Preliminary Information file corrupted"}, .Help = kErrorHelp}},
        {}));
    // Retry is off for looked-up errors, but a direct call of RetryBox, such as MissingProgramBox
    // makes, still uses this rectangle. ContinueIsFirst matters only to a call with WithContinue.
    grid.RetryInterior = {11, 20, 17, 62};
    grid.ContinueIsFirst = true;
    grid.InternalErrorHelp = kErrorHelp;
    return grid;
  }();
  return variant;
}

ErrorRow LookUpError(const ErrorVariant& variant, ErrorNumber number) {
  const int value = static_cast<int>(number);
  if (!Holds(variant.Unknown, value)) {
    for (const std::vector<ErrorRow>* rows : {&variant.OwnRows, &CommonRows()}) {
      // Each row is copied, since Retry is changed below and the tables are shared with later
      // look-ups.
      for (ErrorRow row : *rows) {
        row.Retry = row.Retry && variant.OffersRetry;
        if (Holds(row.Numbers, value)) return row;
      }
    }
  }
  return {.Lines = {"", "        Internal Error #" + SignedText(value)}, .Help = variant.InternalErrorHelp};
}

}  // namespace lapwell
