// A game that is a shared library, as on a phone, where the app loads the library `main` and calls the `main` that
// SDL's header there renames `SDL_main`. It places a popup from the catalog where its module puts it and draws it in
// the stand-ins, then opens a window, and checks that the window drew and that the popup shows there. Its one argument
// is the number of factories that the catalog must have: every module's table is kept in the library.
#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "catalog/catalog.hpp"
#include "display/resources.hpp"
#include "sdl/camera.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  std::size_t factories = catalog::all().size();
  if (factories != std::strtoull(argv[1], nullptr, 10)) {
    std::cerr << "the game's catalog has " << factories << " factories, not " << argv[1] << '\n';
    return 1;
  }

  // Before the window opens, the popup is placed and drawn in the stand-ins, as a loading screen is: the game's thread
  // asks for art first, though another loaded the library and ran its static initialisation.
  display::Stage stage({750, 1334});
  ui::PrefabRoot& popup = ui::insertPlaced(stage.root(), {"common.ResultBoxView", "createResultBoxView"}, stage.size());
  stage.frame();
  if (!display::isResourcesThread()) {
    std::cerr << "the game's thread does not hold the stand-ins that it drew in\n";
    return 1;
  }

  sdl::Window window(stage);
  sdl::Camera camera;
  display::Stage empty({750, 1334});
  display::Rgba bare = camera.shoot(empty).at(375, 667);
  for (int frame = 0; frame < 3 && window.step(); ++frame) SDL_Delay(5);
  display::Rgba shown = camera.shoot(stage).at(375, 667);
  if (popup.x != 375 || popup.y != 667 || window.framesDrawn() == 0 || shown == bare) {
    std::cerr << "the popup stands at (" << popup.x << ", " << popup.y << "), the window drew " << window.framesDrawn()
              << " frames, and the middle of the screen " << (shown == bare ? "is as bare as before" : "shows it")
              << '\n';
    return 1;
  }
  std::cout << "the game in a shared library drew its popup at the middle of the screen\n";
  return 0;
}
