/*
 * Builds the bar from a nine-slice strip, a mirrored pair of lines and a stroked caption, all
 * direct children of the caller's parent.
 */
#include "assets/fabs/active/chuHanBattleView/eliminationLine.hpp"

namespace assets::fabs::active::chuHanBattleView {

void addLinePieces(Handle parent, const LinePieces& pieces, double reach, Num y) {
  const Sprite9Options line{"assets/newImage/scene/chuhanBattle/other/imgLine.png", {6, 65, 6, 65}, pieces.width};
  parent.insertWithTag(pieces.left, newSprite9Image(line)).at(-reach, y, Left);
  // Also anchored Left, so mirroring flips it about its outer end and it runs back towards the
  // centre.
  parent.insertWithTag(pieces.right, newSprite9Image(line)).at(reach, y, Left).mirrored();
}

Handle addEliminationLine(Handle parent, double width, const LinePieces& pieces, Num y) {
  auto strip = parent.insertWithTag("imgBg", newSprite9Image({kLineStrip, {19, 124, 19, 124}, width})).at(0, y);
  // The lines start 20 inside the strip's ends: width 665 gives a reach of 312.5.
  addLinePieces(parent, pieces, width / 2 - 20, y);
  parent.insertWithTag("_txtOutLine", newStrokeText({.text = "TTTTTTTTTTT", .size = 26, .color = {213, 213, 213}}))
      .at(0, y);
  return strip;
}

}  // namespace assets::fabs::active::chuHanBattleView
