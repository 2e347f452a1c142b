/*
 * Marks each root field that has an element with a dot and its name, taking the element's own
 * origin to the stage and from there into the label group's space.
 */
#include "cli/labels.hpp"

#include "display/hitTest.hpp"
#include "ui/cUI.hpp"

namespace cli {

void writeLabels(const ui::PrefabRoot& tree, display::Group& stageRoot) {
  constexpr display::Color kInk{255, 236, 110};
  constexpr float kDot = 5, kSize = 15;
  display::Group& labels = stageRoot.insertWithTag("labels", cUI::newGroup()).as<display::Group>();
  display::Transform labelsToStage = display::toStage(labels);
  for (std::string_view name : tree.fieldNames()) {
    const display::Object* element = tree.findField(name);
    // Empty for a name without an element, or where the group's transform can't be undone; such a
    // field gets no label.
    std::optional<display::Vec> point =
        element ? labelsToStage.undo(display::toStage(*element)(display::Vec{})) : std::nullopt;
    if (!point) continue;
    display::Object& dot = labels.insertWithTag(
        "dot", cUI::newRect({.width = kDot, .height = kDot, .fillColor = kInk, .strokeColor = {0, 0, 0}}));
    display::Object& text =
        labels.insertWithTag(name, cUI::newStrokeText({.text = name, .size = kSize, .color = kInk}));
    dot.x = point->x;
    dot.y = point->y;
    text.x = point->x + kDot;
    text.y = point->y;
    // Anchored at its left edge, the name runs rightward from beside the dot instead of lying
    // centred across it.
    text.anchorX = 0;
  }
}

}  // namespace cli
