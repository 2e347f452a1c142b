/*
 * Assembles achievement cards from a background, a name, slots for icons and a bottom line. Two
 * layouts measure from the card's top edge, the third from a point inside the card. The private
 * helpers serve that third layout, where plate and name share one anchor point. Claim buttons and
 * the marks that replace them are stacked on the same spot, and nothing here hides any of them.
 */
#include "assets/fabs/common/families/achievementRow.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {
namespace {

// Used for both the plate and the name, so they move together. On the default card, whose top is
// at -187.5, this is 36.5 below the top edge.
constexpr Point kScoreRowName{0, -151};

Handle addRibbon(Handle parent) {
  return parent.insertWithTag("imgRedBg", newImage("assets/newImage/scene/newMultiActive/image/4.png"));
}

// Has to run before the name is inserted, or the ribbon would cover it. In the grouped case the
// group carries the position and the ribbon stays at the group's origin.
void addNamePlate(Handle row, NamePlate plate) {
  switch (plate) {
    case NamePlate::ribbon:
      addRibbon(row).at(kScoreRowName);
      break;
    case NamePlate::grouped:
      addRibbon(row.insertWithTag("g_nameBg", newGroup()).at(kScoreRowName));
      break;
    case NamePlate::empty:
      row.insertWithTag("_g_nameBg", newGroup()).at(kScoreRowName);
      break;
  }
}

void addScoreLine(Handle row, std::string_view scoreTag) {
  auto newLineText = [](Color fill) { return newCentredText({.color = fill}); };
  auto line = row.insertWithTag("_g_other", newGroup()).at(0, 58);
  line.insertWithTag("_img_get", newImage("assets/newImage/common/tip/cn_tip999.png")).at(240, 0);
  line.insertWithTag(scoreTag, newLineText(color::body)).at(-300, 1, Left);
  line.insertWithTag("_txt_unfinished", newLineText({255, 0, 0})).at(240, 0);
  line.insertWithTag("_btn_award", common::newBtn_yellow::createBtn()).at(240, 0);
}

}  // namespace

Prefab awardRow() {
  Prefab root;
  root.insertWithTag("_imgBg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {20, 20, 20, 20}}))
      .anchor(TopLeft);
  root.insertWithTag("_gTopBg", newGroup()).at(339.5, 28);
  root.insertWithTag("_gIcon", newGroup()).at(-35.5, -60);
  return root;
}

// Positions are written from the card's left edge and shifted by `left`, which is 0 or -339.5. The
// claim button at 560 therefore lands at 220.5 when the origin is the top centre.
Prefab achievementRow(RowOrigin origin) {
  constexpr double kHalfWidth = 339.5;
  const bool isCentred = origin == RowOrigin::topCentre;
  const double left = isCentred ? -kHalfWidth : 0;

  Prefab root;
  root.insertWithTag("_imgBg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {169, 339, 169, 339}}))
      .anchor(isCentred ? Top : TopLeft);
  root.insertWithTag("img_3", newImage("assets/newImage/common/box/26.png")).at(left + kHalfWidth, 0, Top);
  root.insertWithTag("_txtName", newAchievementName()).at(left + kHalfWidth, 28);
  root.insertWithTag("_gIcon", newGroup()).at(left - 35.5, -60);

  // The group stays at the row's origin, so its children use the same coordinates as the rest of
  // the row.
  auto line = root.insertWithTag("_gBtn", newGroup());
  line.insertWithTag("_txtGoal", newRichText()).at(left + 40, 270, Left);
  line.insertWithTag("_imgGet", newImage("assets/image/tip/tip22.png")).at(left + 560, 270).scaled(0.9);
  line.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(left + 560, 270);
  return root;
}

// `look.top` moves just the card. The name and the score line keep their places relative to the
// origin, so another top changes their margins: by default the card spans -187.5 to 117.5 and the
// line lies at 58.
Prefab scoreAchievementRow(const ScoreAchievementRow& look) {
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({art::card, {35, 35, 35, 35}, 690, 305})).at(0, look.top, Top);
  addNamePlate(root, look.plate);
  root.insertWithTag("_txt_name", newAchievementName(26, "center")).at(kScoreRowName);
  addScoreLine(root, look.scoreTag);
  root.insertWithTag("_g_award", newGroup()).at(look.awardAt);
  return root;
}

Owned newAchievementName(Num size, Align align) {
  return newStrokeText({.size = size, .color = {255, 218, 171}, .strokeColor = color::blackOutline, .align = align});
}

}  // namespace assets::fabs::families
