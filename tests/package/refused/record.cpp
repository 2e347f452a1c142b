// A game's own kind, which may read what the frame last found of it, and may change none of it: an element's frame
// record changes only through the frame's own steps, those that some of the frame's parts share included, and its weak
// references turn null only as it is freed.
#include "display/elementFrame.hpp"
#include "display/group.hpp"
#include "display/pastUnchanged.hpp"
#include "display/siblingReaders.hpp"
#include "display/textAlone.hpp"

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
#elif defined(TAKES_ITS_TEXT_ALONE)
    display::ElementFrame::TextAlone::take(*this, {});
#elif defined(MARKS_ITS_SIBLING_READERS)
    display::ElementFrame::SiblingReaders::mark(*this);
#elif defined(STEPS_PAST_ITSELF)
    display::ElementFrame::PastUnchanged::next(*this, children());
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
