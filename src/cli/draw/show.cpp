#include "cli/draw/show.hpp"

#include "cli/exhibit.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "ui/layout.hpp"

namespace cli {
namespace {

/// The place of the first factory of the module after, or before, the one at `current`, going round the catalog.
std::size_t nextModule(std::span<const catalog::Entry> all, std::size_t current, bool forward) {
  auto moduleAt = [&](std::size_t place) { return all[place % all.size()].module; };
  std::size_t place = current + all.size();
  if (forward) {
    while (moduleAt(place) == moduleAt(current)) ++place;
    return place % all.size();
  }
  while (moduleAt(place - 1) == moduleAt(current)) --place;  // to the module's first factory
  --place;                                                   // to the last of the module before
  while (moduleAt(place - 1) == moduleAt(place)) --place;
  return place % all.size();
}

}  // namespace

void show(const catalog::Entry& first, const std::filesystem::path& assets) {
  sdl::Assets art(assets);
  display::Stage stage({static_cast<float>(layout::W()), static_cast<float>(layout::H())});
  sdl::Window window(stage);

  std::span<const catalog::Entry> all = catalog::all();
  std::size_t current = &first - all.data();
  auto goTo = [&](std::size_t place) {
    current = place % all.size();
    exhibit(all[current], stage, false, Waiting::kBroughtIn);
    window.setTitle(std::string(all[current].module).append(" ").append(all[current].factory));
  };
  window.onKey = [&](SDL_Keycode key) {
    if (key == SDLK_PAGEDOWN) goTo(current + 1);
    if (key == SDLK_PAGEUP) goTo(current + all.size() - 1);
    if (key == SDLK_DOWN) goTo(nextModule(all, current, true));
    if (key == SDLK_UP) goTo(nextModule(all, current, false));
    if (key == SDLK_ESCAPE || key == SDLK_q) window.close();
  };
  goTo(current);
  window.run();
}

}  // namespace cli
