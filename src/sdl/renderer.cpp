#include "sdl/renderer.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "display/canvas.hpp"
#include "display/log.hpp"
#include "display/resources.hpp"
#include "display/standIn.hpp"
#include "sdl/assets.hpp"

namespace sdl {
namespace {

using namespace display;

constexpr Rgba kOpaque{255, 255, 255, 255};

void addQuad(Gpu& gpu, SDL_Texture* texture, const Transform& toPixels, Box area, Box uv, Rgba top, Rgba bottom) {
  gpu.quad(texture, {{toPixels(Vec{area.left, area.top}), {uv.left, uv.top}, top},
                     {toPixels(Vec{area.right, area.top}), {uv.right, uv.top}, top},
                     {toPixels(Vec{area.right, area.bottom}), {uv.right, uv.bottom}, bottom},
                     {toPixels(Vec{area.left, area.bottom}), {uv.left, uv.bottom}, bottom}});
}

Box asShareOf(Box part, Vec whole) {
  return {part.left / whole.x, part.top / whole.y, part.right / whole.x, part.bottom / whole.y};
}

Box rounded(Box box) {
  return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

Rgba mixed(Rgba from, Rgba to, float share) {
  auto mix = [t = std::clamp(share, 0.0F, 1.0F)](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// The layer's own, where the game has made none: every font is the system font, without a word.
struct Artless : Assets {
 protected:
  bool namesFontsWithoutArt() const override { return false; }
};

/// Stand-ins for every picture and the system font for text, while any renderer of the calling thread needs them.
/// Resources belong to the thread that made them, so each thread's renderers share Assets of their own. Each renderer
/// made while there are none looks for the system font again, so that one made once it is back shows text.
std::shared_ptr<Assets> artless() {
  thread_local std::weak_ptr<Assets> shared;
  // Without the system font every thread fails alike: that is said once, until a renderer finds the font again.
  static std::atomic<bool> hasSaid = false;
  std::shared_ptr<Assets> made = shared.lock();
  if (made && &resources() == made.get()) return made;
  if (hasOwnResources()) return nullptr;
  try {
    made = std::make_shared<Artless>();
  } catch (const std::exception& reason) {
    if (!hasSaid.exchange(true)) {
      log(std::string("warning: no art was given, and texts show as nothing: ") + reason.what());
    }
    return nullptr;
  }
  hasSaid = false;
  shared = made;
  return made;
}

/// A convex polygon, of at most eight corners: a quad cut to a box.
struct Polygon {
  std::array<Vec, 8> corners;
  std::size_t count = 4;

  /// Keeps the part within `box`. A polygon within it whole stays as it was.
  void cutTo(Box box) {
    // Each side of the box: the axis across it, where it lies, and whether what is within lies above that.
    struct Side {
      Axis axis;
      float at;
      bool isAbove;
      bool holds(Vec point) const { return isAbove ? point[axis] >= at : point[axis] <= at; }
    };
    for (const Side side :
         {Side{kX, box.left, true}, Side{kX, box.right, false}, Side{kY, box.top, true}, Side{kY, box.bottom, false}}) {
      const std::array<Vec, 8> was = corners;
      const std::size_t wasCount = std::exchange(count, 0);
      for (std::size_t i = 0; i < wasCount; ++i) {
        const Vec from = was[i], to = was[(i + 1) % wasCount];
        if (side.holds(from)) corners[count++] = from;
        if (side.holds(from) != side.holds(to) && count < corners.size()) {
          const float share = (side.at - from[side.axis]) / (to[side.axis] - from[side.axis]);
          corners[count++] = from + (to - from) * share;
        }
      }
    }
  }
};

int largestTextureOf(SDL_Renderer* renderer) {
  constexpr int kLargestKnown = 16384;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return kLargestKnown;
  int side = std::min(info.max_texture_width, info.max_texture_height);
  return side > 0 ? side : kLargestKnown;
}

/// "3.5 MiB"
std::string inMebibytes(std::size_t bytes) {
  std::string tenths = std::to_string((bytes * 10 + (1 << 19)) >> 20);
  if (tenths.size() < 2) tenths.insert(0, "0");
  return tenths.insert(tenths.size() - 1, ".") + " MiB";
}

}  // namespace

Renderer::Renderer(Gpu& gpu)
    : artless_(artless()), gpu_(gpu), textures_(gpu), glyphs_(gpu), largestTexture_(largestTextureOf(gpu.renderer())) {}

bool Renderer::letGoOfLostTextures() {
  std::uint64_t resets = gpu_.resets();
  if (resets == resetsSeen_) return false;
  resetsSeen_ = resets;
  // Every texture goes before any is made again: a new one may get the name of a lost one, which SDL would then free.
  gpu_.flush();
  textures_.clear();
  layers_.clear();
  forgetRefusedLayers();
  glyphs_.letGoOfTexture();
  return true;
}

void Renderer::giveBack(bool isLastFrameShown) {
  gpu_.flush();
  TextureCache::Freed pictures = textures_.giveBack(isLastFrameShown);
  std::size_t layers = 0, layerBytes = 0;
  for (const Layer& layer : layers_) {  // one that the GPU refused holds nothing
    layers += layer.texture != nullptr;
    layerBytes += std::size_t{4} * static_cast<std::size_t>(layer.size.x) * static_cast<std::size_t>(layer.size.y);
  }
  layers_.clear();
  forgetRefusedLayers();
  std::size_t glyphBytes = glyphs_.giveBack();
  if (!isLastFrameShown && glyphs_.texture()) {
    glyphs_.letGoOfTexture();
    glyphBytes += std::size_t{4} * GlyphAtlas::kSide * GlyphAtlas::kSide;
  }
#ifdef __GLIBC__
  malloc_trim(0);  // the C library would keep what the GPU's driver freed, for the process's next allocations
#endif
  auto counted = [](std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
  };
  log("note: memory is low: gave back " + inMebibytes(pictures.bytes + layerBytes + glyphBytes) +
      ", each made again as it is next drawn: the textures of " + counted(pictures.textures, "picture") + " (" +
      inMebibytes(pictures.bytes) + "), " + counted(layers, "mask layer") + " (" + inMebibytes(layerBytes) +
      "), glyphs (" + inMebibytes(glyphBytes) + ")");
}

void Renderer::play(const DrawList& list, Vec screen, const Transform& view) {
  if (std::exchange(resourcesId_, resources().id()) != resources().id()) {
    textures_.clear();
    glyphs_.clear();
  }
  letGoOfLostTextures();
  glyphs_.makeTexture();
  textures_.beginFrame();
  ++frame_;
  SDL_Point size;
  SDL_GetRendererOutputSize(gpu_.renderer(), &size.x, &size.y);
  if (size.x != targetSize_.x || size.y != targetSize_.y) {
    layers_.clear();
    forgetRefusedLayers();  // the layers that a new size needs are others
  }
  targetSize_ = size;
  view_ = view;

  const Box target{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  clips_.assign(1, {SDL_GetRenderTarget(gpu_.renderer()), rounded(view(Box::at({}, screen))).cutTo(target)});
  SDL_SetRenderDrawColor(gpu_.renderer(), kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(gpu_.renderer());
  enter(clips_.back());
  // Each command where it shows, moved by the shifts around it.
  display::Placer placer;
  for (const DrawCommand& command : list) {
    if (const DrawCommand* placed = placer.place(command)) {
      std::visit([this](const auto& each) { this->play(each); }, *placed);
    }
  }
  gpu_.flush();
  SDL_RenderSetClipRect(gpu_.renderer(), nullptr);
}

void Renderer::play(const DrawQuad& quad) {
  if (clips_.back().scissor.isEmpty()) return;
  auto [texture, isStandIn] = quad.picture ? textures_.get(*quad.picture, TextureCache::kImage) : TextureCache::Found();
  if (isStandIn) return playStandIn(quad);
  if (quad.picture && !texture) return;
  Box uv = texture ? asShareOf(quad.source, quad.picture->size) : Box();
  addQuad(gpu_, texture, clips_.back().fromFrame * view_ * quad.transform, quad.area, uv, quad.color, quad.color);
}

void Renderer::playStandIn(const DrawQuad& quad) {
  display::StandIn standIn = standInFor(quad.picture->path, quad.picture->role);
  standIn.size = quad.picture->size;
  DrawList shapes;
  constexpr float kFar = 1e30F;
  Canvas(shapes, {-kFar, -kFar, kFar, kFar}, quad.transform)
      .standIn(standIn, quad.area, {quad.color.r, quad.color.g, quad.color.b, quad.color.a});
  for (const DrawCommand& command : shapes) play(std::get<DrawQuad>(command));
}

void Renderer::play(const DrawGlyph& glyph) {
  // A glyph is rasterised at the size it has on the target, to a quarter pixel, and set on a whole pixel.
  Transform toPixels = clips_.back().fromFrame * view_ * glyph.transform;
  float scale =
      std::max(std::hypot(toPixels.xAxis.x, toPixels.xAxis.y), std::hypot(toPixels.yAxis.x, toPixels.yAxis.y));
  float size = std::min(std::round(4 * glyph.size * scale) / 4, GlyphAtlas::kLargestSize);
  if (!(size >= 1) || clips_.back().scissor.isEmpty() || !glyphs_.texture()) return;
  float unitsPerPixel = glyph.size / size;
  float outline = glyph.outline > 0 ? std::min(std::round(4 * glyph.outline / unitsPerPixel) / 4, size) : 0;
  toPixels = toPixels * Transform::zoom(unitsPerPixel, glyph.pen);
  if (toPixels.isUpright()) toPixels.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)};

  auto [area, source] = glyphs_.get({glyph.typeface, glyph.code, size, outline});
  auto colorAt = [&](float y) { return mixed(glyph.topColor, glyph.bottomColor, y / size + Typeface::kAscent); };
  addQuad(gpu_, glyphs_.texture(), toPixels, area, asShareOf(source, {GlyphAtlas::kSide, GlyphAtlas::kSide}),
          colorAt(area.top), colorAt(area.bottom));
}

void Renderer::play(const BeginClip& clip) {
  Transform toPixels = view_ * clip.transform;
  const Clip& outer = clips_.back();
  Clip inner{outer.target, outer.scissor.cutTo(rounded(toPixels(clip.area))), std::nullopt, outer.fromFrame};
  if ((clip.mask || !toPixels.isUpright()) && !inner.scissor.isEmpty()) {
    inner.layered = clip;
    layOn(inner);
  }
  clips_.push_back(inner);
  enter(inner);
  if (!inner.layered) return;
  SDL_SetRenderDrawColor(gpu_.renderer(), 0, 0, 0, 0);
  SDL_RenderClear(gpu_.renderer());
}

void Renderer::play(const EndClip& /*end*/) {
  Clip inner = clips_.back();
  clips_.pop_back();
  const Clip& outer = clips_.back();
  if (!inner.layered) return enter(outer);

  const auto& [transform, area, mask] = *inner.layered;
  Transform toPixels = view_ * transform;
  if (SDL_Texture* texture = mask ? textures_.get(*mask, TextureCache::kMask).texture : nullptr) {
    addQuad(gpu_, texture, inner.fromFrame * toPixels, area, {0, 0, 1, 1}, kOpaque, kOpaque);
  }
  enter(outer);
  // The layer holds only what its scissor lets show, and SDL takes no point beyond a texture: the quad is cut to it.
  Polygon shown{{toPixels(Vec{area.left, area.top}), toPixels(Vec{area.right, area.top}),
                 toPixels(Vec{area.right, area.bottom}), toPixels(Vec{area.left, area.bottom})}};
  shown.cutTo(inner.scissor);
  auto corner = [&](Vec pixel) {
    Vec onLayer = inner.fromFrame(pixel);
    return Gpu::Corner{outer.fromFrame(pixel),
                       {std::clamp(onLayer.x / static_cast<float>(inner.layerSize.x), 0.0F, 1.0F),
                        std::clamp(onLayer.y / static_cast<float>(inner.layerSize.y), 0.0F, 1.0F)}};
  };
  for (std::size_t i = 2; i < shown.count; ++i) {  // a fan of triangles, each a quad with a corner twice
    const Gpu::Corner last = corner(shown.corners[i]);
    gpu_.quad(inner.target, {corner(shown.corners[0]), corner(shown.corners[i - 1]), last, last});
  }
}

void Renderer::layOn(Clip& clip) {
  const auto largest = static_cast<float>(largestTexture_);
  const Vec shows = clip.scissor.size();
  const float scale = std::min({1.0F, largest / shows.x, largest / shows.y});
  const SDL_Point needed{std::min(static_cast<int>(std::ceil(shows.x * scale)), largestTexture_),
                         std::min(static_cast<int>(std::ceil(shows.y * scale)), largestTexture_)};
  if (scale < 1 && !std::exchange(saidCoarse_, true)) {
    log("warning: what is masked or turned shows coarser in a frame of " + logNumber(targetSize_.x) + " x " +
        logNumber(targetSize_.y) + " pixels: its layer is " + logNumber(needed.x) + " x " + logNumber(needed.y) +
        " pixels for " + logNumber(shows.x) + " x " + logNumber(shows.y) + ", the GPU's largest texture being " +
        logNumber(largestTexture_) + " on a side");
  }
  const std::size_t depth = std::ranges::count_if(clips_, [](const Clip& each) { return each.layered.has_value(); });
  if (depth == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[depth];
  // While the GPU refuses layers, a layer is asked for again only on the frames that a refused picture would be.
  if ((layer.size.x < needed.x || layer.size.y < needed.y) && frame_ >= askForLayerAt_) {
    gpu_.flush();  // the batch may hold the layer still, as its clip before at this depth left it
    const SDL_Point size{std::max(layer.size.x, needed.x), std::max(layer.size.y, needed.y)};
    layer.texture = gpu_.newTexture(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
    layer.size = layer.texture ? size : SDL_Point{};
    if (layer.texture) {
      layerRefusals_ = 0;
    } else {
      if (!std::exchange(saidNoLayer_, true)) {
        log(std::string("warning: no layer of ") + logNumber(needed.x) + " x " + logNumber(needed.y) +
            " pixels for what is masked or turned, which shows unmasked until a later frame gets one: " +
            SDL_GetError());
      }
      askForLayerAt_ = frame_ + TextureCache::waitAfter(layerRefusals_++);
    }
  }
  if (layer.size.x < needed.x || layer.size.y < needed.y) {
    clip.layered.reset();
    return;
  }
  clip.target = layer.texture.get();
  clip.layerSize = layer.size;
  clip.fromFrame = Transform::zoom(scale, clip.scissor.corner() * -scale);
}

void Renderer::enter(const Clip& clip) {
  gpu_.flush();
  SDL_SetRenderTarget(gpu_.renderer(), clip.target);
  // Whole pixels of the target, all that the scissor touches.
  const Box on = clip.fromFrame(clip.scissor);
  const int left = static_cast<int>(std::floor(on.left)), top = static_cast<int>(std::floor(on.top));
  SDL_Rect scissor{left, top, static_cast<int>(std::ceil(on.right)) - left,
                   static_cast<int>(std::ceil(on.bottom)) - top};
  SDL_RenderSetClipRect(gpu_.renderer(), &scissor);
}

}  // namespace sdl
