// What writing a picture costs a render, beside drawing it: a real screen, drawn once, packed as a PNG, and written to
// a file as `fabs render` writes it. Opaque, as every factory's picture is; and with alpha, as a game's own may be.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "catalog/catalog.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "ui/placement.hpp"

namespace {

/// The rank popup of the slots game, placed and drawn as `fabs render` draws it, with the stand-ins.
const display::Bitmap& pictureOfAScreen() {
  static const display::Bitmap picture = [] {
    display::LogSink previous = display::setLogSink([](std::string_view) {});
    sdl::Assets art;
    display::Stage stage({750, 1334});
    ui::insertPlaced(stage.root(), {"active.slotsMasterView.slotsMasterFabs", "createPlayerRank"}, stage.size());
    sdl::Camera camera;
    display::Bitmap shot = camera.shoot(stage);
    display::setLogSink(previous);
    return shot;
  }();
  return picture;
}

void PackAScreensPicture(benchmark::State& state) {
  display::Bitmap picture = pictureOfAScreen();
  if (state.range() != 0) picture.pixels[picture.pixels.size() / 2].a = 128;  // one pixel that shows through
  std::size_t bytes = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::string png = sdl::encodePng(picture);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(state.range() != 0 ? "with alpha" : "opaque");
}
BENCHMARK(PackAScreensPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void WriteAScreensPicture(benchmark::State& state) {
  const display::Bitmap& picture = pictureOfAScreen();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fabs-bench-" + std::to_string(getpid()) + ".png");
  for ([[maybe_unused]] auto iteration : state) sdl::writePng(picture, file);
  std::filesystem::remove(file);
}
BENCHMARK(WriteAScreensPicture)->Unit(benchmark::kMillisecond);

}  // namespace
