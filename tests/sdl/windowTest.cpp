// The window as a game hosts it: on SDL's offscreen driver, and on X11 under Xvfb, fed with events that the test
// pushes.
#include <dlfcn.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <tuple>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/utf8.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "sdl/window.hpp"
#include "support/freedMemory.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {
/// The box that a window last handed the input method for its candidates, read on its way to SDL.
SDL_Rect handedInputArea{-1, -1, -1, -1};
}  // namespace

// Defined in the test's program, this takes the place of the function of the same name in a shared
// SDL library, so the window's call comes here first. It notes the box and passes it on to the
// next definition, which dlsym finds with RTLD_NEXT. The lookup runs once, at the first call.
// `rect` is read without a check, so it must not be null.
extern "C" void SDL_SetTextInputRect(const SDL_Rect* rect) {
  using Set = void (*)(const SDL_Rect*);
  static const auto sdlsOwn = reinterpret_cast<Set>(dlsym(RTLD_NEXT, "SDL_SetTextInputRect"));
  handedInputArea = *rect;
  sdlsOwn(rect);
}

namespace {

using display::Bitmap;

// The stage of 400 x 200 and its two elements outlive the windows that the tests open on it, and a
// test that opens several in a row finds the stage as the last one left it. That is why many tests
// clear the field, its focus or a handler at the end of each pass.
struct InAGame : testing::Test {
  InAGame() {
    if (__lsan_disable) __lsan_disable();
    // On SDL's offscreen driver, unless the test is run on a display's (tests/CMakeLists.txt does so under Xvfb).
    const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
    // The driver is chosen before a test opens a window, as SDL reads the variable when its video
    // starts. The last argument, 1, overrides what the environment already holds.
    setenv("SDL_VIDEODRIVER", driver ? driver : "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // These places are what the taps in the tests rely on. The field is 380 x 40 about (200, 150),
    // so it covers x from 10 to 390 and y from 130 to 170: a tap at (200, 150) lands on it, and
    // one at (10, 190) falls below it, where nothing shows. The text stays in the upper half.
    text.x = text.y = 50;
    field.x = 200;
    field.y = 150;
  }

  /// What the window's last frame drew.
  static Bitmap pictureOf(const sdl::Window& window) {
    // The pixels come from the renderer's output, whose size may differ from the window's in
    // points. RGBA32 names the byte order red, green, blue, alpha on any machine, four bytes each,
    // hence the row length of 4 * width.
    SDL_Renderer* renderer = SDL_GetRenderer(window.sdlWindow());
    int width, height;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Bitmap picture(width, height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), 4 * width);
    return picture;
  }
  // SDL copies the event into its queue and gives 1 if it was added, 0 if a filter dropped it and
  // a negative number on an error. The assertion returns from push() alone: the test goes on,
  // marked as failed.
  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static void click(const sdl::Window& window, int x, int y) { click(SDL_GetWindowID(window.sdlWindow()), x, y); }
  // Takes an id rather than a window, so that a tap can also be addressed to a window that isn't
  // the one under test. The press and the lift are both queued before the window sees either.
  static void click(Uint32 id, int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{.button = {.type = type, .windowID = id, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      push(event);
    }
  }

  /// The characters drawn in the field, and how many of them begin left of the caret.
  std::pair<std::string, std::size_t> fieldShows() {
    // The field stands directly in the stage's root, unscaled, so its own x added to the caret's
    // gives a place on the stage, comparable with the glyphs' transformed pens.
    float caret = field.x + field.caretBox().left;
    std::u32string codes;
    std::size_t beforeCaret = 0;
    for (const display::DrawCommand& command : stage.frame()) {
      auto* glyph = std::get_if<display::DrawGlyph>(&command);
      // Glyphs above y = 100 belong to the text element at y = 50, and the field's lie around y =
      // 150. A test that moves either across that line would mix up the two.
      if (!glyph || glyph->transform(glyph->pen).y < 100) continue;
      codes += glyph->code;
      // The half unit absorbs rounding, so that the glyph which begins at the caret isn't counted.
      // With the caret at 60, a glyph at 59.8 stands after it, and one at 48 before it.
      beforeCaret += glyph->transform(glyph->pen).x < caret - 0.5F;
    }
    return {display::encodeUtf8(codes), beforeCaret};
  }

  sdl::Assets assets;
  display::Stage stage{{400, 200}};
  ui::Text& text = stage.root().insertWithTag("text", cUI::newText({.text = "一", .size = 40})).as<ui::Text>();
  ui::InputField& field =
      stage.root().insertWithTag("field", cUI::newInputField({.width = 380, .height = 40})).as<ui::InputField>();
};

// Each row of the table makes one change and says how many frames it is worth. A first step shows
// the change, and a second shows that the window settles instead of drawing the same picture
// again.
TEST_F(InAGame, AWindowDrawsOnlyWhenWhatItShowsChanges) {
  sdl::Window window(stage);
  Uint32 id = SDL_GetWindowID(window.sdlWindow());
  std::string nextText;
  window.onFrame = [&](float seconds) {
    EXPECT_GE(seconds, 0);
    // The exchange empties `nextText`, so one request changes the text in one frame only, and the
    // second step of a row finds the hook with nothing to do.
    if (!nextText.empty()) text.setText(std::exchange(nextText, ""));
  };
  std::vector<Uint32> passedOn;
  window.onEvent = [&](const SDL_Event& event) { passedOn.push_back(event.type); };
  ASSERT_TRUE(window.step());
  ASSERT_EQ(window.framesDrawn(), 1U);
  passedOn.clear();  // the window's own, as it opened

  const std::tuple<const char*, std::function<void()>, int> steps[] = {
      {"nothing", [] {}, 0},
      {"a mouse that moves over nothing", [&] { push({.motion = {.type = SDL_MOUSEMOTION, .windowID = id, .x = 9}}); },
       0},
      {"a text that the hook changes", [&] { nextText = "二"; }, 1},
      {"a text that is changed directly", [&] { text.setText("三"); }, 1},
      {"an element that moves", [&] { text.x += 10; }, 1},
      {"a window that was covered",
       [&] {
         push({.window = {SDL_WINDOWEVENT, 0, id, SDL_WINDOWEVENT_EXPOSED}});
       },
       1},
      {"the game's own event", [&] { push({.user = {.type = SDL_USEREVENT}}); }, 0},
      {"a tap on the game's own window", [&] { click(id + 1, 200, 150); }, 0},
  };
  // Frames are counted from the row's own start, as `framesDrawn()` runs on over the window's
  // life. After the second step the difference must still be the same number, not twice it.
  for (const auto& [what, change, frames] : steps) {
    SCOPED_TRACE(what);
    std::uint64_t before = window.framesDrawn();
    change();
    ASSERT_TRUE(window.step());
    EXPECT_EQ(window.framesDrawn() - before, frames);
    window.step();
    EXPECT_EQ(window.framesDrawn() - before, frames) << "drew it again";
  }
  // The list was not cleared between rows, so it holds the whole table's events in order: the
  // moved mouse, the exposure, the user event and the two halves of the tap on window `id + 1`.
  // Rows that change the stage directly add nothing.
  EXPECT_THAT(passedOn, testing::ElementsAre(SDL_MOUSEMOTION, SDL_WINDOWEVENT, SDL_USEREVENT, SDL_MOUSEBUTTONDOWN,
                                             SDL_MOUSEBUTTONUP));
  // The tap for the other window was at (200, 150), where it would have given the field the
  // keyboard had this window taken it as its own.
  EXPECT_EQ(stage.focus(), nullptr);

  nextText = "四";
  window.step();
  Bitmap shown = pictureOf(window);
  // A camera's picture of the same stage is the reference, compared byte for byte. It shows that
  // skipping frames has not left something stale on the window.
  EXPECT_EQ(shown.pixels, sdl::Camera().shoot(stage).pixels);
}

// Runs the same checks with and without a video subsystem that the game started itself. Timer,
// audio device, hints and the game's own window must all still work after cameras and windows have
// come and gone.
TEST_F(InAGame, CamerasAndWindowsLeaveTheGamesSdlAsItWas) {
  SDL_AudioSpec sound{.freq = 8000, .format = AUDIO_S16, .channels = 1, .samples = 256};
  // SDL calls this on its audio thread for as long as the device plays. Zeros are silence in
  // signed 16-bit sound.
  sound.callback = [](void*, Uint8* stream, int length) { std::fill_n(stream, length, 0); };
  auto tick = [](Uint32 interval, void* ticks) {
    // The timer's callback runs on a thread of SDL's, so the count is atomic. It returns the
    // interval that it was given, which makes SDL call it again; a return of 0 would end the
    // timer.
    ++*static_cast<std::atomic<int>*>(ticks);
    return interval;
  };
  for (bool hasVideo : {false, true}) {
    SCOPED_TRACE(hasVideo ? "with the game's own window" : "with no video of the game's");
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | (hasVideo ? SDL_INIT_VIDEO : 0)), 0) << SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    std::atomic<int> ticks = 0;
    SDL_TimerID timer = SDL_AddTimer(2, tick, &ticks);
    SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &sound, nullptr, 0);
    ASSERT_NE(audio, 0U) << SDL_GetError();
    SDL_PauseAudioDevice(audio, 0);
    SDL_Window* own = hasVideo ? SDL_CreateWindow("game", 0, 0, 50, 50, SDL_WINDOW_HIDDEN) : nullptr;

    // The second pass opens a window after the first has been destroyed, which would fail if the
    // first had taken down something that the next one needs.
    for (int i = 0; i < 2; ++i) {
      sdl::Camera().shoot(stage);
      sdl::Window window(stage);
      window.step();
      Bitmap before = pictureOf(window);
      sdl::Camera().shoot(stage);  // a picture while the window is open
      // The exposure forces a second frame although the stage is unchanged. Its pixels must equal
      // the first frame's, so the camera that shot in between has not disturbed the window's
      // renderer or textures.
      push({.window = {SDL_WINDOWEVENT, 0, SDL_GetWindowID(window.sdlWindow()), SDL_WINDOWEVENT_EXPOSED}});
      ASSERT_TRUE(window.step());
      EXPECT_EQ(window.framesDrawn(), 2U);
      EXPECT_EQ(pictureOf(window).pixels, before.pixels);
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0U) << "kept for the next window, until the game quits SDL";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER | SDL_INIT_AUDIO), SDL_INIT_TIMER | SDL_INIT_AUDIO);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(audio), SDL_AUDIO_PLAYING);
    // The timer counted as running if it ticks once more from here. The wait ends at the first new
    // tick, and the limit of 30 seconds is there for a loaded machine and for a timer that has
    // stopped.
    const int ticked = ticks;
    for (Uint64 end = SDL_GetTicks64() + 30000; ticks == ticked && SDL_GetTicks64() < end;) SDL_Delay(1);
    EXPECT_GT(ticks, ticked);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), "nearest");
    // SDL gives null for a hint that nobody set. The windows may need these while they live, but
    // the game must find them unset again, not left at some value.
    for (const char* unset :
         {SDL_HINT_RENDER_DRIVER, SDL_HINT_RENDER_BATCHING, SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, SDL_HINT_IME_SHOW_UI}) {
      EXPECT_EQ(SDL_GetHint(unset), nullptr) << unset;
    }
    if (own) {
      EXPECT_EQ(SDL_GetWindowFromID(SDL_GetWindowID(own)), own);
      // A renderer can be made on the game's window only while that window is whole and has no
      // other renderer, so this checks more than that its id is still known.
      SDL_Renderer* renderer = SDL_CreateRenderer(own, -1, SDL_RENDERER_SOFTWARE);
      EXPECT_NE(renderer, nullptr) << SDL_GetError();
      EXPECT_EQ(SDL_RenderClear(renderer), 0);
      SDL_DestroyRenderer(renderer);
      SDL_DestroyWindow(own);
    }
    // The timer and the device go before SDL_Quit, as the callbacks use `ticks`, a local of this
    // pass. SDL_Quit also gives the next pass a fresh start, in which video is up before the
    // window opens.
    SDL_RemoveTimer(timer);
    SDL_CloseAudioDevice(audio);
    SDL_Quit();
  }
}

TEST_F(InAGame, TextIsTheGamesWhileNoFieldHasTheKeyboard) {
  // SDL counts the starts of a subsystem. With one held by the test, video stays up after the
  // window has gone, so that the state of the text input can still be read then. SDL_QuitSubSystem
  // at the end pairs with it.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Queues a committed text and then an unfinished composition, "ni". When the game gets both,
  // `gameGot` reads "a[ni]"; when the field has the keyboard, neither reaches the game, and the
  // composition does not count as the field's text.
  auto type = [](Uint32 window, const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT, .windowID = window}};
    std::strcpy(event.text.text, text);
    push(event);
    SDL_Event editing{.edit = {.type = SDL_TEXTEDITING, .windowID = window}};
    std::strcpy(editing.edit.text, "ni");
    push(editing);
  };
  for (bool isGameTyping : {true, false}) {
    SCOPED_TRACE(isGameTyping ? "the game's text input on" : "off");
    // The state is set outright in both passes, as SDL may have switched text input on by itself
    // when video started.
    isGameTyping ? SDL_StartTextInput() : SDL_StopTextInput();
    {
      sdl::Window window(stage);
      Uint32 id = SDL_GetWindowID(window.sdlWindow());
      std::string gameGot;
      window.onEvent = [&](const SDL_Event& event) {
        if (event.type == SDL_TEXTINPUT) gameGot += event.text.text;
        if (event.type == SDL_TEXTEDITING) gameGot += std::string("[") + event.edit.text + "]";
      };
      // The columns after the action are: whether SDL's text input should be on, what reaches the
      // game during the step, and the field's whole text so far. With no field in focus the first
      // returns to the game's own setting, `isGameTyping`, rather than simply to off.
      const std::tuple<const char*, std::function<void()>, bool, std::string_view, std::string_view> steps[] = {
          {"text with no field", [&] { type(id, "a"); }, isGameTyping, "a[ni]", ""},
          {"a tap on the field", [&] { click(window, 200, 150); }, true, "", ""},
          {"text for the field", [&] { type(id, "b"); }, true, "", "b"},
          {"a tap beside it", [&] { click(window, 10, 190); }, isGameTyping, "", "b"},
          {"text with no field again", [&] { type(id, "c"); }, isGameTyping, "c[ni]", "b"},
          {"a tap on the field again", [&] { click(window, 200, 150); }, true, "", "b"},
          {"the controller takes the keyboard", [&] { stage.unfocus(); }, isGameTyping, "", "b"},
          {"text with no field once more", [&] { type(id, "d"); }, isGameTyping, "d[ni]", "b"},
          {"the controller gives the field the keyboard", [&] { stage.focusOn(field); }, true, "", "b"},
          {"text for the field again", [&] { type(id, "e"); }, true, "", "be"},
      };
      for (const auto& [what, happen, isTyping, game, typed] : steps) {
        SCOPED_TRACE(what);
        gameGot.clear();
        happen();
        // The focus may change in the events or directly through the stage, as `unfocus()` and
        // `focusOn()` do. Either way SDL's text input is compared after one step, in which the
        // window must have caught up.
        window.step();
        EXPECT_EQ(SDL_IsTextInputActive(), isTyping);
        EXPECT_EQ(gameGot, game);
        EXPECT_EQ(field.text(), typed);
      }
    }
    EXPECT_EQ(SDL_IsTextInputActive(), isGameTyping) << "after the window went, with a field that had the keyboard";
    // The field still has the keyboard after the last row. A touch beside it takes that away, and
    // the empty text lets the second pass start from the same state as the first.
    for (auto phase : {display::Touch::began, display::Touch::ended}) stage.touch(phase, {10, 190});
    field.setText("");
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL allocates a dropped file's path, a dropped text and a long composition for whoever polls the event: the window
// frees each once the game's `onEvent` has read it.
TEST_F(InAGame, WhatSdlAllocatedForAnEventIsFreedOnceTheGameReadIt) {
  // Counts SDL's own allocations before and after a batch of events that carry allocated strings.
  // The copies in `heard` are std::strings, so they don't show in SDL's count.
  sdl::Window window(stage);
  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  window.step();
  std::vector<std::string> heard;
  window.onEvent = [&](const SDL_Event& event) {
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) heard.emplace_back(event.drop.file);
    if (event.type == SDL_TEXTEDITING_EXT) heard.emplace_back(event.editExt.text);
  };
  constexpr int kEvents = 300;
  // SDL keeps the room of as many events queued at once, from the first time they are.
  for (int each = 0; each < kEvents; ++each) push({.user = {.type = SDL_USEREVENT}});
  window.step();
  heard.clear();
  const int before = SDL_GetNumAllocations();
  for (int each = 0; each < kEvents; ++each) {
    const std::string text = "assets/dropped/" + std::to_string(each) + ".png";
    // The three kinds take turns: a remainder of 0 gives a dropped file, 1 a dropped text and 2 a
    // long composition, so there are a hundred of each. Number 298 leaves 1 and is a dropped text.
    if (each % 3 == 2) {
      // The string must come from SDL's allocator, since whoever reads the event gives it back
      // with SDL_free, and since only that allocator's blocks are counted by
      // SDL_GetNumAllocations.
      push({.editExt = {SDL_TEXTEDITING_EXT, 0, id, SDL_strdup(text.c_str()), 0, 0}});
    } else {
      push({.drop = {each % 3 == 0 ? SDL_DROPFILE : SDL_DROPTEXT, 0, SDL_strdup(text.c_str()), id}});
    }
  }
  window.step();
  ASSERT_EQ(heard.size(), std::size_t{kEvents});
  EXPECT_EQ(heard[kEvents - 2], "assets/dropped/298.png");
  // Fewer than 30 may be left, which allows for a few allocations that SDL makes for itself. If
  // just one of the three kinds were not freed, 100 would remain.
  EXPECT_LT(SDL_GetNumAllocations() - before, kEvents / 10) << "allocations outstanding after the events";
}

// Follows one window through a game's own event loop: before its first frame, with a blinking
// caret, with nothing to do, with a frame hook and at its close. At each point it checks how long
// the window says the game may sleep.
TEST_F(InAGame, AGameThatPollsItselfHandsTheWindowItsEventsAndSleepsUntilTheNextFrameIsDue) {
  sdl::Window window(stage);
  Uint32 id = SDL_GetWindowID(window.sdlWindow());
  // Events that the game polls are answered by the return value of handle() and must not come to
  // `onEvent` as well, so a call here is a failure.
  window.onEvent = [](const SDL_Event& event) { ADD_FAILURE() << "the game's own event " << event.type; };
  // Empties SDL's queue into the window and gives the types of the events that handle() declined.
  // Those are the ones that the game would act on itself.
  auto poll = [&] {
    std::vector<Uint32> notUsed;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (!window.handle(event)) notUsed.push_back(event.type);
    }
    return notUsed;
  };
  EXPECT_EQ(window.untilNextFrame(), 0) << "before the first frame";
  poll();  // the window's own events, as it opened
  window.step();
  EXPECT_LE(window.untilNextFrame(), 8) << "after a frame drawn";

  push({.user = {.type = SDL_USEREVENT}});
  click(window, 200, 150);
  // The tap is missing from the list, as the field used both of its halves, while the user event
  // stays the game's.
  EXPECT_THAT(poll(), testing::ElementsAre(SDL_USEREVENT));
  ASSERT_TRUE(window.step());
  EXPECT_EQ(stage.focus(), &field) << "the tap that the game handed on";
  window.step();
  // Now only the caret changes, when it blinks: it shows for half a second, then hides for as long.
  int wait = window.untilNextFrame();
  // Part of the half second has already gone by when the wait is asked for, so it may be well
  // below 500 ms. The upper bound has one more millisecond, for a wait that is rounded up.
  // Sleeping for exactly that long must be enough for the blink to be drawn.
  EXPECT_GT(wait, 300);
  EXPECT_LE(wait, 501);
  std::uint64_t frames = window.framesDrawn();
  SDL_Delay(wait);
  window.step();
  EXPECT_EQ(window.framesDrawn(), frames + 1) << "the caret that went";
  window.step();
  wait = window.untilNextFrame();
  EXPECT_GT(wait, 400) << "just after a blink";
  EXPECT_LE(wait, 501) << "just after a blink";

  click(window, 10, 190);
  // The tap has an effect though it is declined: it takes the keyboard from the field, and the
  // blinking caret with it. This is what lets the next wait be endless.
  EXPECT_THAT(poll(), testing::ElementsAre(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP)) << "a tap beside what shows";
  window.step();
  window.step();
  // The value -1 stands for no frame due at all, unlike 0, which asks for a step at once. A loop
  // has to tell it apart before it passes the number on as a time to sleep.
  EXPECT_EQ(window.untilNextFrame(), -1) << "nothing that changes by itself";
  window.onFrame = [](float) {};
  window.step();
  wait = window.untilNextFrame();
  EXPECT_GT(wait, 0);
  // A hook has to be called at the pace of the display even if it changes nothing. At 60 frames a
  // second that is 1000 / 60 = 16.7 ms, rounded up to 17.
  EXPECT_LE(wait, 17) << "a hook that is called once a frame";
  push({.window = {SDL_WINDOWEVENT, 0, id, SDL_WINDOWEVENT_CLOSE}});
  // handle() declines the close event so that the game sees it too, yet the window has taken note:
  // the step after it gives false.
  EXPECT_THAT(poll(), testing::ElementsAre(SDL_WINDOWEVENT)) << "the game's too";
  EXPECT_FALSE(window.step());
}

// An event can arrive at any moment of the loop, also between the poll and the step or during the
// sleep. Every one that SDL accepted must turn up in a later poll of the game, and none in
// `onEvent`.
TEST_F(InAGame, AGameThatSleepsFindsInItsOwnPollEveryEventPushedMeanwhile) {
  sdl::Window window(stage);
  window.onEvent = [](const SDL_Event& event) { ADD_FAILURE() << "taken behind the game's back: " << event.type; };
  auto tick = [](Uint32 interval, void* pushed) {
    SDL_Event event{.user = {.type = SDL_USEREVENT}};
    // Runs on the timer's thread while the loop runs on the test's. Only a push that SDL accepted
    // is counted, or a full queue would look like a lost event.
    if (SDL_PushEvent(&event) == 1) ++*static_cast<std::atomic<int>*>(pushed);
    return interval;
  };
  std::atomic<int> pushed = 0;
  int found = 0;
  // The game's loop as the README has it: poll and hand on, step, sleep until the next frame or an event.
  auto loop = [&](Uint64 milliseconds) {
    for (Uint64 end = SDL_GetTicks64() + milliseconds; SDL_GetTicks64() < end;) {
      for (SDL_Event event; SDL_PollEvent(&event);) {
        if (!window.handle(event)) found += event.type == SDL_USEREVENT;
      }
      ASSERT_TRUE(window.step());
      // Taking the smaller of `end` and the clock keeps the unsigned difference from wrapping:
      // with the end at 1000 and the clock at 1005 it gives 1000 - 1000 = 0, not a huge number.
      int wait = window.untilNextFrame(), left = static_cast<int>(end - std::min(end, SDL_GetTicks64()));
      // With a null pointer SDL only waits and leaves the event in the queue, where the next poll
      // finds it. A wait of -1 is replaced by the time left, so that the loop still ends on time.
      SDL_WaitEventTimeout(nullptr, wait < 0 ? left : std::min(wait, left));
    }
  };
  // At 40 ms a tick, 300 ms give about seven events, and five are enough. The loop after it goes
  // on only if a slow machine has had fewer.
  SDL_TimerID timer = SDL_AddTimer(40, tick, &pushed);
  loop(300);
  // A loaded machine's timer may tick late.
  for (Uint64 end = SDL_GetTicks64() + 30000; pushed < 5 && SDL_GetTicks64() < end;) loop(40);
  // The timer stops before the last round, so that the two counts can be compared: events that
  // were pushed late are still in the queue, and that round finds them.
  SDL_RemoveTimer(timer);
  loop(50);
  EXPECT_GE(pushed, 5);
  EXPECT_EQ(found, pushed);
}

// `sent` and `heard` hold the same kind of pair, so one comparison covers the type, the window
// event's kind, the order and that nothing came twice or not at all.
TEST_F(InAGame, WindowAndAppEventsAreTheGamesTooThoughTheWindowActsOnThem) {
  const Uint32 types[] = {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_WILLENTERFOREGROUND,
                          SDL_APP_DIDENTERFOREGROUND,  SDL_APP_LOWMEMORY,          SDL_RENDER_TARGETS_RESET};
  const Uint8 windowEvents[] = {SDL_WINDOWEVENT_FOCUS_LOST,   SDL_WINDOWEVENT_MINIMIZED,    SDL_WINDOWEVENT_RESTORED,
                                SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_EXPOSED};
  for (bool isFed : {false, true}) {
    SCOPED_TRACE(isFed ? "in the game's poll" : "in onEvent");
    sdl::Window window(stage);
    Uint32 id = SDL_GetWindowID(window.sdlWindow());
    std::vector<std::pair<Uint32, int>> heard, sent;  // each event's type, and a window event's kind
    auto hear = [&](const SDL_Event& event) {
      heard.emplace_back(event.type, event.type == SDL_WINDOWEVENT ? event.window.event : -1);
    };
    window.onEvent = hear;
    // Opening a window makes events of its own, some of them possibly late. Two steps with short
    // pauses let them pass before the lists are compared from empty.
    for (int i = 0; i < 2; ++i) {  // the window's own, as it opened
      SDL_Delay(10);
      window.step();
    }
    // In the fed pass the poll below calls `hear` itself, and an event that came to the hook too
    // would have been delivered twice.
    if (isFed) window.onEvent = [](const SDL_Event& event) { ADD_FAILURE() << "taken from the game: " << event.type; };
    heard.clear();
    // The comma notes and pushes in one go, so that the two orders can't differ. The lists are
    // arranged so that the window is back in the foreground and restored before the rest follows.
    for (Uint32 type : types) sent.emplace_back(type, -1), push({.type = type});
    for (Uint8 event : windowEvents)
      sent.emplace_back(SDL_WINDOWEVENT, event), push({.window = {SDL_WINDOWEVENT, 0, id, event}});
    // The quit comes last, as it closes the window, and a closed window no longer deals with
    // events.
    sent.emplace_back(SDL_QUIT, -1), push({.type = SDL_QUIT});
    // The condition on `isFed` skips the poll in the first pass. There the events stay in SDL's
    // queue until step() takes them and calls `onEvent`.
    for (SDL_Event event; isFed && SDL_PollEvent(&event);) {
      EXPECT_FALSE(window.handle(event)) << event.type;
      hear(event);
    }
    EXPECT_FALSE(window.step()) << "closed by SDL_QUIT";
    EXPECT_EQ(heard, sent);
  }
}

// Takes the window out of sight in several ways while a hook would change the text with every
// frame. No frame may be drawn and no hook called until it is back, and the first call after that
// must not be told of the time away.
TEST_F(InAGame, NothingIsDrawnWhileTheWindowDoesNotShowAndTimeStandsStillMeanwhile) {
  sdl::Window window(stage);
  Uint32 id = SDL_GetWindowID(window.sdlWindow());
  int frame = 0;
  float longest = 0;
  // Since each call changes the text, any frame that ran would also have to be drawn. An unchanged
  // count of frames therefore means that the window rested, not that the picture happened to be
  // the same.
  window.onFrame = [&](float seconds) {  // a text that changes with every frame, as an animation does
    text.setText(std::to_string(++frame));
    longest = std::max(longest, seconds);
  };
  auto windowEvent = [&](Uint8 event) { push({.window = {SDL_WINDOWEVENT, 0, id, event}}); };
  auto app = [](std::initializer_list<Uint32> types) {
    for (Uint32 type : types) push({.type = type});
  };
  // Each: how the window stops showing, how it comes back, and how often the game steps meanwhile.
  const std::tuple<const char*, std::function<void()>, std::function<void()>, int> ways[] = {
      {"hidden", [&] { SDL_HideWindow(window.sdlWindow()); }, [&] { SDL_ShowWindow(window.sdlWindow()); }, 5},
      {"minimised", [&] { windowEvent(SDL_WINDOWEVENT_MINIMIZED); }, [&] { windowEvent(SDL_WINDOWEVENT_RESTORED); }, 5},
      {"in the background",
       [&] {
         app({SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND});
       },
       [&] {
         app({SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND});
       },
       5},
      {"in the background, with no step until it is back",
       [&] {
         app({SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND});
       },
       [&] {
         app({SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND});
       },
       0},
  };
  window.step();
  for (const auto& [what, hide, show, steps] : ways) {
    SCOPED_TRACE(what);
    window.step();
    std::uint64_t frames = window.framesDrawn();
    int calls = frame;
    hide();
    // Five rounds of 60 ms keep the window away for 300 ms, of which the game steps in the first
    // `steps` rounds. In the last row it never steps, so the window meets the going and the coming
    // back in one and the same step.
    for (int i = 0; i < 5; ++i) {
      if (i < steps) {
        window.step();
        EXPECT_EQ(window.untilNextFrame(), -1);
      }
      SDL_Delay(60);
    }
    // Cleared only now, so that it holds the seconds passed to the one call after the return. They
    // must be below 0.05, though 0.3 s have gone by on the clock.
    longest = 0;
    show();
    window.step();
    EXPECT_TRUE(window.isShowing());
    // Exactly one frame more: none while the window was away, and one on its return.
    EXPECT_EQ(window.framesDrawn(), frames + 1) << "drew while nobody saw it, or not again";
    EXPECT_EQ(frame, calls + 1);
    EXPECT_LT(longest, 0.05F) << "the time while it didn't show";
  }

  // So does run(), and sleeps.
  app({SDL_APP_DIDENTERBACKGROUND});
  window.step();
  EXPECT_FALSE(window.isShowing());
  EXPECT_EQ(window.untilNextFrame(), -1);
  // run() holds the test's thread, so the quit has to come from a timer's. A return of 0 makes the
  // timer fire once.
  auto quitSoon = [](Uint32, void*) -> Uint32 {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    return 0;
  };
  std::uint64_t frames = window.framesDrawn();
  int calls = frame;
  SDL_AddTimer(300, quitSoon, nullptr);
  window.run();
  // Both counts are unchanged after 300 ms in run(): neither a frame was drawn nor the hook
  // called, even as the loop woke for the quit.
  EXPECT_EQ(window.framesDrawn(), frames);
  EXPECT_EQ(frame, calls);
}

/// A touch screen's, as SDL numbers it.
constexpr SDL_TouchID kScreen = 3;

// SDL can report one touch as finger events, as mouse events or as both, depending on its hints.
// Each way is played on the button and beside it, at three window sizes, through step() and
// through handle(), and on the button must count as a single tap.
TEST_F(InAGame, OneTapFiresOneHandlerHoweverSdlReportsIt) {
  auto& button = stage.root().insertWithTag("button", cUI::newRect({100, 50, {255, 0, 0}}));
  // The button is 100 x 50 about (300, 50), so it covers x from 250 to 350 and y from 25 to 75,
  // clear of the text and the field.
  button.x = 300;
  button.y = 50;
  int taps = 0;
  button.onTap = [&] { ++taps; };
  for (bool isFed : {false, true}) {
    sdl::Window window(stage);
    SDL_Window* sdlWindow = window.sdlWindow();
    Uint32 id = SDL_GetWindowID(sdlWindow);
    std::vector<Uint32> passedOn;
    window.onEvent = [&](const SDL_Event& event) { passedOn.push_back(event.type); };
    // At a point of the stage: the mouse's events, and a finger's, in the window's normalised coordinates.
    auto mouse = [&](Uint32 type, display::Vec point, Uint32 which = 0) {
      // Mouse events carry whole points of the window. `which` tells a real mouse, 0, from the one
      // that SDL imitates from a finger, SDL_TOUCH_MOUSEID.
      int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
      SDL_Event event{};
      if (type == SDL_MOUSEMOTION) {
        event.motion = {.type = type, .windowID = id, .which = which, .x = x, .y = y};
      } else {
        event.button = {.type = type, .windowID = id, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      }
      return event;
    };
    auto finger = [&](Uint32 type, display::Vec point, SDL_TouchID device = kScreen, SDL_FingerID which = 7) {
      int width, height;
      // A finger's place is a fraction of the window from 0 to 1, so the size is read anew for
      // each event: the window is resized between rounds.
      SDL_GetWindowSize(sdlWindow, &width, &height);
      SDL_Event event{};
      event.tfinger = {type, 0, device, which, point.x / width, point.y / height, 0, 0, 1, id};
      return event;
    };
    using Events = std::vector<SDL_Event>;
    // Each way: the events at a point of the window, in the order in which SDL sends them.
    const std::pair<const char*, std::function<Events(display::Vec)>> ways[] = {
        {"the mouse",
         [&](display::Vec at) {
           return Events{mouse(SDL_MOUSEBUTTONDOWN, at), mouse(SDL_MOUSEBUTTONUP, at)};
         }},
        {"a finger, with SDL_HINT_TOUCH_MOUSE_EVENTS at 0",
         [&](display::Vec at) {
           return Events{finger(SDL_FINGERDOWN, at), finger(SDL_FINGERUP, at)};
         }},
        {"a finger, and the mouse's events that SDL makes from it",
         [&](display::Vec at) {
           // This is the doubled report that a touch screen gives by default. The imitated press
           // comes before the finger's own, so a window that took both at face value would count
           // two taps.
           return Events{mouse(SDL_MOUSEMOTION, at, SDL_TOUCH_MOUSEID),
                         mouse(SDL_MOUSEBUTTONDOWN, at, SDL_TOUCH_MOUSEID),
                         finger(SDL_FINGERDOWN, at),
                         finger(SDL_FINGERMOTION, at),
                         mouse(SDL_MOUSEBUTTONUP, at, SDL_TOUCH_MOUSEID),
                         finger(SDL_FINGERUP, at)};
         }},
        {"the mouse, and the finger's events that SDL makes from it (SDL_HINT_MOUSE_TOUCH_EVENTS)",
         [&](display::Vec at) {
           // The reverse doubling: the finger is the imitation, recognised by its device
           // SDL_MOUSE_TOUCHID, and the mouse is real.
           return Events{finger(SDL_FINGERDOWN, at, SDL_MOUSE_TOUCHID, 0), mouse(SDL_MOUSEBUTTONDOWN, at),
                         finger(SDL_FINGERUP, at, SDL_MOUSE_TOUCHID, 0), mouse(SDL_MOUSEBUTTONUP, at)};
         }},
        {"a second finger while the first is down",
         [&](display::Vec at) {
           return Events{finger(SDL_FINGERDOWN, at), finger(SDL_FINGERDOWN, at, kScreen, 8),
                         finger(SDL_FINGERUP, at, kScreen, 8), finger(SDL_FINGERUP, at)};
         }},
    };
    // The window as it opened, and resized: letterboxed across, then along.
    for (SDL_Point size : {SDL_Point{400, 200}, SDL_Point{800, 600}, SDL_Point{300, 600}}) {
      SDL_SetWindowSize(sdlWindow, size.x, size.y);
      window.step();
      // The stage keeps its shape and is centred, so the smaller ratio counts. At 800 x 600 that
      // is min(2, 3) = 2 with a margin of (0, 100), which puts the button's middle at (600, 200).
      // At 300 x 600 it is 0.75 with a margin of (0, 225).
      float scale = std::min(size.x / 400.0F, size.y / 200.0F);
      display::Vec margin{(size.x - 400 * scale) / 2, (size.y - 200 * scale) / 2};
      for (const auto& [what, happen] : ways) {
        for (display::Vec at : {display::Vec{300, 50}, display::Vec{10, 190}}) {
          bool isOnTheButton = at.x == 300;
          SCOPED_TRACE(std::string(what) + (isFed ? ", handed on" : ", in step()") + ", at " + std::to_string(size.x) +
                       " x " + std::to_string(size.y) + (isOnTheButton ? ", on the button" : ", beside it"));
          taps = 0;
          passedOn.clear();
          // `happen` gets a point of the window, not of the stage, as the events are given in the
          // window's measure. The resize's own events have been dealt with by the step above and
          // are no longer in `passedOn`.
          Events events = happen(margin + at * scale);
          std::vector<Uint32> notUsed;
          for (SDL_Event& event : events) {
            if (isFed && !window.handle(event)) notUsed.push_back(event.type);
            if (!isFed) push(event);
          }
          window.step();
          EXPECT_EQ(taps, isOnTheButton ? 1 : 0);
          // Both ways of feeding give the same list: declined by handle(), or passed to `onEvent`
          // by step().
          std::vector<Uint32> unused = isFed ? notUsed : passedOn;
          bool isSecondFinger = std::string_view(what).starts_with("a second");
          if (isOnTheButton && isSecondFinger) {
            // The stage follows the finger that came down first, so the second one's press and
            // lift are left to the game and don't disturb the tap. Beside the button nothing is
            // followed, and all events of the way are the game's.
            EXPECT_THAT(unused, testing::ElementsAre(SDL_FINGERDOWN, SDL_FINGERUP)) << "the second finger's";
          } else if (isOnTheButton) {
            EXPECT_THAT(unused, testing::IsEmpty());
          } else {
            EXPECT_EQ(unused.size(), events.size()) << "a tap where the stage shows nothing is the game's";
          }
        }
      }
    }
  }
}

/// A pen's, which numbers its fingers from 0 as the screen does.
constexpr SDL_TouchID kPen = 4;

/// A finger is told apart by its device and its number: the founding of a team, with the screen's finger and a pen's
/// each numbered 0, taps the button that each came down on, and the finger that the stage doesn't follow is the game's.
TEST_F(InAGame, AFingerIsToldApartByItsDeviceAndItsNumber) {
  // The screen needs a stage of its own size, so this test leaves the fixture's stage aside. The
  // prefab is inserted without being moved, which lets the groups' own x and y serve as points of
  // the stage.
  display::Stage founding({750, 1334});
  ui::PrefabRoot& screen =
      catalog::create("common.commonTeamFabs", "createFoundTeam").insertInto(founding.root(), "screen");
  // Each control is a button in a group of its name, at the button's middle.
  auto& create = screen.field<display::Group>("_btnCreate");
  auto& cancel = screen.field<display::Group>("_btnCancel");
  int creates = 0, cancels = 0;
  create.child("btn").onTap = [&] { ++creates; };
  cancel.child("btn").onTap = [&] { ++cancels; };
  // Three places: the middle of each button, and one 30 units beside the cancel button's, to which
  // the other finger moves.
  const display::Vec kA{create.x, create.y}, kB{cancel.x, cancel.y}, kNearB = kB + display::Vec{30, 0};
  /// An event of a finger; of the device SDL_TOUCH_MOUSEID, the mouse's that SDL makes from the first finger; of none,
  /// the app's.
  struct Step {
    Uint32 type;
    SDL_TouchID device;
    SDL_FingerID finger;
    display::Vec at;
    // Says what the step expects, and doesn't influence how its event is made: the expected list
    // `theGames` is gathered from it.
    bool isTheGames;  ///< not used by the window
  };
  static constexpr SDL_TouchID kTwin = SDL_TOUCH_MOUSEID;
  // Each row gives its steps in order, then the taps expected on the two buttons. In the last row
  // the background ends the first touch: its late lift is the game's and taps nothing, while the
  // pen, which came down afterwards, is followed and taps cancel.
  const struct {
    const char* what;
    std::vector<Step> steps;
    int creates, cancels;
  } cases[] = {
      {"a pen's finger 0 comes down and lifts while the screen's finger 0 is down",
       {{SDL_FINGERDOWN, kScreen, 0, kA, false},
        {SDL_FINGERDOWN, kPen, 0, kB, true},
        {SDL_FINGERUP, kPen, 0, kB, true},
        {SDL_FINGERUP, kScreen, 0, kA, false}},
       1,
       0},
      {"a pen's finger 0 moves while the screen's finger 0 is down",
       {{SDL_FINGERDOWN, kScreen, 0, kA, false},
        {SDL_FINGERDOWN, kPen, 0, kB, true},
        {SDL_FINGERMOTION, kPen, 0, kNearB, true},
        {SDL_FINGERUP, kScreen, 0, kA, false},
        {SDL_FINGERUP, kPen, 0, kNearB, true}},
       1,
       0},
      {"the screen's finger 0 comes down and lifts while a pen's finger 0 is down",
       {{SDL_FINGERDOWN, kPen, 0, kB, false},
        {SDL_FINGERDOWN, kScreen, 0, kA, true},
        {SDL_FINGERUP, kScreen, 0, kA, true},
        {SDL_FINGERUP, kPen, 0, kB, false}},
       0,
       1},
      {"one screen's fingers 0 and 1",
       {{SDL_FINGERDOWN, kScreen, 0, kA, false},
        {SDL_FINGERDOWN, kScreen, 1, kB, true},
        {SDL_FINGERUP, kScreen, 1, kB, true},
        {SDL_FINGERUP, kScreen, 0, kA, false}},
       1,
       0},
      {"the mouse's events that SDL makes from the screen's finger, and a pen's finger 0 meanwhile",
       {{SDL_MOUSEMOTION, kTwin, 0, kA, false},
        {SDL_MOUSEBUTTONDOWN, kTwin, 0, kA, false},
        {SDL_FINGERDOWN, kScreen, 0, kA, false},
        {SDL_FINGERDOWN, kPen, 0, kB, true},
        {SDL_FINGERMOTION, kPen, 0, kNearB, true},
        {SDL_FINGERUP, kPen, 0, kNearB, true},
        {SDL_MOUSEBUTTONUP, kTwin, 0, kA, false},
        {SDL_FINGERUP, kScreen, 0, kA, false}},
       1,
       0},
      {"the app goes to the background while the screen's finger 0 is down, and a pen's finger 0 taps after",
       {{SDL_FINGERDOWN, kScreen, 0, kA, false},
        {SDL_APP_WILLENTERBACKGROUND, 0, 0, {}, false},
        {SDL_APP_DIDENTERFOREGROUND, 0, 0, {}, false},
        {SDL_FINGERDOWN, kPen, 0, kB, false},
        {SDL_FINGERUP, kScreen, 0, kA, true},
        {SDL_FINGERUP, kPen, 0, kB, false}},
       0,
       1},
  };
  for (bool isFed : {false, true}) {
    sdl::Window window(founding);
    const Uint32 id = SDL_GetWindowID(window.sdlWindow());
    // The touches left to the game, by their device.
    using Touches = std::vector<std::pair<Uint32, SDL_TouchID>>;
    // Notes touches and mouse events alone, as app and window events reach the game in any case. A
    // mouse event is put down under `kTwin`, which is also the device that its step names, so that
    // the two lists compare.
    auto note = [](Touches& touches, const SDL_Event& event) {
      if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP) {
        touches.emplace_back(event.type, event.tfinger.touchId);
      } else if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                 event.type == SDL_MOUSEBUTTONUP) {
        touches.emplace_back(event.type, kTwin);
      }
    };
    Touches passedOn;
    window.onEvent = [&](const SDL_Event& event) { note(passedOn, event); };
    window.step();
    SDL_Point size;
    SDL_GetWindowSize(window.sdlWindow(), &size.x, &size.y);
    const float scale = std::min(size.x / 750.0F, size.y / 1334.0F);
    const display::Vec margin{(size.x - 750 * scale) / 2, (size.y - 1334 * scale) / 2};
    for (const auto& row : cases) {
      SCOPED_TRACE(std::string(row.what) + (isFed ? ", handed on" : ", in step()"));
      creates = cancels = 0;
      passedOn.clear();
      Touches theGames, notUsed;
      for (const Step& step : row.steps) {
        const display::Vec point = margin + step.at * scale;
        SDL_Event event{};
        // A device of 0 marks an app event, which has a type and nothing else, so the table can't
        // use 0 for a real finger's device.
        if (step.device == 0) {
          event.type = step.type;
        } else if (step.device == kTwin) {
          int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
          if (step.type == SDL_MOUSEMOTION) {
            event.motion = {.type = step.type, .windowID = id, .which = SDL_TOUCH_MOUSEID, .x = x, .y = y};
          } else {
            event.button = {.type = step.type,
                            .windowID = id,
                            .which = SDL_TOUCH_MOUSEID,
                            .button = SDL_BUTTON_LEFT,
                            .x = x,
                            .y = y};
            event.button.state = step.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
          }
        } else {
          event.tfinger = {step.type, 0, step.device, step.finger, point.x / size.x, point.y / size.y, 0, 0, 1, id};
        }
        if (step.isTheGames) theGames.emplace_back(step.type, step.device);
        if (isFed && !window.handle(event)) note(notUsed, event);
        if (!isFed) push(event);
      }
      // In the pushed pass this one step takes the whole row from the queue. In the fed pass the
      // events have been handled already.
      window.step();
      EXPECT_EQ(creates, row.creates);
      EXPECT_EQ(cancels, row.cancels);
      // The comparison includes device and order, so it notices a finger mistaken for another of
      // the same number even where the taps come out right.
      EXPECT_EQ(isFed ? notUsed : passedOn, theGames) << "the events of the finger that the stage doesn't follow";
    }
  }
}

// The first tap closes the window from its own handler. A second tap and a key are already waiting
// behind it, and none of them may run a handler any more.
TEST_F(InAGame, NoHandlerRunsOnceTheWindowIsClosed) {
  auto& button = stage.root().insertWithTag("button", cUI::newRect({100, 50, {255, 0, 0}}));
  button.x = 300;
  button.y = 50;
  int taps = 0;
  for (bool isFed : {false, true}) {
    SCOPED_TRACE(isFed ? "handed on" : "in step()");
    sdl::Window window(stage);
    int keys = 0;
    window.onKey = [&](SDL_Keycode) { ++keys; };
    // Set anew in each pass, since it refers to that pass's `window` and the button outlives it.
    button.onTap = [&] { ++taps, window.close(); };
    taps = 0;
    click(window, 300, 50);
    click(window, 300, 50);
    SDL_Event key{.key = {.type = SDL_KEYDOWN, .windowID = SDL_GetWindowID(window.sdlWindow())}};
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    if (isFed) {
      // Only the types that the test pushed are noted, as the window's opening events may be in
      // the queue as well.
      std::vector<bool> used;  // of the taps and the key
      for (SDL_Event event; SDL_PollEvent(&event);) {
        bool isUsed = window.handle(event);
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_KEYDOWN) {
          used.push_back(isUsed);
        }
      }
      // The first press and lift are used, the lift closes the window, and the second tap and the
      // key are then declined. That makes two times true and three times false.
      EXPECT_THAT(used, testing::ElementsAre(true, true, false, false, false));
    }
    EXPECT_FALSE(window.step());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(keys, 0);
    // Whatever a closed window left in the queue would otherwise be met by the window of the next
    // pass.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

// The window is owned by a pointer that its own handlers reset, so it is destroyed while one of
// its functions is still on the call stack. No member may be touched once the handler returns.
TEST_F(InAGame, AHandlerMayFreeTheWindowThatItRunsIn) {
  auto& button = stage.root().insertWithTag("button", cUI::newRect({100, 50, {255, 0, 0}}));
  button.x = 300;
  button.y = 50;
  std::unique_ptr<sdl::Window> window;
  auto freeIt = [&] { window.reset(); };
  // Asks for the id when it is called, as each pass has a window of its own. It may be called only
  // while there is one.
  auto id = [&] { return SDL_GetWindowID(window->sdlWindow()); };
  // Each: a handler that frees the window, and what makes it run.
  const std::pair<const char*, std::function<void()>> handlers[] = {
      {"a tap",
       [&] {
         button.onTap = freeIt;
         click(*window, 300, 50);
       }},
      {"a key",
       [&] {
         window->onKey = [&](SDL_Keycode) { freeIt(); };
         SDL_Event key{.key = {.type = SDL_KEYDOWN, .windowID = id()}};
         key.key.keysym.sym = SDLK_ESCAPE;
         push(key);
       }},
      {"the game's event",  // while step() takes the events
       [&] {
         // This handler frees the window at any event whatever. It is installed after the first
         // step, so that the events of the opening don't set it off before the one that the row
         // pushes.
         window->onEvent = [&](const SDL_Event&) { freeIt(); };
         push({.user = {.type = SDL_USEREVENT}});
       }},
      {"a frame", [&] { window->onFrame = [&](float) { freeIt(); }; }},
      {"the field's return",
       [&] {
         field.onReturn = freeIt;
         // The tap gives the field the keyboard first, without which the return key would not be
         // the field's.
         click(*window, 200, 150);
         SDL_Event key{.key = {.type = SDL_KEYDOWN, .windowID = id()}};
         key.key.keysym.sym = SDLK_RETURN;
         push(key);
       }},
  };
  for (const auto& [what, start] : handlers) {
    for (std::string_view how : {"step()", "run()", "handle()"}) {
      // With handle() the game keeps its events itself and `onEvent` isn't called, so there would
      // be nothing to free the window.
      if (how == "handle()" && what == std::string_view("the game's event")) continue;
      SCOPED_TRACE(std::string(what) + " in " + std::string(how));
      support::FreedMemoryTrap trap(std::string(what) + " frees the window in " + std::string(how));
      window = std::make_unique<sdl::Window>(stage);
      window->step();
      start();
      if (how == "run()") {
        // No quit is pushed here: run() comes back because the handler frees the window, and not
        // before.
        window->run();
      } else {
        // `window` is tested before every poll, since the call to handle() just made may have
        // freed it. The same goes for the steps below, of which a hundred at most are tried. The
        // frame hook runs in those steps under handle() as well.
        for (SDL_Event event; how == "handle()" && window && SDL_PollEvent(&event);) window->handle(event);
        for (int steps = 0; window && window->step() && steps < 100; ++steps) SDL_Delay(1);
      }
      EXPECT_EQ(window, nullptr);
      // The button and the field belong to the fixture and outlive the window. Their handlers are
      // taken off before the next row, which would otherwise be freed by an earlier row's handler,
      // and the touch beside the field takes the keyboard from it.
      button.onTap = nullptr;
      field.onReturn = nullptr;
      for (auto phase : {display::Touch::began, display::Touch::ended}) stage.touch(phase, {10, 190});
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
  }
  // The skip comes after all rows have run, so the expectations above count even where freed
  // memory can't be watched.
  if (const char* why = support::FreedMemoryTrap::unchecked()) GTEST_SKIP() << "freed memory went unchecked: " << why;
}

/// Each callback that a window runs, on screens from the catalog, frees its element, its screen, its stage, or its
/// stage and the window together, as a scene does that closes on "back", under step(), run() and handle(). What is left
/// goes on: a window whose stage is gone closes. Freed memory is trapped, so that touching any of it ends the test,
/// with or without ASan.
TEST_F(InAGame, AnyHandlerMayFreeItsElementItsScreenItsStageOrItsStageAndWindow) {
  // The order matters: `frees >= stage` below covers the last two, and the values index the names
  // in `freed`. Inside this test `stage` is this enumerator and hides the fixture's member, so the
  // tests' stage is called `owner`.
  enum Frees { element, screen, stage, scene };
  // The events pushed, as a phone sends them. From `scroll` on, the callback runs in the frame that follows them.
  enum Events {
    tap,
    tapRight,
    slide,
    drag,
    dragAndMinimise,
    key,
    text,
    enter,
    gameEvent,
    fullScreen,
    scroll,
    wheel,
    tapThenFrame,
    none
  };
  using display::Vec;
  using Handle = std::function<void(display::Object&, sdl::Window&, std::function<void()>)>;
  // A row names a catalog screen and one of its fields, hangs the given `free` on a callback there
  // or on the window, and says which events make that callback run.
  struct Row {
    const char* what;
    std::string_view module, factory, field;
    Handle handle;
    Events events;
  };
  static constexpr std::string_view kRule = "active.wujCard.wujCardViewFabs2",
                                    kMessage = "active.warlordsView.warlordsViewFabs",
                                    kFind = "active.hundredOfficerView.mainViewFabs";
  using Free = std::function<void()>;
  // A virtual list of the screen's rows, whose filler calls `free` once `frees` says so.
  auto rowsThatFree = [](display::Object& list, Free free, std::function<bool(const ui::List&)> frees) {
    // The filler asks `frees` first, as rows are also filled when the list is first laid out,
    // which for some rows is too early. It holds `free` by value, since it runs long after the
    // function that set it up has returned.
    auto& rows = list.as<ui::List>();
    rows.setRows({100, [](std::size_t) { return catalog::create(kFind, "createPlanUserItem"); },
                  [&rows, free, frees](ui::PrefabRoot&, std::size_t) {
                    if (frees(rows)) free();
                  }});
  };
  // Before the finger or the wheel the offset is 0, so the rows of the first layout free nothing.
  // Those filled while the list moves do.
  auto scrolled = [](const ui::List& list) { return list.scrollOffset(display::kY) > 0; };
  const Row rows[] = {
      {"a press", kRule, "createRule", "_rt_move",
       [](auto& on, auto&, auto free) { on.gestures().onPress = [free](Vec) { free(); }; }, tap},
      {"a drag", kRule, "createRule", "_rt_move",
       [](auto& on, auto&, auto free) { on.gestures().onDrag = [free](const display::Drag&) { free(); }; }, drag},
      {"a drag's end", kRule, "createRule", "_rt_move",
       [](auto& on, auto&, auto free) { on.gestures().onDragEnd = [free](const display::Drag&) { free(); }; }, drag},
      {"a drag's end as the window is minimised", kRule, "createRule", "_rt_move",
       [](auto& on, auto&, auto free) { on.gestures().onDragEnd = [free](const display::Drag&) { free(); }; },
       dragAndMinimise},
      {"a swipe", kRule, "createRule", "_rt_move",
       [](auto& on, auto&, auto free) { on.gestures().onSwipe = [free](display::Swipe) { free(); }; }, drag},
      {"a tap", kMessage, "createLeaveMsgView", "_btnClose", [](auto& on, auto&, auto free) { on.onTap = free; }, tap},
      {"a key", kRule, "createRule", "_rt_move",
       [](auto&, auto& window, auto free) { window.onKey = [free](SDL_Keycode) { free(); }; }, key},
      {"typed text", kMessage, "createLeaveMsgView", "_inputMsg",
       [](auto& on, auto&, auto free) { on.template as<ui::InputField>().onChange = free; }, text},
      {"the game's event", kRule, "createRule", "_rt_move",
       [](auto&, auto& window, auto free) {
         window.onEvent = [free](const SDL_Event& event) {
           // Other events of the window and the app come to `onEvent` too, and they must not set
           // off the row before its own event.
           if (event.type == SDL_USEREVENT) free();
         };
       },
       gameEvent},
      {"a frame", kRule, "createRule", "_rt_move",
       [](auto&, auto& window, auto free) { window.onFrame = [free](float) { free(); }; }, none},
      {"a check box's change", "active.BWbattleView.BWbattleFabs1", "createPreFightView", "_checkSkip",
       [](auto& on, auto&, auto free) { on.template as<ui::CheckBox>().onChange = [free](bool) { free(); }; }, tap},
      {"a slider's change as the finger lands", "gamelib.gNewUIFabs", "createPropMultiUse", "_slider",
       [](auto& on, auto&, auto free) { on.template as<ui::Slider>().onChange = [free](float) { free(); }; }, tapRight},
      {"a slider's change as the finger moves", "gamelib.gNewUIFabs", "createPropMultiUse", "_slider",
       [](auto& on, auto&, auto free) { on.template as<ui::Slider>().onChange = [free](float) { free(); }; }, slide},
      {"a field's return", kFind, "createPlanFindView", "_inputPlayID",
       [](auto& on, auto&, auto free) { on.template as<ui::InputField>().onReturn = free; }, enter},
      {"the stage's new shape, as the window fills the screen", kRule, "createRule", "_rt_move",
       [](auto&, auto& window, auto free) { window.onResize = [free](Vec) { free(); }; }, fullScreen},
      {"a virtual list's row maker", kFind, "createPlanFindView", "_cusListView",
       [](auto& on, auto&, auto free) {
         on.template as<ui::List>().setRows({100, [free](std::size_t) {
                                               free();
                                               return catalog::create(kFind, "createPlanUserItem");
                                             }});
       },
       none},
      {"a virtual list's row filler", kFind, "createPlanFindView", "_cusListView",
       [&](auto& on, auto&, auto free) { rowsThatFree(on, free, [](const ui::List&) { return true; }); }, none},
      {"a row filler as a finger scrolls the list", kFind, "createPlanFindView", "_cusListView",
       [&](auto& on, auto&, auto free) { rowsThatFree(on, free, scrolled); }, scroll},
      {"a row filler as the wheel turns", kFind, "createPlanFindView", "_cusListView",
       [&](auto& on, auto&, auto free) { rowsThatFree(on, free, scrolled); }, wheel},
      {"a row filler once a tap has given a field the keyboard", kFind, "createPlanFindView", "_inputPlayID",
       [&](auto& on, auto&, auto free) {
         // The row is about the list, though its field is the input. The way to the list leads up
         // two parents to the screen's root, and from there down by name.
         auto& list = on.parent()->parent()->template as<ui::PrefabRoot>().template field<ui::List>("_cusListView");
         // Shared between the filler and the tap's handler, which both live on after this function
         // has returned, so a local variable would not do.
         auto isTapped = std::make_shared<bool>(false);
         rowsThatFree(list, free, [isTapped](const ui::List&) { return *isTapped; });
         on.onTap = [&list, isTapped] {
           *isTapped = true;
           list.setRowCount(100);  // its rows are asked for afresh in the next frame
         };
       },
       tapThenFrame},
  };
  for (const Row& row : rows) {
    for (Frees frees : {element, screen, stage, scene}) {
      for (std::string_view how : {"step()", "run()", "handle()"}) {
        if (how == "handle()" && row.events == gameEvent) continue;  // the game's own poll keeps its events
        const char* freed[] = {"its element", "its screen", "its stage", "its stage and window"};
        const std::string what = std::string(row.what) + " frees " + freed[frees] + " in " + std::string(how);
        SCOPED_TRACE(what);
        support::FreedMemoryTrap trap(what);
        const bool freesInAFrame = row.events >= scroll;
        // A window that comes to fill the screen gives the stage the screen's shape, this one's 1334 high.
        auto owner = std::make_unique<display::Stage>(Vec{750, row.events == fullScreen ? 1500.0F : 1334.0F});
        // The stage and the window are held by separate pointers, so that a handler can free
        // either or both in the midst of a call.
        auto window = std::make_unique<sdl::Window>(*owner);
        ui::Prefab made = catalog::create(row.module, row.factory);
        made.at(375, 667);
        // The weak references turn empty when their object is destroyed. They serve `free`, which
        // removes the object, and the check afterwards, which needs to know that it has gone
        // without touching its memory.
        display::WeakRef on = &made.field(row.field);
        display::WeakRef tree = &std::move(made).insertInto(owner->root(), "screen");
        window->step();
        int runs = 0;
        auto free = [&] {
          // Counts each call but frees on the first alone: a frame hook or a drag handler may be
          // called again, and by then its object no longer exists.
          if (++runs > 1) return;  // a frame's handler runs on
          if (frees == element) on->removeSelf();
          if (frees == screen) tree->removeSelf();
          // For `scene` the stage goes first and the window after it, so the window's destructor
          // runs with its stage already gone.
          if (frees >= stage) owner.reset();
          if (frees == scene) window.reset();
          // A callback that runs in a frame would come too late if a quit were queued beforehand,
          // as run() would end first. So the callback itself asks for the end, unless the window
          // has gone, in which case run() returns by itself.
          if (how == "run()" && freesInAFrame && window) push({.quit = {.type = SDL_QUIT}});
        };
        row.handle(*on.get(), *window, free);
        // Rows with no event are left out, since this step would already run their callback,
        // before run() or the loop under test gets to it.
        if (freesInAFrame && row.events != none) window->step();  // the rows are laid out before the finger comes
        std::vector<Uint32> heard;                                // what reaches onEvent once the handler has run
        // For the game's event the hook is the one under test, and a recorder would replace it.
        if (row.events != gameEvent) {
          window->onEvent = [&](const SDL_Event& event) {
            if (runs > 0) heard.push_back(event.type);
          };
        }

        // The id, the size, the scale and the element's place are all read before any event is
        // handled, because afterwards the window, the stage or the element may be gone.
        const Uint32 id = SDL_GetWindowID(window->sdlWindow());
        int width, height;
        SDL_GetWindowSize(window->sdlWindow(), &width, &height);
        const Vec shape = owner->size();
        const float scale = std::min(width / shape.x, height / shape.y);
        const Vec margin{(width - shape.x * scale) / 2, (height - shape.y * scale) / 2};
        auto finger = [&](Uint32 type, Vec point) {
          Vec at = margin + point * scale;
          SDL_Event event{};
          event.tfinger = {type, 0, kScreen, 7, at.x / width, at.y / height, 0, 0, 1, id};
          push(event);
        };
        auto windowEvent = [&](SDL_WindowEventID what) {
          push({.window = {.type = SDL_WINDOWEVENT, .windowID = id, .event = static_cast<Uint8>(what)}});
        };
        // The element's bounds are in its own measure, so they are mapped to the stage before
        // their centre is taken. That is where most rows aim their finger.
        const Vec at = display::toStage(*on.get())(on->bounds()).centre();
        if (row.events == tap || row.events == text || row.events == enter || row.events == tapThenFrame) {
          finger(SDL_FINGERDOWN, at);
          finger(SDL_FINGERUP, at);
        }
        if (row.events == tapRight) {
          finger(SDL_FINGERDOWN, at + Vec{100, 0});
          finger(SDL_FINGERUP, at + Vec{100, 0});
        }
        if (row.events == slide) {
          finger(SDL_FINGERDOWN, at);
          // Ten moves of 10 units carry the finger 100 to the right, where it lifts, so the
          // callback runs in the midst of a touch that has more events to come.
          for (int step = 1; step <= 10; ++step) finger(SDL_FINGERMOTION, at + Vec{10.0F * step, 0});
          finger(SDL_FINGERUP, at + Vec{100, 0});
        }
        if (row.events == scroll) {
          // The finger starts 300 units below the middle and goes up by 60 a move, ten times, to
          // 300 above it. The content follows, which raises the list's offset above 0 and has new
          // rows filled.
          finger(SDL_FINGERDOWN, at + Vec{0, 300});
          for (int step = 1; step <= 10; ++step) finger(SDL_FINGERMOTION, at + Vec{0, 300 - 60.0F * step});
          finger(SDL_FINGERUP, at - Vec{0, 300});
        }
        if (row.events == wheel) {
          const Vec mouse = margin + at * scale;
          SDL_WarpMouseInWindow(window->sdlWindow(), static_cast<int>(mouse.x), static_cast<int>(mouse.y));
          push({.wheel = {.type = SDL_MOUSEWHEEL,
                          .windowID = id,
                          .y = -5,
                          .preciseY = -5,  // towards the user
                          .mouseX = static_cast<Sint32>(mouse.x),
                          .mouseY = static_cast<Sint32>(mouse.y)}});
        }
        if (row.events == enter) push({.key = {.type = SDL_KEYDOWN, .windowID = id, .keysym = {.sym = SDLK_RETURN}}});
        // The stage was made 1500 high for this row instead of 1334. Its shape therefore differs
        // from the screen's, and filling the screen changes it, which is what calls `onResize`.
        if (row.events == fullScreen) {
          ASSERT_EQ(SDL_SetWindowFullscreen(window->sdlWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP), 0) << SDL_GetError();
        }
        if (row.events == drag || row.events == dragAndMinimise) {
          finger(SDL_FINGERDOWN, at);
          // Ten moves of 12 units take the finger 120 to the left. In the plain drag it then lifts
          // there. In the other row it never lifts, and the minimised window has to end the drag,
          // with a restore after it so that frames can follow.
          for (int step = 1; step <= 10; ++step) finger(SDL_FINGERMOTION, at - Vec{12.0F * step, 0});
        }
        if (row.events == drag) finger(SDL_FINGERUP, at - Vec{120, 0});
        if (row.events == dragAndMinimise) {
          windowEvent(SDL_WINDOWEVENT_MINIMIZED);
          windowEvent(SDL_WINDOWEVENT_RESTORED);
        }
        if (row.events == key) push({.key = {.type = SDL_KEYDOWN, .windowID = id, .keysym = {.sym = SDLK_ESCAPE}}});
        if (row.events == text) {
          SDL_Event typed{.text = {.type = SDL_TEXTINPUT, .windowID = id}};
          std::strcpy(typed.text.text, "好");
          push(typed);
        }
        if (row.events == gameEvent) push({.user = {.type = SDL_USEREVENT}});
        // Queued behind the row's events, so that run() deals with those first and returns
        // afterwards.
        if (how == "run()" && !freesInAFrame) push({.quit = {.type = SDL_QUIT}});  // so that run() returns

        if (how == "run()") {
          // Should the callback never run, the window is closed after a while all the same.
          SDL_TimerID timeout = SDL_AddTimer(
              60000,
              [](Uint32, void*) {
                SDL_Event quit{.quit = {.type = SDL_QUIT}};
                SDL_PushEvent(&quit);
                return Uint32{0};
              },
              nullptr);
          window->run();
          SDL_RemoveTimer(timeout);
        } else {
          for (SDL_Event event; how == "handle()" && window && SDL_PollEvent(&event);) window->handle(event);
          // The window must notice the loss of its stage within the call to handle() that caused
          // it, without waiting for a step.
          if (how == "handle()" && frees == stage && runs > 0) {
            EXPECT_FALSE(window->isOpen()) << "closed as soon as its stage is freed";
          }
          for (int steps = 0; window && window->step() && steps < 5; ++steps) {
          }
        }
        // Without this a row whose callback never ran would pass, having freed nothing.
        EXPECT_GE(runs, 1);
        // Chooses what should have gone: the element, the screen, or the stage for the last two.
        // Each of the three tells by its bool whether it is still there.
        EXPECT_EQ(frees == element ? bool(on) : frees == screen ? bool(tree) : bool(owner), false);
        EXPECT_EQ(window == nullptr, frees == scene);
        if (window && frees == stage) {  // closed, and good only to be freed
          // Only the event that freed the stage may still reach onEvent, and only if the window didn't use it.
          if (row.events == dragAndMinimise || row.events == fullScreen) {
            EXPECT_THAT(heard, testing::AnyOf(testing::IsEmpty(), testing::ElementsAre(SDL_WINDOWEVENT)));
          } else if (row.events != gameEvent) {
            EXPECT_THAT(heard, testing::IsEmpty());
          }
          EXPECT_FALSE(window->isOpen());
          // A window without a stage stays harmless to call: it doesn't step, it declines events,
          // and it gives 0 rather than -1, so that a game's loop doesn't sleep for ever but comes
          // round to see that it is closed.
          EXPECT_FALSE(window->step());
          EXPECT_FALSE(window->handle({.user = {.type = SDL_USEREVENT}}));
          EXPECT_EQ(window->untilNextFrame(), 0);
        }
        // Reached where only the element or the screen was freed and no quit has closed the
        // window. A further tap near the lower edge finds any pointer that the window or the stage
        // still holds to what has gone.
        if (window && window->isOpen()) {  // the rest of the screen still takes touches
          finger(SDL_FINGERDOWN, {375, 1300});
          finger(SDL_FINGERUP, {375, 1300});
          EXPECT_TRUE(window->step());
        }
        window.reset();
        owner.reset();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
      }
    }
  }
  if (const char* why = support::FreedMemoryTrap::unchecked()) GTEST_SKIP() << "freed memory went unchecked: " << why;
}

TEST_F(InAGame, AStepAfterSdlQuitSaysWhyTheWindowClosed) {
  support::CapturedLog log;
  auto window = std::make_unique<sdl::Window>(stage);
  ASSERT_TRUE(window->step());
  // SDL destroys its windows and renderers here, behind the back of the window object, which still
  // holds pointers to them.
  SDL_Quit();
  EXPECT_FALSE(window->step());
  EXPECT_FALSE(window->isOpen());
  EXPECT_FALSE(window->step());
  EXPECT_EQ(window->untilNextFrame(), 0);
  // Exactly two lines: one on the missing font, and one that names SDL_Quit. The second step after
  // the quit adds no further line.
  EXPECT_THAT(log.lines,
              testing::ElementsAre(testing::HasSubstr("pglh.ttf: no art folder"), testing::HasSubstr("SDL_Quit")));
  // The destructor runs with SDL already shut down, and must cope with that as well.
  window.reset();
}

// The view covers the whole stage, and its content is far larger both ways, so there is room to
// scroll along either axis.
TEST_F(InAGame, TheWheelScrollsTheViewUnderTheMouseAsTheWheelTurns) {
  auto& view = stage.root().insertWithTag("view", cUI::newScrollView({.width = 400, .height = 200})).as<ui::Group>();
  view.x = 200;
  view.y = 100;
  view.insertWithTag("content", cUI::newRect({4000, 4000, {255, 0, 0}}));
  auto& scrolls = view.as<display::ScrollView>();
  sdl::Window window(stage);
  window.step();
  SDL_WarpMouseInWindow(window.sdlWindow(), 300, 50);
  // Each step: the wheel's turn, across and down, and whether the view goes right and down, or back.
  const std::tuple<const char*, float, float, int, int> turns[] = {
      {"towards the user", 0, -1, 0, 1},
      {"away again", 0, 1, 0, -1},
      {"to the right", 1, 0, 1, 0},
      {"to the left", -1, 0, -1, 0},
  };
  // The order of the rows matters: each turn back follows the turn that moved the view away from
  // its start, without which there would be nowhere to go back to.
  for (const auto& [what, across, down, right, further] : turns) {
    SCOPED_TRACE(what);
    double x = scrolls.scrollOffset(display::kX), y = scrolls.scrollOffset(display::kY);
    push({.wheel = {.type = SDL_MOUSEWHEEL,
                    .windowID = SDL_GetWindowID(window.sdlWindow()),
                    .x = static_cast<Sint32>(across),
                    .y = static_cast<Sint32>(down),
                    .preciseX = across,
                    .preciseY = down,
                    .mouseX = 300,
                    .mouseY = 50}});
    window.step();
    // The difference of the two comparisons is the sign of the movement: 1 if the offset grew, -1
    // if it shrank and 0 if it stayed. So the unturned axis is checked to stand still. SDL counts
    // a turn away from the user as positive, and that lowers the offset.
    EXPECT_EQ((scrolls.scrollOffset(display::kX) > x) - (scrolls.scrollOffset(display::kX) < x), right);
    EXPECT_EQ((scrolls.scrollOffset(display::kY) > y) - (scrolls.scrollOffset(display::kY) < y), further);
  }
}

// Hints belong to the whole process, so the window shares them with the game. Those that the game
// set must keep their values, and the one that it left open is the window's to set for as long as
// it lives.
TEST_F(InAGame, TheGamesHintsStandAndWhatTheyTakeIsSaidOnce) {
  support::CapturedLog log;
  const std::pair<const char*, const char*> given[] = {{SDL_HINT_IME_SHOW_UI, "0"},
                                                       {SDL_HINT_RENDER_DRIVER, "software"}};
  for (auto [name, value] : given) SDL_SetHint(name, value);
  // Two windows in a row, as the log must hold each remark once and not once for each window.
  for (int i = 0; i < 2; ++i) {
    sdl::Window window(stage);
    ASSERT_TRUE(window.step());
    for (auto [name, value] : given) EXPECT_STREQ(SDL_GetHint(name), value) << name;
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(window.sdlWindow()), &info), 0);
    // The hint asks for the software renderer and keeps saying so, but the window takes another
    // one. The remark in the log tells the game.
    EXPECT_STRNE(info.name, "software") << "a driver that can't blend masks";
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT), "1") << "one that the game didn't set";
    if (i == 1) {  // the game changes its mind while the window lives
      // Only in the second pass, after the first window has shown that its own "1" is in force.
      // The game's "0" must then be left alone when the window goes, rather than being cleared
      // with what the window had set.
      EXPECT_TRUE(SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "0"));
      EXPECT_STREQ(SDL_GetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT), "0");
    }
  }
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT), "0") << "set by the game while the window lived";
  // Cleared by hand, as is the pair at the end, since hints would carry over into the tests that
  // follow in this process.
  SDL_ResetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT);
  for (auto [name, value] : given) EXPECT_STREQ(SDL_GetHint(name), value) << name;
  EXPECT_THAT(log.lines, testing::UnorderedElementsAre(testing::HasSubstr(SDL_HINT_IME_SHOW_UI),
                                                       testing::HasSubstr(SDL_HINT_RENDER_DRIVER),
                                                       testing::HasSubstr("pglh.ttf: no art folder")));
  for (auto [name, value] : given) SDL_ResetHint(name);
}

// Counts the frames that run() draws in 0.8 s for a still stage, an idle hook, a caret and a
// coasting view. The lower bounds show that what moves is drawn, the upper ones that the loop
// doesn't draw without need.
TEST_F(InAGame, RunSleepsWhileNothingChanges) {
  auto quitSoon = [](Uint32, void*) -> Uint32 {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    return 0;
  };
  auto fling = [&](sdl::Window& window) {
    auto& view = stage.root().insertWithTag("view", cUI::newScrollView({.width = 400, .height = 200})).as<ui::Group>();
    view.x = 200;
    view.y = 100;
    view.insertWithTag("content", cUI::newRect({400, 4000, {255, 0, 0}}));
    Uint32 id = SDL_GetWindowID(window.sdlWindow());
    push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .windowID = id,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 200,
                     .y = 190}});
    // The finger goes from 190 up to 10 in nine moves of 20 units, 16 ms apart. The pauses and
    // steps are needed, as the speed of a fling comes from the time between moves.
    for (int y = 170; y > 0; y -= 20) {
      window.step();
      SDL_Delay(16);
      push({.motion = {.type = SDL_MOUSEMOTION, .windowID = id, .state = SDL_BUTTON_LMASK, .x = 200, .y = y}});
    }
    push({.button = {.type = SDL_MOUSEBUTTONUP, .windowID = id, .button = SDL_BUTTON_LEFT, .x = 200, .y = 10}});
  };
  // Within 0.8 s: the first frame, one for each time the caret blinks, and one for each step of a coasting view.
  const std::tuple<const char*, std::function<void(sdl::Window&)>, bool, std::uint64_t, std::uint64_t> cases[] = {
      {"nothing to do", [](sdl::Window&) {}, false, 1, 1},
      {"a hook that changes nothing", [](sdl::Window&) {}, true, 1, 1},
      {"a caret", [&](sdl::Window& window) { click(window, 200, 150); }, false, 2, 4},
      {"a view that coasts", fling, false, 15, 200},
  };
  for (const auto& [what, start, hasHook, fewest, most] : cases) {
    SCOPED_TRACE(what);
    sdl::Window window(stage);
    int calls = 0;
    if (hasHook) window.onFrame = [&](float) { ++calls; };
    start(window);
    // Started after `start`, whose drag takes time of its own, so that run() gets its full 800 ms
    // in each row.
    SDL_AddTimer(800, quitSoon, nullptr);
    window.run();
    EXPECT_GE(window.framesDrawn(), fewest);
    EXPECT_LE(window.framesDrawn(), most);
    // The hook is called many times over though a single frame is drawn: at 17 ms a call, 0.8 s
    // hold about 47. Without a hook the count stays at 0, so both sides are false.
    EXPECT_EQ(calls > 10, hasHook) << calls;
  }
}

// Follows one field through typing, a composition and its commit. A key that makes text, or that
// the input method is using, must not come to `onKey` as well, while shortcuts and keys without a
// meaning for the field must.
TEST_F(InAGame, AFieldTakesWhatTheInputMethodMakesAndKeepsTypedKeysFromTheGame) {
  sdl::Window window(stage);
  Uint32 id = SDL_GetWindowID(window.sdlWindow());
  std::vector<SDL_Keycode> keys;
  window.onKey = [&](SDL_Keycode key) { keys.push_back(key); };
  int returns = 0;
  field.onReturn = [&] { ++returns; };
  auto key = [&](SDL_Keycode code, Uint16 modifiers = 0) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .windowID = id, .state = SDL_PRESSED}};
    event.key.keysym = {SDL_GetScancodeFromKey(code), code, modifiers, 0};
    push(event);
  };
  auto compose = [&](const char* text, int caret) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING, .windowID = id, .start = caret}};
    // The buffer of the plain event holds 32 bytes with the closing zero. "ni" fits, but `kLong`
    // has twelve characters of three bytes each in UTF-8, 36 in all, and so goes as the extended
    // event, whose text is allocated with SDL's allocator.
    if (std::strlen(text) < sizeof event.edit.text) {
      std::strcpy(event.edit.text, text);
    } else {
      event.editExt = {SDL_TEXTEDITING_EXT, 0, id, SDL_strdup(text), caret, 0};
    }
    push(event);
  };
  auto type = [&](const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT, .windowID = id}};
    std::strcpy(event.text.text, text);
    push(event);
  };
  constexpr const char* kLong = "你好你好你好你好你好你好";  // more than SDL_TEXTEDITING holds

  // Each step: what happens, the keys that reach the game, the field's text, what it shows and where its caret is.
  const std::tuple<const char*, std::function<void()>, std::vector<SDL_Keycode>, std::string_view, std::string_view,
                   std::size_t>
      steps[] = {
          {"a letter with no field", [&] { key(SDLK_a); }, {SDLK_a}, "", "", 0},
          {"a tap on the field", [&] { click(window, 200, 150); }, {}, "", "", 0},
          {"a letter", [&] { key(SDLK_a), type("a"); }, {}, "a", "a", 1},
          {"keys that type nothing", [&] { key(SDLK_PAGEDOWN), key(SDLK_F1); }, {SDLK_PAGEDOWN, SDLK_F1}, "a", "a", 1},
          {"a shortcut", [&] { key(SDLK_s, KMOD_LCTRL); }, {SDLK_s}, "a", "a", 1},
          {"a digit on the keypad", [&] { key(SDLK_KP_1), type("1"); }, {}, "a1", "a1", 2},
          {"a short composition", [&] { key(SDLK_n), compose("ni", 2); }, {}, "a1", "a1ni", 4},
          {"a long one", [&] { compose(kLong, 3); }, {}, "a1", "a1你好你好你好你好你好你好", 5},
          {"keys for the input method",
           [&] { key(SDLK_RETURN), key(SDLK_ESCAPE), key(SDLK_LEFT); },
           {},
           "a1",
           "a1你好你好你好你好你好你好",
           5},
          {"the composition taken",
           [&] { type(kLong); },
           {},
           "a1你好你好你好你好你好你好",
           "a1你好你好你好你好你好你好",
           14},
          {"return",
           [&] { key(SDLK_RETURN), key(SDLK_ESCAPE); },
           {SDLK_ESCAPE},
           "a1你好你好你好你好你好你好",
           "a1你好你好你好你好你好你好",
           14},
      };
  // The expected caret counts characters, not bytes. In the long composition it stands after the 2
  // characters of "a1" and 3 of the composition, at 5, and once all twelve are taken it is at 2 +
  // 12 = 14.
  for (const auto& [what, happen, reached, text, shown, caret] : steps) {
    SCOPED_TRACE(what);
    keys.clear();
    happen();
    window.step();
    EXPECT_EQ(keys, reached);
    EXPECT_EQ(field.text(), text);
    EXPECT_EQ(fieldShows(), std::pair(std::string(shown), caret));
  }
  // The return key was pressed twice, but the first time it belonged to the composition. Only the
  // second one, with nothing being composed, is the field's.
  EXPECT_EQ(returns, 1);
}

/// The tap that gives a field the keyboard leaves the caret at the end of its text; a tap on a field that has it puts
/// the caret between the two characters nearest the finger, as a phone's keyboard has no other way to go back into the
/// text. While the input method composes, the caret stays with the composition.
TEST_F(InAGame, ATapOnAFieldThatHasTheKeyboardPutsTheCaretBetweenTheCharactersNearestIt) {
  // Each row builds on the caret and the text that the one before it left, so the rows can't be
  // reordered. Most tap and then type a letter, which shows where the caret really is and not just
  // where it is drawn.
  sdl::Window window(stage);
  Uint32 id = SDL_GetWindowID(window.sdlWindow());
  auto type = [&](const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT, .windowID = id}};
    std::strcpy(event.text.text, text);
    push(event);
  };
  auto compose = [&](const char* text) {
    // The caret is reported after two characters, the whole of "ni". With one character before the
    // composition the field then shows its caret after 1 + 2 = 3.
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING, .windowID = id, .start = 2}};
    std::strcpy(event.edit.text, text);
    push(event);
  };
  auto left = [&] {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .windowID = id, .state = SDL_PRESSED}};
    event.key.keysym = {SDL_SCANCODE_LEFT, SDLK_LEFT, 0, 0};
    push(event);
  };
  // Where a character of the field begins on the window, as drawn.
  auto startOf = [&](char32_t code) {
    // Reads the frame as it stands when a row's action is called, thus after all earlier rows,
    // since an inserted letter moves those behind it. The first match counts, so the character
    // must occur once in the field.
    for (const display::DrawCommand& command : stage.frame()) {
      auto* glyph = std::get_if<display::DrawGlyph>(&command);
      if (glyph && glyph->code == code && glyph->transform(glyph->pen).y > 100) {
        return static_cast<int>(std::lround(glyph->transform(glyph->pen).x));
      }
    }
    ADD_FAILURE() << "no such character drawn";
    return 0;
  };
  field.setText("abcdef");

  // Each step: what happens, then the field's text, what it shows and how many characters stand before its caret.
  const std::tuple<const char*, std::function<void()>, std::string_view, std::string_view, std::size_t> steps[] = {
      {"the tap that gives it the keyboard, over its first letter", [&] { click(window, 14, 150); }, "abcdef", "abcdef",
       6},
      {"the caret three characters back", [&] { left(), left(), left(); }, "abcdef", "abcdef", 3},
      {"a tap right of the text, and a letter", [&] { click(window, 380, 150), type("X"); }, "abcdefX", "abcdefX", 7},
      {"a tap where b begins, and a letter", [&] { click(window, startOf(U'b'), 150), type("Y"); }, "aYbcdefX",
       "aYbcdefX", 2},
      {"a tap at the field's left edge, and a letter", [&] { click(window, 11, 150), type("Z"); }, "ZaYbcdefX",
       "ZaYbcdefX", 1},
      {"a tap while the input method composes", [&] { compose("ni"), click(window, 380, 150); }, "ZaYbcdefX",
       "ZniaYbcdefX", 3},
      {"the composition taken", [&] { type("你"); }, "Z你aYbcdefX", "Z你aYbcdefX", 2},
  };
  // The tap during the composition leaves the caret at 3, although it lies far to the right of the
  // text. The commit then replaces "ni" by one character at the same place, which gives a caret of
  // 2.
  for (const auto& [what, happen, text, shown, caret] : steps) {
    SCOPED_TRACE(what);
    happen();
    window.step();
    EXPECT_EQ(field.text(), text);
    EXPECT_EQ(fieldShows(), std::pair(std::string(shown), caret));
  }
}

/// A field that has the keyboard hands the input method a box beside its caret in whole points within the window,
/// however far from the window its text or its parents put the caret: a text too large to lay out, one of no finite
/// size, a parent scaled up a hundred million times, mirrored or not, gives the window's nearest edge. It keeps the
/// keyboard, and the player's typing reaches it. A window that cast the caret box to whole numbers as it stood did what
/// the language leaves undefined.
TEST_F(InAGame, AFieldWhoseCaretLiesFarBeyondTheWindowStillTakesWhatIsTyped) {
  // The box is caught by the definition of SDL_SetTextInputRect at the top of the file, which
  // notes what the window passes on the way to SDL.
  sdl::Window window(stage);
  Uint32 id = SDL_GetWindowID(window.sdlWindow());
  struct Case {
    const char* what;
    float size, scale;
    std::optional<SDL_Rect> handed;  ///< none for the caret's own box, in the window of 400 x 200
  };
  // The parent stands at x = 200 and the caret is left of the field's middle, thus at a negative x
  // of its own. Scaled 1e8 times it lies far beyond the left edge, which gives 0, and mirrored far
  // beyond the right one, which gives 400. The caret's height then spans the window's whole 200.
  const Case cases[] = {{"a text of size 24", 24, 1, std::nullopt},
                        {"a text of size 1e30", 1e30F, 1, SDL_Rect{0, 0, 0, 0}},
                        {"a text of size 10,001", 10001, 1, SDL_Rect{0, 0, 0, 0}},
                        {"a text of size NaN", NAN, 1, SDL_Rect{0, 0, 0, 0}},
                        {"a parent scaled 1e8 times", 24, 1e8F, SDL_Rect{0, 0, 0, 200}},  // far to the left
                        {"a parent scaled -1e8 times", 24, -1e8F, SDL_Rect{400, 0, 0, 200}}};
  // The row is copied, not referred to: `handed` is filled in below where the table leaves it
  // empty, and the table itself is const.
  for (auto [what, size, scale, handed] : cases) {
    SCOPED_TRACE(what);
    // Keeps what the odd sizes and scales may log out of the test's output. The lines aren't
    // checked.
    support::CapturedLog quiet;
    display::Object& far = stage.root().insertWithTag("far", cUI::newGroup());
    far.x = 200, far.y = 150;
    far.xScale = far.yScale = scale;
    auto& farField = far.asGroup()->insertWithTag("field", cUI::newInputField({.width = 380, .height = 40}));
    auto& typedInto = farField.as<ui::InputField>();
    typedInto.size = size;
    typedInto.setText("ab");
    ASSERT_TRUE(stage.focusOn(typedInto));
    window.step();
    if (!handed) {
      // The window has the stage's size, so stage units are window points here and no further
      // mapping is needed.
      const display::Box caret = display::toStage(typedInto)(typedInto.caretBox());
      const int left = static_cast<int>(std::floor(caret.left)), top = static_cast<int>(std::floor(caret.top));
      // The box is rounded outwards, so that it covers the caret: edges at 33.4 and 34.9 give x =
      // 33 and a width of 35 - 33 = 2.
      handed = {left, top, static_cast<int>(std::ceil(caret.right)) - left,
                static_cast<int>(std::ceil(caret.bottom)) - top};
      // Makes sure that the ordinary case has a real box to compare, not an empty one that a
      // clamped caret would also give.
      ASSERT_GT(handed->h, 0);
    }
    // SDL_Rect has no comparison of its own, and as tuples the four numbers are also printed when
    // they differ.
    EXPECT_EQ(std::tuple(handedInputArea.x, handedInputArea.y, handedInputArea.w, handedInputArea.h),
              std::tuple(handed->x, handed->y, handed->w, handed->h));
    SDL_Event event{.text = {.type = SDL_TEXTINPUT, .windowID = id}};
    std::strcpy(event.text.text, "c");
    push(event);
    window.step();
    EXPECT_EQ(typedInto.text(), "abc");
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The field goes with its parent while it has the keyboard. The step lets the window take note
    // before the next case puts another in its place.
    far.removeSelf();
    window.step();
  }
}

}  // namespace

namespace {

TEST(AWindowWithArt, DrawsAgainWhenAPictureFailsAsItIsDrawn) {
  namespace fs = std::filesystem;
  if (__lsan_disable) __lsan_disable();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  fs::path folder = testing::TempDir() + "fabs-window-art-" + std::to_string(getpid());
  fs::create_directories(folder);
  // A picture whose header can be read but whose data falls short, so that the failure comes late,
  // in the midst of drawing the first frame.
  fs::copy(fs::path(FABS_FUZZ_FILES) / "corpus/image/tooLittleData.png", folder);
  {
    support::CapturedLog log;
    sdl::Assets assets(folder);
    display::Stage stage{{200, 200}};
    ui::Prefab tree;
    tree.insertWithTag("broken", cUI::newImage("tooLittleData.png")).sized(40, 40).at(100, 100);
    std::move(tree).insertInto(stage.root(), "tree");
    sdl::Window window(stage);

    // Its header is sound, so the picture is found broken only as it is drawn, and its stand-in draws otherwise.
    ASSERT_TRUE(window.step());
    EXPECT_EQ(window.framesDrawn(), 1U);
    window.step();
    // The first frame found the picture broken, so the window owes another one although nothing on
    // the stage was changed by the game. The third step shows that it stops there and doesn't draw
    // for ever.
    EXPECT_EQ(window.framesDrawn(), 2U) << "the stand-in that took its place wasn't drawn";
    window.step();
    EXPECT_EQ(window.framesDrawn(), 2U);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("tooLittleData.png")));
  }
  // Only after the inner block has closed, when the assets that read from the folder are gone.
  fs::remove_all(folder);
}

TEST(AWindowWithArt, DrawsTheNewArtOnceTheResourcesChange) {
  namespace fs = std::filesystem;
  if (__lsan_disable) __lsan_disable();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  fs::path folder = testing::TempDir() + "fabs-window-arts-" + std::to_string(getpid());
  const std::pair<const char*, display::Rgba> arts[] = {
      {"red", {255, 0, 0, 255}}, {"green", {0, 255, 0, 255}}, {"blue", {0, 0, 255, 255}}};
  for (auto [name, color] : arts) {
    fs::create_directories(folder / name);
    // Each folder has a picture of the same name and size but of another colour, so a single pixel
    // tells whose art is on the window.
    sdl::writePng(display::Bitmap(20, 20, color), folder / name / "plate.png");
  }
  {
    display::Stage stage{{200, 200}};
    auto& plate = stage.root().insertWithTag("plate", cUI::newImage("plate.png"));
    plate.x = plate.y = 100;
    auto art = std::make_unique<sdl::Assets>(folder / arts[0].first);
    sdl::Window window(stage);
    // The art of one folder goes, and another's comes in its place under the same names, time after time: soon the
    // new art's pictures lie where the old art's lay.
    for (int i = 0; i < 12; ++i) {
      // Twelve rounds go through the three colours four times, so each round's colour differs from
      // the last one's, and a texture kept from the old art would show at once.
      auto [name, color] = arts[i % 3];
      SCOPED_TRACE(name);
      art.reset();
      art = std::make_unique<sdl::Assets>(folder / name);
      ASSERT_TRUE(window.step());
      SDL_Renderer* renderer = SDL_GetRenderer(window.sdlWindow());
      display::Rgba middle;
      // The picture of 20 x 20 lies about (100, 100), so this one pixel is well inside it, away
      // from edges that may be blended. The row length of 4 bytes is that of a single pixel.
      SDL_Rect pixel{100, 100, 1, 1};
      ASSERT_EQ(SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_RGBA32, &middle, 4), 0);
      EXPECT_EQ(middle, color);
    }
  }
  fs::remove_all(folder);
}

/// The card game's rule pager under a mouse that drags across it, as SDL reports the first finger.
TEST_F(InAGame, RunTurnsARulePageForASwipeOfTheFirstFinger) {
  // The whole drag is queued before run() starts, with the quit behind it, so run() deals with the
  // touch from press to lift and then returns. One swipe is expected, however many moves it was
  // made of.
  sdl::Window window(stage);
  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  ui::PrefabRoot& rule =
      catalog::create("active.wujCard.wujCardViewFabs2", "createRule").insertInto(stage.root(), "rule");
  rule.x = 200;
  rule.y = 100;
  std::vector<display::Swipe> swiped;
  rule.child("_rt_move").gestures().onSwipe = [&](display::Swipe way) { swiped.push_back(way); };
  auto button = [&](Uint32 type, int x) {
    SDL_Event event{.button = {.type = type, .windowID = id, .button = SDL_BUTTON_LEFT, .x = x, .y = 100}};
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    push(event);
  };
  button(SDL_MOUSEBUTTONDOWN, 350);
  // Thirty moves of 10 units, from 340 down to 50, all to the left.
  for (int x = 340; x >= 50; x -= 10) {
    push({.motion = {.type = SDL_MOUSEMOTION, .windowID = id, .state = SDL_BUTTON_LMASK, .x = x, .y = 100}});
  }
  button(SDL_MOUSEBUTTONUP, 50);
  push({.quit = {.type = SDL_QUIT}});
  window.run();
  EXPECT_THAT(swiped, testing::ElementsAre(display::Swipe::left));
}

// A drag that the wheel, the window's going out of sight or the app's going to the background cancels turns no page:
// neither then, as though the finger had lifted, nor as the finger lifts after.
TEST_F(InAGame, ADragThatTheWheelOrTheAppsGoingAwayCancelsTurnsNoPage) {
  // Each row makes the same drag and differs in what comes before the lift. The first row cancels
  // nothing and must turn the page, which proves that the drag is a swipe and that the silence of
  // the others is due to their event.
  sdl::Window window(stage);
  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  ui::PrefabRoot& rule =
      catalog::create("active.wujCard.wujCardViewFabs2", "createRule").insertInto(stage.root(), "rule");
  rule.x = 200;
  rule.y = 100;
  std::vector<display::Swipe> swiped;
  rule.child("_rt_move").gestures().onSwipe = [&](display::Swipe way) { swiped.push_back(way); };
  window.step();
  SDL_WarpMouseInWindow(window.sdlWindow(), 350, 100);  // where the wheel turns: on the page, where the drag begins
  window.step();
  const std::pair<const char*, SDL_Event> cancels[] = {
      {"nothing, as a check", {.user = {.type = SDL_USEREVENT}}},
      {"the wheel",
       {.wheel = {.type = SDL_MOUSEWHEEL, .windowID = id, .y = -1, .preciseY = -1, .mouseX = 350, .mouseY = 100}}},
      {"the app's going to the background", {.type = SDL_APP_WILLENTERBACKGROUND}},
      {"the window's going out of sight", {.window = {SDL_WINDOWEVENT, 0, id, SDL_WINDOWEVENT_MINIMIZED}}},
  };
  for (const auto& [what, cancel] : cancels) {
    SCOPED_TRACE(what);
    swiped.clear();
    auto button = [&](Uint32 type, int x) {
      SDL_Event event{.button = {.type = type, .windowID = id, .button = SDL_BUTTON_LEFT, .x = x, .y = 100}};
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      push(event);
    };
    button(SDL_MOUSEBUTTONDOWN, 350);
    for (int x = 340; x >= 50; x -= 10) {
      push({.motion = {.type = SDL_MOUSEMOTION, .windowID = id, .state = SDL_BUTTON_LMASK, .x = x, .y = 100}});
    }
    // The moves are taken in a step of their own, so that the drag is well under way on the stage
    // when the cancelling event arrives.
    window.step();
    push(cancel);
    window.step();
    EXPECT_THAT(swiped, testing::IsEmpty()) << "as it was cancelled";
    button(SDL_MOUSEBUTTONUP, 50);
    window.step();
    // The lift is what completes a swipe, so the outcome is read again after it: with the drag
    // still alive one swipe comes, with a cancelled one the lift finds nothing to end.
    if (cancel.type == SDL_USEREVENT) {
      EXPECT_THAT(swiped, testing::ElementsAre(display::Swipe::left));
    } else {
      EXPECT_THAT(swiped, testing::IsEmpty()) << "as the finger lifted";
    }
    // Both ways back are pushed whichever event the row had, so that the next row starts with a
    // window that shows and is in the foreground.
    push({.window = {SDL_WINDOWEVENT, 0, id, SDL_WINDOWEVENT_RESTORED}});
    push({.type = SDL_APP_DIDENTERFOREGROUND});
    window.step();
  }
}

}  // namespace
