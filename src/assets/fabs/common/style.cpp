#include "assets/fabs/common/style.hpp"

#include "display/object.hpp"

namespace assets::fabs {
namespace {

/// "btn6.png" gives "btn6_over.png".
Joined overTwin(std::string_view path) {
  std::size_t dot = path.rfind('.');
  return Joined(path.substr(0, dot), "_over", path.substr(dot));
}

Owned centredOnScreen(Owned element) {
  element->x = 375;
  element->y = static_cast<float>(0.5 * H());
  return element;
}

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

Owned newBackdrop(std::string_view path) {
  Owned picture = newImage(path);
  picture->setWidth(750);
  picture->setHeight(1624);
  return centredOnScreen(std::move(picture));
}

Owned newDimmer(Num alphaIn255ths) {
  Owned layer = newRect({750, getRelativeOffsetHeight(1334), color::black});
  layer->alpha = alphaIn255ths.value() / 255;
  return centredOnScreen(std::move(layer));
}

Owned newTouchArea(Num width, Num height) { return newTouchArea(width, height, color::touch); }

Owned newTouchArea(Num width, Num height, Color fill) {
  Owned area = newRect({width, height, fill});
  area->alpha = 2.0F / 255;
  return area;
}

Owned newPanel(Num width, Num height) { return newPanel(width, height, {50, 50, 50, 50}); }

Owned newPanel(Num width, Num height, Insets edge) { return newSprite9Image({art::panel, edge, width, height}); }

Owned newPopupTitle(Num size) { return newBMText({.size = size, .font = font::popupTitle}); }

Owned newOverButton(std::string_view path) { return newOverButton(path, {}); }

Owned newOverButton(std::string_view path, ButtonOptions more) {
  Joined overPath = overTwin(path);
  more.default_ = {path, kButtonInsets};
  more.over = {overPath, kButtonInsets};
  return newButton(more);
}

Owned newTintButton(std::string_view path) { return newTintButton(path, {}); }

Owned newTintButton(std::string_view path, ButtonOptions more) {
  more.default_ = more.over = {path, kButtonInsets};
  more.overFillColor = more.overFillColor.orElse(color::pressed);
  return newButton(more);
}

Owned newImageButton(std::string_view path) { return newImageButton(path, {}); }

Owned newImageButton(std::string_view path, ButtonOptions more) {
  more.default_ = path;
  more.overFillColor = more.overFillColor.orElse(color::pressed);
  return newButton(more);
}

Owned newTabButton(std::string_view text, Num size) { return newTabButton(text, size, art::tabButton); }

Owned newTabButton(std::string_view text, Num size, std::string_view path) {
  return newOverButton(path, {.text = text, .size = size, .defaultColor = color::tab, .overColor = color::tabPressed});
}

Owned newOverCheckBox(std::string_view path, std::string_view status) {
  return newCheckBox({.default_ = path, .check = overTwin(path), .status = status});
}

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

Owned newColumnList(CusListOptions options) { return newVirtualList(options, 0, 1); }

Owned newRowList(CusListOptions options) { return newVirtualList(options, 1, 0); }

Owned newGridList(CusListOptions options) { return newVirtualList(options, 2, 1); }

}  // namespace assets::fabs
