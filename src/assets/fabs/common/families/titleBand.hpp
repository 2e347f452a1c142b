// The band that introduces an event, a little wider than the screen, under a large title. The caller adds the words.
//
//   families::addTitleBand(root, 184);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// `_imgBg`, which is returned, and `_bmTitle`.
Handle addTitleBand(Handle root, Num height);

}  // namespace assets::fabs::families
