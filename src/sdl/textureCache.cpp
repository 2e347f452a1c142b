#include "sdl/textureCache.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "display/log.hpp"
#include "display/maskedGroup.hpp"
#include "display/resources.hpp"

namespace sdl {
namespace {

std::string inMebibytes(std::size_t bytes) { return std::to_string((bytes + (1 << 19)) >> 20) + " MiB"; }

/// What a picture's header says it will hold once decoded.
std::size_t claimedSize(const display::Picture& picture) {
  if (picture.path.empty()) return picture.builtIn.pixels.size() * sizeof(display::Rgba);
  return static_cast<std::size_t>(picture.size.x) * static_cast<std::size_t>(picture.size.y) * sizeof(display::Rgba);
}

}  // namespace

void TextureCache::beginFrame() {
  ++frame_;
  frameBytes_ = 0;
}

TextureCache::Found TextureCache::get(const display::Picture& picture, Use use) {
  auto found = entries_.find({&picture, use});
  if (found != entries_.end() && found->second.frame == frame_) {
    found->second.lastUse = ++uses_;
    return {found->second.texture.get(), false};
  }
  // Before it is decoded, what its header says spares the frame a picture that can't fit; once decoded, what it holds
  // is what it costs, whatever its header said.
  std::size_t known = found != entries_.end() ? found->second.bytes : claimedSize(picture);
  if (isPastFrameBudget(picture, known)) return {nullptr, true};
  if (found == entries_.end()) {
    found = entries_.emplace(std::pair(&picture, use), load(picture, use)).first;
  } else if (found->second.isPastFrameBudget) {
    found->second = load(picture, use);  // decoded again, now that the frame has room for it
  } else if (found->second.isRefused() && frame_ >= found->second.askAgainAt) {
    found->second = load(picture, use, found->second.refusals);
  }
  if (found->second.isPastFrameBudget) return {nullptr, true};
  // A stand-in's own shape has none of its own: it draws nothing until it has its texture.
  if (found->second.isRefused()) return {nullptr, !picture.path.empty()};
  if (!picture.path.empty()) frameBytes_ += found->second.bytes;
  found->second.lastUse = ++uses_;
  found->second.frame = frame_;
  return {found->second.texture.get(), false};
}

bool TextureCache::isPastFrameBudget(const display::Picture& picture, std::size_t bytes) {
  // The stand-ins' own shapes are the engine's, a few kB, and cost nothing.
  if (picture.path.empty() || frameBytes_ + bytes <= frameBudget_) return false;
  if (overFrameBudget_.emplace(picture.path).second) {
    display::log("warning: " + std::string(picture.path) + ": its " + inMebibytes(bytes) +
                 " of pixels would take the " + "screen's pictures past the " + inMebibytes(frameBudget_) +
                 " that they may hold together");
  }
  return true;
}

void TextureCache::clear() {
  gpu_.flush();
  entries_.clear();
  bytes_ = 0;
}

TextureCache::Freed TextureCache::giveBack(bool isLastFrameKept) {
  gpu_.flush();
  Freed freed;
  std::erase_if(entries_, [&](const auto& each) {
    const Entry& entry = each.second;
    if (isLastFrameKept && entry.frame == frame_) return false;
    if (entry.texture) {
      ++freed.textures;
      freed.bytes += entry.bytes;
    }
    return true;
  });
  bytes_ -= freed.bytes;
  return freed;
}

TextureCache::Entry TextureCache::load(const display::Picture& picture, Use use, int refusals) {
  display::Bitmap bitmap = display::resources().pixelsOf(picture, largestSide());
  // A picture that fails to decode costs nothing.
  if (bitmap.pixels.empty()) return {};
  std::size_t size = bitmap.pixels.size() * sizeof(display::Rgba);
  if (isPastFrameBudget(picture, size)) return {.bytes = size, .isPastFrameBudget = true};
  if (use == kMask) display::turnIntoMask(bitmap);

  makeRoom(size);
  auto texture = gpu_.newTexture(bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC,
                                 use == kMask ? Gpu::kKeepByAlpha : Gpu::kOver);
  if (!texture) {
    // A stand-in's own shape has no path, and no stand-in of its own: what is drawn with it is missing meanwhile.
    const bool isBuiltIn = picture.path.empty();
    const std::string name(isBuiltIn ? std::string_view(picture.builtInName) : std::string_view(picture.path));
    if (refused_.insert(name).second) {
      display::log("warning: " + name + ": the GPU refused its texture (" + SDL_GetError() +
                   "): " + (isBuiltIn ? "the stand-ins of that shape draw nothing" : "its stand-in draws") +
                   " until a later frame gets one");
    }
    return {.bytes = size, .refusals = refusals + 1, .askAgainAt = frame_ + waitAfter(refusals)};
  }
  gpu_.upload(texture.get(), 0, 0, std::move(bitmap));
  bytes_ += size;
  return {.texture = std::move(texture), .bytes = size};
}

int TextureCache::largestSide() {
  if (largestSide_ == 0) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(gpu_.renderer(), &info);
    largestSide_ = std::min(info.max_texture_width, info.max_texture_height);
    if (largestSide_ <= 0) largestSide_ = std::numeric_limits<int>::max();
  }
  return largestSide_;
}

void TextureCache::makeRoom(std::size_t wanted) {
  while (bytes_ > 0 && bytes_ + wanted > budget_) {
    auto stalest = entries_.end();
    for (auto each = entries_.begin(); each != entries_.end(); ++each) {
      // Only textures count: a picture let go for the frame's budget holds none, and keeps its size known.
      bool isStale = each->second.texture && each->second.frame != frame_;
      if (isStale && (stalest == entries_.end() || each->second.lastUse < stalest->second.lastUse)) stalest = each;
    }
    if (stalest == entries_.end()) {
      if (!std::exchange(hasSaidBudgetIsShort_, true)) {
        display::log("warning: a frame draws more than the " + inMebibytes(budget_) +
                     " of textures that the GPU is given, and keeps them all while it lasts");
      }
      return;
    }
    gpu_.flush();
    bytes_ -= stalest->second.bytes;
    entries_.erase(stalest);
  }
}

}  // namespace sdl
