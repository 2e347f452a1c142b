// The oracle of a build with checks: every frame a stage gives is compared with what its tree draws anew, and a frame
// that differs stops the program, naming the element that drew the first command that differs and the rule it broke.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "display/canvas.hpp"
#include "display/lookupError.hpp"
#include "display/resources.hpp"
#include "display/stage.hpp"
#include "display/staleFrame.hpp"

namespace display {

void Stage::checkFrame(epoch::Stamp artAt) {
  if (!isArtAsAt(artAt)) return;
  DrawList anew;
  root_.drawInParent(Canvas(anew, Box::at({}, size_)));
  if (anew == drawList_) return;
  const std::size_t at = std::min(firstDifference(drawList_, anew), drawList_.size() - 1);
  const Object& element = drawList_.empty() ? root_ : drewCommand(root_, root_.drawnFrom_, at);
  const auto [rule, breaker] = staleRuleOf(element);
  auto named = [this](const Object& object) {
    return std::pair(std::string(object.kind()), &object == &root_ ? " (the stage's root)" : placeOf(object));
  };
  const auto [kind, place] = named(element);
  const auto [breakersKind, breakersPlace] = named(*breaker);
  std::fputs(staleFrameMessage({.frame = drawList_,
                                .anew = anew,
                                .drawer = {kind, place},
                                .breaker = {breakersKind, breakersPlace},
                                .rule = rule,
                                .notesWrites = breaker->notesWrites_ != 0})
                 .c_str(),
             stderr);
  std::abort();
}

std::pair<StaleRule, const Object*> Stage::staleRuleOf(const Object& element) {
  std::vector<std::pair<const Object*, std::uint64_t>> compared;
  for (const Object* above = &element; above; above = above->parent()) compared.emplace_back(above, above->drawnState_);
  bool isEveryWriteNoted = true;
  root_.checkDrawn(isEveryWriteNoted);
  for (const auto& [object, state] : compared) {
    if (state == 0 || object->drawnState_ == 0) return {StaleRule::unknown, &element};
    if (state != object->drawnState_) return {StaleRule::writeNotNoted, object};
  }
  return {StaleRule::leftOutOfDrawnState, &element};
}

const Object& Stage::drewCommand(const Object& element, std::size_t start, std::size_t index) {
  if (const Group* group = element.asGroup()) {
    for (const Owned& child : group->drawnChildren()) {
      const std::size_t from = start + child->drawnFrom_;
      if (child->isPresent() && child->drawnCount_ != Object::kRunTooLong && from <= index &&
          index < from + child->drawnCount_) {
        return drewCommand(*child, from, index);
      }
    }
  }
  return element;
}

}  // namespace display
