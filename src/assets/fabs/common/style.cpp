/*
 * Builds the shared screen elements by filling an option record with the common art, colours and
 * sizes and handing it to an element constructor. A maker that takes a record works on its own
 * copy and overwrites the fields that define its look, so a caller's value there is lost; the
 * pressed tint and the list gaps are filled in only when left out. Where a control has a second
 * picture, its path is derived from the first by overTwin, so both art files must follow that
 * naming. No state is kept between calls, and the screen's height is read while an element is
 * being built.
 */
#include "assets/fabs/common/style.hpp"

#include "display/object.hpp"

namespace assets::fabs {
namespace {

/// "btn6.png" gives "btn6_over.png".
Joined overTwin(std::string_view path) {
  // Splits at the last dot, so earlier dots in the path do no harm. The path must have an
  // extension: without a dot, rfind gives npos and the second substr throws.
  std::size_t dot = path.rfind('.');
  return Joined(path.substr(0, dot), "_over", path.substr(dot));
}

// 375 is half of the 750 design width. The vertical middle is computed once from the current H(),
// for example 667 on a screen 1334 high.
Owned centredOnScreen(Owned element) {
  element->x = 375;
  element->y = static_cast<float>(0.5 * H());
  return element;
}

// Works for plain and rich text options alike, as both have these three fields. Whatever the
// caller put in them is replaced.
template <class Options>
Options fittedTo(Handle plate, Num designWidth, Options style) {
  style.change_comp = plate;
  style.change_w = 1;
  style.change_ow = designWidth;
  return style;
}

// Changes the record it is given, which is the by-value copy of the three list makers below. A gap
// that was set stays: the opponents' cards give a columnGap of 15 and no lineGap, so they get 15
// and 6.
Owned newVirtualList(CusListOptions& options, int arrangement, int scrollType) {
  constexpr int kUsualGap = 6;
  options.layout = arrangement;
  options.scrollType = scrollType;
  options.lineGap = options.lineGap.orElse(kUsualGap);
  options.columnGap = options.columnGap.orElse(kUsualGap);
  options.virtual_ = true;
  return newCusList(options);
}

}  // namespace

Point fromBottom(Point design) { return {design.x, getRelativeOffsetY(design.y.value())}; }

// The height is fixed, not fitted: on a screen 1334 high the centred picture hangs over by 145 at
// the top and at the bottom.
Owned newBackdrop(std::string_view path) {
  Owned picture = newImage(path);
  picture->setWidth(750);
  picture->setHeight(1624);
  return centredOnScreen(std::move(picture));
}

// Takes opacity on a scale of 0 to 255 and converts it to a fraction, so 51 becomes 0.2.
Owned newDimmer(Num alphaIn255ths) {
  Owned layer = newRect({750, getRelativeOffsetHeight(1334), color::black});
  layer->alpha = alphaIn255ths.value() / 255;
  return centredOnScreen(std::move(layer));
}

Owned newTouchArea(Num width, Num height) { return newTouchArea(width, height, color::touch); }

// The alpha is about 0.8 %, so even a strong `fill` hardly shows.
Owned newTouchArea(Num width, Num height, Color fill) {
  Owned area = newRect({width, height, fill});
  area->alpha = 2.0F / 255;
  return area;
}

Owned newPanel(Num width, Num height) { return newPanel(width, height, {50, 50, 50, 50}); }

Owned newPanel(Num width, Num height, Insets edge) { return newSprite9Image({art::panel, edge, width, height}); }

Owned newTextPlate(Num width, Num height) { return newSprite9Image({art::plate, {14, 86, 14, 86}, width, height}); }

Owned newDropDownPlate(Num width, Num height) {
  return newSprite9Image({"assets/image/scene/battlefield/button/btn8.png", {16, 45, 16, 45}, width, height});
}

Owned newPopupTitle(Num size) { return newBMText({.size = size, .font = font::popupTitle}); }

Owned newButtonCaption(Num size, Num charSpace) {
  return newBMText({.size = size, .font = font::btnTitle, .charSpace = charSpace});
}

Owned newIconCaption(Num size, std::string_view text) {
  return newBMText({.text = text, .size = size, .font = font::btnTitle, .charSpace = -5});
}

Owned newBodyText() { return newBodyText({}); }

// The body colour replaces one set in `style`; use newRichText directly for another colour.
Owned newBodyText(RichTextOptions style) {
  style.color = color::body;
  return newRichText(style);
}

Owned newCentredText(RichTextOptions style) {
  style.align = 0.5;
  style.valign = 0.5;
  return newRichText(style);
}

Owned newOutlined(Num size, Color fill, Color outline, Num thickness, std::string_view text) {
  return newStrokeText({.text = text, .size = size, .color = fill, .strokeColor = outline, .offset = thickness});
}

Owned newFittedText(Handle plate, Num designWidth, TextOptions style) {
  return newText(fittedTo(plate, designWidth, style));
}

Owned newFittedRichText(Handle plate, Num designWidth, RichTextOptions style) {
  return newRichText(fittedTo(plate, designWidth, style));
}

Owned newTextField(Num size, Num width, Num height) {
  return newInputField({.holder = "Text Field",
                        .size = size,
                        .width = width,
                        .height = height,
                        .holderColor = {127, 127, 127},
                        .align = "center"});
}

Owned newHpBar(Num width, Insets edge) {
  return newProgress({.sBgPath = "assets/newImage/common/progress/2_bg.png",
                      .sProgressPath = "assets/newImage/common/progress/2.png",
                      .iBgWidth = width,
                      .tBgEdge = edge});
}

Owned newBar(std::string_view fill, Num width, Insets edge) {
  return newProgress({.sBgPath = art::barTrack, .sProgressPath = fill, .iBgWidth = width, .tBgEdge = edge});
}

// The makers without a record build their options in place: a record of no options, copied and then filled, cost a
// sixth of building a screen.

Owned newOverButton(std::string_view path) {
  Joined overPath = overTwin(path);
  return newButton({.default_ = {path, kButtonInsets}, .over = {overPath, kButtonInsets}});
}

Owned newOverButton(std::string_view path, ButtonOptions more) {
  // The joined path needs a name here: a temporary made inside the assignment to `more.over` would
  // end with that statement, before newButton reads the record.
  Joined overPath = overTwin(path);
  more.default_ = {path, kButtonInsets};
  more.over = {overPath, kButtonInsets};
  return newButton(more);
}

Owned newTintButton(std::string_view path) {
  return newButton({.default_ = {path, kButtonInsets}, .over = {path, kButtonInsets}, .overFillColor = color::pressed});
}

Owned newTintButton(std::string_view path, ButtonOptions more) {
  more.default_ = more.over = {path, kButtonInsets};
  // Keeps a tint that the caller chose and falls back to the usual one.
  more.overFillColor = more.overFillColor.orElse(color::pressed);
  return newButton(more);
}

Owned newImageButton(std::string_view path) { return newButton({.default_ = path, .overFillColor = color::pressed}); }

Owned newImageButton(std::string_view path, ButtonOptions more) {
  more.default_ = path;
  more.overFillColor = more.overFillColor.orElse(color::pressed);
  return newButton(more);
}

// Unlike newOverButton, passes both faces without insets, so neither is set up as a nine-slice.
Owned newSwapButton(std::string_view path, ButtonOptions more) {
  Joined overPath = overTwin(path);
  more.default_ = path;
  more.over = Face(overPath);
  return newButton(more);
}

Owned newShrinkButton(Face face, Num pressedScale) {
  return newButton({.default_ = face, .over = face, .overScale = pressedScale});
}

Owned newSkipButton() { return newOverButton("assets/image/button/btn33.png"); }

Owned newTabButton(std::string_view text, Num size) { return newTabButton(text, size, art::tabButton); }

// Goes through newOverButton, so the tab's art is stretched by kButtonInsets, while newPlainTab
// uses the same colours on plain images.
Owned newTabButton(std::string_view text, Num size, std::string_view path) {
  return newOverButton(path, {.text = text, .size = size, .defaultColor = color::tab, .overColor = color::tabPressed});
}

Owned newPlainTab() {
  return newSwapButton(art::tabButton,
                       {.text = "btn1", .size = 26, .defaultColor = color::tab, .overColor = color::tabPressed});
}

// For art::tickBox the ticked picture is "btn22_over.png". The joined path may be a temporary
// here, since it lasts until the call to newCheckBox is done.
Owned newOverCheckBox(std::string_view path, std::string_view status) {
  return newCheckBox({.default_ = path, .check = overTwin(path), .status = status});
}

Owned newTickBox(std::string_view status) {
  Owned box = newOverCheckBox(art::tickBox, status);
  box->setWidth(44);
  box->setHeight(45);
  return box;
}

// Only the three art paths are replaced; the other options pass through as given.
Owned newQuantitySlider(SliderOptions options) {
  options.progressBgPath = "assets/newImage/common/progress/10_bg.png";
  options.progressPath = "assets/newImage/common/progress/10.png";
  options.circlePath = "assets/newImage/scene/prop/point.png";
  return newSlider(options);
}

Owned newVerticalScrollView(Num width, Num height) {
  return newCusScrollView({.width = width, .height = height, .horizontalScrollDisabled = true});
}

Owned newHorizontalScrollView(Num width, Num height) {
  return newCusScrollView({.width = width, .height = height, .verticalScrollDisabled = true});
}

// The two numbers are the arrangement and the scroll direction, and must be changed together: 0
// with 1 is a column that scrolls up and down, 1 with 0 a row that scrolls sideways, 2 with 1 a
// grid that scrolls up and down.
Owned newColumnList(CusListOptions options) { return newVirtualList(options, 0, 1); }

Owned newRowList(CusListOptions options) { return newVirtualList(options, 1, 0); }

Owned newGridList(CusListOptions options) { return newVirtualList(options, 2, 1); }

}  // namespace assets::fabs
