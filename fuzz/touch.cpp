// Touches on a list whose handlers remove elements, rows and the whole screen, and whose rows and itself are taken
// out or hidden between them.
#include "display/elementMemory.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

/// Every element freed goes to `delete`, where the sanitizer sees it used after, and not to the blocks kept for the
/// next.
const bool elementsGoToDelete = (display::keepFreedElements(false), true);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace display;
  if (size == 0) return 0;
  Stage stage({128, 128});
  auto& list = stage.root()
                   .insertWithTag("list", cUI::newCusList({.width = 128,
                                                           .height = 128,
                                                           .x = 64,
                                                           .y = 64,
                                                           .layout = data[0] & 3,
                                                           .scrollType = ~data[0] & 1,
                                                           .lineGap = data[0] % 9,
                                                           .virtual_ = true,
                                                           .isBounceEnabled = true}))
                   .as<ui::CusList>();
  WeakRef alive(&list);
  auto make = [](std::size_t index) {
    ui::Prefab row;
    row.insertWithTag("_btn", cUI::newButton({})).sized(64, 60 + index % 3 * 40);
    return row;
  };
  auto fill = [&](ui::PrefabRoot& row, std::size_t index) {
    if (Object* button = row.findField("_btn"))
      button->onTap = [&, button, index] {
        (index % 3 == 0 ? button : index % 3 == 1 ? &row : alive.get())->removeSelf();
      };
  };
  list.setRows({50, make, fill});
  for (std::size_t i = 1; i + 2 < size; i += 3) {
    Vec point{static_cast<float>(data[i + 1]), static_cast<float>(data[i + 2])};
    int action = data[i] & 7;
    if (action < 4) stage.touch(static_cast<Touch>(action), point);
    if (action == 4) stage.frame(0.05F);
    if (action == 5) stage.wheel({64, 64}, kY, point.x * 20);
    if (action == 6 && alive) list.setRowCount(data[i + 1] & 127);
    if (action == 7 && alive && !list.children().empty()) {
      // A row taken out, or a row or the list hidden or shown, between the touches that press and drag them.
      Object& row = *list.children().back();
      if (data[i + 1] % 3 == 0) row.removeSelf();
      if (data[i + 1] % 3 == 1) row.isVisible = !row.isVisible;
      if (data[i + 1] % 3 == 2) list.isVisible = !list.isVisible;
    }
  }
  return 0;
}
