// A canvas's record kept by value where the record itself is out of sight: the ways that draw again only what a frame
// before drew keep the canvas each element was drawn on so, and need no more of the record than its name and where its
// run starts (display/canvasRecord.hpp defines it, display/keptCanvas.cpp copies it, and display/canvas.cpp checks
// that it fits its room and begins with its start).
#pragma once

#include <cstddef>

namespace display {

class CanvasRecord;
struct Patch;

/// The room that a canvas's record takes, and its alignment.
inline constexpr std::size_t kCanvasRecordRoom = 112, kCanvasRecordAlign = 8;

/// A copy of a canvas's record, in room of its own, kept for the frames after the one that drew on it, and what the
/// ways that draw on it again ask of it, as the record says (CanvasRecord::keeper and patch).
class KeptCanvas {
 public:
  explicit KeptCanvas(const CanvasRecord& record);
  KeptCanvas(const KeptCanvas& other);
  KeptCanvas& operator=(const KeptCanvas& other);
  ~KeptCanvas() = default;

  const CanvasRecord& record() const { return *record_; }
  bool isInKeptContent() const;
  const Patch* patch() const;

 private:
  alignas(kCanvasRecordAlign) std::byte room_[kCanvasRecordRoom];
  const CanvasRecord* record_;
};

/// Where the run of the element drawing on a canvas starts (CanvasRecord::start): the record's first field, whose
/// address a record of standard layout shares, read here without the rest of it (display/canvas.cpp checks both).
inline std::size_t startOf(const CanvasRecord& record) { return *reinterpret_cast<const std::size_t*>(&record); }

}  // namespace display
