#pragma once

#include <memory>

#include "display/object.hpp"
#include "display/resources.hpp"
#include "display/standIn.hpp"

namespace display {

/// A picture from a .png or .jpg file. An empty path shows nothing.
class Image : public Object {
 public:
  static constexpr std::string_view kKind = "image";

  explicit Image(std::string_view file) : path(file) {}

  Path path;
  /// A tint that multiplies the picture's colours.
  Field<Color> fillColor;

  std::string_view kind() const override { return kKind; }
  Vec naturalSize() const override;
  /// For a missing picture: its stand-in's size is a guess, often stretched evenly about the anchor point over what
  /// lies around it, whatever the art turns out to be.
  bool guessesNatural(Axis side) const override;
  /// Keeps what its path resolves to.
  void update(float /*seconds*/) override { picture_.refresh(path); }
  /// Its traits: what its `update` does a frame does not need, as a frame looks its art up where it compares: it is for
  /// a game's own call, as a loader thread's that measures a screen ahead.
  static constexpr KindTraits<Image> kTraits{.addsDrawnState = true, .notesWrites = true, .updatesWhenAsked = true};

 protected:
  void describeOptions(Inspector& out) const override;
  void draw(const Canvas& canvas) const override { drawSliced(canvas, {}); }
  bool addDrawnState(DrawnState& state) const override;
  void drawSliced(const Canvas& canvas, Insets edge) const;

 private:
  struct Fitted {
    StandIn standIn;
    const Picture* picture;
    /// Whether it was fitted to the siblings and the image's own place and scale, and in which of the frames that
    /// compare it was last fitted (display::comparing).
    bool readsSiblings = false;
    std::uint32_t fittedIn = 0;
    /// In which of those frames it was last compared: once it is, no sibling's fit asks it to fit again in that frame
    /// but where it is to be compared again (written, as fitAgain marks what it compares again).
    std::uint32_t comparedIn = 0;
    /// Of the image's insertions, the one it was fitted after (Object::timesInserted), and how many children its group
    /// held then: inserted again, into another group or under another tag, it is fitted anew when next asked, as it
    /// first was; compared where its group holds another number of children, as after one was taken out, too.
    std::uint32_t insertion = 0;
    std::size_t siblings = 0;
  };

  /// The stand-in of a missing picture, fitted to this place when it is first needed; one fitted to what lies around
  /// it is fitted again as it is compared (`isCompared`), or once in a frame that compares it, before that, as a
  /// sibling's fit asks it.
  const StandIn& standInFor(const Picture& missing, bool isCompared = false) const;
  /// Whether the stand-in fitted to its siblings is to be fitted again as it is asked now (`isCompared` as for
  /// standInFor).
  bool isFitDue(bool isCompared) const;

  mutable std::unique_ptr<Fitted> fitted_;
  KnownPicture picture_;
};

}  // namespace display
