#include "ui/label.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "display/canvasRecord.hpp"
#include "display/group.hpp"
#include "display/placesRoom.hpp"
#include "display/resources.hpp"
#include "display/textLayout.hpp"
#include "ui/shadowText.hpp"
#include "ui/strokeText.hpp"
#include "ui/text.hpp"

namespace ui {

void Label::setText(std::string_view text) {
  // Measuring the text takes its font, which belongs to the Resources' thread: elsewhere the text is taken into its
  // layout as it is next laid out, and the box follows in `update`. Known at once where nothing has changed since the
  // thread last found that it holds the Resources it uses, as display::resources knows it.
  const display::resourcesInUse::Generation& known = display::resourcesInUse::generation;
  const bool mayMeasure =
      (known.held && known.seen == display::resourcesInUse::changes.load(std::memory_order_acquire)) ||
      display::isResourcesThread();
  // The style of the library's kinds that take Label's is made of nothing but its own fields and the art: where it is
  // the style its layout was made in, the text is taken in place whatever else was written, as another text in the
  // same frame, as a screen of timers writes them, or a scroll view's offsets around it, with no look at those writes.
  const display::writes::Noted noted = display::writes::noted;
  const bool isKnown = mayMeasure && noted != 0 && noted != display::writes::kUnknown;
  if (const std::type_info& kind = typeid(*this);
      isKnown && (kind == typeid(Text) || kind == typeid(StrokeText) || kind == typeid(ShadowText))) {
    auto styleOf = [](const void* label) { return static_cast<const Label*>(label)->style(); };
    cache_.setTextInStyle(text, mayMeasure, {styleOf, static_cast<const Label*>(this), sizeof(Label)});
    if (selfSizing_) resizeBox();
    return;
  }
  // Past the thread's own storage, those noted before its layout was last laid out or taken are not looked at again,
  // as a text written many times in a frame finds.
  const display::writes::Noted from = !isKnown ? noted : noted > display::writes::kKnown ? cache_.notedWhenAsked() : 0;
  display::ScratchPlaces<const void*> around(isKnown ? noted - from : 0);
  std::size_t found = 0;
  if (isKnown) {
    for (const void* place : std::span(display::writes::places + from, display::writes::places + noted)) {
      for (const display::Group* above = parent(); above; above = above->parent()) {
        if (place == static_cast<const display::Object*>(above)) {
          around[found++] = place;
          break;
        }
      }
    }
  }
  cache_.setText(text, mayMeasure, around.first(found));
  if (mayMeasure && selfSizing_) resizeBox();
}

display::Object::SizeKeepingWrites Label::sizeKeepingWrites() const {
  return {&cache_, cache_.isSizeAsMeasured(), cache_.isSizeAsTaken()};
}

void Label::noteSizeMeasured() const { cache_.noteSizeMeasured(); }

bool Label::takeMarkedWrites(std::span<const void* const> places) {
  if (!std::ranges::all_of(places, [this](const void* place) { return place == &cache_; })) return false;
  cache_.takeChange();
  return true;
}

HeldLayout Label::layout() const { return cache_.layout(style(), reading()); }

const display::TextLayout& Label::laidOut() const {
  // Its style and reading are made of its fields and the art in use, which every change of notes: a draw after a
  // measure in the same frame, with nothing written between, takes the lines that the measure made.
  const AskedMoment now = AskedMoment::now();
  if (const display::TextLayout* lines = cache_.unchangedLayout(now)) return *lines;
  return cache_.laidOut(style(), reading(), now);
}

display::TextStyle Label::style() const { return {&knownFont(), size, givenWidth().value(), align}; }

display::Vec Label::naturalSize() const {
  const display::TextLayout& lines = laidOut();
  return isLaidOut(lines) ? lines.size() : display::Vec();
}

display::Box Label::boxAround(const display::TextLayout& lines, bool isLaid) const {
  const Num width = givenWidth(), height = givenHeight();
  // The natural size as naturalSize() gives it, from these lines.
  const display::Vec natural = (width.isGiven() && height.isGiven()) || !isLaid ? display::Vec() : lines.size();
  const display::Vec size{width.isGiven() ? width.value() : natural.x, height.isGiven() ? height.value() : natural.y};
  return display::Box::at({-anchorX * size.x, -anchorY * size.y}, size);
}

bool Label::covers(display::Vec point) const { return isLaidOut(laidOut()) && Object::covers(point); }

bool Label::isLaidOut(const display::TextLayout& lines) const {
  return lines.hasPlaces() && size <= display::kLargestTextSize;
}

void Label::update(float /*seconds*/) {
  font_.refresh(font);
  resizeBox();
}

bool Label::addDrawnState(display::DrawnState& state) const {
  state.add(&font_.of(font));
  state.add(size, align);
  state.add(color);
  state.markChanged(cache_.takeChange());
  state.add(std::uint64_t{reading() == TextReading::markup});
  return true;
}

void Label::draw(const display::Canvas& canvas) const {
  const display::TextLayout& lines = laidOut();
  noteDrawn();
  const display::Box area = boxAround(lines);
  if (isDrawable(lines, area)) drawLegibly(lines, canvas, area.corner(), {color, color});
}

bool Label::drawInkTakenInPlace(const display::Canvas& canvas, display::Patch& patch, std::size_t from,
                                const display::Ink& ink) const {
  // Its style is as it was when it drew, as its drawn state says.
  const display::TextLayout* lines = cache_.layoutTakenInPlace(AskedMoment::now());
  if (!lines || !isLaidOut(*lines)) return false;
  const display::Box area = boxAround(*lines, true);
  return isFinite(area) && drawLegiblyInPlace(*lines, canvas, area.corner(), ink, patch, from, drawnCount());
}

bool Label::isOutOfSightOn(const display::CanvasRecord& parentCanvas, bool wasOutOfSight) {
  if (!cache_.keepsPlacesDrawn() || !isPresent()) return false;
  // Its cells stand where they were found, in a box and on a canvas as they were, where each text set since was taken
  // in place: nothing but its text was written since it was found so, and the layout holds that text.
  if (wasOutOfSight && cache_.wasFoundOutOfSight() && cache_.isTakenAsSetAt(AskedMoment::now())) return true;
  const display::TextLayout* lines = cache_.unchangedLayout(AskedMoment::now());
  if (!lines || !isLaidOut(*lines) || !(size > 0)) return false;
  const display::Box area = boxAround(*lines, true);
  const std::optional<display::Box> within = lines->drawnWithin(0);
  if (!within || !isFinite(area)) return false;
  const display::Vec corner = area.corner();
  const display::Box reach{within->left + corner.x, within->top + corner.y, within->right + corner.x,
                           within->bottom + corner.y};
  // As the canvas that it would draw on takes the box (Canvas::through, Canvas::shows), nothing of it noted.
  const float shownAlpha = parentCanvas.alpha() * std::clamp(alpha.get(), 0.0F, 1.0F);
  if (shownAlpha > 0 && (parentCanvas.transform() * transform())(reach).overlaps(parentCanvas.visible())) return false;
  cache_.noteOutOfSight();
  return true;
}

bool Label::isDrawable(const display::TextLayout& lines, display::Box area) const {
  // Lines with places were laid out in finite numbers, as every frame finds nearly every text.
  if (isLaidOut(lines) && isFinite(area)) [[likely]] {
    return true;
  }
  // Said of its own size, which a title's stand-in lays out smaller.
  display::TextStyle sized = style();
  sized.size = size;
  std::string why = whyUndrawable(*this, area, sized, &lines);
  sayUndrawn(*this, "nothing", why, cache_.saidUndrawn());
  return why.empty();
}

void Label::resizeBox() {
  if (!selfSizing_ || !selfSizing_->box) return;
  auto& [box, width, height, followed, natural] = *selfSizing_;
  const display::TextLayout& lines = laidOut();
  // A text that lays out nothing leaves the box as it was made for the text's design size.
  const display::Vec now =
      isLaidOut(lines) ? lines.size() : display::Vec{width.textSize.value(), height.textSize.value()};
  // Worked out again from whatever it is sized from, as a fresh stage works it out, whichever of them changed.
  const Followed from{now, {xScale, yScale}, {box->xScale, box->yScale}};
  if (followed == from) return;
  followed = from;

  auto follows = [](const FollowedSide& side) { return side.change.value() != 0 && side.textSize.isGiven(); };
  // The box grows as much as the text does where both are drawn, so a box that is scaled grows less or more itself.
  auto length = [](const FollowedSide& side, float natural, float text, float textScale, float boxScale) {
    float scaleRatio = boxScale != 0 ? std::abs(textScale / boxScale) : 1;
    return std::max(side.boxSize.valueOr(natural) + (text - side.textSize.value()) * scaleRatio, 0.0F);
  };
  // Measured once, before the sizes given here change what a box of no size of its own, as a stand-in fitted to what
  // lies on it, measures.
  if (!natural) natural = box->naturalSize();
  if (follows(width)) box->setWidth(length(width, natural->x, now.x, xScale, box->xScale));
  if (follows(height)) box->setHeight(length(height, natural->y, now.y, yScale, box->yScale));
}

const display::Object* Label::boxSizedAlong(display::Axis side) const {
  if (!selfSizing_ || !selfSizing_->box) return nullptr;
  const FollowedSide& followed = side == display::kX ? selfSizing_->width : selfSizing_->height;
  return followed.change.value() != 0 && followed.textSize.isGiven() ? selfSizing_->box.get() : nullptr;
}

void Label::follow(display::Object* box, FollowedSide width, FollowedSide height) {
  if (box) {
    width.boxSize = box->givenWidth();
    height.boxSize = box->givenHeight();
  } else if (!width.change.isGiven() && !height.change.isGiven()) {
    return;
  }
  selfSizing_ = std::make_unique<SelfSizing>(SelfSizing{box, width, height});
}

void Label::describeOptions(display::Inspector& out) const {
  out.text("text", text());
  out.number("size", size);
  out.text("font", font);
  out.optional("color", color);
  if (!selfSizing_) return;

  const auto& [box, width, height, followed, natural] = *selfSizing_;
  if (box) {
    out.beginList("change_comp");
    out.text({}, box->tag());
    for (Num side : {width.boxSize, height.boxSize}) side.isGiven() ? out.number({}, side.value()) : out.none({});
    out.end();
  }
  out.optional("change_w", width.change);
  out.optional("change_ow", width.textSize);
  out.optional("change_h", height.change);
  out.optional("change_oh", height.textSize);
}

}  // namespace ui
