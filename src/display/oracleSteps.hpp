// The steps of the oracle of a build with checks, which draws a tree anew to find which element drew a command that
// differs (display/oracle.cpp).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "display/elementFrame.hpp"

namespace display {

struct ElementFrame::OracleSteps {
  /// What `element`'s kind adds to its drawn state (Object::addDrawnState), as a fresh comparison would ask it.
  static bool addDrawnState(const Object& element, DrawnState& state) { return element.addDrawnState(state); }
  /// The runs of the elements from `top` down, in the order of a walk of the tree, to be put back after a drawing that
  /// notes its own.
  using Runs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  static Runs runsBelow(const Object& top);
  static void putBackRuns(const Object& top, const Runs& runs);
};

}  // namespace display
