#include "ui/cUI.hpp"

#include "ui/elements.hpp"

using display::makeOwned;
using namespace ui;

Owned cUI::newGroup() { return makeOwned<Group>(); }
Owned cUI::newImage(std::string_view path) { return makeOwned<Image>(path); }
Owned cUI::newSprite9Image(const Sprite9Options& options) { return makeOwned<Sprite9Image>(options); }
Owned cUI::newText(const TextOptions& options) { return makeOwned<Text>(options); }
Owned cUI::newRichText(const RichTextOptions& options) { return makeOwned<RichText>(options); }
Owned cUI::newStrokeText(const StrokeTextOptions& options) { return makeOwned<StrokeText>(options); }
Owned cUI::newBMText(const BMTextOptions& options) { return makeOwned<BMText>(options); }
Owned cUI::newShadowText(const ShadowTextOptions& options) { return makeOwned<ShadowText>(options); }
Owned cUI::newButton(const ButtonOptions& options) { return makeOwned<Button>(options); }
Owned cUI::newCheckBox(const CheckBoxOptions& options) { return makeOwned<CheckBox>(options); }
Owned cUI::newInputField(const InputFieldOptions& options) { return makeOwned<InputField>(options); }
Owned cUI::newSlider(const SliderOptions& options) { return makeOwned<Slider>(options); }
Owned cUI::newProgress(const ProgressOptions& options) { return makeOwned<Progress>(options); }
Owned cUI::newCusList(const CusListOptions& options) { return makeOwned<CusList>(options); }
Owned cUI::newCusScrollView(const ScrollViewOptions& options) { return makeOwned<CusScrollView>(options); }
Owned cUI::newDelayTableView(const DelayViewOptions& options) { return makeOwned<DelayTableView>(options); }
Owned cUI::newDelayScrollView(const DelayViewOptions& options) { return makeOwned<DelayScrollView>(options); }
Owned cUI::newContainer(Num width, Num height) { return makeOwned<Container>(width, height); }
Owned cUI::newRect(const RectOptions& options) { return makeOwned<Rect>(options); }
Owned cUI::newScrollView(const ScrollViewOptions& options) { return makeOwned<ScrollView>(options); }

Owned cUI::newImage(std::string_view path, Num x, Num y) {
  Owned image = newImage(path);
  image->x = x.value();
  image->y = y.value();
  return image;
}

Owned cui::newGroup() { return makeOwned<MaskedGroup>(); }

void cui::setAnchor(display::Object& element, Num ax, Num ay) {
  element.anchorX = ax.value();
  element.anchorY = ay.value();
}
