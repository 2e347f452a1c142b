// The option records of the element constructors. Designated initialisers must follow the order of declaration, so
// every record keeps the same one: content, size, position, look, behaviour. A comment gives the value in force when
// an option is left out, unless that is zero, false or nothing.
#pragma once

#include <string_view>

#include "display/options.hpp"
#include "ui/handle.hpp"

namespace ui {

using display::RectOptions;
using display::ScrollViewOptions;

inline constexpr std::string_view kTextFont = "assets/pglh.ttf";
inline constexpr std::string_view kTitleFont = "assets/bmFont/common/popupTitle.fnt";
inline constexpr std::string_view kPlaceholder = "Text Label";

/// How lines stand in their box: one of the words "left", "center" and "right", or a fraction from 0 (left) to 1.
struct Align {
  constexpr Align() = default;
  constexpr Align(int share) : fraction(share) {}
  constexpr Align(double share) : fraction(share) {}
  /// Throws std::invalid_argument for any other word.
  Align(const char* word);

  Num fraction;
};

struct Sprite9Options {
  std::string_view path;
  Insets edge;
  Num width, height;
  Num x, y;
};

// Self-sizing, on plain, rich and stroked texts: `change_comp` is a box made before the text. With `change_w = 1` its
// width follows the text's, keeping the margin that it has over `change_ow`, the text's design width; `change_h` and
// `change_oh` do the same for the height.

struct TextOptions {
  std::string_view text;  ///< "Text Label"; "" is an empty text
  Num size;               ///< 24
  Num width;              ///< where lines wrap
  Num x, y;
  std::string_view font;  ///< kTextFont
  Color color;            ///< white
  Color startColor, endColor;
  Align align;
  Handle change_comp;
  Num change_w, change_ow, change_h, change_oh;
};

/// The text may hold coloured runs: `<text color='6CFF00'>so</text>`.
struct RichTextOptions {
  std::string_view text;  ///< "Text Label"
  Num size;               ///< 24
  Num width;
  Num anchorX, anchorY;
  std::string_view font;  ///< kTextFont
  Color color;            ///< white
  Align align;
  Num valign;
  std::string_view yDis;  ///< extra space between lines, a whole number: "5"
  Handle change_comp;
  Num change_w, change_ow, change_h, change_oh;
};

struct StrokeTextOptions {
  std::string_view text;  ///< "Text Label"
  Num size;               ///< 24
  Num width;
  Num x, y;
  std::string_view font;  ///< kTextFont
  Color color;            ///< white
  Color strokeColor;      ///< black
  Num offset;             ///< 1: the outline's thickness
  Align align;
  Handle change_comp;
  Num change_w, change_ow, change_h, change_oh;
};

struct BMTextOptions {
  std::string_view text;  ///< "Text Label"
  Num size;               ///< 48
  Num width;
  Num anchorX, anchorY;
  std::string_view font;  ///< kTitleFont
  Align align;
  Num charSpace, lineSpace;
};

struct ShadowTextOptions {
  std::string_view text;  ///< "Text Label"
  Num size;               ///< 24
  std::string_view font;  ///< kTextFont
  Color color;            ///< white
  Color shadowColor;      ///< black
  Point offset;           ///< {1, 1}
};

/// What a button or check box shows in one state: an image path, or with `edge` a nine-slice of its own size.
struct Face {
  constexpr Face() = default;
  constexpr Face(const char* file) : path(file) {}
  constexpr Face(std::string_view file) : path(file) {}
  constexpr Face(std::string_view file, Insets insets, Num ownWidth = {}, Num ownHeight = {})
      : path(file), edge(insets), width(ownWidth), height(ownHeight) {}

  std::string_view path;
  Insets edge;
  Num width, height;
};

struct ButtonOptions {
  Face default_, over;
  std::string_view text;  ///< the caption
  Num size;               ///< 24
  Num x, y;
  Num anchorX, anchorY;
  std::string_view font;  ///< kTextFont
  Color defaultColor;     ///< white
  Color overColor;        ///< as `defaultColor`
  bool isStroke = false;
  Color strokeColor;      ///< black
  Color strokeOverColor;  ///< as `strokeColor`
  Num strokeOffset;       ///< 1
  Color overFillColor;    ///< the tint while pressed
  Num overScale;          ///< the scale while pressed
};

struct CheckBoxOptions {
  Face default_, check;
  Num x, y;
  std::string_view status;  ///< "over" starts ticked
};

struct InputFieldOptions {
  std::string_view text;
  std::string_view holder;  ///< shown while there is no text
  Num size;                 ///< 24
  Num width, height;
  Num x, y;
  std::string_view font;  ///< kTextFont
  Color textColor;        ///< white
  Color holderColor;      ///< grey
  Align align;
  bool hasBackground = false;
  bool isMultiText = false;
  std::string_view inputType;           ///< "number" takes digits only
  std::string_view returnKey;           ///< "default"
  std::string_view autocorrectionType;  ///< "UITextAutocorrectionTypeDefault"
  std::string_view spellCheckingType;   ///< "UITextSpellCheckingTypeDefault"
};

struct SliderOptions {
  std::string_view progressBgPath, progressPath, circlePath;
  Num value;  ///< a fraction from 0 to 1
  Num width;
  Num isMove;  ///< 1; with 0 the knob can't be dragged
  Num shutSetAnchor;
};

struct ProgressOptions {
  std::string_view sBgPath, sProgressPath, sDotPath;
  Num iBgWidth;
  Num iProgressWidth;  ///< as `iBgWidth`
  Insets tBgEdge;      ///< makes the background a nine-slice
};

struct CusListOptions {
  Num width, height;
  Num itemWidth, itemHeight;  ///< each row's own
  Num x, y;
  Num layout;          ///< 0 one column, 1 one row, 2 rows of `columnCount`, 3 columns of `lineCount`
  Num scrollType;      ///< 1; 1 scrolls up and down, 0 sideways
  Num hAlign, vAlign;  ///< 0 start, 1 centre, 2 end
  Num lineCount, columnCount;
  Num lineGap, columnGap;
  Num topPadding, bottomPadding, leftPadding, rightPadding;
  bool hideBackground = true;
  bool virtual_ = false;      ///< makes rows only for the part in view
  bool maskDisabled = false;  ///< neither clips nor scrolls
  bool isBounceEnabled = false;
  Num sortType;
};

struct DelayViewOptions {
  Num width, height;
  Num topPadding, bottomPadding;
};

// How an element takes a number, given as an option or set by hand afterwards: as the nearest that it can mean, before
// any cast, so that every processor takes it alike. Lengths are display::ScrollView::within.

/// A whole number from `least` to `most`; a NaN as if left out.
int wholeWithin(Num number, int least, int most = 2'147'483'647);
/// A side from none to display::ScrollView::kLongest; a NaN as if left out.
Num sideWithin(Num side);
/// Each inset from none to display::ScrollView::kLongest, a NaN as none.
Insets insetsWithin(Insets insets);

}  // namespace ui
