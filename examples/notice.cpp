// The smallest game: a popup from the catalog, in a window, until Escape closes it.
#include <iostream>

#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "ui/placement.hpp"

int main() {
  try {
    sdl::Assets art;  // no art folder: every picture is a stand-in
    display::Stage stage({750, 1334});
    sdl::Window window(stage);
    ui::insertPlaced(stage.root(), {"common.commonNoticeView", "createNoticeView"}, stage.size());
    window.onKey = [&](SDL_Keycode key) {
      if (key == SDLK_ESCAPE) window.close();
    };
    window.run();
  } catch (const std::exception& error) {  // no display, no GPU, a stand-in font that isn't there
    std::cerr << "notice: " << error.what() << '\n';
    return 1;
  }
}
