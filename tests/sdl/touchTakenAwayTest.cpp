// What a phone does to a window as its SDL reports it: a system dialog or the notification shade takes a finger whose
// lift never comes, and a game hands the window window and app events that it made itself.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

constexpr SDL_TouchID kScreen = 3, kPen = 4;

struct TouchTakenAway : testing::Test {
  TouchTakenAway() {
    if (__lsan_disable) __lsan_disable();
    // On SDL's offscreen driver, unless the test is run on a display's.
    const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
    setenv("SDL_VIDEODRIVER", driver ? driver : "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

  sdl::Assets assets;
  display::Stage stage{{750, 1334}};
};

/// A press on the founding screen's button, with the mouse's events that SDL makes from the first finger; then the
/// touch is taken away, and three taps come after. Each tap is the stage's, and the button isn't left pressed.
TEST_F(TouchTakenAway, AFingerWhoseLiftNeverComesLeavesNoButtonPressedAndTheNextTapsReachTheStage) {
  ui::PrefabRoot& screen =
      catalog::create("common.commonTeamFabs", "createFoundTeam").insertInto(stage.root(), "screen");
  auto& control = screen.field<display::Group>("_btnCreate");
  auto& button = control.child("btn").as<ui::Button>();
  int taps = 0;
  button.onTap = [&] { ++taps; };
  struct Finger {
    SDL_TouchID device;
    SDL_FingerID number;
  };
  const struct {
    const char* what;
    std::vector<Uint8> takes;  ///< the window events that take the touch away, and give the window back
    Finger taps[3];
  } cases[] = {
      {"the notification shade takes the focus; fingers are numbered anew",
       {SDL_WINDOWEVENT_FOCUS_LOST},
       {{kScreen, 1}, {kScreen, 2}, {kScreen, 3}}},
      {"a system dialog takes the focus and gives it back; the same number comes again",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
       {{kScreen, 0}, {kScreen, 0}, {kScreen, 0}}},
      {"a system dialog takes the focus and gives it back; a pen's finger, and the screen's",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
       {{kPen, 0}, {kScreen, 1}, {kPen, 0}}},
      {"the window is minimised and restored",
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
       {{kScreen, 1}, {kScreen, 2}, {kScreen, 3}}},
  };
  for (bool isFed : {false, true}) {
    sdl::Window window(stage);
    const Uint32 id = SDL_GetWindowID(window.sdlWindow());
    std::vector<Uint32> passedOn;
    window.onEvent = [&](const SDL_Event& event) {
      if (event.type != SDL_WINDOWEVENT) passedOn.push_back(event.type);
    };
    window.step();
    SDL_Point size;
    SDL_GetWindowSize(window.sdlWindow(), &size.x, &size.y);
    const float scale = std::min(size.x / 750.0F, size.y / 1334.0F);
    const display::Vec point =
        (display::Vec{static_cast<float>(size.x), static_cast<float>(size.y)} - display::Vec{750, 1334} * scale) *
            0.5F +
        display::Vec{control.x, control.y} * scale;
    auto finger = [&](Uint32 type, Finger which) {
      SDL_Event event{};
      event.tfinger = {type, 0, which.device, which.number, point.x / size.x, point.y / size.y, 0, 0, 1, id};
      return event;
    };
    auto twin = [&](Uint32 type) {
      SDL_Event event{};
      const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
      if (type == SDL_MOUSEMOTION) {
        event.motion = {.type = type, .windowID = id, .which = SDL_TOUCH_MOUSEID, .x = x, .y = y};
      } else {
        event.button = {
            .type = type, .windowID = id, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        event.button.state = SDL_PRESSED;
      }
      return event;
    };
    // Handed to the window, or pushed to SDL's queue for step(): gives the events that the stage didn't use.
    auto happen = [&](const std::vector<SDL_Event>& events) {
      std::vector<Uint32> unused;
      passedOn.clear();
      for (const SDL_Event& event : events) {
        if (isFed && !window.handle(event) && event.type != SDL_WINDOWEVENT) unused.push_back(event.type);
        if (!isFed) push(event);
      }
      window.step();
      return isFed ? unused : passedOn;
    };
    for (const auto& row : cases) {
      SCOPED_TRACE(std::string(row.what) + (isFed ? ", handed on" : ", in step()"));
      taps = 0;
      happen({twin(SDL_MOUSEMOTION), twin(SDL_MOUSEBUTTONDOWN), finger(SDL_FINGERDOWN, {kScreen, 0})});
      ASSERT_TRUE(button.isPressed());
      std::vector<SDL_Event> takes;
      for (Uint8 kind : row.takes) takes.push_back({.window = {SDL_WINDOWEVENT, 0, id, kind}});
      happen(takes);
      EXPECT_FALSE(button.isPressed()) << "left pressed as the touch was taken away";
      EXPECT_EQ(taps, 0);
      for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("tap " + std::to_string(i + 1));
        const Finger tapping = row.taps[i];
        EXPECT_THAT(happen({finger(SDL_FINGERDOWN, tapping), finger(SDL_FINGERUP, tapping)}), testing::IsEmpty())
            << "a tap left to the game";
        EXPECT_EQ(taps, i + 1);
        EXPECT_FALSE(button.isPressed());
      }
    }
  }
}

/// A game that hands the window events of its own, that never were in SDL's queue, has it act as on SDL's: hidden,
/// minimised or in the background, it draws nothing until it is back.
TEST_F(TouchTakenAway, WindowAndAppEventsThatTheGameMakesActAsThoseInSdlsQueue) {
  auto& text = stage.root().insertWithTag("text", cUI::newText({.text = "0", .size = 40}));
  text.x = text.y = 100;
  sdl::Window window(stage);
  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  int frame = 0;
  window.onFrame = [&](float) { text.as<ui::Text>().setText(std::to_string(++frame)); };  // a frame drawn each step
  using Events = std::vector<SDL_Event>;
  auto windowEvent = [id](Uint8 kind) { return SDL_Event{.window = {SDL_WINDOWEVENT, 0, id, kind}}; };
  auto app = [](Uint32 type) { return SDL_Event{.type = type}; };
  const struct {
    const char* what;
    Events away, back;
  } ways[] = {
      {"hidden", {windowEvent(SDL_WINDOWEVENT_HIDDEN)}, {windowEvent(SDL_WINDOWEVENT_SHOWN)}},
      {"minimised", {windowEvent(SDL_WINDOWEVENT_MINIMIZED)}, {windowEvent(SDL_WINDOWEVENT_RESTORED)}},
      {"in the background",
       {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND)},
       {app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND)}},
  };
  auto feed = [&window] {
    for (SDL_Event event; SDL_PollEvent(&event);) window.handle(event);
  };
  for (bool isMadeByTheGame : {false, true}) {
    for (const auto& [what, away, back] : ways) {
      SCOPED_TRACE(std::string(what) + (isMadeByTheGame ? ", made by the game" : ", polled from SDL's queue"));
      auto hand = [&](const Events& events) {
        for (SDL_Event event : events) {
          if (isMadeByTheGame) {
            EXPECT_FALSE(window.handle(event));
          } else {
            push(event);
          }
        }
        feed();
      };
      feed();
      window.step();
      const std::uint64_t frames = window.framesDrawn();
      hand(away);
      for (int i = 0; i < 3; ++i) {
        window.step();
        EXPECT_FALSE(window.isShowing());
        EXPECT_EQ(window.untilNextFrame(), -1);
      }
      EXPECT_EQ(window.framesDrawn(), frames) << "drew while nobody saw it";
      hand(back);
      window.step();
      EXPECT_TRUE(window.isShowing());
      EXPECT_EQ(window.framesDrawn(), frames + 1);
    }
  }
}

}  // namespace
