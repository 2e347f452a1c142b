// What a window costs while a list lies still after a fling: the applications popup of the team events with 400 rows,
// scrolled to OFFSET, shown for SECONDS. Prints the share of a core that the process took meanwhile.
//
//   xvfb-run -a -s "-screen 0 1000x1600x24" build/bench/restingList [OFFSET [SECONDS]]
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"

namespace {

constexpr std::string_view kModule = "assets.fabs.common.commonTeamFabs";

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  const double offset = argc > 1 ? std::atof(argv[1]) : 996.618541778;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  sdl::Assets assets;
  display::Stage stage{{750, 1334}};
  ui::Prefab popup = catalog::create(kModule, "createApplyList");
  popup.at(375, 100);
  auto& list = popup.field<ui::List>("_delayTableView");
  list.setRows({400, [](std::size_t) { return catalog::create(kModule, "createApplyItem"); },
                [](ui::PrefabRoot& row, std::size_t index) {
                  row.field<ui::RichText>("_rtxtName").setText("玩家" + std::to_string(index + 1));
                }});
  std::move(popup).insertInto(stage.root(), "applications");
  stage.frame();
  list.scrollTo(display::kY, offset);

  sdl::Window window(stage);
  window.step();  // the first frame, and the rows that the offset brings
  SDL_AddTimer(
      static_cast<Uint32>(seconds * 1000),
      [](Uint32, void*) -> Uint32 {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        return 0;
      },
      nullptr);
  const double before = processorSeconds();
  const std::uint64_t framesBefore = window.framesDrawn();
  window.run();
  std::printf("offset %.9g: %.1f %% of a core, %llu frames in %.0f s\n", list.scrollOffset(display::kY),
              100 * (processorSeconds() - before) / seconds,
              static_cast<unsigned long long>(window.framesDrawn() - framesBefore), seconds);
}
