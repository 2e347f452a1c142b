#include "cli/draw/render.hpp"

#include <cstdlib>
#include <ostream>
#include <set>

#include "cli/draw/exhibit.hpp"
#include "cli/draw/workers.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "ui/layout.hpp"

namespace cli {

namespace fs = std::filesystem;

void render(std::span<const catalog::Entry> entries, const fs::path& out, const fs::path& assets, std::ostream& err) {
  for (const catalog::Entry& entry : entries) {
    std::error_code error;
    fs::create_directories(out / entry.module, error);
    if (error) throw std::runtime_error("can't write to " + out.string() + ": " + error.message());
  }

  auto work = [&](const NextJob& next) {
    setenv("LP_NUM_THREADS", "0", 0);  // or Mesa's software driver starts a thread a core in every worker
    sdl::Assets art(assets);
    sdl::Camera camera;
    display::Stage stage({static_cast<float>(layout::W()), static_cast<float>(layout::H())});
    while (std::optional<std::size_t> job = next()) {
      const catalog::Entry& entry = entries[*job];
      exhibit(entry, stage);
      sdl::writePng(camera.shoot(stage), out / entry.module / (std::string(entry.factory) + ".png"));
    }
  };
  std::set<std::string> said;  // each worker finds a missing file anew
  auto onLog = [&](std::string_view line) {
    if (said.emplace(line).second) err << line << '\n';
  };
  auto onProgress = [&](std::size_t done) {
    constexpr std::size_t kStep = 200;
    if (done % kStep == 0 || done == entries.size())
      err << "rendered " << done << " of " << entries.size() << std::endl;
  };
  Workers{work, onLog, onProgress}.run(entries.size());
}

}  // namespace cli
