// The bar that marks who is out in the two-camp battle's lists, and the stamp on those who are.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::chuHanBattleView {

inline constexpr std::string_view kOutStamp = "assets/newImage/common/tip/tip10.png";
inline constexpr std::string_view kLineStrip = "assets/newImage/scene/chuhanBattle/other/imgLineBg.png";

struct LinePieces {
  std::string_view left = "_imgLeft", right = "_imgRight";
  Num width;
};

/// Two lines that run inwards from `reach` to either side of the centre line.
void addLinePieces(Handle parent, const LinePieces& pieces, double reach, Num y = 0);
/// The strip, the lines and `_txtOutLine`, centred on the line `y`. Returns the strip.
Handle addEliminationLine(Handle parent, double width, const LinePieces& pieces = {}, Num y = 0);

}  // namespace assets::fabs::active::chuHanBattleView
