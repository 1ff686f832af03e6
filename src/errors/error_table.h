// What each error number says, and the details in which the programs' tables and boxes differ.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/failure.h"
#include "toolkit/screen/window.h"
#include "toolkit/widgets/help.h"

namespace lapwell {

// The four lines of a box. They carry their own leading blanks.
using MessageLines = std::array<std::string, 4>;

struct ErrorRow {
  std::vector<int> Numbers;
  MessageLines Lines;
  bool Retry = false;  // The operator can put it right.
  HelpPage Help = HelpPage::None;
};

struct ErrorVariant {
  std::vector<ErrorRow> OwnRows;  // Looked at before the common table.
  std::vector<int> Unknown;       // Numbers of the common table that are internal errors here.
  bool OffersRetry = true;
  FrameStyle ErrorFrame = FrameStyle::Single;
  Rect RetryInterior{11, 20, 17, 60};
  bool ContinueIsFirst = false;  // Which button of the retry box can become "Continue".
  HelpPage InternalErrorHelp = HelpPage::None;
};

const ErrorVariant& SeriesErrors();
const ErrorVariant& PlacerErrors();
const ErrorVariant& CrewRankErrors();
const ErrorVariant& SetupErrors();
const ErrorVariant& CardAndChooserErrors();
const ErrorVariant& MenuAndListingErrors();
const ErrorVariant& GridErrors();

// A number without a row is an internal error, shown with its number.
ErrorRow LookUpError(const ErrorVariant& variant, ErrorNumber number);

}  // namespace lapwell
