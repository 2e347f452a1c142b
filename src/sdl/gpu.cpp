#include "sdl/gpu.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "display/log.hpp"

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
  // Made for OpenGL from the start, where the renderer will be, since SDL would otherwise make it again for the
  // renderer: the window that a game or a test found first would be gone.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool isForOpenGl =
      !driver || std::string_view(driver).starts_with("opengl") || std::string_view(driver) == "software";
  Uint32 flags = SDL_WINDOW_HIDDEN | (isForOpenGl ? SDL_WINDOW_OPENGL : 0);
  if (surface == Gpu::kWindow) {
    flags = (flags & SDL_WINDOW_OPENGL) | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
      size = size * std::min({1.0F, 0.9F * desktop.w / size.x, 0.9F * desktop.h / size.y});
    }
  }
  return own(SDL_CreateWindow("fabs", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                              static_cast<int>(size.y), flags),
             "no GPU driver");
}

/// Says that a hint of the game's costs the layer something, once in a run. Called under the video lock.
void sayOfHint(const char* name, const std::string& cost) {
  static std::set<std::string, std::less<>> said;
  if (said.emplace(name).second) {
    display::log(std::string("note: ") + name + " is \"" + SDL_GetHint(name) + "\" as the game set it, so " + cost);
  }
}

/// The renderer of a driver that SDL knows by that name, or else of the first that it can make.
SDL_Renderer* newRenderer(SDL_Window* window, std::string_view driver, Uint32 flags) {
  int index = -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers() && index < 0; ++i) {
    if (SDL_RendererInfo info; SDL_GetRenderDriverInfo(i, &info) == 0 && info.name == driver) index = i;
  }
  return SDL_CreateRenderer(window, index, flags);
}

/// Keeps the GL dispatcher of SDL's offscreen driver, libglvnd's libEGL, loaded from now until the process ends. It
/// takes a thread-local key of the C library each time it is loaded and gives none back, and past the process's 1,024
/// it writes over the heap; SDL loads it with the first GL surface of its video and unloads it with the last, as each
/// camera in turn that started the video stops it. Called under the video lock, once a renderer is made.
void keepGlDispatcher() {
  static bool isKept = false;
  if (isKept || std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") return;
  isKept = true;
  (void)SDL_LoadObject("libEGL.so.1");  // never unloaded; where there is none, SDL draws through another
}

bool canBlendMasks(SDL_Renderer* renderer) { return SDL_SetRenderDrawBlendMode(renderer, modeOf(Gpu::kOver)) == 0; }

/// How many DefaultHints keep the layer's value of each hint, changed under the video lock. Never freed, as the lock
/// isn't: a window that a game keeps in a static lets its hints go after the program's static objects are gone.
std::map<std::string, int, std::less<>>& holders() {
  static auto& count = *new std::map<std::string, int, std::less<>>;
  return count;
}

/// Whether the hint has the layer's value at the layer's priority: if the game has set it, even to the same value,
/// SDL keeps the game's priority and refuses this.
bool isLayers(const char* name, const char* value) {
  const char* now = SDL_GetHint(name);
  return now && std::string_view(now) == value && SDL_SetHintWithPriority(name, value, SDL_HINT_DEFAULT);
}

/// Sees SDL's resets as they are queued. SDL says nothing of which renderer was reset: every Gpu takes each as its own.
int countResets(void* gpu, SDL_Event* event) {
  if (event->type == SDL_RENDER_DEVICE_RESET || event->type == SDL_RENDER_TARGETS_RESET) {
    static_cast<Gpu*>(gpu)->noteReset();
  }
  return 0;
}

}  // namespace

std::recursive_mutex& Gpu::videoLock() {
  static std::recursive_mutex& lock = *new std::recursive_mutex;  // for Gpus freed as the program ends
  return lock;
}

DefaultHint::DefaultHint(const char* name, const char* value, const char* lost) : name_(name), value_(value) {
  std::lock_guard held(Gpu::videoLock());
  int& holding = holders()[name];
  if (holding > 0 && isLayers(name, value)) {
    isHolding_ = true;  // another of the layer's set it
  } else if (const char* given = SDL_GetHint(name)) {
    if (lost && std::string_view(given) != value) sayOfHint(name, lost);
    return;
  } else {
    isHolding_ = SDL_SetHintWithPriority(name, value, SDL_HINT_DEFAULT);
  }
  holding += isHolding_;
}

DefaultHint::~DefaultHint() {
  std::lock_guard held(Gpu::videoLock());
  if (!isHolding_ || --holders()[name_] > 0) return;
  if (isLayers(name_, value_)) SDL_ResetHint(name_);
}

Gpu::Video::Video(Surface surface) {
  const bool wasRunning = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  {
    std::optional<DefaultHint> driver, quiet;
    if (surface == kOffscreen && !wasRunning && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && isOffscreenKnown()) {
      driver.emplace(SDL_HINT_VIDEODRIVER, "offscreen");
      quiet.emplace(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (surface == kWindow && !wasRunning) forgiveLateWakesAsVideoStops();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
  }
  // Where there is no display, SDL falls back on a driver whose windows nobody can see. Only one that draws may be
  // asked for, as a test would.
  std::string_view driver = SDL_GetCurrentVideoDriver();
  if (surface == kWindow && (driver == "dummy" || (driver == "offscreen" && !isChosen(driver)))) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::string why = "no display to open a window on: SDL's video runs on its " + std::string(driver) + " driver";
    if (driver == "offscreen") {
      why += wasRunning ? ", on which a Camera or the game started it before this window"
                        : ", which SDL fell back on, as it found no display";
    }
    throw std::runtime_error(why);
  }
}

Gpu::Gpu(Surface surface, display::Vec size) : video_(surface), window_(openWindow(surface, size)) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (surface == kWindow) flags |= SDL_RENDERER_PRESENTVSYNC;
  DefaultHint batching(SDL_HINT_RENDER_BATCHING, "1");
  // The driver that the game names for its renderers, if it can draw masks; otherwise OpenGL ES 2, where there is one.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    renderer_.reset(SDL_CreateRenderer(window(), -1, flags));
    if (renderer_ && !canBlendMasks(renderer())) {
      renderer_.reset();
      sayOfHint(SDL_HINT_RENDER_DRIVER, "the window draws with another driver, since that one can't blend masks");
    }
  }
  if (!renderer_) renderer_ = own(newRenderer(window(), "opengles2", flags), "no GPU driver");
  if (!canBlendMasks(renderer())) fail("no GPU driver that can blend masks");
  keepGlDispatcher();
  // SDL's offscreen driver draws a window's frames on a surface that nobody sees, whose swap hands the GPU nothing:
  // the GL driver would keep the commands of frame after frame, and every texture that they drew with, those freed
  // since included, 17 MiB more at each reset that makes the glyphs' texture again.
  SDL_RendererInfo info{};
  if (surface == kWindow && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
      SDL_GetRendererInfo(renderer(), &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
    finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
  SDL_AddEventWatch(countResets, this);
  changing_.unlock();
}

Gpu::~Gpu() {
  SDL_DelEventWatch(countResets, this);  // SDL calls no watch once this returns
  changing_.lock();
  renderer_.reset();
  window_.reset();
  // SDL's video stops, if this was its last user, as `video_` goes, with the lock held still.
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

void Gpu::present() {
  SDL_RenderPresent(renderer());  // which makes the window's GL context current, where it is of GL
  if (finish_) finish_();
}

void Gpu::flush() {
  if (batch_.empty()) return;
  SDL_RenderGeometry(renderer(), batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
  batch_.clear();
}

}  // namespace sdl
