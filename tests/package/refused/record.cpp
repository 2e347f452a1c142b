// A game's own kind, which may read what the frame last found of it, and may change none of it: an element's frame
// record changes only through the frame's own steps, and its weak references turn null only as it is freed.
#include "display/elementFrame.hpp"
#include "display/group.hpp"

class Shelf : public display::Group {
 public:
  bool wasShown() const { return display::ElementFrame::of(*this).wasShown != 0; }  // what any code may read
  void forget() {
#if defined(WRITES_WHAT_IT_READS)
    display::ElementFrame::of(*this).hasChanged = 0;
#elif defined(WRITES_ITS_RECORD)
    frame_.hasChanged = 0;
#elif defined(OPENS_THE_DOOR)
    display::ElementFrame::slot(*this).hasChanged = 0;
#elif defined(CLEARS_ITS_WEAK_REFERENCES)
    display::WeakRef::objectFreed(nullptr, {});
#endif
  }
};

bool makeShelf() {
  Shelf shelf;
  shelf.forget();
  return shelf.wasShown();
}
