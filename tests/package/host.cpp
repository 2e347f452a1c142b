// What a phone's app does with a game: loads its shared library on its own thread, so that the library's static
// initialisation runs there, calls its entry on a thread of its own while the first lives on, waits for it and unloads
// the library.
// usage: host LIBRARY [ARGUMENT...]
#include <dlfcn.h>

#include <iostream>
#include <thread>

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  void* game = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (game == nullptr) {
    std::cerr << "can't load the game: " << dlerror() << '\n';
    return 1;
  }
  using Entry = int (*)(int, char*[]);
  auto entry = reinterpret_cast<Entry>(dlsym(game, "SDL_main"));
  if (entry == nullptr) {
    std::cerr << "the game has no entry: " << dlerror() << '\n';
    return 1;
  }
  int status = 1;
  std::thread([&] { status = entry(argc - 1, argv + 1); }).join();
  dlclose(game);
  return status;
}
