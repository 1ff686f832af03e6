// The three sets of colours that come with the suite.
#pragma once

#include "toolkit/screen/colours.h"

namespace lapwell::shell {

ColourTable ColourDefaults();
ColourTable AltColourSet();
ColourTable MonoDefaults();

}  // namespace lapwell::shell
