// The named sets of colours that dialogs and lists are drawn in.
#pragma once

#include "toolkit/screen/console.h"

namespace lapwell {

struct DialogColours {
  Attr Normal = kGreyOnBlack;
  Attr Highlight = kGreyOnBlack;  // The brackets of the default button.
  Attr Bold = kGreyOnBlack;       // The text of a field that has just got the focus; the current item of a list.
};

inline DialogColours Window1(const Console& console) {
  return {console[Colour::Window1], console[Colour::Window1Highlight], console[Colour::Window1Bold]};
}

inline DialogColours Window2(const Console& console) {
  return {console[Colour::Window2], console[Colour::Window2Highlight], console[Colour::Window2Bold]};
}

}  // namespace lapwell
