// A game's singletons: its art, its stage and its window are statics made in main, and go as the program ends, after
// the main thread's own storage has gone. The stage shows a screen of the catalog, a field that has the keyboard and a
// list that a finger still drags, so that every part of the library that a stage, an element or a window leaves as it
// goes is reached then.
#include <iostream>
#include <memory>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"
#include "ui/list.hpp"
#include "ui/placement.hpp"

namespace {

std::unique_ptr<sdl::Assets> theArt;
std::unique_ptr<display::Stage> theStage;
std::unique_ptr<sdl::Window> theWindow;

constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";

}  // namespace

int main() {
  theArt = std::make_unique<sdl::Assets>();
  theStage = std::make_unique<display::Stage>(display::Vec{750, 1334});
  display::Stage& stage = *theStage;
  ui::insertPlaced(stage.root(), {"assets.fabs.common.commonNoticeView", "createNoticeView"}, stage.size());

  ui::Prefab route = catalog::create(kRoute, "createRoute");
  route.field("_gPreCreate").isVisible = false;
  auto& servers = route.field<ui::List>("_cusList2");
  servers.setRows({400, [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); }});
  std::move(route).insertInto(stage.root(), "route");

  auto& field = stage.root().insertWithTag("name", cUI::newInputField({.width = 300, .height = 40, .x = 200, .y = 90}));
  stage.frame();
  if (!stage.focusOn(field)) return 1;
  stage.focus()->type("name");

  // A finger that came down on the list and drags it, and has not lifted as the program ends.
  auto onTheList = [&](float up) { return display::toStage(servers)(servers.box().centre() - display::Vec{0, up}); };
  stage.touch(display::Touch::began, onTheList(0), 1.0);
  stage.touch(display::Touch::moved, onTheList(40), 1.016);
  stage.frame(0.016F);

  theWindow = std::make_unique<sdl::Window>(stage);
  if (!theWindow->step()) return 1;
  if (servers.scrollOffset(display::kY) <= 0) return 1;
  std::cout << "kept in statics" << std::endl;
}
