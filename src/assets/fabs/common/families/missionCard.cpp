/*
 * Builds the card of one mission and the parts of the award preview: its panel with a list, and
 * the rows for that list. The card and the preview's row draw their reward band through one
 * helper, and both are 650 wide with the root at the top-left corner. Background plates are
 * inserted first, since later children lie over earlier ones.
 */
#include "assets/fabs/common/families/missionCard.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {
namespace {

void addRewards(Handle row, Point band, Point label, Num awardsY) {
  row.insertWithTag("img_2265", newImage(kRewardBand)).at(band, Left);
  row.insertWithTag("_txtTip", newText({.text = "reward:", .size = 22, .color = color::grey})).at(label, Left);
  // The x is fixed at 325, half the 650 width of both callers; a row of another width would get
  // its awards off centre.
  row.insertWithTag("_gAward", newGroup()).at(325, awardsY);
}

// Puts the place at the text's left edge and a little above its middle. The card's and the preview
// row's target texts share it.
constexpr Anchor kProgressAnchor{0, 0.4357};

}  // namespace

Prefab missionCard(const MissionCard& look) {
  constexpr std::string_view kCard = "assets/newImage/scene/treasureShip/image/image10.png";
  constexpr std::string_view kIconFrame = "assets/newImage/scene/treasureShip/image/image9.png";
  Prefab root;
  // The third inset is the bottom one. By default top and bottom take 230 + 30 = 260 of the height
  // of 289, which leaves 29 to stretch; a look with a smaller height has to keep that sum below
  // it.
  root.insertWithTag("_imgBg", newSprite9Image({kCard, {230, 24, look.bottomInset, 24}, 650, look.height}))
      .anchor(TopLeft);
  root.insertWithTag("img_433", newSprite9Image({kIconFrame, {9, 9, 9, 9}, look.iconFrameSize, look.iconFrameSize}))
      .at(look.iconFrame);
  // Without a picture there is no `img_111` at all, so a lookup of that tag has to allow for its
  // absence.
  if (!look.picture.empty()) root.insertWithTag("img_111", newImage(look.picture)).at(look.iconFrame);
  // This place is fixed and does not follow `look.iconFrame`.
  root.insertWithTag("_gIcon", newGroup()).at(87.2539, 90.2169);

  root.insertWithTag("_txtName", newText({.text = "name", .size = 26, .color = color::amber})).at(look.textX, 45, Left);
  root.insertWithTag("_txtIntro", newText({.text = "introduce", .size = 22, .width = 460.6615, .color = color::body}))
      .at(look.textX, 78, TopLeft);
  root.insertWithTag("img_435", newImage("assets/newImage/scene/treasureShip/image/image8.png")).at(557, 45);
  root.insertWithTag("_rtxtTap", newRichText({.text = "preview", .color = color::yellow})).at(557, 45);
  root.insertWithTag("_rtxtNeed", newBodyText({.text = "need(5/10)", .size = 22})).at(look.progress, kProgressAnchor);

  addRewards(root, look.band, look.label, look.awardsY);
  root.insertWithTag("_btnAward", common::newBtn_yellow::createBtn()).at(look.claim);
  root.insertWithTag("_imgGet", newImage(kReceivedStamp)).at(look.claim);
  return root;
}

Owned newMissionList(Num height, Num topPadding) {
  return newColumnList({.width = 668, .height = height, .hAlign = 1, .lineGap = 10, .topPadding = topPadding});
}

void addAwardSteps(Handle root) {
  // The panel spans 105 to 105 + 945 = 1050 and the list 108 to 108 + 938 = 1046, so the list
  // stays within the panel; change the two heights together.
  root.insertWithTag("img_556", newPanel(668, 945)).at(0, 105, Top);
  root.insertWithTag("_CusListView_6", newMissionList(938)).at(0, 108, Top);
  root.insertWithTag("_txtNum", newRichText({.color = color::grey})).at(318.6, 76.7798, Right);
}

Prefab awardStepRow() {
  Prefab root;
  Sprite9Options plate{art::row, {27, 24, 27, 24}, 650, 135.616};
  root.insertWithTag("_imgBg", newSprite9Image(plate)).anchor(TopLeft);
  root.insertWithTag("img_888", newImage("assets/newImage/common/image9/img70.png")).at(325, 28.643).width(635.1089);
  root.insertWithTag("_rtxtNeed", newRichText({.text = "need(2/3)", .color = {238, 176, 90}}))
      .at(37.4073, 25.5864, kProgressAnchor);
  addRewards(root, {24.3248, 73.6494}, {37.4072, 71.8676}, 91.0995);
  return root;
}

}  // namespace assets::fabs::families
