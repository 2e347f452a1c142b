#pragma once

#include <string_view>

namespace display {

/// Where a tree comes from: "assets.fabs.common.topView6" and "createTopView".
struct Origin {
  std::string_view module, factory;
};

}  // namespace display
