// A game that owns its loop, its timer and its sound, shows a screen for a few frames and takes a picture of it. Then
// it polls SDL itself, hands the window its events and sleeps until the next frame is due or an event comes: its
// countdown ticks with the events that its own timer pushes while it sleeps. It is built with every warning that a
// game may turn on, and with each compiler.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"

namespace {

Uint32 tick(Uint32 interval, void* ticks) {
  ++*static_cast<std::atomic<int>*>(ticks);
  return interval;
}

/// The game's countdown, once a second.
Uint32 pushSecond(Uint32 interval, void* /*game*/) {
  SDL_Event second{};
  second.user.type = SDL_USEREVENT;
  SDL_PushEvent(&second);
  return interval;
}

void silence(void* /*game*/, Uint8* stream, int length) { SDL_memset(stream, 0, static_cast<std::size_t>(length)); }

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO) != 0) return 1;
  sdl::Assets assets;
  display::Stage stage({750, 1334});
  catalog::create("common.activeTitle", "createTitle").insertInto(stage.root(), "title");

  // The game's own loop, with a countdown that its timer ticks once a second, and a chat line of its own.
  std::string chat;
  int wakes = 0, secondsLeft = 2;
  bool isTextTheGames = false;
  std::clock_t processorBefore = 0;
  Uint64 start = SDL_GetTicks64(), measuredFrom = 0;
  {
    sdl::Window window(stage);
    auto& title = stage.root().child("title");
    SDL_Event typed{};
    typed.text.type = SDL_TEXTINPUT;
    typed.text.windowID = SDL_GetWindowID(window.sdlWindow());
    std::strcpy(typed.text.text, "gg");
    SDL_PushEvent(&typed);
    SDL_TimerID countdown = SDL_AddTimer(1000, pushSecond, nullptr);
    for (; secondsLeft > 0 && window.isOpen() && SDL_GetTicks64() < start + 60000; ++wakes) {
      for (SDL_Event event; SDL_PollEvent(&event);) {
        if (window.handle(event)) continue;
        if (event.type == SDL_TEXTINPUT) chat += event.text.text;
        if (event.type == SDL_USEREVENT) {
          title.x += 1;  // what the countdown changes
          --secondsLeft;
        }
      }
      window.step();
      if (wakes == 0) {  // what the loop costs once the window is open and has drawn
        processorBefore = std::clock();
        measuredFrom = SDL_GetTicks64();
      }
      SDL_WaitEventTimeout(nullptr, window.untilNextFrame());
    }
    SDL_RemoveTimer(countdown);
    isTextTheGames = SDL_IsTextInputActive();  // as SDL's video starts it
  }
  double processor = static_cast<double>(std::clock() - processorBefore) / CLOCKS_PER_SEC;
  double wall = static_cast<double>(SDL_GetTicks64() - measuredFrom) / 1000;
  std::cout << "the game's loop with its countdown: " << wakes << " wakes in " << wall << " s, "
            << 100 * processor / wall << " % of a core" << std::endl;
  bool isLoopSound = chat == "gg" && isTextTheGames && secondsLeft == 0 && wakes < 30;

  std::atomic<int> ticks = 0;
  SDL_AddTimer(1, tick, &ticks);
  SDL_AudioSpec sound{};
  sound.freq = 8000;
  sound.format = AUDIO_S16;
  sound.channels = 1;
  sound.samples = 256;
  sound.callback = silence;
  SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &sound, nullptr, 0);
  SDL_PauseAudioDevice(audio, 0);
  float played = 0;
  {
    sdl::Window window(stage);
    window.onFrame = [&](float seconds) { played += seconds; };
    for (int frame = 0; frame < 20 && window.step(); ++frame) SDL_Delay(5);
    sdl::Camera().shoot(stage);
    window.step();
  }

  int ticked = ticks;
  for (Uint64 end = SDL_GetTicks64() + 30000; ticks == ticked && SDL_GetTicks64() < end;) SDL_Delay(1);
  bool isIntact = SDL_WasInit(SDL_INIT_TIMER | SDL_INIT_AUDIO) == (SDL_INIT_TIMER | SDL_INIT_AUDIO) &&
                  SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetAudioDeviceStatus(audio) == SDL_AUDIO_PLAYING &&
                  ticks > ticked && played > 0.05F;
  std::cout << (isIntact ? "the game's own SDL goes on" : "the window stopped the game's SDL") << std::endl;
  if (!isLoopSound) {
    std::cout << "the game's loop lost its text (\"" << chat << "\") or its countdown (" << secondsLeft
              << " seconds left), or woke too often" << std::endl;
  }
  SDL_CloseAudioDevice(audio);
  SDL_Quit();
  return isIntact && isLoopSound ? 0 : 1;
}
