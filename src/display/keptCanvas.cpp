// How the patched walk keeps the canvas that an element is drawn on for the ways that draw it again alone or at the
// ends (display/drawnAlone.cpp, display/drawnAtEnds.cpp): a copy of the canvas's record in room of its own. Here,
// where the record is in sight, the copy is made where it is kept.
#include "display/keptCanvas.hpp"

#include <new>

#include "display/canvasRecord.hpp"
#include "display/framePatch.hpp"
#include "display/keptEnds.hpp"
#include "display/keptWay.hpp"

namespace display {

KeptCanvas::KeptCanvas(const CanvasRecord& record) : record_(new (room_) CanvasRecord(record)) {}

KeptCanvas::KeptCanvas(const KeptCanvas& other) : record_(new (room_) CanvasRecord(other.record())) {}

KeptCanvas& KeptCanvas::operator=(const KeptCanvas& other) {
  if (this != &other) record_ = new (room_) CanvasRecord(other.record());
  return *this;
}

bool KeptCanvas::isInKeptContent() const { return record_->keeper() != nullptr; }

const Patch* KeptCanvas::patch() const { return record_->patch(); }

void Patch::keepEnd(const Object& element, const CanvasRecord& canvas) {
  ends->keep(element, canvas, now());
  // Past the most kept, the ends are not whole, and nothing more of this frame is kept in them.
  if (!ends->isWhole) ends = nullptr;
}

void Patch::keepWay(const CanvasRecord& canvas) { way->keep(canvas, now()); }

void Patch::dropEnds() {
  ends->isWhole = false;
  ends = nullptr;
}

}  // namespace display
