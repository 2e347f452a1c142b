// The zombie siege's two maps and what lies on them: the zombies, the top ranks and the result.
#include "assets/fabs/active/deadRisingView/siegeParts.hpp"
#include "assets/fabs/common/families/serverRankPanel.hpp"

namespace assets::fabs::active::deadRisingView::defendMapViewFabs {
namespace {

using families::RankColumn;

constexpr std::string_view kBottomStrip = "assets/newImage/common/box/19.png";

/// `_gMapView`, which stands on the canvas's bottom edge, with three pictures of a series from the bottom up.
Handle addMap(Handle root, std::string_view series, int height, const int (&numbers)[3]) {
  constexpr const char* kTags[] = {"img_262", "img_262_0", "img_262_0_0"};
  auto map = root.insertWithTag("_gMapView", newGroup()).at(375, 1334);
  auto strip = map.insertWithTag("_gImgBg", newGroup());
  for (int i = 0; i < 3; ++i) {
    auto picture = strip.insertWithTag(kTags[i], newImage(Joined(series, numbers[i], ".jpg")));
    picture.at(0, -i * height, Bottom).sized(750, height);
  }
  return map;
}

void addGate(Handle map, Num y, Num pictureY) {
  auto gate = map.insertWithTag("_gImgHouse", newGroup()).at(0, y);
  gate.insertWithTag("gImg", newGroup()).at(0, pictureY);
  gate.insertWithTag("gEffect", newGroup());
}

void addTouchMask(Handle root, Num y) {
  root.insertWithTag("_touchMask", newTouchArea(750, getRelativeOffsetHeight(1247.184))).at(0.5 * W(), y, Top);
}

void addZombieCounts(Handle buffs) {
  auto counts = buffs.insertWithTag("_gBuffZombieInfo", newGroup()).at(536, -958.39);
  counts.insertWithTag("_imgBuffZombieBg", newImage("assets/newImage/scene/deadRising/bg/img14.png"))
      .at(0, -0.21, Left);
  auto addCount = [&](std::string_view tag, Num x, int icon, std::string_view badgeTag, std::string_view sample) {
    auto cell = counts.insertWithTag(tag, newGroup()).at(x, -0.43);
    cell.insertWithTag("img_2057",
                       newImage(Joined("assets/newImage/scene/deadRising/zombie/circleIcon/", icon, ".png")));
    auto badge = cell.insertWithTag(badgeTag, newImage(art::redCount));
    badge.at(15, 21).sized(36.5071, 23.4315).fillColor(color::black).alpha255(198);
    cell.insertWithTag("txt", newText({.text = sample, .size = 18, .color = {111, 192, 0}})).at(15, 20);
  };
  addCount("g1", 34, 5, "imgBg", "999");
  addCount("g2", 99.5, 3, "imgBg", "99");
  addCount("g3", 166, 4, "img_3111_0", "99");
  counts.insertWithTag("_imgBuffTip", newImage("assets/newImage/scene/deadRising/bg/img7.png")).at(-5.12, -0.67);
}

void addBuffs(Handle root, Num valuesY, Num valuesHeight) {
  constexpr std::string_view kPlate = "assets/newImage/scene/deadRising/other/imgBgBuff.png";
  constexpr std::string_view kArrow = "assets/newImage/scene/deadRising/other/imgBgBuffDown.png";
  auto buffs = root.insertWithTag("_gBuff", newGroup()).at(0, 1325);
  buffs.insertWithTag("imgBg", newImage(kPlate)).at(750.35, -995.47, TopRight);

  auto values = buffs.insertWithTag("_gBuffInfo", newGroup()).at(522.35, valuesY);
  values.insertWithTag("imgBg", newImage(kPlate)).at(227.51, 39.27, TopRight).height(valuesHeight);
  auto addValue = [&](std::string_view tag, std::string_view icon, Num y) {
    auto row = values.insertWithTag(tag, newGroup()).at(32.70, y);
    row.insertWithTag("img_684", newImage(icon));
    row.insertWithTag("txt", newRichText({.size = 22})).at(22, 0, Left);
  };
  addValue("gDown1", kHpBuff, 60.74);
  addValue("gDown2", kSpeedBuff, 99.24);
  addValue("gDown3", kAttackBuff, 137.74);
  values.insertWithTag("_imgBuffUp", newImage(kArrow)).at(129.9, 164).rotated(180);

  addZombieCounts(buffs);
  buffs.insertWithTag("_imgBuffDown", newImage(kArrow)).at(649.25, -922.09);
}

/// The map of the own gate, full screen.
Prefab createDefendMapView() {
  Prefab root;
  auto map = addMap(root, "assets/newImage/scene/deadRising/bg/img_map1_00", 1434, {1, 2, 3});
  map.insertWithTag("_gZombie", newGroup()).at(0, -315);
  addGate(map, 0, 0);
  addHpBar(map, 276.5017).at(0, -285.67, Bottom).scaled(1.1388, 1);
  map.insertWithTag("_txtDoorHp", newText({.size = 20})).at(0, -299.67);
  map.insertWithTag("_gBatEffect", newGroup()).at(0, -550);
  addTouchMask(root, 0);
  addBuffs(root, -958.09, 123.6364);

  auto addControl = [&](std::string_view tag, Owned&& control, Num x, double designY) {
    return root.insertWithTag(tag, std::move(control)).at(x, getRelativeOffsetY(designY));
  };
  addControl("_btnThrowZombie", newTintButton("assets/newImage/scene/deadRising/bg/img2.png"), 111.73, 1184.265);
  addControl("_btnZombieList", newTintButton("assets/newImage/scene/deadRising/bg/img3.png"), 629.76, 1184.27);
  addControl("_imgNextTimeBg", newImage("assets/newImage/common/image9/img25.png"), 627.33, 1253.9).width(217.1967);
  addControl("_txtNextTime", newText({.color = color::green}), 632.33, 1253.38);
  addControl("_imgRed", newImage(art::redCount), 675.98, 1146.99).flipped();

  root.insertWithTag("_gFinish", newGroup());
  root.insertWithTag("_gTopRank", newGroup()).at(0.5 * W(), 238);
  root.insertWithTag("_objTitle", common::topView2::createTopView()).at(375, 39);
  auto notice = root.insertWithTag("_gNotice", newGroup());
  notice.insertWithTag("img_57", newImage(kBottomStrip)).at(375, getRelativeOffsetY(1305.35)).sized(750, 56).flipped();
  return root;
}

void addPropBar(Handle root) {
  constexpr double kColumns[] = {-294, -145.67, 0, 145, 294};
  auto bar = root.insertWithTag("gPropView", newGroup()).at(375, getRelativeOffsetY(1197));
  auto plate = bar.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img4.png"));
  plate.at(0, -137.56, Top).sized(750, 237.6653);

  auto props = bar.insertWithTag("_gUseProp", newGroup()).at(0, -65);
  for (int i = 0; i < 5; ++i) {
    auto tip = props.insertWithTag(Joined("gTip", i + 1), newGroup()).at(kColumns[i], 128.32);
    tip.insertWithTag("img_1", newImage("assets/newImage/common/image9/img66.png")).sized(170, 52);
    tip.insertWithTag("txtScore1", newRichText({.size = 20})).at(0, -11);
    tip.insertWithTag("txtScore2", newRichText({.size = 20})).at(0, 11);
  }
  for (int i = 0; i < 5; ++i) {
    auto prop = props.insertWithTag(Joined("g", i + 1), newGroup()).at(kColumns[i], 7.07);
    prop.insertWithTag("imgMask", newImage("assets/image/props/light_mask.png")).sized(104.1179, 104.337);
    prop.insertWithTag("txtPropNum", newText({.text = "99"})).at(49.26, 38.69, Right);
    prop.insertWithTag("imgProp", newImage("assets/newImage/scene/deadRising/other/imgUseProp.png"));
    auto effectPlate = prop.insertWithTag("img_950", newImage(art::pagePanel));
    effectPlate.at(0, 78).sized(i < 2 ? natural : Num(138), 32);
    prop.insertWithTag("txtEffect", newRichText({.size = 20})).at(0, 77);
    prop.insertWithTag("imgRed", newImage(art::redCount)).at(50, -50);
  }
}

/// The map of another alliance's gate, full screen.
Prefab createAttackMapView() {
  Prefab root;
  auto map = addMap(root, "assets/newImage/scene/deadRising/bg/img_map2_00", 1334, {3, 2, 1});
  addGate(map, -4350, 25);
  map.insertWithTag("img_3349", newImage(art::shade)).at(0, -4131).height(109.4048);
  addHpBar(map, 312.3609).at(0, -4125);
  map.insertWithTag("_txtEnemyName", newText()).at(0, -4159.5);
  map.insertWithTag("_txtDoorHp", newText({.size = 20})).at(0, -4125);
  map.insertWithTag("_rtxtZombieNum", newRichText({.size = 22})).at(0, -4095);
  map.insertWithTag("_gBatEffect", newGroup()).at(10, -4200);
  map.insertWithTag("_gZombie", newGroup()).at(0, -404);
  addTouchMask(root, 6);
  addBuffs(root, -958, 125.6665);
  addPropBar(root);

  root.insertWithTag("_gFinish", newGroup());
  auto chat = root.insertWithTag("_gChat", newGroup()).at(375, 1317);
  chat.insertWithTag("img_57_0", newImage(kBottomStrip)).at(0, getRelativeOffsetY(-11)).sized(750, 56).flipped();
  root.insertWithTag("_txtTip2", newText({.size = 20})).at(741.94, getRelativeOffsetY(1271.352), Right);
  root.insertWithTag("_txtTip", newText({.size = 20})).at(741.94, getRelativeOffsetY(1247.352), Right);
  root.insertWithTag("_objTitle", common::topView2::createTopView()).at(375, 39);
  root.insertWithTag("_gRule", newGroup()).at(98.31, 49.10);
  return root;
}

/// A zombie on a map; the origin is the centre of its HP bar.
Prefab createZombie() {
  Prefab root;
  auto zombie = root.insertWithTag("_gAll", newGroup());
  auto picture = zombie.insertWithTag("_gImgZombie", newGroup()).at(0, -8);
  picture.insertWithTag("_imgMy", newImage("assets/newImage/scene/deadRising/other/img_my.png")).at(-42, -105);

  auto buffs = zombie.insertWithTag("_gBuff", newGroup()).at(0, -12.5);
  buffs.insertWithTag("imgBg", newImage("assets/newImage/scene/deadRising/bg/imgBg_buff.png")).at(0, -12.2571);
  buffs.insertWithTag("img1", newImage(kHpBuff)).at(-34.29, -12.2571).scaled(0.9);
  buffs.insertWithTag("img2", newImage(kSpeedBuff)).at(0.565, -12.2571).scaled(0.9);
  buffs.insertWithTag("img3", newImage(kAttackBuff)).at(35.42, -12.2571).scaled(0.9);

  zombie.insertWithTag("_imgBg_time", newImage("assets/newImage/scene/deadRising/bg/img1.png")).at(0, 21);
  addHpBar(zombie, 102.9366).scaled(1, 0.62).setValue(100);
  zombie.insertWithTag("_txtArrivalTime", newText({.size = 20, .color = color::green})).at(0, 20);
  root.insertWithTag("_gEffect", newGroup());
  return root;
}

/// The leading servers and players, about its origin.
Prefab createTopRankView() {
  constexpr std::string_view kPlate = "assets/image/scene2/raiseArmy/imgArmyBg.png";
  constexpr RankColumn kHeads[] = {
      {"txtRow1", "XXXX", -270, -87.96},
      {"txtRow2", "XXXXX", -100, -86.96},
      {"txtRow3", "XXXXXX", 100, -87.96},
      {"txtRow4", "XXXXXX", 275, -87.96},
  };
  Prefab root;
  root.insertWithTag("_imgRankBg", newSprite9Image({kPlate, {47, 244, 31, 244}, natural, 352.73}))
      .at(0.0002, -157, Top);
  families::addServerRankTabs(root, -76.41);
  families::addPanelHeadStrip(root);
  families::addServerRankTexts(root, kHeads, color::yellow, 25);
  return root;
}

/// A row of that panel, hanging from its origin.
Prefab createMainViewRankItem() {
  return families::serverRankRow(
      {{"_txt1", "10001区", -270}, {"_txt2", "100", -100}, {"_txt3", "100", 100}, {"_txt4", "9999999999", 275}});
}

/// The result of a siege, a banner centred on its origin.
Prefab createFinishView() {
  constexpr std::string_view kLeftOrnament = "assets/newImage/scene/deadRising/other/img1_left.png";
  constexpr std::string_view kRightOrnament = "assets/newImage/scene/deadRising/other/img1_right.png";
  Prefab root;
  root.insertWithTag("imgBanner", newImage("assets/newImage/scene/deadRising/bg/img6.png"));
  root.insertWithTag("_imgBg", newImage(art::shade)).at(0, 55.0011).width(260.6701).alpha255(170);
  root.insertWithTag("_imgLeft", newImage(kLeftOrnament)).at(-90.0001, -35.0602);
  root.insertWithTag("_txtRes", newText({.color = color::name})).at(0, -35.0609);
  root.insertWithTag("_imgRight", newImage(kRightOrnament)).at(90, -35.0602);
  root.insertWithTag("_txtTip", newText({.color = color::name})).at(0, -81.9996);
  root.insertWithTag("_txtRank", newText()).at(0, 54.0014);
  return root;
}

}  // namespace

FABS_MODULE(createDefendMapView, createAttackMapView, createZombie, createTopRankView, createMainViewRankItem,
            createFinishView);
// The defend map and the attack map are full-screen pages.
FABS_PLACE(screen.larger(edge::top,
                         "the map is a long strip standing on the canvas's lower edge and rising past the top; the "
                         "controller moves it to show the rest"),
           createDefendMapView, createAttackMapView);
// "The panel is laid out around its origin", in the map's top-rank holder; "the controller puts the rows made by
// `createMainViewRankItem` into" `_gItem`, "one below the other": "a row placed at the group's origin shows its values
// 57.69 above the panel's origin, about 33 below the column heads", so the first stands there.
FABS_PLACE(in("createDefendMapView", "_gTopRank").centredOnOrigin(display::kX), createTopRankView);
FABS_PLACE(in("createTopRankView", "_gItem").at(0, 0), createMainViewRankItem);
// "Both maps of the siege ... have an empty group `_gZombie` that receives the figures made by `createZombie`": "the
// figure stands on its origin (the HP bar's centre)"; no point is given for the first.
FABS_PLACE(in("createDefendMapView", "_gMapView/_gZombie"), createZombie);
// The result banner, "a banner centred on its origin", goes into `_gFinish`, "an empty group at the root's origin, the
// place of the finish view", on the defend map as on the attack map. Where in that place the controller shows the
// banner the design doesn't say: it stands centred on the group's origin, the screen's top-left corner, until the
// controller shows it.
FABS_PLACE(in("createDefendMapView", "_gFinish")
               .centredOnOrigin()
               .larger(edge::left | edge::top,
                       "the banner waits centred on the screen's top-left corner, the place's origin, until the "
                       "controller shows it"),
           createFinishView);
}  // namespace assets::fabs::active::deadRisingView::defendMapViewFabs
