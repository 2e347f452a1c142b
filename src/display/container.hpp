#pragma once

#include "display/group.hpp"

namespace display {

/// Shows its children only inside its rectangle. Their positions count from its centre, whatever its anchor.
class Container : public Group {
 public:
  static constexpr std::string_view kKind = "container";

  Container(Num width, Num height) { placeSize(width, height); }

  std::string_view kind() const override { return kKind; }
  static constexpr KindTraits<Container> kTraits{.addsDrawnState = true, .notesWrites = true};
  Vec childOrigin() const override { return box().centre(); }
  std::optional<Box> clipBox() const override { return box(); }
};

}  // namespace display
