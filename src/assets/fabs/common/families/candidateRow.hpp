// A candidate to choose, 640 x 165 from its top-left corner: a framed head, a name over a line of information, and the
// choose button under the text that takes its place.
//
//   families::candidateRow()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab candidateRow();

}  // namespace assets::fabs::families
