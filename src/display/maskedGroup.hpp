#pragma once

#include "display/group.hpp"
#include "display/resources.hpp"

namespace display {

/// A group that clips its children to a bitmap mask, centred on its origin.
class MaskedGroup : public Group {
 public:
  static constexpr std::string_view kKind = "maskedGroup";

  MaskedGroup() = default;

  /// The mask's image, which lets through where it is opaque or, if it is opaque all over, where it is bright. Without
  /// one, or if its file is missing, nothing is clipped.
  Path mask;

  std::string_view kind() const override { return kKind; }
  static constexpr KindTraits<MaskedGroup> kTraits{.addsDrawnState = true, .notesWrites = true};
  std::optional<Box> clipBox() const override;
  /// Touch follows the mask's pixels as drawing does: where the mask lets nothing through, its children take no touch
  /// and hide nothing. The mask's pixels are read at the first touch that needs them.
  bool showsChildrenAt(Vec point) const override;
  /// Keeps what its mask's path resolves to.
  void update(float seconds) override;

 protected:
  void describeOptions(Inspector& out) const override { out.optional("mask", mask); }
  const Picture* clipMask() const override;

 private:
  KnownPicture maskPicture_;
};

/// Turns the pixels of a mask's image into how much of what it masks shows, in their alpha: an image without
/// transparency speaks through its brightness.
void turnIntoMask(Bitmap& bitmap);

}  // namespace display
