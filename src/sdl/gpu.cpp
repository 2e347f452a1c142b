#include "sdl/gpu.hpp"

#include <algorithm>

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
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (surface == kOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
  // Where there is no display, SDL falls back on a driver whose windows nobody can see.
  std::string_view driver = SDL_GetCurrentVideoDriver();
  if (surface == kWindow && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    throw std::runtime_error("no display to open a window on");
  }
}

Gpu::Gpu(Surface surface, display::Vec size) : video_(surface), window_(openWindow(surface, size)) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (surface == kWindow) flags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = own(SDL_CreateRenderer(window(), -1, flags), "no GPU driver");
  if (SDL_SetRenderDrawBlendMode(renderer(), modeOf(kOver)) != 0) fail("no GPU driver that can blend masks");
}

Owner<SDL_Texture> Gpu::newTexture(int width, int height, SDL_TextureAccess access, Blend blend) {
  Owner<SDL_Texture> texture(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (texture) SDL_SetTextureBlendMode(texture.get(), modeOf(blend));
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
