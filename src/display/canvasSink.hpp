// How a canvas's sink (display/canvasRecord.hpp) adds and counts its commands: into a list, into a scroll view's kept
// content, or into the frame before that a patch walks; and how a canvas is made that of a view's content. The
// primitives (display/canvas.hpp) draw through these alone.
#pragma once

#include <cstddef>
#include <variant>

#include "display/canvasRecord.hpp"
#include "display/drawList.hpp"
#include "display/framePatch.hpp"
#include "display/geometry.hpp"
#include "display/keptContent.hpp"

namespace display {

// Sends each command a canvas draws to the end of the list or, while a patch is held, to a step of
// the walk through the frame before. The patch is tested first, so what it passes neither grows
// the list nor counts in kept content. Notes of sight go to the entry of `kept_->sights` that
// `sight_` picks; `keepIn` clears that choice until `noteIn` makes one.
static_assert(Sink::kNoSight == KeptContent::kNone);

template <class Make>
inline void Sink::add(Make make) const {
  if (patch_) [[unlikely]] {
    // `placed` writes at `at` without moving it, so `passed` must follow.
    if (patch_->inPlaceTo != 0) placed(make());
    passed(1);
    return;
  }
  list_->emplace_back(make());
  if (kept_) [[unlikely]]
    counted(1);
}

template <class Prototype, class Each>
inline void Sink::addLike(Prototype prototype, Each each) const {
  using Command = decltype(prototype());
  if (patch_) [[unlikely]] {
    if (patch_->inPlaceTo != 0) {
      const Command like = prototype();
      each([&](auto&& set) {
        Command command = like;
        set(command);
        placed(command);
        passed(1);
      });
      return;
    }
    // The setters don't run here: only how often `each` calls counts.
    each([this](auto&& /*set*/) { passed(1); });
    return;
  }
  const Command like = prototype();
  const std::size_t from = list_->size();
  // The new entry is a copy of `like`, so it holds a `Command` and the pointer isn't null.
  each([&](auto&& set) { set(*std::get_if<Command>(&list_->emplace_back(like))); });
  if (kept_) [[unlikely]]
    counted(list_->size() - from);
}

inline void Sink::noteAreaTaken(bool tellsLeeway) const {
  if (!notesSight()) return;
  KeptContent::Sight& sight = kept_->sights[sight_];
  sight.isOwnTested = true;
  // Once unsure, a sight stays so, whatever later parts tell.
  sight.isUnsure = sight.isUnsure || !tellsLeeway;
}

inline void Sink::noteTested(float leeway) const {
  if (!notesSight()) return;
  KeptContent::Sight& sight = kept_->sights[sight_];
  sight.isOwnTested = true;
  sight.note({-leeway, -leeway, leeway, leeway}, kept_->shift);
}

inline float Sink::sightLeeway() const {
  return notesSight() ? kept_->sights[sight_].leewayFrom(kept_->shift) : KeptContent::kFarthest;
}

inline void Sink::passed(std::size_t count) const { patch_->at += count; }

template <class Command>
inline void Sink::placed(const Command& command) const {
  // `inPlaceTo` is exclusive: with 12, a command at 11 is written, and one at 12 only marks the
  // patch unsound.
  if (patch_->at < patch_->inPlaceTo) {
    (*patch_->before)[patch_->at] = command;
  } else {
    patch_->isSound = false;
  }
}

inline void Sink::counted(std::size_t added) const {
  if (kept_->isNoting) kept_->commands += added;
}

inline bool CanvasRecord::isNoting(const KeptContent& kept) { return kept.isNoting; }

inline void CanvasRecord::keepIn(KeptContent& kept, std::size_t beforeStart) {
  sink_.keepIn(kept);
  isMovable_ = kept.isMoving;
  // With a shift of -30 down, a visible part from 0 to 100 becomes 30 to 130.
  visible_ = Box{visible_.left - kept.shift.x, visible_.top - kept.shift.y, visible_.right - kept.shift.x,
                 visible_.bottom - kept.shift.y};
  if (kept.isNoting) before_ = nullptr;
  beforeStart_ = beforeStart;
  // A `before_` that is left is thus given by `before()`, not `ownBefore()`.
  isBeforeOwn_ = false;
}

}  // namespace display
