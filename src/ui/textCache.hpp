#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "display/geometry.hpp"
#include "display/inlineString.hpp"
#include "display/resources.hpp"
#include "display/values.hpp"

namespace display {
class Canvas;
class Object;
class TextLayout;
struct Ink;
struct Patch;
struct StyledText;
struct TextStyle;
}  // namespace display

namespace ui {

/// Whether a text's markup is read or shown as it stands.
enum class TextReading : bool { plain, markup };

/// A layout that lives while anything holds it. One pointer wide, so that a text pays for no more; each copy counts
/// as a holder, on any thread.
class HeldLayout {
 public:
  HeldLayout() = default;
  HeldLayout(const HeldLayout& other) noexcept : lines_(other.lines_) {
    if (lines_) hold(*lines_);
  }
  HeldLayout(HeldLayout&& other) noexcept : lines_(std::exchange(other.lines_, nullptr)) {}
  // Assigned from a copy or a temporary of its own rather than from a parameter taken by value: clang leaves such a
  // parameter undestroyed where it is made from empty braces (`held = {}`), and the layout it took would never go.
  HeldLayout& operator=(const HeldLayout& other) noexcept {
    HeldLayout copy(other);
    std::swap(lines_, copy.lines_);
    return *this;
  }
  HeldLayout& operator=(HeldLayout&& other) noexcept {
    if (this != &other) {
      reset();
      lines_ = std::exchange(other.lines_, nullptr);
    }
    return *this;
  }
  ~HeldLayout() { reset(); }

  /// Holds nothing from now on.
  void reset() noexcept {
    if (lines_) letGo(*std::exchange(lines_, nullptr));
  }

  /// `text` laid out in `style`, held once.
  static HeldLayout of(const display::StyledText& text, const display::TextStyle& style);

  const display::TextLayout* get() const { return lines_; }
  /// The layout, to be changed in place, while this is the only holder of it; null otherwise.
  display::TextLayout* alone() const;
  const display::TextLayout& operator*() const { return *lines_; }
  const display::TextLayout* operator->() const { return lines_; }
  explicit operator bool() const { return lines_ != nullptr; }
  bool operator==(const HeldLayout& other) const { return lines_ == other.lines_; }

 private:
  static void hold(const display::TextLayout& lines) noexcept;
  static void letGo(const display::TextLayout& lines) noexcept;

  const display::TextLayout* lines_ = nullptr;
};
static_assert(sizeof(HeldLayout) == sizeof(void*));

/// What a text's layout may have been made from that can change, as it stood on the calling thread when the layout was
/// asked for: the count of the writes noted (display/field.hpp) and the art in use, by the epoch.
struct AskedMoment {
  std::uint64_t writes = 0;
  /// The epoch then, the art in use worked out (display::artNow).
  display::epoch::Stamp artAt = 0;
  /// Writes noted and not yet counted then; display::writes::kUnknown where there is no telling what was written.
  display::writes::Noted noted = 0;

  /// The moment now.
  static AskedMoment now() { return {display::writes::count, display::artNow(), display::writes::heldNoted()}; }
  /// What the art and the counts alone tell of whether `now`, a moment since on the calling thread, follows it on the
  /// same art with no write noted between, or none but to `place` where that is given: that it does, that it may not,
  /// or that the writes noted since are to be looked at.
  enum class Since : std::uint8_t { unchanged, changed, writesToLookAt };
  Since since(const AskedMoment& now, const void* place) const {
    // The art as at `now`, which worked out what the thread uses (isArtAsAt): at once where no event happened since.
    if ((artAt != now.artAt && !display::epoch::holdsHere(artAt, display::epoch::dependsOn::kArtMeasured)) ||
        noted >= display::writes::kUnknown) {
      return Since::changed;
    }
    // Nothing noted since, as a draw finds after its measure, or writes noted since and no place to allow, at once.
    if (now.writes == writes) {
      if (now.noted == noted) return Since::unchanged;
      if (!place) return Since::changed;
    } else if (now.writes != writes + 1) {
      return Since::changed;
    }
    return Since::writesToLookAt;
  }
  /// Whether it is known that `now` follows it with no write noted on the calling thread between, or none but to
  /// `place` where that is given, or at one of `unread`, in the same art: whatever is made only of fields, texts and
  /// art, but for what lies at `place` and `unread`, is as it was.
  bool isUnchangedAt(const AskedMoment& now, const void* place = nullptr,
                     std::span<const void* const> unread = {}) const {
    const Since told = since(now, place);
    if (told != Since::writesToLookAt) return told == Since::unchanged;
    return unread.empty() ? display::isUnwrittenSince(writes, noted, place)
                          : display::isUnwrittenSince(writes, noted, place, unread);
  }
  /// Whether `now`, a moment since on the calling thread and count, on the same art, follows it with no write noted
  /// between in the `bytes` of `element` but at `place`, where the writes between are `kFew` at most: each is looked
  /// at. False where they are more, or not all known.
  static constexpr display::writes::Noted kFew = 4;
  bool isUnwrittenInAt(const AskedMoment& now, const void* place, const void* element, std::size_t bytes) const;
  /// Whether `now`, a moment since on the calling thread, finds the art as it was then, whatever was written between.
  bool isOnArtOf(const AskedMoment& now) const {
    return artAt == now.artAt || display::epoch::holdsHere(artAt, display::epoch::dependsOn::kArtMeasured);
  }
};

/// An element's text and its layout, made when it is first needed and kept until the text, its reading or its style
/// changes. The text allocates beyond `Capacity` bytes.
///
/// A layout given out lives as long as what it was given to holds it, though the cache lays the text out anew
/// meanwhile: an element that measures itself while it draws, and so asks for its layout again, still draws the lines
/// it holds.
template <std::size_t Capacity>
class TextCache {
 public:
  explicit TextCache(std::string_view text = {}) : text_(text) {}

  std::string_view text() const { return text_; }
  /// Where `mayMeasure`, on the thread of the Resources in use, a plain text that its layout can take in place, as a
  /// countdown's is, is taken at once: its size is then known to be as it was. Writes noted at `unread` since it was
  /// laid out, which its style reads nothing of, as a scroll view's offsets around it, don't keep it from that.
  void setText(std::string_view text, bool mayMeasure = false, std::span<const void* const> unread = {});
  /// How an element works out the style it lays its text out in now, which reads nothing outside its `bytes`; asked
  /// only where it is needed.
  struct StyleOf {
    display::TextStyle (*now)(const void* element);
    const void* element;
    std::size_t bytes;
  };
  /// The same, where its element's style is told by `style`: a layout made in the style worked out now, to the bit, on
  /// the art in use, is taken in place whatever was written since, as a screen of timers writes the others beside it.
  /// A few writes since, as of a text written again in steps, are looked at instead.
  void setTextInStyle(std::string_view text, bool mayMeasure, const StyleOf& style);
  /// How many of the writes noted now were noted before its layout was last laid out or taken, where that was since
  /// the count was last read: `setText` lets pass only those after them. 0 otherwise.
  display::writes::Noted notedWhenAsked() const;
  /// Whether no text was set, since `noteSizeMeasured`, that may have changed the size of its layout: one taken in
  /// place as it was set did not.
  bool isSizeAsMeasured() const { return isSizeAsMeasured_; }
  /// Its layout was drawn as it stands.
  void noteDrawn() { keepsPlaces_ = static_cast<bool>(layout_); }
  /// Whether every text set since `noteDrawn` was taken into its layout in place, in the style it was drawn in, as a
  /// countdown's figures are: its lines and their cells stand where they were drawn.
  bool keepsPlacesDrawn() const { return keepsPlaces_; }
  /// Its element found its lines out of sight where it was last drawn, as they stand (Label::isOutOfSightOn): till the
  /// text is laid out anew, its cells stand where they were found.
  void noteOutOfSight() { isFoundOutOfSight_ = true; }
  bool wasFoundOutOfSight() const { return isFoundOutOfSight_; }
  /// Whether its layout is of the text set now, every text set since it was laid out taken into it in place, where its
  /// element knows that nothing but its text was written since the layout was last given or taken, up to `now`, as
  /// one found out of sight frame after frame (Label::isOutOfSightOn): so the layout is found again at once from then.
  bool isTakenAsSetAt(const AskedMoment& now);
  /// Its size was measured, with no text set since.
  void noteSizeMeasured() { isSizeAsMeasured_ = true; }
  /// Whether every text set since its change was last taken (`takeChange`), as a frame compares it, was taken in
  /// place: its size is as it was then.
  bool isSizeAsTaken() const { return isSizeAsTaken_; }
  /// Whether the text has been set since this was last asked: a frame draws it again.
  bool takeChange() {
    const bool isChanged = isChanged_;
    isChanged_ = false;
    return isChanged;
  }
  /// The layout of its own text, to be used before anything asks the cache again, which may lay the text out anew.
  const display::TextLayout& laidOut(const display::TextStyle& style, TextReading reading = TextReading::plain) {
    return laidOut(style, reading, {.noted = display::writes::kUnknown});
  }
  /// The same, where `style` and `reading` were worked out from the element's fields and art from the moment `asked`
  /// on: `unchangedLayout` gives it again while nothing changed since.
  const display::TextLayout& laidOut(const display::TextStyle& style, TextReading reading, AskedMoment asked);
  /// The layout that the last `laidOut` gave, if that was given a moment that nothing but the text has changed since,
  /// up to `now`: so an element that measured its text as the frame was updated draws it with no style worked out
  /// again, and a countdown's new figures take the places of its old ones in the style they were laid out in. Null
  /// where the style is to be worked out anew.
  const display::TextLayout* unchangedLayout(const AskedMoment& now) {
    return layout_ ? unchangedLayoutAt(now) : nullptr;
  }
  /// The layout that its element drew last, where every text set since was taken into it in place and it holds the one
  /// set last, as `unchangedLayout` would give it: for an element that knows that nothing its style is made of changed
  /// since it drew, as where its drawn state changed in nothing but its text. Taken as asked for at `now`. Null where
  /// it isn't so.
  const display::TextLayout* layoutTakenInPlace(const AskedMoment& now);
  /// The layout of its own text, held.
  HeldLayout layout(const display::TextStyle& style, TextReading reading = TextReading::plain) {
    laidOut(style, reading);
    return layout_;
  }
  /// The layout of `text`, which becomes its own.
  HeldLayout layout(std::string_view text, const display::TextStyle& style, TextReading reading = TextReading::plain) {
    if (text != text_.view()) setText(text);
    return layout(style, reading);
  }
  /// Whether its element has said that it draws nothing of its text, so that it says so once (`sayUndrawn`).
  bool& saidUndrawn() { return saidUndrawn_; }

 private:
  /// Sets the text, taken in place where `isUnchanged` says of the moment its layout was asked that nothing its style
  /// reads was written since.
  template <class IsUnchanged>
  void set(std::string_view text, bool mayMeasure, IsUnchanged isUnchanged);
  const display::TextLayout* unchangedLayoutAt(const AskedMoment& now);

  display::InlineString<Capacity> text_;
  TextReading reading_ = TextReading::plain;
  bool saidUndrawn_ = false;  // here, where it takes no room of its own
  // In one byte, so that a plain text keeps to its block.
  bool isChanged_ : 1 = true;
  /// Whether the layout held is of a text set before, kept for its room, as the cache is its only holder.
  bool isStale_ : 1 = false;
  bool isSizeAsMeasured_ : 1 = false;
  bool keepsPlaces_ : 1 = false;
  bool isFoundOutOfSight_ : 1 = false;
  bool isSizeAsTaken_ : 1 = false;
  HeldLayout layout_;
};

extern template class TextCache<24>;
extern template class TextCache<40>;

/// Whether a box's corner and size are finite numbers.
inline bool isFinite(display::Box area) {
  return std::isfinite(area.left) && std::isfinite(area.top) && std::isfinite(area.width()) &&
         std::isfinite(area.height());
}

/// What keeps an element's text from being drawn in `area`, its box: a box or a style whose numbers are not finite
/// ("its width is inf", "its text's size is nan"), a text's size above display::kLargestTextSize, or a text too large
/// to lay out in finite numbers; "" if nothing does. Without `lines` only the box counts.
std::string whyUndrawable(const display::Object& element, display::Box area, const display::TextStyle& style,
                          const display::TextLayout* lines);
/// Says in the log, the first time while `said` is false, that `element` draws `what` (such as "nothing") for `why`.
void sayUndrawn(const display::Object& element, std::string_view what, std::string_view why, bool& said);

/// Draws a text that has no outline of its own. Stand-ins are dark, so among them a dark text turns pale.
void drawLegibly(const display::TextLayout& layout, const display::Canvas& canvas, display::Vec corner,
                 const display::Ink& ink);
/// Of a text that drawLegibly drew as the `count` commands of the frame before that `patch` patches, from `from` on,
/// and whose codes were taken in place since: gives that run the codes as drawLegibly would draw them now, where it
/// knows that they are all that changed (display::TextLayout::drawTakenInPlace). Whether it did.
bool drawLegiblyInPlace(const display::TextLayout& layout, const display::Canvas& canvas, display::Vec corner,
                        const display::Ink& ink, display::Patch& patch, std::size_t from, std::size_t count);
/// Draws a text with an outline. Among stand-ins it turns pale if both are dark.
void drawOutlined(const display::TextLayout& layout, const display::Canvas& canvas, display::Vec corner,
                  display::Color fill, display::Color outline, float thickness);

}  // namespace ui
