// A candidate to choose, 640 x 165 from its top-left corner: a framed head, a name over a line of information, and the
// choose button under the text that takes its place.
//
//   families::candidateRow()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab candidateRow();

/// A wife to choose, from the top-left corner: her head, the text `_txt_info` from `text`, and `_btn_choose`.
Prefab wifeChoiceRow(Point text, Point button);

}  // namespace assets::fabs::families
