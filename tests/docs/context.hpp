// The names that the code blocks of the README and the guides take as given: a game's stage, window and trees, as a
// controller has them where the block stands. The blocks are compiled, never run, so nothing here is defined.
#pragma once

#include <SDL.h>

#include <functional>
#include <string_view>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"
#include "ui/layout.hpp"
#include "ui/placement.hpp"

namespace docs {

extern display::Stage& stage;
extern sdl::Window& window;
/// A tree just built, before it is put on the stage.
extern ui::Prefab view, popup;
/// Trees on the stage.
extern ui::PrefabRoot &ranking, &rule, &treasure, &renamePopup;
/// Where the treasure stood before the drag.
extern display::Object& home;
/// The folder that holds the game's assets/.
extern const char* gameFolder;
constexpr std::string_view kChess = "active.QNChessView.QNChessViewFabs";

void turnPage(bool forward);

/// The rest of the game, which takes the events that the window leaves.
struct World {
  void handle(const SDL_Event& event);
};
extern World world;

}  // namespace docs
