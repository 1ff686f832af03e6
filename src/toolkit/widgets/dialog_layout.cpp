/*
 * Places and draws the parts of a dialog. DrawDialog paints the box, then the items, the captions
 * and the buttons, each over what came before. The HitArea functions must agree with the Draw
 * functions about the cells a thing takes up, so a change to how something is drawn may need one
 * in its area too.
 */
#include "toolkit/widgets/dialog_layout.h"

#include <algorithm>
#include <array>

#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// The width of "[X] " or "( ) " before a label.
constexpr int kMarkWidth = 4;

Rect RowSpan(Position at, std::size_t length) {
  return {at.Row, at.Col, at.Row, at.Col + static_cast<int>(length) - 1};
}

void DrawFrame(Console& console, Rect area, FrameStyle frame, Attr attr) {
  if (frame != FrameStyle::None) WINDOW(console, {area, frame, attr});
}

void Draw(Console& console, const Field& field, Attr attr) {
  const auto [row, left, right] = field.Area;
  DrawFrame(console, {row, left, row, right}, field.Frame, attr);
  // With the area's left side at 40, "Copies: " starts at 31 and ends at 38.
  VidPrint(console, field.Label, {row, left - static_cast<int>(field.Label.size()) - 1}, attr);
  DrawFieldText(console, TextStart(field), field.Answer.Shown, 0, EditorSettings(field, attr));
}

void Draw(Console& console, const CheckBox& box, Attr attr) {
  VidPrint(console, (box.Answer.Shown ? "[X] " : "[ ] ") + box.Label, box.At, attr);
}

void Draw(Console& console, const OptionGroup& group, Attr attr) {
  DrawFrame(console, HitArea(group), group.Frame, attr);
  VidPrint(console, group.Title.Text, group.Title.At, attr);
  int number = 0;
  for (const Caption& option : group.Options) {
    VidPrint(console, (number++ == group.Answer.Shown ? "(\x07) " : "( ) ") + option.Text, option.At, attr);
  }
}

void DrawButtons(Console& console, const Dialog& dialog, int defaultButton) {
  // In the order of the enumerators of Brackets, which serve as the index.
  constexpr std::array<std::string_view, 3> kBrackets{"<>", "()", "\xB3\xB3"};
  const std::string_view brackets = kBrackets[static_cast<std::size_t>(dialog.Brackets)];
  const DialogBox& box = dialog.Box;
  if (dialog.Buttons.empty()) return;

  // The first button alone decides whether the line is drawn. A box without a frame gets a single
  // line.
  if (dialog.Buttons.front().At.Row == box.Interior.Bottom) {
    VidPrint(console,
             SeparatorLine(box.Frame == FrameStyle::None ? FrameStyle::Single : box.Frame, box.Interior.Width()),
             {box.Interior.Bottom - 1, box.Interior.Left - 1}, box.Colours.Normal);
  }
  for (const Button& button : dialog.Buttons) {
    VidPrint(console, brackets[0] + (" " + button.Label + " ") + brackets[1], button.At, box.Colours.Normal);
  }
  // The ends of a button's hit area are its brackets, so just those two cells are recoloured.
  // `defaultButton` must be an index into Buttons.
  const Rect marked = HitArea(dialog.Buttons[defaultButton]);
  for (const int col : {marked.Left, marked.Right}) {
    AttrBox(console, {marked.Top, col, marked.Top, col}, box.Colours.Highlight);
  }
}

}  // namespace

std::vector<Caption> Stacked(Position first, const std::vector<std::string>& texts, int rowStep) {
  std::vector<Caption> captions;
  for (const std::string& text : texts) {
    captions.push_back({text, first});
    first.Row += rowStep;
  }
  return captions;
}

FieldSettings EditorSettings(const Field& field, Attr attr) {
  return {.Width = field.Area.Width(),
          .Holds = field.Holds,
          .Attribute = attr,
          .Mask = field.Mask,
          .UpperCase = field.UpperCase,
          .ScrollMarks = true};
}

// One cell more than the text, for the cursor after a full field: sides at 40 and 44 give 41 to
// 44.
Rect HitArea(const Field& field) { return RowSpan(TextStart(field), field.Area.Width() + 1); }
Rect HitArea(const CheckBox& box) { return RowSpan(box.At, kMarkWidth + box.Label.size()); }
Rect HitArea(const Button& button) { return RowSpan(button.At, button.Label.size() + 4); }
Rect OptionArea(const Caption& option) { return RowSpan(option.At, kMarkWidth + option.Text.size()); }

Rect HitArea(const OptionGroup& group) {
  Rect area = group.Area;
  // A side left at 0 would win each std::min below, so it starts at the far edge; for Bottom and
  // Right, std::max passes over the 0. "NO" and "YES" at column 46 give an area from 45 to 53.
  if (area.Top == 0) area.Top = kScreenRows;
  if (area.Left == 0) area.Left = kScreenCols;
  for (const Caption& option : group.Options) {
    const Rect own = OptionArea(option);
    area = {std::min(area.Top, own.Top), std::min(area.Left, own.Left - 1), std::max(area.Bottom, own.Bottom),
            std::max(area.Right, own.Right + 1)};
  }
  return area;
}

int NearestOption(const OptionGroup& group, KeyName arrow) {
  using enum KeyName;
  const auto cellNumber = [&](const Caption& option) {
    const auto [row, col] = option.At;
    // Numbers the cells along the arrow's way, negated for Up and Left, so that the next option
    // has the smallest positive distance. On 25 rows, Down from row 15 to row 16 of column 46 is
    // 1166 - 1165 = 1.
    const int number = arrow == Up || arrow == Down ? col * ScreenRows() + row : row * kScreenCols + col;
    return arrow == Up || arrow == Left ? -number : number;
  };
  const int chosen = cellNumber(group.Options[group.Answer.Shown]);
  const auto distance = [&](const Caption& option) {
    const int cells = cellNumber(option) - chosen;
    // Options behind, and the one shown, are put a whole screen further on. On 25 rows of 80, Down
    // from row 16 finds row 15 at 1999 and itself at 2000, so it wraps.
    return cells < 1 ? cells + ScreenRows() * kScreenCols : cells;
  };
  return static_cast<int>(std::ranges::min_element(group.Options, {}, distance) - group.Options.begin());
}

void DrawDialog(Console& console, const Dialog& dialog, int defaultButton) {
  const DialogBox& box = dialog.Box;
  const Attr attr = box.Colours.Normal;
  WINDOW(console, {box.Interior, box.Frame, attr, box.Shadow, box.Title});

  // Where things overlap, option groups lie over check boxes, and those over fields.
  for (std::size_t kind = 0; kind < std::variant_size_v<DialogItem>; ++kind) {
    // `kind` is a place in the DialogItem variant, so reordering its alternatives changes what
    // lies on top.
    for (const DialogItem& item : dialog.Items) {
      if (item.index() == kind) std::visit([&](const auto& thing) { Draw(console, thing, attr); }, item);
    }
  }
  for (const Caption& caption : dialog.Captions) VidPrint(console, caption.Text, caption.At, attr);
  DrawButtons(console, dialog, defaultButton);
}

}  // namespace lapwell
