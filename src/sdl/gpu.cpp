#include "sdl/gpu.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace sdl {
namespace {

SDL_BlendMode modeOf(Gpu::Blend blend) {
  SDL_BlendFactor source = blend == Gpu::kOver ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
  SDL_BlendFactor target = blend == Gpu::kOver ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

display::Rgba premultiplied(display::Rgba color) {
  auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
  return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

bool isOffscreenKnown() {
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    if (std::string_view(SDL_GetVideoDriver(i)) == "offscreen") return true;
  }
  return false;
}

/// Whether `SDL_VIDEODRIVER` names the driver, alone or in a list.
bool isChosen(std::string_view driver) {
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  std::string_view list = chosen ? chosen : "";
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = std::min(list.find(',', start), list.size());
    if (list.substr(start, end - start) == driver) return true;
    start = end + 1;
  }
  return false;
}

Owner<SDL_Window> openWindow(Gpu::Surface surface, display::Vec size) {
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (surface == Gpu::kWindow) {
    flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
      size = size * std::min({1.0F, 0.9F * desktop.w / size.x, 0.9F * desktop.h / size.y});
    }
  }
  return own(SDL_CreateWindow("fabs", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                              static_cast<int>(size.y), flags),
             "no GPU driver");
}

}  // namespace

Gpu::Video::Video(Surface surface) {
  {
    std::optional<HintForNow> driver, quiet;
    if (surface == kOffscreen && !SDL_WasInit(SDL_INIT_VIDEO) && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        isOffscreenKnown()) {
      driver.emplace(SDL_HINT_VIDEODRIVER, "offscreen");
      quiet.emplace(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
  }
  // Where there is no display, SDL falls back on a driver whose windows nobody can see. Only one that draws may be
  // asked for, as a test would.
  std::string_view driver = SDL_GetCurrentVideoDriver();
  if (surface == kWindow && (driver == "dummy" || (driver == "offscreen" && !isChosen(driver)))) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::string why = "no display to open a window on: SDL's video runs on its " + std::string(driver) + " driver";
    if (driver == "offscreen") why += ", as a Camera starts it where no video runs yet";
    throw std::runtime_error(why);
  }
}

Gpu::Gpu(Surface surface, display::Vec size) : video_(surface), window_(openWindow(surface, size)) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (surface == kWindow) flags |= SDL_RENDERER_PRESENTVSYNC;
  {
    HintForNow driver(SDL_HINT_RENDER_DRIVER, "opengles2"), batching(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = own(SDL_CreateRenderer(window(), -1, flags), "no GPU driver");
  }
  if (SDL_SetRenderDrawBlendMode(renderer(), modeOf(kOver)) != 0) fail("no GPU driver that can blend masks");
}

Owner<SDL_Texture> Gpu::newTexture(int width, int height, SDL_TextureAccess access, Blend blend) {
  Owner<SDL_Texture> texture(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), modeOf(blend));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

void Gpu::upload(SDL_Texture* texture, int x, int y, display::Bitmap bitmap) {
  for (display::Rgba& pixel : bitmap.pixels) pixel = premultiplied(pixel);
  SDL_Rect area{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), 4 * bitmap.width);
}

void Gpu::quad(SDL_Texture* texture, const Corner (&corners)[4]) {
  if (texture != batchTexture_) flush();
  batchTexture_ = texture;
  for (int index : {0, 1, 2, 0, 2, 3}) {
    const auto& [position, uv, color] = corners[index];
    auto [r, g, b, a] = premultiplied(color);
    batch_.push_back({{position.x, position.y}, {r, g, b, a}, {uv.x, uv.y}});
  }
}

void Gpu::flush() {
  if (batch_.empty()) return;
  SDL_RenderGeometry(renderer(), batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
  batch_.clear();
}

}  // namespace sdl
