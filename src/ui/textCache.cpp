#include "ui/textCache.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "display/log.hpp"
#include "display/lookupError.hpp"
#include "display/markup.hpp"
#include "display/object.hpp"
#include "display/resources.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"
#include "display/writtenPlaces.hpp"

namespace ui {

using namespace display;

namespace {

bool isLostAmongStandIns(Color color) {
  return 0.4F * color.r + 0.5F * color.g + 0.1F * color.b < 100 && !resources().hasArt();
}

Color paled(Color color) {
  auto pale = [](float channel) { return std::min(140 + 0.8F * channel, 255.0F); };
  return {pale(color.r), pale(color.g), pale(color.b), color.a};
}

/// A layout and the count of those that hold it.
struct CountedLayout : TextLayout {
  CountedLayout(const StyledText& text, const TextStyle& style) : TextLayout(text, style) {}

  mutable std::atomic<std::uint32_t> holders = 1;
  /// When the cache that made it last gave it, as `TextCache::laidOut` was told; read and written by that cache alone.
  mutable AskedMoment asked{.noted = writes::kUnknown};
};

const CountedLayout& counted(const TextLayout& lines) { return static_cast<const CountedLayout&>(lines); }

/// The codes and colours of a text being laid out. A thread keeps those of the last text it laid out for the next, so
/// that a text written each frame, as a countdown is, is read into room that it has; the room of a long text is not
/// kept. A reading within a reading, which nothing does now, takes room of its own. The kept room lies on the heap,
/// made at a thread's first text: the storage of each thread that the library takes stays small, as a game loaded as a
/// shared library, and its GPU driver, find room for theirs only in what the C library keeps over.
class DecodedText {
 public:
  DecodedText(std::string_view text, TextReading reading) : isKept_(!isKeptInUse), text_(isKept_ ? keptText() : own_) {
    if (isKept_) isKeptInUse = true;
    try {
      if (reading == TextReading::markup) {
        parseMarkup(text, text_);
      } else {
        text_.codes.clear();
        text_.colors.clear();
        appendDecoded(text, text_.codes);
      }
    } catch (...) {
      giveBack();
      throw;
    }
  }
  DecodedText(const DecodedText&) = delete;
  DecodedText& operator=(const DecodedText&) = delete;
  ~DecodedText() { giveBack(); }

  const StyledText& text() const { return text_; }

 private:
  static constexpr std::size_t kCodesKept = 1024;
  static thread_local std::unique_ptr<StyledText> kept;
  static thread_local bool isKeptInUse;

  static StyledText& keptText() {
    if (!kept) kept = std::make_unique<StyledText>();
    return *kept;
  }

  void giveBack() noexcept {
    if (!isKept_) return;
    isKeptInUse = false;
    // The room of a long text goes whole: a string assigned an empty one keeps its room, so that assigning would keep
    // the long text's codes and drop the colours, and every text read after it would make its colours anew.
    if (kept->codes.capacity() > kCodesKept || kept->colors.capacity() > kCodesKept) kept.reset();
  }

  bool isKept_;
  StyledText own_;
  StyledText& text_;
};

thread_local std::unique_ptr<StyledText> DecodedText::kept;
thread_local bool DecodedText::isKeptInUse = false;

}  // namespace

HeldLayout HeldLayout::of(const StyledText& text, const TextStyle& style) {
  HeldLayout held;
  held.lines_ = new CountedLayout(text, style);
  return held;
}

TextLayout* HeldLayout::alone() const {
  if (!lines_ || static_cast<const CountedLayout*>(lines_)->holders.load(std::memory_order_acquire) != 1)
    return nullptr;
  // Every layout held was made by `of`, not as a constant.
  return const_cast<TextLayout*>(lines_);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

void HeldLayout::hold(const TextLayout& lines) noexcept {
  static_cast<const CountedLayout&>(lines).holders.fetch_add(1, std::memory_order_relaxed);
}

void HeldLayout::letGo(const TextLayout& lines) noexcept {
  const auto& counted = static_cast<const CountedLayout&>(lines);
  if (counted.holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete &counted;
}

template <std::size_t Capacity>
display::writes::Noted TextCache<Capacity>::notedWhenAsked() const {
  const TextLayout* alone = layout_.alone();
  if (!alone) return 0;
  const AskedMoment& then = counted(*alone).asked;
  const display::writes::Noted noted = display::writes::noted;
  return then.writes == display::writes::count && then.noted <= noted && noted != display::writes::kUnknown ? then.noted
                                                                                                            : 0;
}

bool AskedMoment::isUnwrittenInAt(const AskedMoment& now, const void* place, const void* element,
                                  std::size_t bytes) const {
  const Since told = since(now, place);
  if (told != Since::writesToLookAt) return told == Since::unchanged;
  if (now.writes != writes || now.noted < noted || now.noted - noted > kFew) return false;
  return std::all_of(writes::places + noted, writes::places + now.noted, [=](const void* written) {
    return written == place || !display::heldPlaces::holds(element, bytes, written);
  });
}

template <std::size_t Capacity>
void TextCache<Capacity>::setText(std::string_view text, bool mayMeasure, std::span<const void* const> unread) {
  set(text, mayMeasure, [&](const AskedMoment& then) { return then.isUnchangedAt(AskedMoment::now(), this, unread); });
}

template <std::size_t Capacity>
void TextCache<Capacity>::setTextInStyle(std::string_view text, bool mayMeasure, const StyleOf& style) {
  set(text, mayMeasure, [&](const AskedMoment& then) {
    const AskedMoment now = AskedMoment::now();
    if (then.isUnwrittenInAt(now, this, style.element, style.bytes)) return true;
    return then.noted != display::writes::kUnknown && then.isOnArtOf(now) && layout_->suits(style.now(style.element));
  });
}

template <std::size_t Capacity>
template <class IsUnchanged>
[[gnu::always_inline]] inline void TextCache<Capacity>::set(std::string_view text, bool mayMeasure,
                                                            IsUnchanged isUnchanged) {
  // A layout that nothing else holds is laid out anew in its own room; one held elsewhere stays as it is for them.
  AskedMoment* asked = nullptr;
  bool isTaken = false;
  if (TextLayout* alone = layout_.alone()) {
    // Nothing but its text written since it was laid out, as unchangedLayoutAt would find it: the text may take the
    // cells' places now, in the style it was laid out in, leaving the size as it was. The layout holds the text set
    // before, laid out or taken, and reads only from where the new one differs from it. Taken so, it is the layout of
    // the text now, as one laid out anew, and not stale: a draw finds it at once.
    AskedMoment& then = counted(*layout_).asked;
    isTaken = mayMeasure && !isStale_ && reading_ == TextReading::plain && isUnchanged(std::as_const(then)) &&
              alone->takeTextInPlace(text, text_.view());
    isSizeAsMeasured_ = isSizeAsMeasured_ && isTaken;
    isStale_ = !isTaken;
    if (isTaken) asked = &then;
  } else {
    layout_.reset();
    isSizeAsMeasured_ = keepsPlaces_ = isFoundOutOfSight_ = false;
  }
  // Where its change was taken since the last text was set, as a frame compares it, only this one's take counts.
  isSizeAsTaken_ = (isSizeAsTaken_ || !isChanged_) && isTaken;
  // The text lies first in the cache, at its place, whose write is noted once below.
  text_.assignWithoutNoting(text);
  isChanged_ = true;
  display::noteWrite(this);
  // Taken in place, it stands as it would be laid out now, on the same art: only what is written from here on
  // may change that.
  if (asked) asked->writes = display::writes::count, asked->noted = display::writes::heldNoted();
}

template <std::size_t Capacity>
bool TextCache<Capacity>::isTakenAsSetAt(const AskedMoment& now) {
  if (!layout_ || isStale_) return false;
  counted(*layout_).asked = now;
  return true;
}

template <std::size_t Capacity>
const TextLayout* TextCache<Capacity>::unchangedLayoutAt(const AskedMoment& now) {
  AskedMoment& asked = counted(*layout_).asked;
  if (isStale_) {
    // Its text alone written since, at the place of the cache or of its text: a plain text takes it in place, where
    // it can, in the style worked out then.
    TextLayout* alone = layout_.alone();
    if (reading_ != TextReading::plain || !alone || !asked.isUnchangedAt(now, this) || !alone->takeTextInPlace(text_)) {
      return nullptr;
    }
    isStale_ = false;
  } else if (!asked.isUnchangedAt(now)) {
    return nullptr;
  }
  // As unchanged now as then, and so found again at once.
  asked = now;
  return layout_.get();
}

template <std::size_t Capacity>
const TextLayout* TextCache<Capacity>::layoutTakenInPlace(const AskedMoment& now) {
  if (!layout_ || isStale_ || !keepsPlaces_) return nullptr;
  counted(*layout_).asked = now;
  return layout_.get();
}

template <std::size_t Capacity>
const TextLayout& TextCache<Capacity>::laidOut(const TextStyle& style, TextReading reading, AskedMoment asked) {
  if (!layout_ || isStale_ || reading_ != reading || !layout_->suits(style)) {
    TextLayout* alone = layout_.alone();
    // A plain text of as many characters as wide, as a countdown writes each frame, is read straight into the cells.
    if (!alone || reading != TextReading::plain || !alone->takeTextInPlace(text_, style)) {
      keepsPlaces_ = isFoundOutOfSight_ = false;
      const DecodedText decoded(text_, reading);
      if (alone) {
        alone->layOutAnew(decoded.text(), style);
      } else {
        layout_ = HeldLayout::of(decoded.text(), style);
      }
    }
    reading_ = reading;
    isStale_ = false;
  }
  counted(*layout_).asked = asked;
  return *layout_;
}

template class TextCache<24>;
template class TextCache<40>;

std::string whyUndrawable(const Object& element, Box area, const TextStyle& style, const TextLayout* lines) {
  const bool hasPlaces = lines && lines->hasPlaces();
  const bool isFiniteBox = isFinite(area);
  const bool isShownSize = style.size <= kLargestTextSize;
  // As every frame finds nearly every text:
  if (isFiniteBox && (!lines || (hasPlaces && style.isFinite() && isShownSize))) return {};
  std::string why;
  auto say = [&](const char* what, float value) {
    if (!std::isfinite(value))
      why.append(why.empty() ? "its " : ", its ").append(what).append(" is ") += logNumber(value);
  };
  if (!isFiniteBox) {
    Vec extent = element.extent();
    say("width", extent.x);
    say("height", extent.y);
    if (why.empty()) {
      why = "its anchor point is (" + logNumber(element.anchorX) + ", " + logNumber(element.anchorY) + ")";
    }
  }
  if (!lines) return why;
  say("text's size", style.size);
  say("text's wrapping width", style.width);
  say("alignment", style.align);
  say("letter spacing", style.charSpace);
  say("line spacing", style.lineSpace);
  if (why.empty() && !isShownSize) {
    why = "its text's size is " + logNumber(style.size) + ", more than the largest of " + logNumber(kLargestTextSize);
  } else if (why.empty() && !hasPlaces) {
    why = "its text at a size of " + logNumber(style.size) + " is too large to lay out";
  }
  return why;
}

void sayUndrawn(const Object& element, std::string_view what, std::string_view why, bool& said) {
  if (said || why.empty()) return;
  said = true;
  std::string_view kind = element.kind();
  std::string_view article = kind.find_first_of("aeiou") == 0 ? "an " : "a ";
  log(std::string(article) + std::string(kind) + placeOf(element) + " draws " + std::string(what) + ": " +
      std::string(why));
}

void drawLegibly(const TextLayout& layout, const Canvas& canvas, Vec corner, const Ink& ink) {
  if (!isLostAmongStandIns(ink.top)) return layout.drawColored(canvas, corner, ink);
  layout.draw(canvas, corner, {ink.top, ink.bottom, 1});
  layout.drawColored(canvas, corner, {paled(ink.top), paled(ink.bottom)});
}

bool drawLegiblyInPlace(const TextLayout& layout, const Canvas& canvas, Vec corner, const Ink& ink, Patch& patch,
                        std::size_t from, std::size_t count) {
  // In one draw, as drawLegibly draws a text that isn't lost among stand-ins. The run lies in the frame before, as each
  // caller found before it asked.
  assert(from + count <= patch.before->size());
  if (isLostAmongStandIns(ink.top)) return false;
  return layout.drawTakenInPlace(canvas, corner, ink, std::span(patch.before->data() + from, count));
}

void drawOutlined(const TextLayout& layout, const Canvas& canvas, Vec corner, Color fill, Color outline,
                  float thickness) {
  if (isLostAmongStandIns(fill) && isLostAmongStandIns(outline)) fill = paled(fill);
  layout.draw(canvas, corner, {outline, outline, thickness});
  layout.draw(canvas, corner, {fill, fill});
}

}  // namespace ui
