#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "display/picture.hpp"
#include "sdl/gpu.hpp"

namespace sdl {

/// The textures of pictures, each decoded as it is first asked for. Beyond its budget it lets go of those that have
/// been unused for longest, but never of one that the frame being drawn uses: a frame keeps whatever it draws, so that
/// while a screen stays no picture is decoded twice.
///
/// A frame's pictures together may hold no more than `frameBudget` of decoded pixels, 4 bytes each, counted in the
/// order in which it draws them. 256 MiB is eight pictures of the largest size, or 55 the size of a 750 x 1624 screen.
/// It bounds a render's memory (a screen of the largest pictures took 417 MiB in all), and with the JPEG decoder's
/// bound on scans, its time. A picture is charged what it holds once decoded, whatever its header said, and one that
/// fails to decode costs nothing. One that would go past the budget by its header is not decoded, one that goes past
/// it once decoded is let go at once, and the frame draws a stand-in in its place.
///
/// A texture that the GPU refuses (memory short for a moment) is asked for again on a later frame: the next, then
/// after 2, 4 and so on up to every kLongestWait frames, while the frames draw the picture's stand-in. The first
/// refusal of each picture is said in the log.
class TextureCache {
 public:
  enum Use { kImage, kMask };
  static constexpr std::size_t kBudget = 128 << 20, kFrameBudget = 256 << 20;
  /// In frames, between two asks for a texture that the GPU refused.
  static constexpr std::uint64_t kLongestWait = 64;
  /// In frames, from a texture's refusal to the next ask for it, after `refusals` in a row before this one: 1, 2, 4
  /// and so on up to kLongestWait.
  static std::uint64_t waitAfter(int refusals) {
    return std::min(std::uint64_t{1} << std::min(refusals, 16), kLongestWait);
  }

  struct Found {
    SDL_Texture* texture = nullptr;  ///< null if the picture can't be had
    /// The frame draws the picture's stand-in: it would take the frame past its budget, or the GPU refused its texture
    /// for now. Either has had its warning.
    bool isStandIn = false;
  };
  /// What was given back.
  struct Freed {
    std::size_t textures = 0, bytes = 0;
  };

  explicit TextureCache(Gpu& gpu, std::size_t budgetInBytes = kBudget, std::size_t frameBudget = kFrameBudget)
      : gpu_(gpu), budget_(budgetInBytes), frameBudget_(frameBudget) {}

  /// Begins a frame, whose pictures are counted anew.
  void beginFrame();
  /// The texture is good until the next frame.
  Found get(const display::Picture& picture, Use use);
  /// Forgets every texture, as for other Resources or a GPU that lost them.
  void clear();
  /// Lets go of the textures that the last frame didn't draw, or of all of them.
  Freed giveBack(bool isLastFrameKept);
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Owner<SDL_Texture> texture;
    std::size_t bytes = 0;  ///< as decoded
    std::uint64_t lastUse = 0, frame = 0;
    bool isPastFrameBudget = false;  ///< decoded, and let go: it had no room
    /// How many times in a row the GPU has refused its texture, and the frame from which it is asked for again.
    int refusals = 0;
    std::uint64_t askAgainAt = 0;

    bool isRefused() const { return refusals > 0 && !texture; }
  };

  /// `refusals` are those of the picture's texture so far.
  Entry load(const display::Picture& picture, Use use, int refusals = 0);
  /// Whether `bytes` more would take the frame past its budget; if so, warns once of the picture.
  bool isPastFrameBudget(const display::Picture& picture, std::size_t bytes);
  void makeRoom(std::size_t wanted);
  /// The GPU's, which a picture must not exceed.
  int largestSide();

  Gpu& gpu_;
  std::size_t budget_, frameBudget_, bytes_ = 0, frameBytes_ = 0;
  std::uint64_t uses_ = 0, frame_ = 0;
  int largestSide_ = 0;
  bool hasSaidBudgetIsShort_ = false;
  std::map<std::pair<const display::Picture*, Use>, Entry> entries_;
  std::set<std::string> overFrameBudget_;  ///< the paths that have been warned of
  std::set<std::string> refused_;          ///< the pictures whose texture the GPU refused, said once, by name
};

}  // namespace sdl
