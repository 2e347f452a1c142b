/*
 * Builds elements from their options and hands each to the caller as its owner. Every factory goes
 * through one template, which checks the element's size while compiling and then allocates it. Two
 * namespaces that differ only in case are filled here, and a group made by one is plain while the
 * other's is masked, so the spelling at the call matters.
 */
#include "ui/cUI.hpp"

#include "ui/elements.hpp"

using namespace ui;

namespace {

/// Every element that a factory builds takes a block that its thread keeps of the elements it freed, none from the
/// general allocator: no kind is larger than the largest block kept.
template <class T, class... Args>
[[gnu::always_inline]] inline Owned made(Args&&... args) {
  // Checked for each type that a factory names, so a field that makes an element outgrow the kept
  // blocks stops the build here.
  static_assert(sizeof(T) <= display::kLargestKeptElement, "an element larger than the blocks that are kept");
  // The cast does what std::forward does: options passed by reference reach the constructor
  // without a copy on the way.
  return display::makeOwned<T>(static_cast<Args&&>(args)...);
}

// Elements' blocks are 16 n + 8 bytes: a plain text, in its two gradient colours, takes one of 312.
static_assert(sizeof(Text) <= 312, "a plain text larger than its block of 312 bytes");

}  // namespace

Owned cUI::newGroup() { return made<Group>(); }
Owned cUI::newImage(std::string_view path) { return made<Image>(path); }
Owned cUI::newSprite9Image(const Sprite9Options& options) { return made<Sprite9Image>(options); }
Owned cUI::newText(const TextOptions& options) { return made<Text>(options); }
Owned cUI::newRichText(const RichTextOptions& options) { return made<RichText>(options); }
Owned cUI::newStrokeText(const StrokeTextOptions& options) { return made<StrokeText>(options); }
Owned cUI::newBMText(const BMTextOptions& options) { return made<BMText>(options); }
Owned cUI::newShadowText(const ShadowTextOptions& options) { return made<ShadowText>(options); }
Owned cUI::newButton(const ButtonOptions& options) { return made<Button>(options); }
Owned cUI::newCheckBox(const CheckBoxOptions& options) { return made<CheckBox>(options); }
Owned cUI::newInputField(const InputFieldOptions& options) { return made<InputField>(options); }
Owned cUI::newSlider(const SliderOptions& options) { return made<Slider>(options); }
Owned cUI::newProgress(const ProgressOptions& options) { return made<Progress>(options); }
Owned cUI::newCusList(const CusListOptions& options) { return made<CusList>(options); }
// Takes the same options type as newScrollView but builds another class, so swapping the two still
// compiles.
Owned cUI::newCusScrollView(const ScrollViewOptions& options) { return made<CusScrollView>(options); }
// This factory and the next differ only in the class they build; both classes inherit DelayView's
// constructor.
Owned cUI::newDelayTableView(const DelayViewOptions& options) { return made<DelayTableView>(options); }
Owned cUI::newDelayScrollView(const DelayViewOptions& options) { return made<DelayScrollView>(options); }
Owned cUI::newContainer(Num width, Num height) { return made<Container>(width, height); }
Owned cUI::newRect(const RectOptions& options) { return made<Rect>(options); }
Owned cUI::newScrollView(const ScrollViewOptions& options) { return made<ScrollView>(options); }

Owned cUI::newImage(std::string_view path, Num x, Num y) {
  Owned image = newImage(path);
  // The constructor is given only the path, so the position is written afterwards, before the
  // caller gets the element.
  image->x = x.value();
  image->y = y.value();
  return image;
}

Owned cui::newGroup() { return made<MaskedGroup>(); }

void cui::setAnchor(display::Object& element, Num ax, Num ay) {
  // Both fractions are written on each call, so one axis can't be set alone: 0.5 and 0.5 put the
  // anchor at the middle.
  element.anchorX = ax.value();
  element.anchorY = ay.value();
}
