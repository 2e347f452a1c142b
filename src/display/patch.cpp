// The patched way: a frame drawn into the frame before, walked down to the elements that changed. What changed draws
// aside and takes the place of its run, and what follows moves along. The ways that draw only the elements kept from
// the frame before are in display/drawnAlone.cpp and display/drawnAtEnds.cpp; the Patcher that takes each, as the
// planner chose, is in display/patch.hpp.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/framePatch.hpp"
#include "display/frameSlot.hpp"
#include "display/group.hpp"
#include "display/heldCanvas.hpp"
#include "display/keptCanvas.hpp"
#include "display/object.hpp"
#include "display/patchSteps.hpp"

namespace display {

namespace {
[[gnu::tls_model("initial-exec")]] constinit thread_local std::uint64_t commandsDrawnAside = 0;
}  // namespace

void ElementFrame::PatchSteps::drawPatched(const Object& element, const CanvasRecord& parentCanvas, Patch& patch) {
  FrameSlot& record = slot(element);
  // Drawn into the frame before, whose commands it walks, adding only what changed.
  const std::size_t start = patch.now(), from = patch.at;
  if (record.drawnCount == FrameSlot::kRunTooLong || from + record.drawnCount > patch.before->size()) {
    patch.isSound = false;
  } else if (record.hasChanged && element.isPresent() && record.keepsDrawn) [[unlikely]] {
    // It may change its commands where they stand, as a scroll view that moves its content does, or else draws
    // aside as below.
    HeldCanvas own(parentCanvas, element.transform(), element.alpha, start, patch.before, from);
    element.draw(own.canvas());
    if (patch.at != from + record.drawnCount) patch.isSound = false;
  } else if (record.hasChanged && element.isPresent()) {
    HeldCanvas own(parentCanvas, element.transform(), element.alpha);
    // Changed only as a text whose figures were taken in place, it writes them into its own run where it stands:
    // not where the content it lies in notes its sight and commands, as a fresh draw would.
    if (record.hasChangedOnlyMarked && !own.isNotingContent() && element.drawTakenInPlace(own.canvas(), patch, from)) {
      patch.at += record.drawnCount;
    } else if (patch.drawsInPlace && !record.isGroup && !own.isNotingContent()) {
      // Where it must draw as many commands as before, over its own run: nothing draws aside to be put there later.
      patch.inPlaceTo = from + record.drawnCount;
      element.draw(own.canvas());
      if (patch.at != patch.inPlaceTo) patch.isSound = false;
      patch.inPlaceTo = 0;
    } else {
      const std::size_t aside = patch.drawn.size();
      own.drawAside(aside);
      element.draw(own.canvas());
      const std::size_t count = patch.drawn.size() - aside;
      commandsDrawnAside += count;
      patch.runs.push_back({from, record.drawnCount, aside, count});
      patch.at += record.drawnCount;
      patch.shift += static_cast<std::ptrdiff_t>(count) - static_cast<std::ptrdiff_t>(record.drawnCount);
    }
  } else if (record.hasChanged) {
    // Hidden or clear now: its run goes.
    patch.runs.push_back({from, record.drawnCount, patch.drawn.size(), 0});
    patch.at += record.drawnCount;
    patch.shift -= static_cast<std::ptrdiff_t>(record.drawnCount);
  } else if (record.hasChangedBelow && element.isPresent()) {
    HeldCanvas own(parentCanvas, element.transform(), element.alpha, start);
    element.draw(own.canvas());
    // What it drew of its own, and its children's runs, must have ended where its run did.
    if (patch.at != from + record.drawnCount) patch.isSound = false;
  } else {
    patch.at += record.drawnCount;
    if (record.keepsDrawn) [[unlikely]]
      element.carryKept(parentCanvas);
  }
  noteRun(element, start - startOf(parentCanvas), patch.now() - start);
}

void ElementFrame::PatchSteps::drawAllPatched(std::span<const Owned> children, const CanvasRecord& canvas,
                                              Patch& patch) {
  // What changed in nothing is stepped over where it stands, as drawInParent would. The children drew one after
  // another in the frame before, each from where it notes, counted from where their parent started: those before the
  // first that changed are stepped over at once, as are those after the last where the ones between drew as many
  // commands as before.
  const std::size_t size = patch.before->size(), start = startOf(canvas);
  const std::size_t parentFrom = patch.at - (patch.now() - start);
  const std::ptrdiff_t shift = patch.shift;
  // The group's own comparison in this frame found which of them changed (checkDrawn), where it draws all of its
  // children, or those from its first on.
  std::size_t from = 0, to = children.size();
  if (const Group* group = children.empty() ? nullptr : children.front()->parent();
      group && group->children().data() == children.data() && slot(*group).changedChildren().to <= children.size()) {
    from = slot(*group).changedChildren().from;
    to = slot(*group).changedChildren().to;
  }
  auto stepTo = [&](std::size_t at) {
    if (at < patch.at || at > size) patch.isSound = false;
    patch.at = at;
  };
  if (from != 0 && from < to) stepTo(parentFrom + slot(*children[from]).drawnFrom);
  for (std::size_t index = from; index < children.size(); ++index) {
    const Object& child = *children[index];
    if (index >= to && patch.shift == shift) {
      const Object& last = *children.back();
      if (slot(last).drawnCount == FrameSlot::kRunTooLong) patch.isSound = false;
      stepTo(parentFrom + slot(last).drawnFrom + slot(last).drawnCount);
      break;
    }
    if (slot(child).hasChanged || slot(child).hasChangedBelow || slot(child).keepsDrawn ||
        slot(child).drawnCount == FrameSlot::kRunTooLong || patch.at + slot(child).drawnCount > size) {
      // A group that changed itself draws its whole tree anew, keeping nothing below it apart.
      if (patch.ends && slot(child).hasChanged && !slot(child).keepsDrawn) [[unlikely]] {
        patch.keepEnd(child, canvas);
      }
      if (patch.ends && slot(child).holdsSiblingReader) [[unlikely]]
        patch.dropEnds();
      if (&child == patch.wayEnd) [[unlikely]] {
        patch.keepWay(canvas);
      }
      drawPatched(child, canvas, patch);
      continue;
    }
    slot(child).drawnFrom = static_cast<std::uint32_t>(patch.now() - start);
    patch.at += slot(child).drawnCount;
  }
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
