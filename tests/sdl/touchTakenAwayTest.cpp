// What a phone does to a window as its SDL reports it: a system dialog or the notification shade takes a finger whose
// lift never comes, and a game hands the window window and app events that it made itself.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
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

/// What a finger drags when the system takes it stops where the finger left it: the server list, upright, mirrored and
/// turned, a scroll view's content and a slider's knob, dragged fast or slowly, as the notification shade takes the
/// focus or the app goes to the background and comes back. The list used to fling on with no finger on it. A list
/// flung before the finger came down on the slider coasts on, as it would have.
TEST_F(TouchTakenAway, WhatAFingerDragsStopsWhereItIsAndAFlingFromBeforeCoastsOn) {
  using display::Vec;
  sdl::Window window(stage);
  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  SDL_Point size;
  SDL_GetWindowSize(window.sdlWindow(), &size.x, &size.y);
  const float scale = std::min(static_cast<float>(size.x) / 750, static_cast<float>(size.y) / 1334);
  const Vec corner = (Vec{static_cast<float>(size.x), static_cast<float>(size.y)} - Vec{750, 1334} * scale) * 0.5F;
  SDL_FingerID number = 0;
  auto finger = [&](Uint32 type, Vec at) {
    const Vec pixel = corner + at * scale;
    SDL_Event event{};
    event.tfinger = {
        type, 0, kScreen, number, pixel.x / static_cast<float>(size.x), pixel.y / static_cast<float>(size.y),
        0,    0, 1,       id};
    push(event);
  };
  auto steps = [&window](int count) {
    for (int step = 0; step < count; ++step) {
      window.step();
      SDL_Delay(10);
    }
  };
  auto centreOf = [](const display::Object& element) { return toStage(element)(element.bounds()).centre(); };
  /// A way on the stage that scrolls `view`'s content on, or moves a knob to the right.
  auto onwards = [](const display::Object& view, Vec way) {
    const display::Transform onStage = toStage(view);
    return onStage(way) - onStage(Vec{});
  };

  ui::List* servers = nullptr;
  display::ScrollView* content = nullptr;
  ui::Slider* slider = nullptr;
  auto openServers = [&](display::Group& holder) {
    ui::Prefab popup = catalog::create("default.routeViewFabs", "createRoute");
    popup.field("_gPreCreate").isVisible = false;
    servers = &popup.field<ui::List>("_cusList2");
    servers->setRows({40, [](std::size_t) { return catalog::create("default.routeViewFabs", "createRouteItem2"); }});
    std::move(popup).insertInto(holder, "route");
  };
  auto holder = [&](float xScale, float rotation) -> display::Group& {
    auto& group = stage.root().insertWithTag("holder", cUI::newGroup()).as<display::Group>();
    group.x = 375, group.y = 667, group.xScale = xScale, group.rotation = rotation;
    return group;
  };
  auto openPicker = [&] {
    ui::Prefab picker = catalog::create("common.choseNumber", "createChoseNumber");
    picker.at(375, 150);
    slider = &support::find(picker, "proess").as<ui::Slider>();
    std::move(picker).insertInto(stage.root(), "picker");
  };
  const struct {
    const char* what;
    std::function<display::Object&()> open;
  } trees[] = {
      {"the server list", [&]() -> display::Object& { return openServers(holder(1, 0)), *servers; }},
      {"the server list, mirrored", [&]() -> display::Object& { return openServers(holder(-1, 0)), *servers; }},
      {"the server list, turned", [&]() -> display::Object& { return openServers(holder(1, 180)), *servers; }},
      {"a scroll view's content",
       [&]() -> display::Object& {
         ui::Prefab box = catalog::create("active.countryView.MoreViewFabs", "createMoreBox");
         box.at(375, 667);
         content = &box.field<display::ScrollView>("_scrollView2");
         auto& page = content->insertWithTag("page", cUI::newRect({640, 3000, {90, 60, 30}}));
         page.x = 320, page.y = 1500;
         std::move(box).insertInto(stage.root(), "box");
         return *content;
       }},
      {"the slider's knob", [&]() -> display::Object& { return openPicker(), *slider; }},
  };
  const struct {
    const char* what;
    std::vector<SDL_Event> takes;
  } ways[] = {
      {"the focus taken", {{.window = {SDL_WINDOWEVENT, 0, id, SDL_WINDOWEVENT_FOCUS_LOST}}}},
      {"to the background and back",
       {{.type = SDL_APP_WILLENTERBACKGROUND},
        {.type = SDL_APP_DIDENTERBACKGROUND},
        {.type = SDL_APP_WILLENTERFOREGROUND},
        {.type = SDL_APP_DIDENTERFOREGROUND}}},
  };
  for (const auto& tree : trees) {
    for (const float speed : {40.0F, 4.0F}) {
      for (const auto& way : ways) {
        SCOPED_TRACE(testing::Message() << tree.what << ", " << speed << " units a frame, " << way.what);
        stage.root().removeChildren();
        servers = nullptr, content = nullptr, slider = nullptr;
        display::Object& dragged = tree.open();
        auto* view = dynamic_cast<display::ScrollView*>(&dragged);
        steps(1);
        int changes = 0;
        if (slider) slider->onChange = [&changes](float) { ++changes; };
        const Vec from = centreOf(dragged), step = onwards(dragged, {0, -speed});
        ++number;
        finger(SDL_FINGERDOWN, from);
        for (int move = 1; move <= 10; ++move) {
          steps(1);
          finger(SDL_FINGERMOTION, from + (slider ? Vec{speed, 0} : step) * static_cast<float>(move));
        }
        steps(1);
        for (SDL_Event event : way.takes) push(event);
        steps(1);
        const double held = view ? view->scrollOffset(display::kY) : slider->value();
        if (view) {
          EXPECT_NEAR(held, 10 * speed, 1) << "the content followed the finger";
        } else {
          EXPECT_GT(held, 0.5);
        }
        changes = 0;
        steps(6);
        finger(SDL_FINGERMOTION, from);  // the lift that comes after, once the system lets go
        finger(SDL_FINGERUP, from);
        steps(6);
        EXPECT_EQ(view ? view->scrollOffset(display::kY) : slider->value(), held) << "moved on with no finger";
        EXPECT_EQ(changes, 0);
        EXPECT_FALSE(view && view->isCoasting());
      }
    }
  }

  // The list flung, and then the slider's knob dragged as the focus is taken: the list coasts on.
  stage.root().removeChildren();
  openServers(holder(1, 0));
  openPicker();
  steps(1);
  const Vec from = centreOf(*servers), knob = centreOf(*slider);
  ++number;
  finger(SDL_FINGERDOWN, from);
  for (int move = 1; move <= 6; ++move) {
    steps(1);
    finger(SDL_FINGERMOTION, from - Vec{0, 40.0F * static_cast<float>(move)});
  }
  finger(SDL_FINGERUP, from - Vec{0, 240});
  steps(1);
  ++number;
  finger(SDL_FINGERDOWN, knob);
  steps(1);
  finger(SDL_FINGERMOTION, knob + Vec{30, 0});
  steps(1);
  push({.window = {SDL_WINDOWEVENT, 0, id, SDL_WINDOWEVENT_FOCUS_LOST}});
  steps(1);
  ASSERT_TRUE(servers->isCoasting()) << "caught by a finger elsewhere";
  const double flung = servers->scrollOffset(display::kY);
  steps(10);
  EXPECT_GT(servers->scrollOffset(display::kY), flung + 50) << "the fling stopped";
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
