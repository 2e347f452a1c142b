#pragma once

#include <memory>

#include "display/object.hpp"
#include "display/resources.hpp"
#include "ui/defaults.hpp"
#include "ui/options.hpp"
#include "ui/textCache.hpp"

namespace ui {

/// What the five kinds of text share. A given width is where lines wrap.
class Label : public display::Object {
  // Here, before the fields, which follow it without a gap and end on eight bytes.
  struct SelfSizing;
  std::unique_ptr<SelfSizing> selfSizing_;
  /// Holds the text.
  mutable TextCache<40> cache_;
  display::KnownFont font_;

 public:
  static constexpr std::string_view kKind = "text of any style";

  /// 36 bytes hold every font path of the catalog, the longest a title's bitmap font, and leave a plain text in two
  /// gradient colours a kept block of 312 bytes; a longer path allocates.
  display::InlineString<36> font;
  display::Field<float> size;
  display::Field<Color> color;
  /// 0 left, 0.5 centre, 1 right.
  display::Field<float> align = 0;

  std::string_view text() const { return cache_.text(); }
  /// May be called on any thread, as the tree is filled on a worker. On the thread of the Resources in use a
  /// self-sizing box follows at once; on another it follows when the tree is next updated on that thread, as a stage
  /// does before each frame.
  void setText(std::string_view text);
  /// Held, it stays as it is while the text is laid out anew.
  HeldLayout layout() const;

  /// None where it lays out nothing: where its size is above display::kLargestTextSize or its text has no places.
  display::Vec naturalSize() const override;
  /// Nowhere where it lays out nothing, though its box be given.
  bool covers(display::Vec point) const override;
  /// While it shows the placeholder, it waits for the controller's words, whose length is unknown.
  bool guessesNatural(display::Axis /*side*/) const override { return text() == kPlaceholder; }
  /// Its text's, which a text as wide taken in place as it is written, as a countdown's, leaves as it was.
  SizeKeepingWrites sizeKeepingWrites() const override;
  void noteSizeMeasured() const override;
  /// Its text's place, which its drawn state marks as changed.
  bool takeMarkedWrites(std::span<const void* const> places) override;
  /// Keeps what its font resolves to, and makes a self-sizing box follow the text.
  void update(float seconds) override;
  /// Its `update` does something that a frame needs only where its text sizes a box.
  static constexpr display::KindTraits<Label> kTraits{.updatesWhenAsked = true};
  bool asksForUpdates() const { return selfSizing_ != nullptr; }
  /// The box that its text sizes along `side` (`change_comp` with `change_w` or `change_h`), or null.
  const display::Object* boxSizedAlong(display::Axis side) const;

 protected:
  /// Inline in each kind's constructor, the only one that makes a label of its options: a text is made with one call.
  template <class Options>
  [[gnu::always_inline]] Label(const Options& options, std::string_view defaultFont, float defaultSize)
      : cache_(givenOr(options.text, kPlaceholder)),
        font(givenOr(options.font, defaultFont)),
        size(options.size.valueOr(defaultSize)),
        color(colorOf(options)),
        align(alignOf(options)) {
    place(options);
    if constexpr (requires { options.change_comp; }) {
      if (options.change_comp.element() || options.change_w.isGiven() || options.change_h.isGiven()) {
        follow(options.change_comp.element(), {options.change_w, options.change_ow},
               {options.change_h, options.change_oh});
      }
    }
  }

  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  /// Its drawTakenInPlace, where `draw` draws it in `ink` (drawLegibly): while its text was taken into its layout in
  /// place since it was drawn, its cells where they were then, in the style worked out then.
  bool drawInkTakenInPlace(const display::Canvas& canvas, display::Patch& patch, std::size_t from,
                           const display::Ink& ink) const;
  /// Its text, whether set since the last frame, and its style.
  bool addDrawnState(display::DrawnState& state) const override;
  virtual display::TextStyle style() const;
  /// The font that `font` gives now, which its style takes.
  const display::Font& knownFont() const { return font_.of(font); }
  virtual TextReading reading() const { return TextReading::plain; }
  /// Its layout, to be used before anything measures the text again, which may lay it out anew: so a draw takes its
  /// lines, then its box from them (`boxAround`).
  const display::TextLayout& laidOut() const;
  /// Its box, as `box()` gives it, where `lines` is its layout: a draw that has its lines measures nothing again.
  display::Box boxAround(const display::TextLayout& lines) const { return boxAround(lines, isLaidOut(lines)); }
  /// The same, where whether `lines` are laid out (`isLaidOut`) is known already.
  display::Box boxAround(const display::TextLayout& lines, bool isLaid) const;
  /// Whether its text, taken in place as it was last written, draws nothing on `parentCanvas`, where it is drawn as
  /// Label::draw draws it: its lines, as they stood, lie wholly out of the canvas's sight. Where `wasOutOfSight`, they
  /// were found so there with nothing of it written since but its text, and need no test again.
  bool isOutOfSightOn(const display::CanvasRecord& parentCanvas, bool wasOutOfSight = false);
  /// Its layout was drawn as it stands (TextCache::noteDrawn), as a draw that takes `laidOut` says.
  void noteDrawn() const { cache_.noteDrawn(); }
  /// Whether `lines` can be drawn in `area`, its box; if not, the text draws nothing and says so once.
  bool isDrawable(const display::TextLayout& lines, display::Box area) const;
  /// Whether `lines`, its layout, have places, and its own size is no more than display::kLargestTextSize (a title's
  /// stand-in lays it out smaller).
  bool isLaidOut(const display::TextLayout& lines) const;

 private:
  /// How one side of a self-sizing box follows the text.
  struct FollowedSide {
    Num change;        ///< 1 if it follows
    Num textSize;      ///< the text's design size
    Num boxSize = {};  ///< the box's design size, unless that is natural
  };
  /// What the box's size is worked out from: the text's laid-out size and the scales of the text and the box.
  struct Followed {
    display::Vec text, textScale, boxScale;
    bool operator==(const Followed&) const = default;
  };
  struct SelfSizing {
    display::WeakRef box;
    FollowedSide width, height;
    std::optional<Followed> followed = {};  ///< as the box last followed
    /// The box's natural size as it was before it first followed, which its sizes set since leave as it was.
    std::optional<display::Vec> natural = {};
  };

  /// The colour and alignment of the options, set as the members are made, noting nothing: nothing has drawn the label
  /// yet. The colour is copied from where it lies: through a temporary, its 14 bytes went as two overlapping words, the
  /// second read back from the first two before they had landed.
  template <class Options>
  static const Color& colorOf(const Options& options) {
    if constexpr (requires { options.color; }) {
      return options.color.isGiven ? options.color : display::kWhite;
    } else {
      return kNoColor;
    }
  }
  template <class Options>
  static float alignOf(const Options& options) {
    if constexpr (requires { options.align; }) {
      return options.align.fraction.value();
    } else {
      return 0;
    }
  }
  static constexpr Color kNoColor{};

  void follow(display::Object* box, FollowedSide width, FollowedSide height);
  void resizeBox();
};

}  // namespace ui
