// A screen of pictures whose art changes after they are measured and before they are drawn: each is 4 x 4 by its
// header, then 4096 x 2048 when it is decoded. Prints what the frame drew; run it under GNU time for its memory.
//
//   changedArt [COUNT]    40 pictures by default
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "display/log.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "ui/elements.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  int count = argc > 1 ? std::atoi(argv[1]) : 40;
  fs::path folder = fs::temp_directory_path() / ("fabs-changed-art-" + std::to_string(getpid()));
  fs::create_directories(folder);
  int warnings = 0;
  display::LogSink was = display::setLogSink([&](std::string_view) { ++warnings; });
  {
    sdl::Assets assets(folder);
    display::Stage stage({750, 1334});
    ui::Prefab tree;
    sdl::writePng(display::Bitmap(4, 4, {255, 0, 0, 255}), folder / "small.png");
    display::Bitmap large(sdl::kLargestSide, static_cast<int>(sdl::kMostPixels / sdl::kLargestSide));
    large.at(0, 0) = {255, 0, 0, 255};
    sdl::writePng(large, folder / "large.png");
    for (int i = 0; i < count; ++i) {
      std::string name = "picture" + std::to_string(i) + ".png";
      fs::copy_file(folder / "small.png", folder / name);
      assets.picture(name);  // measured
      fs::copy_file(folder / "large.png", folder / name, fs::copy_options::overwrite_existing);
      tree.insertWithTag("image", cUI::newImage(name)).sized(20, 10).at(20 * (i % 10), 20 * (i / 10), ui::TopLeft);
    }
    std::move(tree).insertInto(stage.root(), "tree");
    sdl::Camera camera;
    camera.shoot(stage);
    std::printf("%d pictures, 4 x 4 when measured and 4096 x 2048 when decoded: %d warnings\n", count, warnings);
  }
  display::setLogSink(std::move(was));
  fs::remove_all(folder);
}
