// The small pictures of the three kinds of lamp.
#pragma once

#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::lampView {

inline constexpr int kLampKinds[] = {1, 2, 3};

/// The picture of `kind` under `tag`; that of the second kind is brought to the width of the others.
inline Handle addLampPicture(Handle parent, std::string_view tag, int kind) {
  auto picture = parent.insertWithTag(tag, newImage(Joined("assets/newImage/scene/lamp/img/lamp", kind, ".png")));
  return kind == 2 ? picture.width(198) : picture;
}

}  // namespace assets::fabs::active::lampView
