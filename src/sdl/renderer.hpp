#pragma once

#include <memory>
#include <optional>

#include "display/drawList.hpp"
#include "sdl/glyphAtlas.hpp"
#include "sdl/textureCache.hpp"

namespace sdl {

class Assets;

/// Plays draw lists, for a window and for a picture alike.
class Renderer {
 public:
  /// What lies behind everything.
  static constexpr display::Rgba kBackground{22, 24, 30, 255};

  /// If the calling thread has no Resources of its own yet, the renderer makes Assets without art, which it shares with
  /// the other renderers of that thread, so that texts show in the system font; if even that is missing, it says so
  /// once. Renderers may be made on any threads at once, each drawn on the thread that made it.
  explicit Renderer(Gpu& gpu);

  /// Draws a frame of `screen` design units on the GPU's target. `view` leads from design units to pixels.
  void play(const display::DrawList& list, display::Vec screen, const display::Transform& view);

  const GlyphAtlas& glyphs() const { return glyphs_; }
  /// The longest side that a texture of the GPU may have, and so a layer for what is masked or turned; where the
  /// driver doesn't say, that of the largest GPUs.
  int largestTexture() const { return largestTexture_; }
  /// Makes the next frame's pixels depend on its draw list alone, not on the frames before it.
  void forgetThePast() { glyphs_.restart(); }
  /// Whether the GPU has been reset since the renderer last looked (Gpu::resets). If so it has let go of every texture,
  /// each to be made again as it is next drawn, and asks for a layer at the next frame that needs one. A texture of
  /// the caller's own is to be made again only after this, since the GPU may give it the name of one that was lost.
  bool letGoOfLostTextures();
  /// For memory that runs low: lets go of what it can make again, and says in the log how much. That is the textures
  /// of the pictures that the last frame didn't draw, the mask layers and the glyphs kept rasterised, and while nothing
  /// shows (`isLastFrameShown` false) the textures of the last frame too, the glyphs' included. The next frame that
  /// needs a layer asks for it, however long the GPU had refused one.
  void giveBack(bool isLastFrameShown);

 private:
  /// An upright clip only narrows the scissor. What is masked or turned is drawn on a layer of its own first.
  struct Clip {
    SDL_Texture* target;
    display::Box scissor;  ///< in the frame's pixels
    std::optional<display::BeginClip> layered;
    /// From the frame's pixels to the target's. A layer holds only what its scissor lets show, from the scissor's
    /// corner, and on a frame past the GPU's largest texture it holds that at fewer pixels.
    display::Transform fromFrame;
    SDL_Point layerSize{};
  };
  /// A layer, reused for each clip at its depth; it grows for the clips that need more, up to the largest texture.
  struct Layer {
    Owner<SDL_Texture> texture;
    SDL_Point size{};
  };

  void play(const display::DrawQuad& quad);
  /// For a picture over the frame's budget of pixels, or whose texture the GPU refused.
  void playStandIn(const display::DrawQuad& quad);
  void play(const display::DrawGlyph& glyph);
  void play(const display::BeginClip& clip);
  void play(const display::EndClip& end);
  /// Taken in by the list's Placer, which moves what they hold.
  void play(const display::BeginShift& /*shift*/) {}
  void play(const display::EndShift& /*end*/) {}
  /// Gives `clip` a layer of its own, if the GPU makes one; else it is drawn straight on its parent's target, unmasked.
  /// A layer that the GPU refused is asked for again as a refused picture is (TextureCache), at most once a frame.
  void layOn(Clip& clip);
  /// Asks for a layer at the next frame that needs one.
  void forgetRefusedLayers() { layerRefusals_ = 0, askForLayerAt_ = 0; }
  void enter(const Clip& clip);

  std::shared_ptr<Assets> artless_;
  Gpu& gpu_;
  TextureCache textures_;
  GlyphAtlas glyphs_;
  int resourcesId_ = 0;
  std::uint64_t resetsSeen_ = 0;
  display::Transform view_;
  SDL_Point targetSize_{};
  std::vector<Clip> clips_;
  std::vector<Layer> layers_;
  int largestTexture_;
  std::uint64_t frame_ = 0;
  /// How many times in a row the GPU has refused a layer, and the frame from which one is asked for again.
  int layerRefusals_ = 0;
  std::uint64_t askForLayerAt_ = 0;
  bool saidCoarse_ = false, saidNoLayer_ = false;
};

}  // namespace sdl
