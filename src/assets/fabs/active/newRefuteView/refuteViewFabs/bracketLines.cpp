// The line pieces that go into a bracket row's line groups once a pairing is decided. Each begins on its origin.
#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::newRefuteView::refuteViewFabs {
namespace {

constexpr std::string_view kWinAcross = "assets/newImage/scene/newRefute/image/line3.png";
constexpr std::string_view kWinUpright = "assets/newImage/scene/newRefute/image/line2.png";
constexpr std::string_view kLoseLine = "assets/newImage/scene/newRefute/image/line4.jpg";

struct Side {
  int inward;  ///< the sign of x towards the row's middle
  Anchor outerEnd, innerEnd;
};
constexpr Side kLeft{1, Left, Right}, kRight{-1, Right, Left};

enum class Slot { upper, lower };

Prefab winPiece(const Side& side, Num height, Num y, Anchor anchor, Num rotation = 0) {
  Prefab root;
  root.insertWithTag("img_700", newImage(kWinAcross)).anchor(side.outerEnd);
  root.insertWithTag("img_701", newImage(kWinUpright)).at(20 * side.inward, y, anchor).height(height).rotated(rotation);
  return root;
}

Prefab losePiece(const Side& side, Slot slot, Num length) {
  const bool isUpper = slot == Slot::upper;
  Prefab root;
  auto across = root.insertWithTag(isUpper ? "img_700" : "img_700_0", newSprite9Image({kLoseLine, {1, 6, 1, 6}, 21}));
  across.anchor(side.outerEnd);
  auto upright = root.insertWithTag(isUpper ? "img_701" : "img_701_0", newImage(kLoseLine));
  upright.at(20 * side.inward, 0, isUpper ? Left : Right).width(length).rotated(90);
  return root;
}

/// A beaten semi-finalist's way: outwards, down by `drop` and back in to the third middle place.
Prefab thirdPlacePiece(const Side& side, int drop) {
  Prefab root;
  root.insertWithTag("img_701_0", newSprite9Image({kWinUpright, {10, 1, 10, 1}, natural, drop + 6}))
      .at(-18 * side.inward, -3, Top);
  root.insertWithTag("img_700_0", newImage(kWinAcross)).anchor(side.innerEnd).width(18);
  root.insertWithTag("img_700_0_0", newImage(kWinAcross)).at(233 * side.inward, drop, side.innerEnd).width(250);
  return root;
}

/// For the rows of joined pairs: 1 runs down from the upper slot, 2 up from the lower one.
Prefab createLeftWinLine1() { return winPiece(kLeft, 32, -2.5, Top); }
Prefab createLeftWinLine2() { return winPiece(kLeft, 31, -15.5, Center, 180); }
Prefab createLeftLoseLine1() { return losePiece(kLeft, Slot::upper, 27); }
Prefab createLeftLoseLine2() { return losePiece(kLeft, Slot::lower, 27); }
Prefab createRightWinLine1() { return winPiece(kRight, 32, 13.5, Center); }
Prefab createRightWinLine2() { return winPiece(kRight, 32, -13.5, Center); }
Prefab createRightLoseLine1() { return losePiece(kRight, Slot::upper, 27); }
Prefab createRightLoseLine2() { return losePiece(kRight, Slot::lower, 27); }

/// Likewise for the inner line groups of the last four.
Prefab createLeftWinLine4_1() { return winPiece(kLeft, 57, -2.5, Top); }
Prefab createLeftWinLine4_2() { return winPiece(kLeft, 53, 0, Top, 180); }
Prefab createLeftLoseLine4_1() { return losePiece(kLeft, Slot::upper, 50); }
Prefab createLeftLoseLine4_2() { return losePiece(kLeft, Slot::lower, 49); }
Prefab createRightWinLine4_1() { return winPiece(kRight, 57, -2.5, Top); }
Prefab createRightWinLine4_2() { return winPiece(kRight, 58, -26, Center, 180); }
Prefab createRightLoseLine4_1() { return losePiece(kRight, Slot::upper, 49); }
Prefab createRightLoseLine4_2() { return losePiece(kRight, Slot::lower, 49); }

/// For the outer line groups of the last four.
Prefab createLeftLoseLine4_1_1() { return thirdPlacePiece(kLeft, 160); }
Prefab createLeftLoseLine4_1_2() { return thirdPlacePiece(kLeft, 60); }
Prefab createRightLoseLine4_1_1() { return thirdPlacePiece(kRight, 160); }
Prefab createRightLoseLine4_1_2() { return thirdPlacePiece(kRight, 60); }

}  // namespace

FABS_MODULE(createLeftWinLine1, createLeftWinLine2, createLeftLoseLine1, createLeftLoseLine2, createRightWinLine1,
            createRightWinLine2, createRightLoseLine1, createRightLoseLine2, createLeftWinLine4_1, createLeftWinLine4_2,
            createLeftLoseLine4_1, createLeftLoseLine4_2, createRightWinLine4_1, createRightWinLine4_2,
            createRightLoseLine4_1, createRightLoseLine4_2, createLeftLoseLine4_1_1, createLeftLoseLine4_1_2,
            createRightLoseLine4_1_1, createRightLoseLine4_1_2);
// The bracket rows "hold empty line groups" for these pieces, whose "origin is the point where the line group sits in
// its bracket row": "`1` pieces serve the upper slot of a pair ... `2` pieces serve the lower slot", "the plain set
// fits the pairs of `createOutItem2` and `createOutItem3`" and "the `4_` set fits the taller pairs" of the last row.
FABS_PLACE(in("createOutItem2", "gLeft/_gLeftLine/_gLeftLine1"), createLeftLoseLine1, createLeftWinLine1);
FABS_PLACE(in("createOutItem2", "gLeft/_gLeftLine/_gLeftLine2"), createLeftLoseLine2, createLeftWinLine2);
FABS_PLACE(in("createOutItem2", "gRight/_gRightLine/_gRightLine1"), createRightLoseLine1, createRightWinLine1);
FABS_PLACE(in("createOutItem2", "gRight/_gRightLine/_gRightLine2"), createRightLoseLine2, createRightWinLine2);
FABS_PLACE(in("createOutItem4", "gLeft/_gLeftLine/_gLeftLine1"), createLeftLoseLine4_1, createLeftWinLine4_1);
FABS_PLACE(in("createOutItem4", "gLeft/_gLeftLine/_gLeftLine2"), createLeftLoseLine4_2, createLeftWinLine4_2);
FABS_PLACE(in("createOutItem4", "gRight/_gRightLine/_gRightLine1"), createRightLoseLine4_1, createRightWinLine4_1);
FABS_PLACE(in("createOutItem4", "gRight/_gRightLine/_gRightLine2"), createRightLoseLine4_2, createRightWinLine4_2);
// "The long lose pieces serve the outer line groups of `createOutItem4`, which sit on the far side of the two name
// slots of a pair", each drawing "a path from the origin 18 outward".
FABS_PLACE(in("createOutItem4", "gLeft/_gLeftLine/_gLeftLine4_1"), createLeftLoseLine4_1_1);
FABS_PLACE(in("createOutItem4", "gLeft/_gLeftLine/_gLeftLine4_2"), createLeftLoseLine4_1_2);
FABS_PLACE(in("createOutItem4", "gRight/_gRightLine/_gRightLine4_1"), createRightLoseLine4_1_1);
FABS_PLACE(in("createOutItem4", "gRight/_gRightLine/_gRightLine4_2"), createRightLoseLine4_1_2);
}  // namespace assets::fabs::active::newRefuteView::refuteViewFabs
