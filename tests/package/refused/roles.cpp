// A game's own kind derived from a group, which asks for the roles that only the library's own kinds take.
#include <bit>

#include "display/group.hpp"
#include "display/placesFound.hpp"

class Shelf : public display::Group {
 public:
  Shelf() {
    isComparedEachFrame();  // what any kind may say
#if defined(KEEPS_DRAWN)
    keepsDrawn();
#elif defined(KEEPS_DRAWN_WITH_A_KEY)
    keepsDrawn({});
#elif defined(KEEPS_DRAWN_WITH_A_CAST_KEY)
    keepsDrawn(std::bit_cast<display::LibraryRole>(char{}));
#elif defined(KEEPS_DRAWN_WITH_A_KEY_READ_THROUGH_A_CAST)
    alignas(display::LibraryRole) char bytes[sizeof(display::LibraryRole)]{};
    keepsDrawn(*reinterpret_cast<display::LibraryRole*>(bytes));
#endif
  }
  void update(float seconds) override {
    Group::update(seconds);
#if defined(RESTS_AS_LEFT)
    display::noteRestingAsLeft(*this, {});
#endif
  }
};

void makeShelf() { Shelf shelf; }
