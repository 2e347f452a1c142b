#include "cli/draw/show.hpp"

#include "cli/draw/exhibit.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "ui/layout.hpp"

namespace cli {

void show(const catalog::Entry& first, const std::filesystem::path& assets) {
  sdl::Assets art(assets);
  display::Stage stage({static_cast<float>(layout::W()), static_cast<float>(layout::H())});
  sdl::Window window(stage);

  std::span<const catalog::Entry> all = catalog::all();
  std::size_t current = &first - all.data();
  auto step = [&](std::size_t forward) {
    current = (current + forward) % all.size();
    exhibit(all[current], stage);
    window.setTitle(std::string(all[current].module).append(" ").append(all[current].factory));
  };
  window.onKey = [&](SDL_Keycode key) {
    if (key == SDLK_PAGEDOWN) step(1);
    if (key == SDLK_PAGEUP) step(all.size() - 1);
  };
  step(0);
  window.run();
}

}  // namespace cli
