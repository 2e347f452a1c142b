// Sharing a term of office as a card.
#include "assets/fabs/active/hundredLeader/leaderParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::hundredLeader::leaderShareViewFab {
namespace {

/// A plate made of one half, drawn twice.
void addHalvedPlate(Handle parent, std::string_view half, Num y) {
  parent.insertWithTag("imgLeftHalf", newImage(half)).at(0, y, Right);
  parent.insertWithTag("imgRightHalf", newImage(half)).at(0, y, Right).mirrored();
}

/// The popup for sharing a card. The origin is the title plate.
Prefab createLeaderShareView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/hundredLeader/title/title_share.png"));
  root.insertWithTag("imgPanel",
                     newSprite9Image({"assets/newImage/common/image9/img48.png", {50, 50, 50, 50}, 660, 965}))
      .at(0, 50, Top);
  root.insertWithTag("_gContent", newGroup()).at(0, 583);
  root.insertWithTag("imgBand", newImage(art::pagePanel)).at(0, 954, Top).sized(656, 60);
  root.insertWithTag("_txtTip", newText({.color = {127, 127, 127}})).at(345.61, 1142.37, Right);
  root.insertWithTag("_txtShare", newText({.size = 28})).at(0, 978);
  root.insertWithTag("_btnOK", common::btn_yellow::createBtn()).at(0, 1071.86);
  return root;
}

void addTitleBlock(Handle card) {
  auto block = card.insertWithTag("Group_6", newGroup()).at(0, -546.77);
  block.insertWithTag("_txtTitle", newText({.size = 30}));
  block.insertWithTag("_txtSilver", newText()).at(-277.65, 40, Left);
  block.insertWithTag("_txtDay", newText()).at(277.68, 40, Right);
  addGauge(block, "_progress", 300).at(0, 39.79);
  block.insertWithTag("_txtProgress", newText()).at(0, 40);
}

void addAttributeBlock(Handle card) {
  constexpr struct { double x, y; } kIcons[] = {{-206, 42}, {92, 42}, {-206, 78}, {92, 78}};
  constexpr double kTextsY = -16.87;
  auto block = card.insertWithTag("Group_3", newGroup()).at(0, 333.46);
  for (int i = 0; i < 4; ++i) addAttributeIcon(block, i + 1).at(kIcons[i].x, kIcons[i].y);
  addHalvedPlate(block, "assets/newImage/scene/hundredLeader/image/caption_half_bg.png", 5);
  auto texts = block.insertWithTag("Group_7", newGroup()).at(0, kTextsY);
  texts.insertWithTag("_txtLv", newText({.size = 28})).at(0, 19.17);
  for (int i = 0; i < 4; ++i) {
    texts.insertWithTag(Joined("_txtAttr_", i + 1), newText()).at(kIcons[i].x + 22, kIcons[i].y - kTextsY, Left);
  }
  block.insertWithTag("_cusList", newRowList({.width = 600, .height = 40, .hAlign = 1})).at(0, 118.27);
}

void addFoot(Handle card) {
  constexpr std::string_view kLike = "assets/newImage/scene/hundredLeader/image/img19.png";
  auto foot = card.insertWithTag("Group_5", newGroup()).at(0, 500);
  foot.insertWithTag("imgBg", newSprite9Image({art::pagePanel, {30, 50, 30, 50}, 603, 66})).anchor(Top);
  foot.insertWithTag("_txtShare", newText()).at(0, 31.69);
  auto like = foot.insertWithTag("_gLike", newGroup()).at(51.38, 0);
  like.insertWithTag("_btnLike", newShrinkButton(kLike, 0.9)).at(-78.48, 33.89);
  like.insertWithTag("_imgLike", newImage(kPointIcon)).at(-78.48, 33.89).scaled(1.5);
  like.insertWithTag("_txtLike", newText({.color = color::midGrey})).at(-36.09, 37.88, Left);
}

/// The card, 603 x 1132 around its origin.
Prefab createLeaderSharePanel() {
  Prefab root;
  auto card = root.insertWithTag("Group_2_0", newGroup());
  card.insertWithTag("imgFrame", newSprite9Image({art::frame, {48, 48, 48, 48}, 603, 1132}));
  card.insertWithTag("_gBg", newGroup());
  card.insertWithTag("_gImage", newGroup()).at(-2.09, 98.81);
  card.insertWithTag("_posWord", newGroup()).at(80.55, 40.86);
  card.insertWithTag("imgTitleBand", newSprite9Image({art::pagePanel, {35, 50, 35, 50}, 603, 85}))
      .at(0, -566, Top)
      .alpha255(178);
  addHalvedPlate(card, "assets/newImage/scene/hundredLeader/image/title_half_bg.png", -545);
  card.insertWithTag("imgLowerBand", newSprite9Image({art::pagePanel, {30, 50, 30, 50}, 603, 190}))
      .at(0, 408)
      .alpha255(178);
  addTitleBlock(card);
  addAttributeBlock(card);
  addFoot(card);
  return root;
}

/// A place for someone's card, on the origin, with a close button at the card's corner.
Prefab createLeaderSeeShareView() {
  constexpr std::string_view kClose = "assets/newImage/common/button/btn44.png";
  Prefab root;
  root.insertWithTag("_gContent", newGroup());
  root.insertWithTag("_btnClose", newShrinkButton(kClose, 0.9)).at(299, -563);
  return root;
}

/// An entry on the card, from its top-left corner.
Prefab createItemEntry() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(51.8, 16.09);
  root.insertWithTag("_txtName", newText({.size = 22})).at(52, 15.56);
  return root;
}

}  // namespace

FABS_MODULE(createLeaderShareView, createLeaderSharePanel, createLeaderSeeShareView, createItemEntry);
// "One entry of the card's entries row", the card's list `_cusList`, from its top-left corner, its strip art's holder
// "at (51.80, 16.09)" and its name "centred at (52, 15.56)": 104 along the row about that line, whatever the name.
FABS_PLACE(in("createLeaderSharePanel", "_cusList").box(104, 0).origin(0, 0), createItemEntry);
// The share viewer, "a card with only a close button at its corner": a card holder with its "close button at the
// corner of a 603 by 1132 card", "on the upper right corner of a card centred on the holder", a popup about its origin.
FABS_PLACE(popup, createLeaderSeeShareView);
// The share card goes into the viewer's `_gContent`, the "empty holder of the share card", whose close button stands
// "on the upper right corner of a card centred on the holder": the card is "603 by 1132, centred on its origin". How
// a card is fitted into the share popup's holder is left to the controller.
FABS_PLACE(in("createLeaderSeeShareView", "_gContent").box(603, 1132).centredOnOrigin(), createLeaderSharePanel);
// A card in the 1166-high popup frame, which hangs from its origin.
FABS_PLACE(centred, createLeaderShareView);
}  // namespace assets::fabs::active::hundredLeader::leaderShareViewFab
