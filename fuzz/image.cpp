// PNG and JPEG files, measured and then decoded, as the art is.
#include <climits>
#include <stdexcept>

#include "sdl/imageFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  if (size == 0 || size > INT_MAX) return 0;
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  try {
    sdl::ImageSize claimed = sdl::measureImage(*stream);
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    display::Bitmap bitmap = sdl::decodeImage(*stream);
    if (bitmap.width != claimed.width || bitmap.height != claimed.height) __builtin_trap();
  } catch (const std::runtime_error&) {
    // the proper answer to a bad file
  }
  SDL_RWclose(stream);
  return 0;
}
