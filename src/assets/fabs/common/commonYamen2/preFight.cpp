// The moment before a fight: the defender's cards above, the player's servant below.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::commonYamen2 {
namespace {

// Shared by the help text and the four value lines under the servant's name.
constexpr Color kValueGrey{239, 239, 239};

void addDefenderLine(Handle root) {
  auto defender = root.insertWithTag("_gDefend", newGroup()).at(0, 117);
  // The plate is stretched to 1.3 in height only. The name is a sibling, so its letters keep their
  // proportions.
  defender.insertWithTag("imgNameBg", newImage(courtArt::nameStrip)).at(135, 0).scaled(1, 1.3);
  defender.insertWithTag("_rtxtName", newRichText({.color = kCourtPlayerName})).at(20, 0, Left);
  // Anchored at its right end, 20 from the edge of the 750-wide canvas, to match the name's 20 on
  // the left. Longer text grows towards the middle.
  defender.insertWithTag("_rtxtServantNum", newRichText({.color = {177, 159, 137}})).at(730, 0, Right);
}

// These positions count from the top edge without `getRelativeOffsetY`, so the group keeps its
// distance from the top while the lower half is shifted separately.
void addUpperControls(Handle root) {
  auto upper = root.insertWithTag("_g_up", newGroup());
  upper.insertWithTag("_gServant", newGroup()).at(0, 290);
  // `look` is the inner group, and the position applies to it alone. `_gParQizhen` stays at the
  // origin and can hide the whole button.
  auto look = upper.insertWithTag("_gParQizhen", newGroup()).insertWithTag("_gBtnQizhenLook", newGroup()).at(110, 500);
  look.insertWithTag("_btnLook", newTintButton("assets/newImage/scene/servantQizhens/btn/btn3.png"));
  look.insertWithTag("imgNumBg", newImage(art::plate)).at(0, 45).sized(150, 30);
  look.insertWithTag("_rtxtLookNum", newRichText({.color = color::green})).at(0, 45);
  auto oneKey = upper.insertWithTag("_gBtnOneKey", newGroup()).at(650, 500);
  oneKey.insertWithTag("_btnOneKey", newTintButton("assets/newImage/scene/yamen/btn/2.png"));
  // Only 4 below the one-key button's group and inserted after it, so the two cover each other if
  // both are visible.
  auto skip = upper.insertWithTag("_gSkipAni", newGroup()).at(650, 504);
  skip.insertWithTag("img_85", newImage("assets/newImage/common/image9/img30.png")).at(-30, 0).sized(240, 45);
  // The right anchor makes the caption grow leftwards, away from the check box, whose left edge is
  // at 63 - 22 = 41. That leaves a gap of 11.
  skip.insertWithTag("_txtSkip", newBodyText()).at(30, 0, Right);
  skip.insertWithTag("_checkSkip", newOverCheckBox(courtArt::checkBox, "over")).at(63, 0).sized(44, 45);
  upper.insertWithTag("_g_defendskill", newGroup()).at(220, 503.4917);
}

void addTalentPanel(Handle root) {
  // Starts hidden, so the panel stays unseen until it is switched on.
  auto talent = root.insertWithTag("_g_talent", newGroup()).at(332.7851, 614).hidden();
  auto back = talent.insertWithTag("_g_talentBg", newGroup());
  back.insertWithTag("bg1", newSprite9Image({"assets/newImage/scene/servantQizhens/bg/bg12.png", {11, 49, 11, 49}}))
      .at(30.8915, 20.8701)
      .mirrored();
  back.insertWithTag("bg2", newImage("assets/newImage/scene/threeWay/image/img6.png"));
  back.insertWithTag("_g_talentEffect", newGroup());
  auto badge = back.insertWithTag("Mask_3", cui::newGroup()).at(-212.8419, -55.1807).scaled(0.34);
  badge.mask("assets/image/badge/bg/bg1.jpg");
  // Scales multiply through the badge: 1.6 within 0.34 draws the role at 0.544, and its offset of
  // 51.68 becomes about 17.6.
  badge.insertWithTag("_g_talentRole", newGroup()).at(-2.719788, 51.67899).scaled(1.6);
  auto lines = talent.insertWithTag("_g_talentText", newGroup());
  // The numbers run against the layout: `txt_2` is the upper text and `txt_1` the lower one. With
  // 77 between their tops, a long upper text can run into the lower.
  lines.insertWithTag("txt_2", newRichText({.text = "", .width = 320, .yDis = "5"})).at(-80, -85, TopLeft);
  lines.insertWithTag("txt_1", newRichText({.text = "", .width = 320, .yDis = "5"})).at(-80, -8, TopLeft);
}

// `_btnScore1`, `_btnScore2` and `_imgBtnTip` all lie on the group's origin, and the last one
// inserted covers the others. Which of them shows has to be decided by visibility.
void addActions(Handle info) {
  constexpr std::string_view kFirstAction = "assets/newImage/scene/yamen/btn/1.png";
  auto actions = info.insertWithTag("_gBtn", newGroup()).at(639, -153.7689);
  actions.insertWithTag("_btnScore1", newTintButton(kFirstAction));
  actions.insertWithTag("_btnScore2", newTintButton("assets/newImage/scene/yamen/btn/4.png"));
  actions.insertWithTag("_imgBtnTip", newImage(kFirstAction));
  actions.insertWithTag("_imgScoreRed", newImage(art::redDot)).at(65, -13);
  // Despite its prefix this is a group. The button to press is `_btnScore3` inside it, 70 higher,
  // with its text 2 below the button's centre.
  auto impeach = actions.insertWithTag("_btnTanhe", newGroup());
  impeach.insertWithTag("_btnScore3", newTintButton("assets/newImage/scene/yamen/btn/5.png")).at(0, -70);
  impeach.insertWithTag("_txtTanhe", newRichText({.size = 26, .color = {255, 189, 41}, .align = 0.5})).at(0, -68);
}

// All positions count from y 1080 of the lower half, so negative ones lie above it: the name strip
// at -78 is at 1002.
void addServantInfo(Handle lower) {
  auto info = lower.insertWithTag("_gBottomText", newGroup()).at(0, 1080);
  info.insertWithTag("imgNameBg", newImage(courtArt::nameStrip)).at(616, -78);
  info.insertWithTag("_txtFName", newText({.size = 22, .color = kCourtPlayerName})).at(530, -78);
  info.insertWithTag("_txtServantName", newText({.size = 26, .color = {254, 252, 186}})).at(415, -25, Left);
  // From x 415 a width of 320 ends at 735, inside the 750-wide canvas. The first value line begins
  // 47 below this text's top, so only a short help text fits between.
  info.insertWithTag("_txtHelp", newRichText({.text = "", .width = 320, .color = kValueGrey})).at(415, 3, TopLeft);
  auto values = info.insertWithTag("_gTxt", newGroup()).at(0, 50);
  // Lines stand 40 apart. The last, at 120 in a group at 50, starts at y 1250 of the lower half.
  auto addValue = [&](std::string_view tag, std::string_view text, Num y) {
    values.insertWithTag(tag, newRichText({.text = text, .color = kValueGrey})).at(415, y, TopLeft);
  };
  addValue("_txtZizhi", "111", 0);
  addValue("_txtFightAdd", "123", 40);
  addValue("_txtSkillAdd", "123", 80);
  addValue("_txtHpAdd", "", 120);
  addActions(info);
}

void addLowerHalf(Handle root) {
  // The conversion is done once for the whole half. Children keep design coordinates, as the HP
  // bar at 1319 does, close to the bottom of a 1334-high canvas.
  auto lower = root.insertWithTag("_gFight", newGroup()).at(0, getRelativeOffsetY(0));
  lower.insertWithTag("_gFBody", newGroup()).at(170, 1069).scaled(1.1);
  addServantInfo(lower);
  auto combo = lower.insertWithTag("_gCombo", newGroup()).at(180, 1268);
  combo.insertWithTag("imgComboBg", newImage(courtArt::countStrip)).at(0, 2);
  combo.insertWithTag("_imgComboTip", newImage("assets/image/tip/tip60.png")).at(20, 0);
  combo.insertWithTag("_gComboNum", newGroup()).at(-30, 0);
  auto progress = lower.insertWithTag("gProgress", newGroup()).at(375, 1319);
  ProgressOptions bar{"assets/image/progress/progress9_bg.png", "assets/image/progress/progress9.png", {}, 749};
  progress.insertWithTag("_imgProgress", newProgress(bar)).setValue(50);
  progress.insertWithTag("_txtProgress", newStrokeText({.size = 22}));
  lower.insertWithTag("_gMySkill", newGroup()).at(80.7043, 1199.024);
  lower.insertWithTag("_imgAuto", newImage("assets/newImage/common/button/btn52.png")).at(685, 1250);
}

void addOwnTreasures(Handle root) {
  // This group hangs on the root and not in `_gFight`, so it needs its own converted y to follow
  // the bottom edge.
  auto treasures = root.insertWithTag("_gMyParQizhen", newGroup()).at(52, getRelativeOffsetY(1252));
  treasures.insertWithTag("_imgQizhenBG1", newImage("assets/newImage/scene/servantQizhens/image/image23.png"));
  // One backdrop serves two holders: its centre lies about midway between `_gMyQizhen2` and
  // `_gMyQizhen3`.
  treasures.insertWithTag("_imgQizhenBG23", newImage("assets/newImage/scene/servantQizhens/image/image40.png"))
      .at(47.95, -45.38);
  treasures.insertWithTag("_gMyQizhen1", newGroup()).at(-5, 10).scaled(0.2);
  treasures.insertWithTag("_gMyQizhen2", newGroup()).at(10.0793, -85.2548).scaled(0.2);
  treasures.insertWithTag("_gMyQizhen3", newGroup()).at(98.8915, 2.5246).scaled(0.2);
}

/// Full screen.
Prefab createPreFightView() {
  Prefab root;
  // The middle of a 750 by 1334 canvas. Inserted first, it keeps the background under everything
  // else, while the versus mark lies over the background only.
  auto centre = root.insertWithTag("_gCenter", newGroup()).at(375, 667);
  centre.insertWithTag("_gBg", newGroup());
  centre.insertWithTag("_imgCenterVS", newImage(courtArt::versus));
  addDefenderLine(root);
  root.insertWithTag("_gTopDefend21", newGroup()).at(375, 73);
  auto bar = root.insertWithTag("_gTopBase", topView6::createTopView()).at(375, 36);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/yamen/title/cn_3.png"));
  addUpperControls(root);
  addTalentPanel(root);
  addLowerHalf(root);
  // Added after the lower half, so the treasures are drawn over it.
  addOwnTreasures(root);
  return root;
}

/// A defending servant's card, centred on its origin.
Prefab createPreFightItem() {
  constexpr std::string_view kFrame = "assets/image/image9/image64.png";
  Prefab root;
  auto card = root.insertWithTag("_gCard", newGroup());
  card.insertWithTag("_gCardDefault", newGroup());
  // Both card layers exist from the start, and this one is drawn over the default one, so it has
  // to be hidden for a card that is not highlighted.
  auto highlighted = card.insertWithTag("_gCardOver", newGroup());
  highlighted.insertWithTag("_gOverImg", newGroup());
  highlighted.insertWithTag("imgkuang2", newImage(kFrame));

  auto info = root.insertWithTag("_gOtherInfo", newGroup());
  auto caption = info.insertWithTag("_gOInfo1", newGroup()).at(0, 150);
  caption.insertWithTag("img_41", newImage("assets/newImage/common/image9/img61.png"));
  caption.insertWithTag("_txtOInfo1", newRichText());
  info.insertWithTag("_gOInfo2", newGroup()).at(-1.1234, 87.6777);
  auto treasure = info.insertWithTag("_gOInfo3", newGroup()).at(-74.0149, 89.8715);
  treasure.insertWithTag("imgQizhenBG", newImage("assets/newImage/scene/servantQizhens/image/image39.png"));
  treasure.insertWithTag("_gQZInfo3", newGroup()).scaled(0.12);
  info.insertWithTag("_gOInfo5", newGroup()).at(0, 32.2334);
  auto bonus = info.insertWithTag("_gOInfo6", newGroup()).at(0, -115.3855);
  auto plate = bonus.insertWithTag("img_37", newImage(art::veil));
  // Anchored at its top, so the plate grows downwards with the text. The alpha is on the plate
  // alone and leaves the text opaque.
  plate.anchor(Top).sized(202, 27).alpha(0.6);
  RichTextOptions text{
      .size = 20, .width = 200.8271, .color = color::body, .change_comp = plate, .change_h = 1, .change_oh = 20};
  bonus.insertWithTag("_txt_skilladd", newRichText(text)).at(-0.0003, -5.0004, Top);
  // Inserted last although numbered 4, so its frame lies over the other details. Its tag has no
  // leading underscore, unlike its neighbours'.
  info.insertWithTag("gOInfo4", newGroup()).insertWithTag("_imgkuang", newImage(kFrame));

  // Makes `_gAniQizhen1` and `_gAniQizhen2`, two hidden glows with the same picture, drawn over
  // card and details once shown.
  for (int i = 1; i <= 2; ++i) {
    auto glow = root.insertWithTag(Joined("_gAniQizhen", i), newGroup()).hidden();
    glow.insertWithTag("imgkuang3", newImage("assets/newImage/scene/servantQizhens/image/image24.png"));
  }
  return root;
}

}  // namespace

FABS_MODULE(createPreFightView, createPreFightItem);
// The full-screen pre-fight view.
FABS_PLACE(screen, createPreFightView);
// "Pre-fight card (`createPreFightItem`), centred on its origin": "which group takes the cards of
// `createPreFightItem`" is left open ("the pre-fight view holds no list").
FABS_PLACE(row.centredOnOrigin(), createPreFightItem);
}  // namespace assets::fabs::common::commonYamen2
