// A controller: a popup that ranks 100,000 players, with a countdown to the end of the round. Given a file name, it
// saves its picture there instead.
#include <cstdio>
#include <iostream>
#include <mutex>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

constexpr std::string_view kModule = "assets.fabs.active.slotsMasterView.slotsMasterFabs";
constexpr std::size_t kPlayers = 100'000;
constexpr int kRoundSeconds = 10 * 60;

std::string countdownText(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "倒计时：%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

/// An event of its own once a second, from SDL's timer thread, until it is stopped. A tick is pushed under a lock that
/// stopping takes, so that none comes once the countdown that it ticks has gone.
class Ticks {
 public:
  explicit Ticks(Uint32 type) : type_(type), timer_(SDL_AddTimer(1000, tick, this)) {}
  Ticks(const Ticks&) = delete;
  Ticks& operator=(const Ticks&) = delete;
  ~Ticks() { stop(); }

  /// Once this returns, no tick is being pushed, nor will be.
  void stop() {
    {
      std::lock_guard held(pushing_);
      isOn_ = false;
    }
    SDL_RemoveTimer(timer_);
  }

 private:
  static Uint32 tick(Uint32 interval, void* data) {
    auto& ticks = *static_cast<Ticks*>(data);
    std::lock_guard held(ticks.pushing_);
    if (!ticks.isOn_) return 0;
    SDL_Event tick{.type = ticks.type_};
    SDL_PushEvent(&tick);
    return interval;
  }

  Uint32 type_;
  std::mutex pushing_;
  bool isOn_ = true;
  SDL_TimerID timer_;
};

ui::Prefab makeRow(std::size_t /*index*/) { return catalog::create(kModule, "createPlayerItem"); }

void fillRow(ui::PrefabRoot& row, std::size_t index) {
  row.field<ui::Text>("_txtIndex").setText(std::to_string(index + 1));
  row.field<ui::Text>("_txtName").setText("玩家" + std::to_string(1000 + index * 7919 % 9000));
  row.field<ui::Text>("_txtInfo").setText(std::to_string(1 + index * 7 % 40) + "区");
  row.field<ui::Text>("_txtScore").setText(std::to_string(3 * (kPlayers - index)));
  row.onTap = [index] { std::cout << "tapped " << index + 1 << std::endl; };
}

ui::PrefabRoot& openRanking(display::Stage& stage) {
  ui::Prefab view = catalog::create(kModule, "createPlayerRank");
  view.exposed("_gBox").insertWithTag("title", cUI::newBMText({.text = "排行榜"}));
  view.exposed("_gBox")
      .insertWithTag("_txtCountdown", cUI::newText({.text = countdownText(kRoundSeconds), .size = 22}))
      .at(-320, 0, ui::Left);
  view.field<ui::Text>("_txtTopRank").setText("排名");
  view.field<ui::Text>("_txtTopName").setText("玩家昵称");
  view.field<ui::Text>("_txtTopInfo").setText("区服");
  view.field<ui::Text>("_txtTopScore").setText("分数");
  view.field("_txtNoPlayerTip").isVisible = false;
  view.field<ui::List>("_tableView").setRows({kPlayers, makeRow, fillRow});

  view.field<ui::RichText>("_txtInfo").setText("区服：<text color='6CFF00'>8区</text>");
  view.field<ui::RichText>("_txtRank").setText("排名：<text color='6CFF00'>2</text>");
  view.field<ui::RichText>("_txtScore").setText("分数：<text color='6CFF00'>299997</text>");
  view.field("_txtName").isVisible = false;
  view.child("gBottom")
      .insertWithTag("_input", cUI::newInputField({.holder = "玩家昵称", .width = 300, .hasBackground = true}))
      .at(-309, -12, ui::Left);
  auto& input = view.field<ui::InputField>("_input");
  input.onReturn = [&input] { std::cout << "typed " << input.text() << std::endl; };
  ui::PrefabRoot& ranking = std::move(view).insertInto(stage.root(), "ranking");
  ui::place(ranking, stage.size());  // where its module says: a popup, at the middle of the screen
  return ranking;
}

int showRanking(int argc, char** argv) {
  sdl::Assets assets;
  display::Stage stage({750, 1334});
  if (argc > 1) {
    openRanking(stage);
    sdl::writePng(sdl::Camera().shoot(stage), argv[1]);
    return 0;
  }
  sdl::Window window(stage);  // first: on a phone it gives the stage the screen's shape, for which the trees are built
  ui::PrefabRoot& ranking = openRanking(stage);
  ranking.field<ui::Group>("_gBox").child("btnClose").onTap = [&] { window.close(); };
  window.onKey = [&](SDL_Keycode key) {  // not the keys that type into the name field
    if (key == SDLK_ESCAPE) window.close();
    if (key == SDLK_t) {
      ranking.field<ui::List>("_tableView").scrollTo(display::kY, 0);
      std::cout << "back to the top" << std::endl;
    }
  };
  // The countdown ticks on an event of its own, once a second, so that the window sleeps in between.
  static const Uint32 kTick = SDL_RegisterEvents(1);
  Ticks ticks(kTick);
  auto& countdown = ranking.field<ui::Text>("_txtCountdown");
  int secondsLeft = kRoundSeconds;
  window.onEvent = [&](const SDL_Event& event) {
    if (event.type == kTick && secondsLeft > 0) countdown.setText(countdownText(--secondsLeft));
  };
  window.run();
  ticks.stop();  // before the window goes
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return showRanking(argc, argv);
  } catch (const std::exception& error) {  // no display, no GPU, a stand-in font that isn't there
    std::cerr << "ranking: " << error.what() << std::endl;
    return 1;
  }
}
