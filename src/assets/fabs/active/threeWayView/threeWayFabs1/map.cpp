// The three-camp war's map, the assignment of camp and skill, and what opens and closes a fight.
#include "assets/fabs/active/threeWayView/warParts.hpp"
#include "assets/fabs/common/families/campFight.hpp"

namespace assets::fabs::active::threeWayView::threeWayFabs1 {
namespace {

Owned newBarText(Color fill) { return newStrokeText({.color = fill, .strokeColor = color::darkOutline}); }

void addLandAndCities(Handle root) {
  constexpr struct {
    std::string_view tag;
    int picture;
    Point place;
    Anchor anchor;
  } kLand[] = {
      {"land2", 7, {-375, -34}, Left},   {"land9", 8, {-375, 479}, Left}, {"land3", 9, {-375, -300.92}, Left},
      {"land5", 10, {375, -160}, Right}, {"land6", 11, {375, 17}, Right}, {"land8", 12, {104, 471}, Center},
  };
  // Clockwise from the lower left.
  constexpr Point kCities[] = {
      {-272.3878, 143.1726}, {-238.9434, -39.4527}, {-142.2068, -249.6422},
      {76.9315, -297.4522},  {202.9036, -167.8123}, {267.7062, 9.1548},
      {249.2708, 177.9321},  {137.9611, 308.1137},  {-157.4188, 272.0286},
  };
  auto land = root.insertWithTag("_g_cityLand", newGroup()).at(0.5 * W(), 0.5 * H());
  for (const auto& piece : kLand) {
    land.insertWithTag(piece.tag, newImage(Joined("assets/newImage/scene/threeWay/image/img", piece.picture, ".png")))
        .at(piece.place, piece.anchor)
        .scaled(2);
  }
  auto ring = root.insertWithTag("_g_city", newGroup()).at(0.5 * W(), 0.5 * H());
  int number = 0;
  for (Point city : kCities) ring.insertWithTag(Joined("g", ++number), newGroup()).at(city);
}

void addAttackButton(Handle bottom) {
  auto attack = bottom.insertWithTag("_g_fight", newGroup()).at(375, 1170);
  attack.insertWithTag("img_692", newImage("assets/newImage/scene/threeWay/btn/btn3.png")).scaled(1.1);
  attack.insertWithTag("_img_fightText", newImage("assets/newImage/scene/threeWay/language/cn_2.png"));
  auto masked = attack.insertWithTag("Mask_2", cui::newGroup()).at(0, -11).scaled(0.75).mask(warArt::headMask);
  masked.insertWithTag("_g_servant", newGroup()).at(0, 21).scaled(0.9);
  attack.insertWithTag("_img_fightRed", newImage(art::redCount)).at(52, -48);

  auto info = bottom.insertWithTag("g_fightInfo", newGroup()).at(375, 1262);
  info.insertWithTag("img_694", newImage("assets/image/bg/bg24.png")).scaled(0.48);
  info.insertWithTag("_txt_fight", newRichText({.color = color::name}));
  auto extra = bottom.insertWithTag("_g_fightExtra", newGroup()).at(375, 1050);
  extra.insertWithTag("img_211", newImage("assets/newImage/common/other/dialog3.png"));
  extra.insertWithTag("_txt_extra", newRichText({.width = 280, .color = color::name, .yDis = "5"})).at(0, -6);
}

/// The war map, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_542", newBackdrop("assets/newImage/scene/threeWay/bg/bg2.jpg")).at(0.5 * W(), 0.5 * H());
  addLandAndCities(root);
  auto bonus = root.insertWithTag("g_1676", newGroup()).at(0, 290);
  bonus.insertWithTag("img_554", newImage("assets/image/box/box4.png")).anchor(Left).scaled(0.9, 1);
  bonus.insertWithTag("_txt_servantAdd", newBodyText()).at(20, 0, Left);
  bonus.insertWithTag("_img_more", newImage("assets/image/scene2/show/image/img37.png")).at(215, 0);
  root.insertWithTag("_g_topRank", newGroup()).at(375, 230);
  root.insertWithTag("_g_talent", newGroup()).at(70, 390);

  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(0, getRelativeOffsetY(0));
  bottom.insertWithTag("_g_visit", newGroup()).at(85, 1200);
  addAttackButton(bottom);
  bottom.insertWithTag("_g_change", newGroup()).at(665, 1200);
  bottom.insertWithTag("rt_43", newRect({750, 44, color::black})).at(375, 1312).alpha255(140);
  bottom.insertWithTag("_pro_myHP", newBar(art::greenFill, 720)).at(375, 1312).setValue(50);
  bottom.insertWithTag("_txt_myHP", newBarText(color::body)).at(375, 1312);
  bottom.insertWithTag("_txt_myHPTip", newBarText(color::warning)).at(500, 1312);

  root.insertWithTag("_g_notice", newGroup());
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  return root;
}

/// A city on the map, centred on its origin, with both the block of its hit points and that of its holder.
Prefab createCityItem() {
  Prefab root;
  root.insertWithTag("_img_cityBg", newImage("assets/newImage/scene/threeWay/image/img26.png")).at(9.0971, 5.8865);
  root.insertWithTag("_img_cityLight", newImage("assets/newImage/scene/threeWay/image/img23.png")).at(0, 2);
  root.insertWithTag("_g_cityImg", newGroup());
  root.insertWithTag("_g_changeLight", newGroup()).at(0, -30).scaled(0.45);

  auto health = root.insertWithTag("_g_cityHP", newGroup()).at(0, 51);
  auto name = health.insertWithTag("g_name", newGroup()).at(-32.6929, -26.67);
  name.insertWithTag("img_546", newImage("assets/newImage/scene/threeWay/image/img2.png"));
  name.insertWithTag("_txt_name", newRichText({.size = 20})).at(-28, 0, Left);
  health.insertWithTag("img_457", newImage("assets/newImage/scene/nineSnakeWar/image/img327.png"))
      .at(0, -4)
      .scaled(0.56);
  health.insertWithTag("_pro_cityHP", newBar("assets/newImage/common/progress/16_green2.png", 145))
      .scaled(1, 0.86)
      .setValue(50);
  health.insertWithTag("_txt_cityHP", newBarText(color::name));

  auto holder = root.insertWithTag("_g_mainRole", newGroup()).at(0, 50);
  holder.insertWithTag("img_214", newImage("assets/newImage/scene/threeWay/image/img21.png"));
  holder.insertWithTag("_g_headLight", newGroup()).at(-48, 0).scaled(1.3);
  auto head = holder.insertWithTag("Mask_6", cui::newGroup()).at(-48, -5).scaled(0.3).mask(warArt::headMask);
  head.insertWithTag("_g_role", newGroup()).at(-3, 91.5182).scaled(0.75);
  holder.insertWithTag("_txt_name2", newRichText({.size = 20})).at(17, 0);

  root.insertWithTag("_img_me", newImage("assets/image/scene2/trade/other/myPos.png")).at(0, -58).scaled(0.6);
  root.insertWithTag("_g_knife", newGroup()).scaled(0.8);
  root.insertWithTag("_g_fire", newGroup()).scaled(0.45).alpha255(229);
  return root;
}

/// The dimmed war picture between a band on the top edge and one on the bottom edge.
Prefab announcement(std::string_view pictureTag, std::string_view dimmerTag, std::string_view topTag,
                    std::string_view bottomTag) {
  constexpr std::string_view kBand = "assets/newImage/scene/hundredLeader/image/img29.png";
  Prefab root;
  root.insertWithTag(pictureTag, newBackdrop("assets/newImage/scene/threeWay/bg/bg1.jpg")).at(0.5 * W(), 0.5 * H());
  root.insertWithTag(dimmerTag, newRect({750, 1624, color::black})).at(0.5 * W(), 0.5 * H()).alpha255(178);
  root.insertWithTag(topTag, newImage(kBand)).at(375, 0, Bottom).sized(750, 436).flipped();
  root.insertWithTag(bottomTag, newImage(kBand)).at(375, getRelativeOffsetY(1334), Bottom).sized(750, 436);
  return root;
}

void addCampHeadline(Handle parent, std::string_view plateTag, Num y) {
  parent.insertWithTag(plateTag, newImage("assets/newImage/scene/threeWay/image/img3.png")).at(375, y);
  parent.insertWithTag("_txt_tip1", newStrokeText({.size = 34, .color = color::name})).at(280, y);
  parent.insertWithTag("_bm_camp", newBMText({.size = 56, .font = font::activeTip, .charSpace = 5})).at(540, y);
}

constexpr std::string_view kTipPlate = "assets/newImage/scene/threeWay/image/img4.png";

/// The announcement of the player's camp, full screen.
Prefab createGetCampView() {
  Prefab root = announcement("img_3", "rt_1", "img_6", "img_6_0");
  auto middle = root.insertWithTag("_g_mid", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  addCampHeadline(middle.insertWithTag("g_up", newGroup()), "img_9", 260);
  auto tip = middle.insertWithTag("g_down", newGroup());
  tip.insertWithTag("img_10", newImage(kTipPlate)).at(375, 960);
  tip.insertWithTag("_txt_tip2", newBodyText({.size = 26, .width = 650, .yDis = "10"})).at(375, 960);
  tip.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(375, 1110);

  auto token = root.insertWithTag("g_mid2", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  token.insertWithTag("_g_effect", newGroup()).at(375, 600).scaled(2);
  token.insertWithTag("_g_lingpai", newGroup()).at(375, 600);
  token.insertWithTag("_g_effect2", newGroup()).at(375, 600).scaled(2);
  return root;
}

/// The choice of a skill, full screen.
Prefab createChooseSkillView() {
  Prefab root = announcement("img_4", "rt_1_0", "img_6_1", "img_6_0_0");
  auto middle = root.insertWithTag("g_mid", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  addCampHeadline(middle, "img_9_0", 200);
  middle.insertWithTag("img_114", newImage(warArt::namePlate)).at(375, 330).scaled(2.06, 1.88);
  middle.insertWithTag("_txt_tip3", newRichText({.size = 26, .color = color::amber})).at(375, 330);
  middle.insertWithTag("img_10_0", newImage(kTipPlate)).at(375, 900);
  middle.insertWithTag("_txt_tip2", newBodyText({.width = 700, .yDis = "5"})).at(375, 900);
  middle.insertWithTag("img_114_0", newImage("assets/newImage/scene/threeWay/image/img5.png")).at(375, 1020);
  middle.insertWithTag("_txt_tip4", newBodyText()).at(375, 1020);
  middle.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(375, 1125);
  middle.insertWithTag("_g_list", newGroup()).at(375, 590);
  middle
      .insertWithTag("_txt_tip5",
                     newRichText({.size = 22, .width = 700, .color = color::grey, .align = 1, .yDis = "5"}))
      .at(730, 1230, TopRight);
  return root;
}

/// A skill on offer, centred on its origin.
Prefab createChooseSkillItem() {
  Prefab root;
  root.insertWithTag("_g_role", newGroup());
  root.insertWithTag("_txt_name", newRichText({.size = 28, .color = {236, 236, 235}})).at(0, 137);
  auto highlight = root.insertWithTag("_g_light", newGroup());
  highlight.insertWithTag("_g_effectLight", newGroup()).scaled(2);
  highlight.insertWithTag("img_157", newImage("assets/newImage/scene/VTCakePunish/image/image8.png"));
  return root;
}

/// The card before a fight, centred on its origin. Its two halves wait off screen. The camp wars' card but that its
/// picture makes no field and the masked figure stands on the centre line.
Prefab createFightInterlude() {
  return families::campFight::fightInterlude({.backdropTag = "imgServantBg", .figureX = 0});
}

/// A city won or lost, about the screen's middle.
Prefab createOccupyView() {
  constexpr Insets kEdge{432, 247, 46, 247};
  Prefab root;
  auto panel = root.insertWithTag("gCenter", newGroup()).at(375, getRelativeOffsetMiddleY(300));
  panel.insertWithTag("_img_bgLose", newSprite9Image({art::lossBanner, kEdge, 750, 635})).anchor(Top);
  panel.insertWithTag("_img_bgWin", newSprite9Image({art::banner, kEdge, 750, 635})).anchor(Top);
  panel.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(0, 173);
  panel.insertWithTag("img_1", newImage(warArt::halo)).at(0, 318).scaled(0.9);
  panel.insertWithTag("_g_city", newGroup()).at(0, 318).scaled(1.35);
  panel.insertWithTag("img_7", newImage(warArt::headingLine)).at(0, 415);
  panel.insertWithTag("_txt_city", newBodyText({.size = 28})).at(0, 415);
  panel.insertWithTag("_txt_tip", newRichText({.size = 26, .color = color::midGrey, .align = 0.5})).at(365, 655, Right);
  panel.insertWithTag("_txt_belong", newBodyText()).at(0, 465);
  panel.insertWithTag("_img_arrow", newImage("assets/image/other/directionRight2.png")).at(0, 465);
  panel.insertWithTag("_txt_info", newBodyText({.width = 650, .align = 0.5, .yDis = "5"})).at(0, 530);
  auto health = panel.insertWithTag("_g_hp", newGroup()).at(50, 590);
  health.insertWithTag("_txt_hpTip", newBodyText()).at(-275, 0, Right);
  health.insertWithTag("_pro_hp", newBar(art::greenFill, 520)).setValue(50);
  health.insertWithTag("_txt_hp", newBarText(color::body));
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createCityItem, createGetCampView, createChooseSkillView, createChooseSkillItem,
            createFightInterlude, createOccupyView);
// The war map, its ground "centred on the screen (at `0.5 * _W`, `0.5 * _H`)" and its lands placed from the centre.
FABS_PLACE(screen, createMainView);
// The camp assignment and the skill choice, over a backdrop "centred on the screen" that hangs from the top and stands
// on the bottom edge.
FABS_PLACE(screen, createGetCampView, createChooseSkillView);
// The occupation result: "one plain group `gCenter` at (375, `layout.getRelativeOffsetMiddleY(300)`) holds everything".
FABS_PLACE(screen, createOccupyView);
// The fight interlude is "a full-screen card whose two halves, a servant picture and an information plate ..., start a
// screen width outside the screen on either side": "`_gImgBg` starts 752.3439 units right of the root's origin and its
// plate group `_gInfo` 758.42 units left of it", the picture group, as the camp wars' card has it, 436.92 above the
// origin, so that the 836-high picture rises above the top edge of either screen.
FABS_PLACE(popup.larger(edge::sides | edge::top,
                        "the servant picture waits a screen width right and rises above the top edge, the information "
                        "block a screen width left, until they slide in"),
           createFightInterlude);
// "The nine city slots `g1` to `g9` inside `_g_city` take one `createCityItem` each", a marker with "positions from the
// marker's origin (the city's centre)": the first slot here, its origin the city's centre.
FABS_PLACE(in("createMainView", "_g_city/g1").centredOnOrigin(), createCityItem);
// "`_g_list` takes the skills on offer, one `createChooseSkillItem` each", the skill's figure "at the origin"; this
// module "settles only their places", and no point of `_g_list` is given.
FABS_PLACE(in("createChooseSkillView", "g_mid/_g_list"), createChooseSkillItem);
}  // namespace assets::fabs::active::threeWayView::threeWayFabs1
