// The element constructors. Each returns a new element for the caller to insert; none opens a file.
#pragma once

#include "ui/options.hpp"

namespace cUI {

ui::Owned newGroup();
ui::Owned newImage(std::string_view path);
ui::Owned newImage(std::string_view path, ui::Num x, ui::Num y);
ui::Owned newSprite9Image(const ui::Sprite9Options& options);
ui::Owned newText(const ui::TextOptions& options = {});
ui::Owned newRichText(const ui::RichTextOptions& options = {});
ui::Owned newStrokeText(const ui::StrokeTextOptions& options = {});
ui::Owned newBMText(const ui::BMTextOptions& options = {});
ui::Owned newShadowText(const ui::ShadowTextOptions& options = {});
ui::Owned newButton(const ui::ButtonOptions& options);
ui::Owned newCheckBox(const ui::CheckBoxOptions& options);
ui::Owned newInputField(const ui::InputFieldOptions& options);
ui::Owned newSlider(const ui::SliderOptions& options);
ui::Owned newProgress(const ui::ProgressOptions& options);
ui::Owned newCusList(const ui::CusListOptions& options);
ui::Owned newCusScrollView(const ui::ScrollViewOptions& options);
ui::Owned newDelayTableView(const ui::DelayViewOptions& options);
ui::Owned newDelayScrollView(const ui::DelayViewOptions& options);
ui::Owned newContainer(ui::Num width, ui::Num height);

/// The engine's filled rectangle.
ui::Owned newRect(const ui::RectOptions& options);
/// The engine's scroll-view widget.
ui::Owned newScrollView(const ui::ScrollViewOptions& options);

}  // namespace cUI

namespace cui {

/// A masked group; Handle::mask gives it its mask.
ui::Owned newGroup();

/// Sets the anchor point as fractions of the element's size. Factories write `.anchor(ax, ay)`.
void setAnchor(display::Object& element, ui::Num ax, ui::Num ay);

}  // namespace cui
