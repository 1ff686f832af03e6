// Where the parts of a dialog lie, and how they are drawn. For the dialog engine only.
#pragma once

#include "toolkit/widgets/dialog.h"

namespace lapwell {

// The cells in which a click hits the thing. An option group's is also what its frame encloses.
Rect HitArea(const Field& field);
Rect HitArea(const CheckBox& box);
Rect HitArea(const OptionGroup& group);
Rect HitArea(const Button& button);
Rect OptionArea(const Caption& option);

inline Position TextStart(const Field& field) { return {field.Area.Row, field.Area.Left + 1}; }

// How the field's text is shown and edited, in `attr`.
FieldSettings EditorSettings(const Field& field, Attr attr);

// The option that an arrow key leads to from the one shown. Up and Down run through the screen column by column, Left
// and Right row by row, and both wrap round.
int NearestOption(const OptionGroup& group, KeyName arrow);

// Draws everything but the list, with the answers as they are shown and `defaultButton`'s brackets marked.
void DrawDialog(Console& console, const Dialog& dialog, int defaultButton);

}  // namespace lapwell
