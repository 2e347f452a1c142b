// The patcher: a frame drawn into the frame before, where only some elements changed. What changed draws aside and
// takes the place of its run, and what follows moves along; the ways that draw only the elements kept from the frame
// before draw them on the canvases kept for them.
#include "display/patch.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/epoch.hpp"
#include "display/group.hpp"
#include "display/object.hpp"
#include "display/writtenPlaces.hpp"

namespace display {

namespace {
[[gnu::tls_model("initial-exec")]] constinit thread_local std::uint64_t commandsDrawnAside = 0;
}  // namespace

void Object::drawPatched(const Canvas& parentCanvas, Patch& patch) const {
  // Drawn into the frame before, whose commands it walks, adding only what changed.
  const std::size_t start = patch.now(), from = patch.at;
  if (drawnCount_ == kRunTooLong || from + drawnCount_ > patch.before->size()) {
    patch.isSound = false;
  } else if (hasChanged_ && isPresent() && keepsDrawn_) [[unlikely]] {
    // It may change its commands where they stand, as a scroll view that moves its content does, or else draws
    // aside as below.
    Canvas own = parentCanvas.through(transform(), alpha);
    own.startPatched(start);
    own.setOwnBefore(patch.before, from);
    draw(own);
    if (patch.at != from + drawnCount_) patch.isSound = false;
  } else if (hasChanged_ && isPresent()) {
    Canvas own = parentCanvas.through(transform(), alpha);
    const KeptContent* const kept = own.keeper();
    // Changed only as a text whose figures were taken in place, it writes them into its own run where it stands:
    // not where the content it lies in notes its sight and commands, as a fresh draw would.
    if (hasChangedOnlyMarked_ && (!kept || !kept->isNoting) && drawTakenInPlace(own, patch, from)) {
      patch.at += drawnCount_;
    } else if (patch.drawsInPlace && !isGroup_ && (!kept || !kept->isNoting)) {
      // Where it must draw as many commands as before, over its own run: nothing draws aside to be put there later.
      patch.inPlaceTo = from + drawnCount_;
      draw(own);
      if (patch.at != patch.inPlaceTo) patch.isSound = false;
      patch.inPlaceTo = 0;
    } else {
      const std::size_t aside = patch.drawn.size();
      own.drawAside(aside);
      draw(own);
      const std::size_t count = patch.drawn.size() - aside;
      commandsDrawnAside += count;
      patch.runs.push_back({from, drawnCount_, aside, count});
      patch.at += drawnCount_;
      patch.shift += static_cast<std::ptrdiff_t>(count) - static_cast<std::ptrdiff_t>(drawnCount_);
    }
  } else if (hasChanged_) {
    // Hidden or clear now: its run goes.
    patch.runs.push_back({from, drawnCount_, patch.drawn.size(), 0});
    patch.at += drawnCount_;
    patch.shift -= static_cast<std::ptrdiff_t>(drawnCount_);
  } else if (hasChangedBelow_ && isPresent()) {
    Canvas own = parentCanvas.through(transform(), alpha);
    own.startPatched(start);
    draw(own);
    // What it drew of its own, and its children's runs, must have ended where its run did.
    if (patch.at != from + drawnCount_) patch.isSound = false;
  } else {
    patch.at += drawnCount_;
    if (keepsDrawn_) [[unlikely]]
      carryKept(parentCanvas);
  }
  drawnFrom_ = static_cast<std::uint32_t>(start - parentCanvas.start());
  drawnCount_ = static_cast<std::uint32_t>(std::min<std::size_t>(patch.now() - start, kRunTooLong));
}

void Object::drawAllPatched(std::span<const Owned> children, const Canvas& canvas, Patch& patch) {
  // What changed in nothing is stepped over where it stands, as drawInParent would. The children drew one after
  // another in the frame before, each from where it notes, counted from where their parent started: those before the
  // first that changed are stepped over at once, as are those after the last where the ones between drew as many
  // commands as before.
  const std::size_t size = patch.before->size(), start = canvas.start();
  const std::size_t parentFrom = patch.at - (patch.now() - start);
  const std::ptrdiff_t shift = patch.shift;
  // The group's own comparison in this frame found which of them changed (checkDrawn), where it draws all of its
  // children, or those from its first on.
  std::size_t from = 0, to = children.size();
  if (const Group* group = children.empty() ? nullptr : children.front()->parent();
      group && group->children().data() == children.data() && group->changedChildren().to <= children.size()) {
    from = group->changedChildren().from;
    to = group->changedChildren().to;
  }
  auto stepTo = [&](std::size_t at) {
    if (at < patch.at || at > size) patch.isSound = false;
    patch.at = at;
  };
  if (from != 0 && from < to) stepTo(parentFrom + children[from]->drawnFrom_);
  for (std::size_t index = from; index < children.size(); ++index) {
    const Object& child = *children[index];
    if (index >= to && patch.shift == shift) {
      const Object& last = *children.back();
      if (last.drawnCount_ == kRunTooLong) patch.isSound = false;
      stepTo(parentFrom + last.drawnFrom_ + last.drawnCount_);
      break;
    }
    if (child.hasChanged_ || child.hasChangedBelow_ || child.keepsDrawn_ || child.drawnCount_ == kRunTooLong ||
        patch.at + child.drawnCount_ > size) {
      // A group that changed itself draws its whole tree anew, keeping nothing below it apart.
      if (patch.ends && child.hasChanged_ && !child.keepsDrawn_) [[unlikely]] {
        KeptEnds& ends = *patch.ends;
        ends.keep(child, canvas, patch.now());
        ends.stamp = epoch::now();
      }
      if (patch.way && &child == patch.way->end) [[unlikely]] {
        KeptWay& way = *patch.way;
        way.canvas = canvas;
        way.start = patch.now();
        way.stamp = epoch::now();
      }
      child.drawPatched(canvas, patch);
      continue;
    }
    child.drawnFrom_ = static_cast<std::uint32_t>(patch.now() - start);
    patch.at += child.drawnCount_;
  }
}

bool Object::drawWritten(Patch& patch, KeptWay& way) {
  if (!way.canvas || !epoch::holds(way.stamp, epoch::dependsOn::kPlacesFound)) return false;
  auto& end = const_cast<Object&>(*way.end);
  // A scroll view, whose content may draw more or fewer commands as it moves, draws on the kept canvas only where it
  // keeps for no view around it, and where each group above it notes its run.
  const bool mayGrow = end.keepsDrawn_;
  if (mayGrow) {
    if (way.canvas->keeper()) return false;
    for (const Group* above = end.parent_; above; above = above->parent_) {
      if (above->drawnCount_ >= kRunTooLong / 2) return false;
    }
  }
  const std::uint32_t drawnFrom = end.drawnFrom_, drawnCount = end.drawnCount_;
  patch.at = way.start;
  assert(way.canvas->patch() == &patch);  // kept as a walk of this patch drew on it
  end.drawPatched(*way.canvas, patch);
  if (patch.isSound && patch.at == way.start + drawnCount &&
      (patch.shift == 0 || (mayGrow && end.drawnCount_ < kRunTooLong))) {
    // What follows it in the frame moves along: so do the runs of the groups above it, and of their children after.
    if (patch.shift != 0) {
      for (Object* below = &end; Group* above = below->parent_; below = above) {
        above->drawnCount_ = static_cast<std::uint32_t>(above->drawnCount_ + patch.shift);
        const std::span<const Owned> drawn = above->drawnChildren();
        std::size_t at = 0;
        while (at < drawn.size() && drawn[at].get() != below) ++at;
        for (++at; at < drawn.size(); ++at) {
          drawn[at]->drawnFrom_ = static_cast<std::uint32_t>(drawn[at]->drawnFrom_ + patch.shift);
        }
      }
    }
    patch.at = patch.before->size();
    return true;
  }
  end.drawnFrom_ = drawnFrom;
  end.drawnCount_ = drawnCount;
  return false;
}

bool Object::drawAtEnds(Patch& patch, KeptEnds& ends) {
  // In the order they drew, each in its place: the frame before stands as it was around them. Each must draw as many
  // commands as it did, so that one that is no group draws them over its own run (Patch::inPlaceTo).
  patch.drawsInPlace = true;
  for (KeptEnds::End& end : ends.ends) {
    if (end.written == 0) continue;
    const Object& element = *end.element;
    const std::uint32_t drawnFrom = element.drawnFrom_, drawnCount = element.drawnCount_;
    patch.at = end.start;
    assert(end.canvas.patch() == &patch);
    element.drawPatched(end.canvas, patch);
    if (!patch.isSound || patch.shift != 0 || patch.at != end.start + drawnCount) {
      element.drawnFrom_ = drawnFrom;
      element.drawnCount_ = drawnCount;
      patch.drawsInPlace = false;
      return false;
    }
  }
  patch.drawsInPlace = false;
  patch.at = patch.before->size();
  return true;
}

std::uint64_t Patch::drawnAside() { return commandsDrawnAside; }

void Patch::apply(DrawList& list) const {
  // Each run drawn takes the place of the one it replaces. What lies between two runs moves by as much as the runs
  // before it grew, where it moves at all: to the left from the first on, to the right from the last back, so that
  // none is written over before it moved; then the runs drawn are put in the places left for them.
  const auto command = [&](std::size_t at) { return list.begin() + static_cast<std::ptrdiff_t>(at); };
  const auto put = [&](const Run& run, std::ptrdiff_t grown) {
    const auto first = drawn.begin() + static_cast<std::ptrdiff_t>(run.drawnFrom);
    std::copy(first, first + static_cast<std::ptrdiff_t>(run.drawnCount), command(run.from) + grown);
  };
  if (std::ranges::all_of(runs, [](const Run& run) { return run.count == run.drawnCount; })) {
    for (const Run& run : runs) put(run, 0);
    return;
  }
  const std::size_t size = list.size();
  const auto end = [&](std::size_t each) { return each + 1 < runs.size() ? runs[each + 1].from : size; };
  if (shift > 0) list.resize(size + static_cast<std::size_t>(shift));
  std::ptrdiff_t grown = 0;
  for (std::size_t each = 0; each < runs.size(); ++each) {
    const Run& run = runs[each];
    grown += static_cast<std::ptrdiff_t>(run.drawnCount) - static_cast<std::ptrdiff_t>(run.count);
    if (grown < 0) std::copy(command(run.from + run.count), command(end(each)), command(run.from + run.count) + grown);
  }
  for (std::size_t each = runs.size(); each-- > 0;) {
    const Run& run = runs[each];
    if (grown > 0) std::copy_backward(command(run.from + run.count), command(end(each)), command(end(each)) + grown);
    grown -= static_cast<std::ptrdiff_t>(run.drawnCount) - static_cast<std::ptrdiff_t>(run.count);
  }
  for (const Run& run : runs) {
    put(run, grown);
    grown += static_cast<std::ptrdiff_t>(run.drawnCount) - static_cast<std::ptrdiff_t>(run.count);
  }
  if (shift < 0) list.resize(size - static_cast<std::size_t>(-shift));
}

}  // namespace display
