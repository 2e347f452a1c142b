#pragma once

#include "display/group.hpp"

namespace display {

/// A group that clips its children to a bitmap mask, centred on its origin.
class MaskedGroup : public Group {
 public:
  static constexpr std::string_view kKind = "maskedGroup";

  MaskedGroup() = default;

  /// The mask's image; without one nothing is clipped.
  Path mask;

  std::string_view kind() const override { return kKind; }

 protected:
  void describeOptions(Inspector& out) const override { out.optional("mask", mask); }
};

}  // namespace display
