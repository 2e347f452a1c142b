// The sect-suppression campaign: its main screen, a route, the chest and the fights, in screen coordinates.
#include "assets/fabs/active/whiteReligionView/campaignParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::whiteReligionView::whiteReligionViewFabs {
namespace {

// Backs both the notice on the route screen and the boss's name on the fight screen, so another
// picture here changes both.
constexpr std::string_view kNoticeStrip = "assets/image/scene2/whiteReligion/image/2.png";
// Shown by `_btnFight` on the route screen and by `_imgDetail` on the fight screen, both centred
// on x 675.
constexpr std::string_view kFightPicture = "assets/image/scene2/whiteReligion/button/cn_btn4.png";

// Everything that must move with the map is inserted into the scroll view, not into the band, so
// the building, the boss and the boss's plate keep their places on the picture while the player
// scrolls sideways.
void addCampaignMap(Handle root) {
  // Screen y of the map's upper edge. The band's origin is at y 667, so the scroll view gets 62 -
  // 667 = -605 to start at 62.
  constexpr double kTop = 62;
  auto band = root.insertWithTag("gMap", newGroup()).at(375, 667);
  auto map = band.insertWithTag("_cusScrollMap", newCusScrollView({.width = 750,
                                                                   .height = getRelativeOffsetY(1022),
                                                                   .hideBackground = false,
                                                                   .verticalScrollDisabled = true}))
                 .at(0, kTop - 667, Top);
  // The screen's vertical middle, counted from the scroll view's upper edge. With H() at 1334 it
  // is 667 - 62 = 605. The map and its marks all hang on this value, so they shift together when
  // the screen is taller.
  const double middle = 0.5 * H() - kTop;
  // The picture is 1262 wide in a view of 750, which leaves 512 to scroll. Its left edge is at the
  // content's start and its height is centred on the screen's middle.
  map.insertWithTag("_imgMap", newImage("assets/image/scene2/whiteReligion/bg/bg5.jpg"))
      .at(0, middle, Left)
      .sized(1262, 1624);
  map.insertWithTag("_imgBuilding", newImage("assets/image/scene2/whiteReligion/other/building.png"))
      .at(650, middle - 60);
  // The boss and the plate below are separate groups with the same x as the building. They stand
  // 260 and 165 above the middle and the building 60 above it, so a change of x has to be made in
  // all three.
  auto boss = map.insertWithTag("_gBoss", newGroup()).at(650, middle - 260);
  boss.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/image/22.png"));
  auto window = boss.insertWithTag("Mask", cui::newGroup()).scaled(1.3).mask("assets/image/other/mask6.jpg");
  window.insertWithTag("_gImgBoss", newGroup()).at(0, 60).scaled(0.35);
  auto plate = map.insertWithTag("_gBossInfo", newGroup()).at(650, middle - 165);
  plate.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/image/23.png"));
  plate.insertWithTag("_gBossName", newGroup()).at(0, -13);
  plate.insertWithTag("_txtBoss", newRichText({.text = "血量", .size = 18})).at(0, 13);
}

// The text scrolls between 238 and 76 above the bottom edge (162 high), which leaves the strip
// under it to the buttons, centred 38 above the edge.
void addCampaignDetails(Handle root) {
  auto panel = addBottomPanel(root, "gDetail", newImage("assets/image/scene2/whiteReligion/image/4.png"), 753, 250);
  auto details =
      panel
          .insertWithTag(
              "_scrollViewDetail",
              newScrollView({.width = 717, .height = 162, .horizontalScrollDisabled = true, .Friction = 0.97}))
          .at(0, -238, Top);
  // Positions in the scroll view count from its upper left corner, so x 358 is the middle of its
  // 717 width.
  details.insertWithTag("txtHeading", newText({.text = "活动详情", .color = color::yellow})).at(358, 16);
  // This group and `_gArea` share the origin (10, 50) and their rows interleave: servers at 0,
  // time at 30, date at 60, the voucher notice at 90. In the scroll view that is 50, 80, 110 and
  // 140. Moving one group alone makes the rows collide.
  auto dates = details.insertWithTag("_gData", newGroup()).at(10, 50);
  dates.insertWithTag("_txtTime", newRichText({.text = "活动时间：", .size = 22})).at(0, 30, Left);
  dates.insertWithTag("_txtDate", newRichText({.text = "活动日期：", .size = 22})).at(0, 60, Left);
  auto servers = details.insertWithTag("_gArea", newGroup()).at(10, 50);
  servers.insertWithTag("_txtTip3", newRichText({.text = "参与区服：", .size = 22})).anchor(Left);
  // Starts 110 to the right of its label's left edge. With the group's 10 and the width of 590 it
  // ends at 710, just inside the 717 of the view.
  servers.insertWithTag("_txtTip4", newRichText({.text = "", .size = 22, .width = 590})).at(110, 0, Left);
  servers
      .insertWithTag("_txtPropTip", newText({.text = "持有跨服凭证玩家才可参与", .size = 22, .color = color::warning}))
      .at(0, 90, Left);

  // The origin is the centre of `_btnAward`, which has no position of its own. The red dot is
  // placed from the same origin and is no child of the button, so whoever moves the button must
  // move the dot too.
  auto buttons = panel.insertWithTag("gButtons", newGroup()).at(280, -38);
  buttons.insertWithTag("_btnShop", common::btn_yellow::createBtn()).at(-170, 0);
  buttons.insertWithTag("_btnAward", common::btn_yellow::createBtn());
  buttons.insertWithTag("_imgRed", newImage(art::redDot)).at(68, -26).hidden();
}

/// The map with the sect's boss, over the campaign's details.
Prefab createMainView() {
  // The adjacent literals join into one string, and the leading spaces indent the first line of
  // the paragraph.
  constexpr std::string_view kIntroduction =
      "      "
      "白莲教信奉无生老母，聚众结社，假借起义之名四处作乱，致使民不聊生。清廷下令各地官员合力围剿白莲教，以还天下太平"
      "。";
  Prefab root;
  // Later insertions lie over earlier ones, so the map goes in first and the top area, the
  // introduction, the countdown and the details follow.
  addCampaignMap(root);
  root.insertWithTag("_gNoPlayer", newGroup());
  // No picture is passed, so the title's place is the empty group `_gTitle`.
  addTopArea(root);
  auto introduction = root.insertWithTag("gIntro", newGroup()).at(375, 130);
  introduction.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/image/3.png"));
  introduction.insertWithTag("txtIntro",
                             newText({.text = kIntroduction, .size = 18, .width = 469, .color = color::body}));
  auto countdown = root.insertWithTag("gTime", newGroup()).at(375, 205);
  countdown.insertWithTag("imgBg",
                          newSprite9Image({"assets/image/scene/battlefield/image/4.png", {8, 62, 8, 68}, 280, 35}));
  countdown.insertWithTag("_txtCoolTime", newRichText({.text = "倒计时", .size = 20}));
  addCampaignDetails(root);
  return root;
}

// The background and the line share their top and their height, so they end together. That height
// and the y of the two buttons go through getRelativeOffsetY, as the bottom panel's place does,
// whereas the top is a plain design number.
void addRouteArea(Handle root) {
  // Unlike `kTop` of the campaign map, this is relative to the area, whose origin is at y 1334: 62
  // - 1334 = -1272, which is again 62 on the screen.
  constexpr double kTop = 62 - 1334;
  auto area = root.insertWithTag("gRouteArea", newGroup()).at(0, 1334);
  area.insertWithTag("_cusScrollViewBg", newCusScrollView({750, getRelativeOffsetY(999)})).at(375, kTop, Top);
  area.insertWithTag("imgLine", newImage("assets/image/scene2/whiteReligion/other/line5.png"))
      .at(375, kTop, Top)
      .height(getRelativeOffsetY(999));
  // 1334 - 667 puts this origin at (375, 667) on the screen. Points made by `createPointItem` are
  // placed relative to it.
  area.insertWithTag("_gRoute", newGroup()).at(375, -667);
  area.insertWithTag("_btnFight", newImage(kFightPicture)).at(675, getRelativeOffsetY(-370));
  area.insertWithTag("_btnStudy", newImage("assets/image/scene2/whiteReligion/button/cn_btn5.png"))
      .at(75, getRelativeOffsetY(-370));
  // Inserted last, so once shown it covers the upper 500 of the area, the route included.
  area.insertWithTag("rectMask", newRect({750, 500, color::black})).at(375, kTop, Top).hidden();
}

// Each pair meets the screen's side edges: a group at x 375 with a left picture at -375 and a
// right one at 375 reaches from 0 to 750. The first pair is 750 wide on both sides, so its
// pictures overlap across the whole width.
void addClouds(Handle root) {
  // The left picture is 912 high and centred on y 420, so it spans -36 to 876 and covers the top
  // edge.
  auto upper = root.insertWithTag("_gCloud1", newGroup()).at(375, 420);
  upper.insertWithTag("_leftCloud1", newImage("assets/image/scene2/whiteReligion/other/cloud1.png"))
      .at(-375, 0, Left)
      .sized(750, 912);
  upper.insertWithTag("_rightCloud1", newImage("assets/image/scene2/whiteReligion/other/cloud2.png"))
      .at(375, 0, Right)
      .width(750);
  // Hidden as a group, so showing the group is enough to bring up both pictures.
  auto lower = root.insertWithTag("_gCloud2", newGroup()).at(375, 850).hidden();
  lower.insertWithTag("_leftCloud2", newImage("assets/image/scene2/whiteReligion/other/cloud4.png")).at(-375, 0, Left);
  lower.insertWithTag("_rightCloud2", newImage("assets/image/scene2/whiteReligion/other/cloud3.png"))
      .at(375, 0, Right)
      .sized(750, 432);
}

/// One route, under clouds that part as the player advances.
Prefab createRouteView() {
  // One set of options for the three values of the player's own row, which therefore share size
  // and colour and start empty.
  constexpr TextOptions kOwnValue{.text = "", .size = 22, .color = color::green};
  Prefab root;
  addRouteArea(root);
  // The clouds must come after the route to cover it, and before the name, the top area, the
  // ranking and the notice, which stay readable above them.
  addClouds(root);
  auto name = root.insertWithTag("gRouteName", newGroup()).at(375, 102);
  name.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/image/1.png"));
  name.insertWithTag("_txtRoute", newText({.text = "线路一", .size = 26}));
  addTopArea(root);

  // The panel itself is only 63 high and carries the player's own row. The list's background
  // stands on y -50 and rises 249 to -299, so it reaches far above the panel and overlaps its
  // upper 13.
  auto ranks = addBottomPanel(root, "gRank", newImage("assets/image/bg/bg58.png"), 750, 63);
  ranks.insertWithTag("imgListBg", newImage("assets/image/scene2/whiteReligion/image/14.png"))
      .at(0, -50, Bottom)
      .sized(750, 249);
  ranks.insertWithTag("_gScrollViewRank", newGroup()).at(0, -270);
  auto own = ranks.insertWithTag("_gMyRank", newGroup()).at(0, -26);
  own.insertWithTag("_txtMyIndex", newText(kOwnValue)).at(-345, 0, Left);
  own.insertWithTag("_txtMyRank", newText(kOwnValue)).at(-20, 0, Left);
  own.insertWithTag("_txtMyDis", newText(kOwnValue)).at(-23, 0, Left);

  auto notice = root.insertWithTag("_gNotice", newGroup()).at(375, 165);
  notice.insertWithTag("imgBg", newImage(kNoticeStrip));
  notice.insertWithTag("_gRun", newGroup());
  return root;
}

/// A point of the route, on its origin.
Prefab createPointItem() {
  Prefab root;
  auto icon = root.insertWithTag("_gImgIcon", newGroup());
  icon.insertWithTag("imgBg1", newImage("assets/image/scene2/whiteReligion/image/19.png"));
  // Lies exactly on `imgBg1` and covers it when shown.
  icon.insertWithTag("imgBg2", newImage("assets/image/scene2/whiteReligion/image/28.png")).hidden();
  // The arrow and the flag's soil are concealed by alpha, while `imgBg2` is hidden. Code that
  // reveals one of them has to undo the matching property.
  root.insertWithTag("_imgArrow", newImage("assets/image/scene2/whiteReligion/other/arrow2.png"))
      .at(0, -75)
      .scaled(0.75)
      .alpha(0);
  auto flag = root.insertWithTag("_gFlag", newGroup()).at(-80, 0);
  flag.insertWithTag("imgSoil", newImage("assets/image/scene2/whiteReligion/other/soil.png")).alpha(0);
  flag.insertWithTag("imgShadow", newImage("assets/image/scene2/whiteReligion/other/flagShadow.png"));
  return root;
}

/// A plate under the title with a name on it. Returns its group, for a second line at y 16.
Handle addNamePlate(Handle root, std::string_view name) {
  auto plate = root.insertWithTag("gName", newGroup()).at(375, 125);
  plate.insertWithTag("imgBg", newImage(kNamePlate));
  plate.insertWithTag("_txtNpcName", newText({.text = name, .color = color::yellow})).at(0, -16);
  return plate;
}

/// The golden chest.
Prefab createChestView() {
  Prefab root;
  // The scene is centred on the real middle of the screen, so its background of 1624 fills any
  // screen up to that height. On one of 1334 it runs 145 past the top and the bottom.
  auto scene = root.insertWithTag("gMain", newGroup()).at(375, 0.5 * H());
  scene.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/bg/bg3.jpg")).sized(750, 1624);
  scene.insertWithTag("_gChest", newGroup()).at(0, 40);
  scene.insertWithTag("imgTipBg", newImage(kNamePlate)).at(0, 280);
  // A sibling of its plate and not a child, so both carry the same offset of 280 and must be moved
  // together.
  scene.insertWithTag("txtTip", newText({"点击宝箱查看奖励预览"})).at(0, 280);
  addTopArea(root, "assets/image/scene2/whiteReligion/title/cn_title3.png");

  auto panel = addBottomPanel(root, "gDown", newImage(kBottomPanel));
  panel.insertWithTag("_txtTip", newRichText({.text = "打开提示", .size = 26, .width = 640, .align = 0.5})).at(0, -195);
  panel.insertWithTag("_btnOpen", common::btn_yellow::createBtn()).at(-150, -85);
  panel.insertWithTag("_btnLeave", common::btn_red::createBtn()).at(150, -85);
  // Shares x -150 with `_btnOpen` and is 53 below its centre, so the key count reads as that
  // button's caption.
  panel.insertWithTag("_txtProp", newText({.text = "持有黄金钥匙：92", .size = 22})).at(-150, -32);
  addNamePlate(root, "黄金宝箱").insertWithTag("_txtSurNum", newRichText({.text = "剩余数量", .size = 22})).at(0, 16);
  return root;
}

/// The frame for rewards, which the controller lays out.
Prefab createRewardView() {
  Prefab root;
  root.insertWithTag("_imgRewardBg", newSprite9Image({"assets/image/image9/image100.png", {102, 232, 102, 232}}))
      .at(375, 667);
  // The title has the frame's origin but is not inside it, so resizing or moving the frame leaves
  // the title where it is. Its rows fall on screen y 527, 569 and 597, the middle one hidden at
  // first.
  auto title = root.insertWithTag("_gTitle", newGroup()).at(375, 667);
  title.insertWithTag("imgTitle", newImage("assets/image/tip/tip130.png")).at(0, -140);
  title.insertWithTag("imgLine", newImage("assets/image/scene/imperial/line/line1.png")).at(0, -98).hidden();
  title.insertWithTag("_txtCongra", newText({"恭喜大人获得以下道具"})).at(0, -70);
  return root;
}

/// An enemy bars the way.
Prefab createReadyFightView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 667);
  addTopArea(root);
  // The plate's returned group takes the blood line at y 16, under the name.
  addNamePlate(root, "白莲教徒").insertWithTag("_txtCurBlood", newText({.text = "当前血量：0%", .size = 22})).at(0, 16);
  auto panel = addBottomPanel(root, "gDown", newImage(kBottomPanel));
  panel.insertWithTag("_txtFight", newRichText({.text = "发现", .size = 26, .width = 640, .align = 0.5})).at(0, -195);
  panel.insertWithTag("_txtTip", newText({.text = "（击败敌人才能继续探索）", .color = color::orange})).at(0, -130);
  panel.insertWithTag("_btnGo", common::btn_yellow::createBtn()).at(0, -55);
  // Inserted after the bottom panel, so the figure stands in front of it. The bubble follows and
  // lies over the figure in turn.
  root.insertWithTag("_gRole", newGroup()).at(400, getRelativeOffsetY(760)).scaled(1.2);
  auto speech = root.insertWithTag("_gChat", newGroup()).at(375, getRelativeOffsetY(320));
  speech.insertWithTag("imgBubble", newImage(kBubble));
  speech.insertWithTag("_txtChat", newText({.text = "有我在此 休想再前进一步", .width = 380})).at(0, -10);
  return root;
}

/// The fight.
Prefab createFightView() {
  Prefab root;
  // The stage has a fixed y of 667, not half the screen's height. The 1624 background thus spans
  // -145 to 1479, and the close button is at (690, 82) on any screen.
  auto stage = root.insertWithTag("gMain", newGroup()).at(375, 667);
  stage.insertWithTag("_imgBg", newImage("assets/image/scene2/whiteReligion/bg/bg12.jpg")).sized(750, 1624);
  stage.insertWithTag("imgRaid", newImage("assets/image/bg/raid/raid5.png")).at(0, 270).sized(750, 270).hidden();
  // This screen has no top area, so it brings its own `_btnClose`. It belongs to the stage, the
  // first group inserted, and anything inserted later that reaches this corner lies over it.
  stage.insertWithTag("_btnClose", newImage("assets/image/button/btn67.png")).at(315, -585);
  root.insertWithTag("_gEnemy", newGroup()).at(375, 380);

  auto blood = root.insertWithTag("gBlood", newGroup()).at(375, 15);
  blood
      .insertWithTag("_progressBlood", newProgress({.sBgPath = "assets/image/progress/progress9_bg.png",
                                                    .sProgressPath = "assets/image/progress/progress9.png",
                                                    .iBgWidth = 749}))
      .setValue(50);
  // Has to follow the progress bar to be legible on top of it, as both are centred on the group's
  // origin.
  blood.insertWithTag("_txtCurBlood", newText({.text = "血量：7800", .size = 20}));
  auto name = root.insertWithTag("gName", newGroup()).at(375, 65);
  name.insertWithTag("imgBg", newImage(kNoticeStrip));
  name.insertWithTag("_txtNpcName", newText({.text = "Boss", .size = 26, .color = color::yellow}));
  name.insertWithTag("_imgBoss", newImage("assets/image/servant/activeSkill/tag1.png")).at(-110, 0);
  root.insertWithTag("_gSmoke", newGroup()).at(375, getRelativeOffsetY(900)).scaled(2);

  auto fight = root.insertWithTag("gFight", newGroup()).at(375, 667);
  fight.insertWithTag("_btnFight", newOverButton("assets/image/button/btn37.png")).at(0, -20);
  fight.insertWithTag("_gServant", newGroup()).at(0, getRelativeOffsetY(250));
  fight.insertWithTag("_imgDetail", newImage(kFightPicture)).at(300, getRelativeOffsetY(330));
  // Inserted after the fight group, so the ranking covers whatever of that group reaches down to
  // it. The heading's centre is 232 above the bottom edge, which is 31 below the top of the 263
  // high panel.
  auto ranks = addBottomPanel(root, "gRank", newImage(kBottomPanel));
  ranks.insertWithTag("txtHeading", newText({.text = "伤害排行", .size = 26, .color = color::yellow}))
      .at(-345, -232, Left);
  return root;
}

/// How a fight ended; its two rows of values are alternatives.
Prefab createFightResultView() {
  Prefab root;
  auto result = root.insertWithTag("gResult", newGroup()).at(375, 667);
  // Hangs from its top edge: -140 to 216 in the group, 527 to 883 on the screen. `_gTitle` has the
  // same -140 and so is centred on that edge.
  result.insertWithTag("imgBg", newImage("assets/image/bg/bg57.png")).at(0, -140, Top).height(356);
  auto texts = result.insertWithTag("gText", newGroup());
  texts.insertWithTag("_txtTip", newText({.text = "kill text", .size = 28})).at(0, -50);
  // This row and `_gSkill` use the same columns at x -175 and 175, only 10 apart in height, and
  // neither is hidden here. The second is invisible merely because its texts are empty, so filling
  // it calls for hiding or clearing this one.
  auto score = texts.insertWithTag("_gScore", newGroup());
  score.insertWithTag("_txtScore", newRichText({.text = "point", .size = 28})).at(-175, 0, Top);
  score.insertWithTag("_txtSur", newRichText({.text = "score", .size = 28})).at(175, 0, Top);
  auto skill = texts.insertWithTag("_gSkill", newGroup()).at(0, 10);
  skill.insertWithTag("_txtScore1", newRichText({.text = "", .size = 28})).at(-175, 0, Top);
  skill.insertWithTag("_txtSur1", newRichText({.text = "", .size = 28})).at(175, 0, Top);
  texts.insertWithTag("_gAwardIcon", newGroup()).at(0, 130);
  result.insertWithTag("_gTitle", newGroup()).at(0, -140);
  return root;
}

/// The victory; it starts transparent, to be faded in.
Prefab createFightSuccessView() {
  Prefab root;
  // Transparency is set on the whole group, so one fade brings in the background and the three
  // lines, which are centred on screen y 502, 540 and 578.
  auto panel = root.insertWithTag("_gSuccess", newGroup()).at(375, 480).alpha(0);
  panel.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/image/18.png"));
  auto info = panel.insertWithTag("gInfo", newGroup()).at(0, 60);
  info.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/image/17.png")).height(135);
  info.insertWithTag("_txtKillTip", newText({"击败人数"})).at(0, -38);
  info.insertWithTag("_txtKillName", newText({.text = "击败者", .color = color::green}));
  info.insertWithTag("_txtKillScore", newText({.text = "", .size = 22})).at(0, 38);
  // The chain ends on the picture, so alpha 0 applies to `_imgTitle` while the group `_gTitle`
  // stays opaque. The title lies outside `_gSuccess` and needs a fade of its own.
  root.insertWithTag("_gTitle", newGroup())
      .at(375, 380)
      .insertWithTag("_imgTitle", newImage("assets/image/scene2/whiteReligion/title/cn_title10.png"))
      .alpha(0);
  return root;
}

/// A servant has grown stronger.
Prefab createPropUpView() {
  Prefab root;
  // The popup follows the screen's middle, and everything else is inside it, so moving or scaling
  // this group affects the whole. The background reaches 503 above and below the origin.
  auto popup = root.insertWithTag("_gPop", newGroup()).at(375, 0.5 * H());
  popup.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/bg/20.png", {203, 15, 15, 15}, 750, 1006}));
  popup.insertWithTag("imgTitle", newImage("assets/image/scene2/whiteReligion/title/cn_title14.png")).at(0, -430);
  popup.insertWithTag("imgTipBg", newImage(art::plate)).at(0, -345).sized(400, 54);
  popup.insertWithTag("_txtTip", newText({.color = color::yellow})).at(0, -345);

  auto servant = popup.insertWithTag("gServantArea", newGroup()).at(0, -20);
  servant.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/bg/bg13.png"));
  // The position and the scale at the end of the chain belong to `_gServant`, not to the
  // container.
  servant.insertWithTag("container", newContainer(632, 572))
      .insertWithTag("_gServant", newGroup())
      .at(0, 190)
      .scaled(0.9);
  auto speech = servant.insertWithTag("gChat", newGroup()).at(80, -220);
  // Only the bubble is mirrored. The text is a sibling, because as a child of the bubble it would
  // be reversed as well. Its width of 410 leaves 15 on either side of the bubble's 440.
  speech.insertWithTag("imgBubble", newSprite9Image({"assets/image/image9/image201.png", {48, 0, 48, 101}, 440}))
      .mirrored();
  speech.insertWithTag("imgTail", newImage("assets/image/chat/chat1_image9_image201.png")).at(-120, 58);
  speech.insertWithTag("_txtChat", newRichText({.width = 410, .yDis = "3"}));

  // A line on top, then two columns at x -170 and 170 with the arrow between them. The columns
  // hang from their top edges, so longer texts grow downwards, and `_txtIsMax` starts 43 below the
  // start of `_txtTip4`: a right value of several lines would run into it.
  auto values = popup.insertWithTag("gDowm", newGroup()).at(0, 310);
  values.insertWithTag("_txtTip2", newRichText({.size = 26}));
  values.insertWithTag("_txtTip3", newRichText({.size = 26})).at(-170, 45, Top);
  values.insertWithTag("imgArrow", newImage("assets/newImage/scene/pawnShop/other/arrow.png")).at(0, 60).rotated(-90);
  values.insertWithTag("_txtTip4", newRichText({.size = 26})).at(170, 45, Top);
  values.insertWithTag("_txtIsMax", newRichText({.color = color::warning})).at(170, 88, Top);
  // Anchored by its right edge, 25 inside the 750 wide background, so a longer text extends to the
  // left.
  popup.insertWithTag("_txtCloseTip", newText({.size = 22})).at(350, 475, Right);
  return root;
}

}  // namespace

// The creators are in an unnamed namespace and can't be named from other sources, so each new one
// has to be listed here. The `add` helpers are left out, as they only fill a root that a creator
// passes in.
FABS_MODULE(createMainView, createRouteView, createPointItem, createChestView, createRewardView, createReadyFightView,
            createFightView, createFightResultView, createFightSuccessView, createPropUpView);
// The campaign's full-screen page, shown at the screen's origin, the chest screen on a full-screen background, and the
// pre-fight screen, its background's place at the screen's design middle.
FABS_PLACE(screen, createMainView, createChestView, createReadyFightView);
// The reward popup, its frame "at the design middle of the screen", in screen coordinates.
FABS_PLACE(screen, createRewardView);
// The fight result panel: "a plain result group at the screen's design middle" holds it.
FABS_PLACE(screen, createFightResultView);
// The victory panel, "on the centre line, a little below the screen's upper third", in screen coordinates.
FABS_PLACE(screen, createFightSuccessView);
// The attribute-raise popup: "the whole popup is the group `_gPop` at the screen's middle".
FABS_PLACE(screen, createPropUpView);
// The route screen, on which the player advances along one route of the campaign.
FABS_PLACE(screen.larger(edge::top, "the first clouds, 912 long, rise 36 past the top edge"), createRouteView);
// The fight screen: "the main group at the design middle", the HP bar "on the centre line at the top edge".
FABS_PLACE(
    screen.larger(edge::top.onTall(),
                  "the 1624-long background stays at a fixed design point and reaches 145 above a 1624 screen's top"),
    createFightView);
// The route screen's route area has "a place for the route's points", `_gRoute`, "on the centre line: the place of
// the route"; "the route screen has no list element: route points made by `createPointItem` and the rank rows are
// placed by the controller", at points that no design gives: a point stands at the place's origin until the
// controller places it.
FABS_PLACE(in("createRouteView", "_gRoute"), createPointItem);
}  // namespace assets::fabs::active::whiteReligionView::whiteReligionViewFabs
