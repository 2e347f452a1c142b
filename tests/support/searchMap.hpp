// The catalog's building-map search, put on a stage inside a group that turns and scales it, as a controller puts a
// screen into a holder: the screen the tests of a scroll view's moved content scroll.
#pragma once

#include <string_view>

#include "catalog/catalog.hpp"
#include "display/group.hpp"
#include "display/log.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"
#include "ui/label.hpp"
#include "ui/prefabRoot.hpp"

namespace support {

struct SearchMapUnderAParent {
  display::Stage stage{{750, 1334}};
  /// At the middle of the stage, turned and scaled as asked; the screen stands so that it fills the stage upright.
  display::Group& parent = stage.root().insertWithTag("holder", cUI::newGroup()).as<display::Group>();
  ui::PrefabRoot* screen = nullptr;
  display::ScrollView* view = nullptr;
  /// The first text that shows in the map, or null.
  ui::Label* name = nullptr;

  SearchMapUnderAParent(float rotation, float xScale, float yScale) {
    parent.x = 375, parent.y = 667, parent.rotation = rotation;
    parent.xScale = xScale, parent.yScale = yScale;
    const display::LogSink previous = display::setLogSink([](std::string_view) {});
    screen = &catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                  .create()
                  .insertInto(parent, "screen");
    display::setLogSink(previous);
    screen->x = -375, screen->y = -667;
    view = &screen->field<display::ScrollView>("_cusScrollView");
    for (const ui::Object* each : allElements(*view)) {
      if (auto* label = dynamic_cast<const ui::Label*>(each); label && !name && isShown(*label)) {
        name = const_cast<ui::Label*>(label);
      }
    }
  }
};

}  // namespace support
