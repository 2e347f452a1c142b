// A game that owns its loop, its timer and its sound, shows a screen for a few frames and takes a picture of it.
#include <SDL.h>

#include <atomic>
#include <iostream>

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

void silence(void* /*game*/, Uint8* stream, int length) { SDL_memset(stream, 0, length); }

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO) != 0) return 1;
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

  sdl::Assets assets;
  display::Stage stage({750, 1334});
  catalog::create("common.activeTitle", "createTitle").insertInto(stage.root(), "title");
  float played = 0;
  {
    sdl::Window window(stage);
    window.onFrame = [&](float seconds) { played += seconds; };
    for (int frame = 0; frame < 20 && window.step(); ++frame) SDL_Delay(5);
    sdl::Camera().shoot(stage);
    window.step();
  }

  int ticked = ticks;
  SDL_Delay(20);
  bool isIntact = SDL_WasInit(SDL_INIT_TIMER | SDL_INIT_AUDIO) == (SDL_INIT_TIMER | SDL_INIT_AUDIO) &&
                  SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_GetAudioDeviceStatus(audio) == SDL_AUDIO_PLAYING &&
                  ticks > ticked && played > 0.05F;
  std::cout << (isIntact ? "the game's own SDL goes on" : "the window stopped the game's SDL") << std::endl;
  SDL_CloseAudioDevice(audio);
  SDL_Quit();
  return isIntact ? 0 : 1;
}
