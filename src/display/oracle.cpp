// The oracle of a build with checks: every frame a stage gives is compared with what its tree draws anew, and a frame
// that differs stops the program, naming the element that drew the first command that differs and the rule it broke.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "display/canvas.hpp"
#include "display/checkSteps.hpp"
#include "display/commandWords.hpp"
#include "display/elementFrame.hpp"
#include "display/lookupError.hpp"
#include "display/oracleSteps.hpp"
#include "display/resources.hpp"
#include "display/stage.hpp"
#include "display/staleFrame.hpp"
#include "display/writtenPlaces.hpp"

namespace display {

// Defined in every build, as a game's own code may be built with checks against a library built without.
constinit thread_local reads::Noting reads::noted = nullptr;

namespace {

/// Each element of the tree from `top` down, `top` first.
template <class Each>
void eachBelow(const Object& top, Each each) {
  each(top);
  if (const Group* group = top.asGroup()) {
    for (const Owned& child : group->children()) eachBelow(*child, each);
  }
}

thread_local std::vector<const void*>* fieldsRead = nullptr;

}  // namespace

ElementFrame::OracleSteps::Runs ElementFrame::OracleSteps::runsBelow(const Object& top) {
  Runs runs;
  eachBelow(top,
            [&](const Object& each) { runs.emplace_back(slot(each).drawnFrom, std::uint32_t{slot(each).drawnCount}); });
  return runs;
}

void ElementFrame::OracleSteps::putBackRuns(const Object& top, const Runs& runs) {
  std::size_t next = 0;
  eachBelow(top, [&](const Object& each) {
    slot(each).drawnFrom = runs[next].first;
    slot(each).drawnCount = runs[next++].second;
  });
}

void Stage::checkFrame(epoch::Stamp artAt) {
  if (!isArtAsAt(artAt)) return;
  DrawList anew;
  root_.drawInParent(Canvas(anew, Box::at({}, size_)));
  if (anew == drawList_) return;
  std::fputs(staleFrameOf(anew).c_str(), stderr);
  std::abort();
}

std::string Stage::differenceFromAnew() {
  // Asked before drawing anew, which may lay out a text and so note a write of its own.
  const bool mayDrawOtherwise = planner_.mayDrawOtherwiseSinceFrame(size_);
  DrawList anew;
  root_.drawInParent(Canvas(anew, Box::at({}, size_)));
  if (anew == drawList_) return {};
  // The tree changed since its last frame, which a frame compares it with, as the next frame does: that frame is
  // stale by no rule, and its comparison, which keeps what the tree draws from, is the next frame's to make.
  if (mayDrawOtherwise) return changedSinceFrame(anew);
  return staleFrameOf(anew);
}

std::string Stage::changedSinceFrame(const DrawList& anew) const {
  const std::size_t at = firstDifference(drawList_, anew);
  auto described = [at](const DrawList& list) { return at < list.size() ? inWords(list[at]) : std::string("none"); };
  return "fabs: the stage's tree changed since its last frame, or it has given none (a write was noted since, art "
         "was loaded or dropped, or the screen is of another size), and the next frame draws the change: its frame "
         "of " +
         std::to_string(drawList_.size()) + " commands differs from what the tree draws now (" +
         std::to_string(anew.size()) + ") from command #" + std::to_string(at) +
         " on, as it may.\n  the frame: " + described(drawList_) + "\n  drawn now: " + described(anew) +
         "\nNo rule is broken: asked after the next frame, display::Stage::differenceFromAnew tells whether that frame "
         "is what the tree draws anew.\n";
}

std::string Stage::staleFrameOf(const DrawList& anew) {
  const std::size_t at = firstDifference(drawList_, anew);
  const Object& element = culpritAt(at);
  const Broken broken = staleRuleOf(element);
  auto named = [this](const Object* object) -> std::pair<std::string, std::string> {
    if (!object) return {};
    return {std::string(object->kind()), object == &root_ ? " (the stage's root)" : placeOf(*object)};
  };
  const auto [kind, place] = named(&element);
  const auto [breakersKind, breakersPlace] = named(broken.breaker);
  const auto [sourcesKind, sourcesPlace] = named(broken.drawnFrom);
  return staleFrameMessage({.frame = drawList_,
                            .anew = anew,
                            .drawer = {kind, place},
                            .breaker = {breakersKind, breakersPlace},
                            .rule = broken.rule,
                            .drawnFrom = {sourcesKind, sourcesPlace}});
}

Stage::Broken Stage::staleRuleOf(const Object& element) {
  std::vector<std::pair<const Object*, std::uint64_t>> compared;
  for (const Object* above = &element; above; above = above->parent())
    compared.emplace_back(above, ElementFrame::of(*above).drawnState);
  bool isEveryWriteNoted = true;
  ElementFrame::CheckSteps::checkDrawn(root_, isEveryWriteNoted);
  for (const auto& [object, state] : compared) {
    if (state == 0 || ElementFrame::of(*object).drawnState == 0) return {StaleRule::unknown, &element};
    if (state != ElementFrame::of(*object).drawnState) {
      // Changed with no write noted in it: written unseen, or by a write noted in another element that it reads.
      if (const Object* source = drawnFromUnsaid(*object)) return {StaleRule::drawsFromOthers, object, source};
      return {StaleRule::writeNotNoted, object};
    }
  }
  if (const Object* source = drawnFromUnsaid(element)) return {StaleRule::drawsFromOthers, &element, source};
  return {StaleRule::leftOutOfDrawnState, &element};
}

const Object* Stage::drawnFromUnsaid(const Object& element) {
  if (ElementFrame::of(element).drawsFromOthers) return nullptr;
  std::vector<const void*> read;
  fieldsRead = &read;
  reads::noted = [](const void* place) { fieldsRead->push_back(place); };
  DrawnState state;
  ElementFrame::OracleSteps::addDrawnState(element, state);
  DrawList drawn;
  constexpr float kFar = 1e9F;
  element.drawInParent(Canvas(drawn, Box::at({-kFar, -kFar}, {2 * kFar, 2 * kFar})));
  reads::noted = nullptr;
  fieldsRead = nullptr;
  // A field read that lies in no element of its own tree, but in another element, which holds it.
  const Object* source = nullptr;
  for (const void* place : read) {
    bool isOwn = false;
    eachBelow(element, [&](const Object& own) { isOwn = isOwn || heldPlaces::holds(own, place); });
    if (isOwn) continue;
    eachBelow(root_, [&](const Object& other) {
      if (!source && !other.isWithin(element) && heldPlaces::holds(other, place)) source = &other;
    });
    if (source) break;
  }
  return source;
}

const Object& Stage::culpritAt(std::size_t index) {
  const ElementFrame::OracleSteps::Runs stale = ElementFrame::OracleSteps::runsBelow(root_);
  DrawList anew;
  root_.drawInParent(Canvas::notingRuns(anew, Box::at({}, size_)));
  const Object& freshDrawer = drewCommand(root_, ElementFrame::of(root_).drawnFrom, index);
  const ElementFrame::OracleSteps::Runs fresh = ElementFrame::OracleSteps::runsBelow(root_);
  ElementFrame::OracleSteps::putBackRuns(root_, stale);
  // Where the frame has no command there, the one drawn anew names the element.
  if (index >= drawList_.size()) return freshDrawer;
  const Object& staleDrawer = drewCommand(root_, ElementFrame::of(root_).drawnFrom, index);
  if (&staleDrawer == &freshDrawer) return staleDrawer;
  // The two drawings agree up to `index`, where one element drew otherwise: one that now draws a command it didn't, so
  // that what the frame drew there comes after it, or one that no longer draws the one it did. That one draws another
  // number of commands, where the other, only moved, may draw as many. Where both do, as a group does around a child
  // that draws more, the inner one drew otherwise; else the one that comes first in drawing order.
  const std::size_t staleAt = placeInWalk(staleDrawer);
  const std::size_t freshAt = placeInWalk(freshDrawer);
  const bool isStaleDrawerChanged = stale[staleAt].second != fresh[staleAt].second;
  const bool isFreshDrawerChanged = stale[freshAt].second != fresh[freshAt].second;
  if (isStaleDrawerChanged != isFreshDrawerChanged) return isStaleDrawerChanged ? staleDrawer : freshDrawer;
  if (freshDrawer.isWithin(staleDrawer)) return freshDrawer;
  if (staleDrawer.isWithin(freshDrawer)) return staleDrawer;
  return staleAt < freshAt ? staleDrawer : freshDrawer;
}

std::size_t Stage::placeInWalk(const Object& element) const {
  std::size_t each = 0;
  std::size_t found = 0;
  eachBelow(root_, [&](const Object& other) {
    if (&other == &element) found = each;
    ++each;
  });
  return found;
}

const Object& Stage::drewCommand(const Object& element, std::size_t start, std::size_t index) {
  if (const Group* group = element.asGroup()) {
    for (const Owned& child : group->drawnChildren()) {
      const std::size_t from = start + ElementFrame::of(*child).drawnFrom;
      if (child->isPresent() && ElementFrame::of(*child).drawnCount != FrameSlot::kRunTooLong && from <= index &&
          index < from + ElementFrame::of(*child).drawnCount) {
        return drewCommand(*child, from, index);
      }
    }
  }
  return element;
}

}  // namespace display
