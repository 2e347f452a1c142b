// The search among veiled beauties: its main screen, the veils, their results and its rows.
#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::findChouheungView::findChouheungViewFab {
namespace {

using namespace draws;

// The two literals join into one string without a break between them. The price of 1 stamina per
// veil is part of the wording, so it does not follow a change of that price elsewhere.
constexpr std::string_view kRuleText =
    "活动规则：活动期间，全区玩家可消耗体力帮助唐伯虎寻找秋香，根据看见的美女等级基于对应奖励，"
    "每次掀盖头都将消耗1点体力，找到秋香或倒计时结束即开始新的一轮。";
constexpr std::string_view kPlea = "我唐伯虎自负有才有名，却苦于心属的女子要考我，人数太多还请大人们帮帮忙~";

// One picture serves rows of different heights, 138 for a mission and 269 for a beauty: the
// nine-slice keeps its corners and stretches between them, while the width stays the picture's
// own.
Owned newRowPlate(Num height) { return newSprite9Image({art::row, {27, 207, 27, 207}, natural, height}); }

// Pass a width for a speech that has to wrap inside its bubble; the default leaves the text at its
// natural width, which suits a single short line.
Owned newSpeech(std::string_view text, Num width = natural) {
  return newText({.text = text, .size = 22, .width = width, .color = color::name});
}

// Only the label: it carries no tap handling of its own.
Owned newCloseHint() { return newText({.text = "点击任意区域关闭", .size = 20, .color = {164, 159, 150}}); }

// The picture sits on the group's origin, so the caller places its text relative to the bubble's
// middle. The text has to be added to the returned group afterwards, or the picture would cover
// it.
Handle addBubble(Handle parent, std::string_view tag, Point place) {
  auto bubble = parent.insertWithTag(tag, newGroup()).at(place);
  bubble.insertWithTag("img_1", newImage(art::bubble)).height(142);
  return bubble;
}

// Each full screen calls this last, so that the bar lies over everything else on it, dimmers and
// curtains included.
void addTopBar(Handle root) {
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  bar.insertWithTag("img_1", newImage("assets/image/scene2/chouheung/cn_title1.png"));
}

void addRules(Handle root) {
  auto limit =
      root.insertWithTag("_rtxtLimit", newRichText({.text = "", .size = 22, .width = 698, .color = color::lightGrey}));
  limit.at(25, getRelativeOffsetY(1068.851), Left);
  // The group's origin is the foot of the screen, and the negative heights below count upwards
  // from it. The rule text at -215 therefore starts at 1119 on a 1334 screen and at 1409 on a 1624
  // one.
  auto rules = root.insertWithTag("_gInfo", newGroup()).at(0, getRelativeOffsetY(1334));
  rules.insertWithTag("_rtxtTime", newRichText({.size = 22, .color = color::lightGrey})).at(25, -277, TopLeft);
  rules.insertWithTag("_rtxtArea", newRichText({.size = 22, .color = color::lightGrey})).at(25, -246, TopLeft);
  rules.insertWithTag("txtRuleTip", newText({.text = "活动规则：", .size = 22, .color = color::lightGrey}))
      .at(25, -215, TopLeft);
  // The heading and the text share a top edge but not a column: wrapped lines start at x 137 and
  // end by 715, clear of the heading at 25.
  rules.insertWithTag("_txtRule", newText({.text = kRuleText, .size = 22, .width = 578, .color = color::lightGrey}))
      .at(137, -215, TopLeft);
  auto link = rules.insertWithTag("_gRule", newGroup()).at(533, -93);
  link.insertWithTag("txt_1", newText({.text = "详细规则", .color = color::title}));
  // The underline is a separate rectangle with a fixed width of 93, so a longer or shorter caption
  // needs a new width here.
  link.insertWithTag("rect_1", newRect({93, 2, color::title})).at(0, 13);
}

/// Both speeches are tagged `_txtChat`: the root field is the second, the first is reached through `_gChat1`.
void addScholar(Handle root) {
  // Unlike the rules, this group has a fixed height, so the scholar's speech keeps its distance
  // from the top on every screen: the first bubble stands at 1334 - 883 = 451.
  auto scholar = root.insertWithTag("_gRole", newGroup()).at(0, 1334);
  addBubble(scholar, "_gChat1", {320, -883}).insertWithTag("_txtChat", newSpeech(kPlea, 336)).at(1, -9);
  // The second bubble covers nearly the same place as the first and starts hidden, so the plea is
  // what shows at the start. Keep it after the first one, because the order decides which speech
  // the root field names.
  auto daydream = scholar.insertWithTag("_gChat2", newGroup()).at(320, -943).hidden();
  // Stretched to 263 high to hold the portrait, hence the nine-slice insets that the 142-high
  // bubbles do without.
  daydream.insertWithTag("img_1", newSprite9Image({art::bubble, kBubbleInsets, natural, 263}));
  daydream.insertWithTag("_txtChat", newSpeech("秋香~")).at(-134, -100);
  daydream.insertWithTag("img_2", newImage("assets/image/scene2/chouheung/role/role1.png")).sized(134, 195);
}

/// Main screen, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/image/scene2/chouheung/bg1.jpg"));
  root.insertWithTag("img_2", newImage("assets/newImage/common/bg/4.jpg"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 301);
  // Shared heights keep the caption on its strip and the two buttons level. Both values are worked
  // out while the screen is built and keep their distance from its foot: captionY is 1014.813 on a
  // 1334 screen and 1304.813 on a 1624 one.
  const double captionY = getRelativeOffsetY(1014.813), buttonY = getRelativeOffsetY(1295.193);
  root.insertWithTag("img_3", newImage("assets/newImage/common/box/6.png")).at(375, captionY).sized(750, 71);
  root.insertWithTag("txt_1", newText({.text = "规则说明", .color = color::title})).at(375, captionY);
  root.insertWithTag("_btnMission", common::newBtn_yellow::createBtn()).at(465, buttonY);
  // The dot is a sibling of the button, not its child, so moving the button means moving the dot
  // too. Both dots stand about 70 right of their button and 21.5 above it.
  root.insertWithTag("_imgMissionRed", newImage(art::redDot)).at(535, getRelativeOffsetY(1273.679));
  root.insertWithTag("_btnAward", common::newBtn_yellow::createBtn()).at(649, buttonY);
  root.insertWithTag("_imgAwardRed", newImage(art::redDot)).at(720, getRelativeOffsetY(1273.68)).hidden();
  root.insertWithTag("_btnJoin", newTintButton("assets/image/scene2/chouheung/btn2.png")).at(375, 0.4745 * H());
  addRules(root);
  addScholar(root);
  addTopBar(root);
  return root;
}

// These parts keep fixed distances from the top, because the table below them starts at a fixed
// 234. The three texts at y 212 are anchored left, centre and right, so that each grows away from
// its screen edge.
void addRoundHeader(Handle root) {
  // The anchor is a fraction of the picture's size, a little right of its middle and about a
  // quarter down, and that point lands on (385, 152).
  root.insertWithTag("img_2", newImage("assets/image/scene2/chouheung/img2.png")).at(385, 152, {0.5154, 0.2368});
  root.insertWithTag("txt_1", newText({.text = "点击盖着红盖头的美女寻找秋香", .size = 20, .color = color::title}))
      .at(378, 162);
  root.insertWithTag("_btnAward", newOverButton("assets/image/scene2/chouheung/btn1.png")).at(113, 138);
  root.insertWithTag("_txtRound", newText({.text = "round", .color = color::title})).at(375, 212);
  root.insertWithTag("_rtxtTime", newRichText({.color = color::tab})).at(11, 212, Left);
  root.insertWithTag("_rtxtNum", newRichText({.text = "num", .color = color::tab})).at(714, 212, Right);
}

// Must be added after the table, which runs on beneath it: on a 1334 screen the table ends at
// 1206, while the strip covers about 1122 to 1208. Both move down together on a taller screen.
void addStamina(Handle root) {
  auto strip = root.insertWithTag("gEnergy", newGroup()).at(0, getRelativeOffsetY(1337.54));
  strip.insertWithTag("imgEnBg", newSprite9Image({"assets/image/scene2/chouheung/img1.png", {40, 55, 40, 55}, 750, 86}))
      .at(375, -173);
  strip.insertWithTag("_rtxtEnergy", newText({.text = "energy", .color = color::tab})).at(20, -171, Left);
  strip.insertWithTag("_gProp", newGroup()).at(121, -172);
  strip.insertWithTag("_btnTen", newOverButton("assets/image/scene2/chouheung/btn3.png")).at(681, -194);
}

/// The veiled beauties of a round, full screen.
Prefab createFindView() {
  Prefab root;
  auto hall =
      root.insertWithTag("img_1", newSprite9Image({"assets/image/scene2/chouheung/bg2.jpg", {427, 247, 0, 247}}));
  hall.at(375, 0, Top).sized(750, getRelativeOffsetHeight(1334));
  addRoundHeader(root);
  // The top is fixed and the height takes up the screen's extra height, so a taller screen shows
  // more rows.
  root.insertWithTag("_dTableView", newDelayTableView({750, getRelativeOffsetY(972)})).at(375, 234, Top);
  addStamina(root);
  root.insertWithTag("_gNotice", newGroup());
  root.insertWithTag("_gTip", newGroup());
  // The two banners overlap, the first covering 413 to 649 and the second 438 to 704, and both are
  // inserted visible. Whoever uses the group has to choose which one to show.
  auto banners = root.insertWithTag("_gActiveTip", newGroup()).at(0, 1334);
  banners.insertWithTag("imgEnd", newImage("assets/image/scene2/chouheung/cn_title6.png"))
      .at(375, -803)
      .sized(750, 236);
  banners.insertWithTag("imgLimit", newImage("assets/image/scene2/unionclash/image/17.png"))
      .at(375, -763)
      .sized(750, 266);
  banners.insertWithTag("_rtxtActiveTime", newRichText({.size = 26, .color = {250, 202, 127}})).at(375, -711);
  addTopBar(root);
  return root;
}

/// A veiled figure, about the origin.
Prefab createRoleItem() {
  // The figure and its animation share the origin and start as empty groups. The mark goes in last
  // to lie over both, and stays hidden until it is wanted.
  Prefab root;
  root.insertWithTag("_gRole", newGroup());
  root.insertWithTag("_gAnimation", newGroup());
  root.insertWithTag("_imgGet", newImage("assets/image/scene2/chouheung/cn_tip1.png")).at(0, 40).hidden();
  return root;
}

/// A mission's row with its four states one over another, centred on the origin.
Prefab createMissionItem() {
  // The stamp, the two buttons and the undone text below are all inserted visible at nearly the
  // same point, so exactly one has to be picked for each mission.
  constexpr ButtonOptions kGo{
      .text = "前往", .size = 26, .defaultColor = {255, 249, 215}, .isStroke = true, .strokeColor = {77, 40, 24}};
  Prefab root;
  root.insertWithTag("img_1", newRowPlate(138));
  root.insertWithTag("_rtxtGoal", newBodyText()).at(-285, -36, Left);
  root.insertWithTag("_txtAwardTip", newText({.text = "奖励：", .color = color::body})).at(-285, -6, Left);
  // Anchored by its top-left corner, so further lines grow downwards. Wrapping at 347 ends it at x
  // 125, before the buttons centred near 211.
  root.insertWithTag("_txtAward", newText({.text = "", .width = 347, .color = color::body})).at(-222, -13, TopLeft);
  root.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/cn_tip999.png")).at(215, -2);
  root.insertWithTag("_btnGo", newOverButton("assets/newImage/common/button/btn3.png", kGo)).at(211, -2);
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(213, -2);
  root.insertWithTag("_txtUndone", newText({.text = "未完成", .color = color::warning})).at(216, -3);
  root.insertWithTag("_gAward", newGroup()).at(-149, 16);
  return root;
}

/// A beauty's row, centred on the origin.
Prefab createBeautyItem() {
  // The card's background and the figure share one centre, so they have to be moved together. The
  // container's right edge is at -197 + 85 = -112, which leaves 23 before the texts at -89.
  Prefab root;
  root.insertWithTag("imgBg", newRowPlate(269));
  root.insertWithTag("_gCardBg", newGroup()).at(-197, 1);
  root.insertWithTag("_conRole", newContainer(170, 225)).at(-197, 1);
  root.insertWithTag("_txtName", newText({.size = 26, .color = color::amber})).at(-89, -97, Left);
  const TextOptions info{.text = "Text Label\nText Label\nText Label", .width = 375, .color = color::body};
  root.insertWithTag("_txtInfo", newText(info)).at(-89, -81, TopLeft);
  return root;
}

/// A skin's row, centred on the origin.
Prefab createSkinItem() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  // The position (2, 109) belongs to the inner group, because insertWithTag returns the new child;
  // the container itself stays at (-85, 6).
  root.insertWithTag("container_1", newContainer(469, 396)).at(-85, 6).insertWithTag("_gRole", newGroup()).at(2, 109);
  // The band goes in after the figure and before the texts, so it darkens the figure's lower part
  // and leaves the texts readable. It covers 119 to 205, which holds both text lines at 147 and
  // 178.
  root.insertWithTag("rect_1", newRect({638, 86, color::black})).at(0, 162).alpha255(178);
  root.insertWithTag("_txtSkinName", newText({.size = 22, .color = {250, 234, 114}})).at(-286, 147, Left);
  root.insertWithTag("_txtEffect", newText({.size = 20, .width = 578, .color = color::body})).at(-286, 178, Left);
  return root;
}

/// A notice under a name; the origin is the name's left end.
Prefab createNoticeItem() {
  // The name is centred on the origin's height, while the notice hangs from its top-left corner 20
  // below, so a notice that wraps at 650 grows downwards and never into the name.
  Prefab root;
  root.insertWithTag("_txtName", newText()).anchor(Left);
  root.insertWithTag("_rtxtNotice", newBodyText({.width = 650})).at(0, 20, TopLeft);
  return root;
}

// Puts the animation between the floor plate and the curtain, with the curtain in front. Whatever
// the caller adds earlier ends up behind all three, and whatever it adds later in front. The
// curtain's edges are a parameter because the two result screens stretch the same picture
// differently.
void addStage(Handle root, Insets curtainEdge) {
  root.insertWithTag("_imgBottom", newImage("assets/image/scene2/chouheung/bottom.jpg"))
      .at(375, 1479, Bottom)
      .sized(750, 189);
  root.insertWithTag("_gAnimation", newGroup()).at(350, 624);
  root.insertWithTag("img_2", newSprite9Image({"assets/image/scene2/chouheung/curtain.png", curtainEdge, 750, 1624}))
      .at(375, 0.5 * H());
}

/// What ten veils brought, full screen.
Prefab createTenView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/image/scene2/chouheung/bg5.jpg"))
      .height(getRelativeOffsetHeight(1334));
  // Added before the stage so that the shadow stays behind the animation and the curtain.
  root.insertWithTag("_imgShadow", newImage("assets/image/scene2/chouheung/shadow.png")).at(375, 841).sized(750, 668);
  addStage(root, {707, 247, 467, 247});

  auto results = root.insertWithTag("_gShow", newGroup()).at(0, 1334);
  // The group's origin lies at 1334, so -1334 brings the dimmer back to the top of the screen. It
  // goes in first, to darken the stage but not the results.
  results.insertWithTag("_rectMask", newDimmer(178)).at(375, -1334, Top);
  results.insertWithTag("img_1", newImage("assets/image/scene2/chouheung/cn_title5.png")).at(375, -1189);
  const ScrollViewOptions list{
      .width = 750, .height = getRelativeOffsetY(1082), .horizontalScrollDisabled = true, .isBounceEnabled = true};
  // The top stays at 209 and the height follows the screen, so the list ends 43 above the foot: at
  // 1291 on a 1334 screen.
  results.insertWithTag("_scrollView", newCusScrollView(list)).at(375, -1125, Top);
  // Within this group getRelativeOffsetY(0) is just the screen's extra height, 0 at 1334 and 290
  // at 1624, which puts the picture's lower edge on the foot of the screen. Being 96 high and
  // added after the list, it covers the list's last 53 units; the hint follows so as to lie on
  // top.
  results.insertWithTag("img_2", newImage("assets/image/scene2/chouheung/mask.png"))
      .at(375, getRelativeOffsetY(0), Bottom)
      .sized(750, 96);
  results.insertWithTag("txt_1", newCloseHint()).at(375, getRelativeOffsetY(-21.7669));
  addTopBar(root);
  return root;
}

// The panel's origin is fixed at 1282, so its parts use getRelativeOffsetY to follow the foot of a
// taller screen. On a 1334 screen the hint stands at about 1314.
void addAwardPanel(Handle root) {
  auto panel = root.insertWithTag("_gAward", newGroup()).at(375, 1282);
  panel.insertWithTag("_imgAwardBg", newImage(art::banner)).at(0, getRelativeOffsetY(-240.1771)).sized(750, 514);
  panel.insertWithTag("_imgAwardTitle", newImage("assets/newImage/common/title/cn_title25.png"))
      .at(0, getRelativeOffsetY(-324.4572));
  panel.insertWithTag("txt_1", newCloseHint()).at(0, getRelativeOffsetY(32.4742));
  // Only the group is shifted for the screen's height; its two lines keep plain offsets and move
  // along with it.
  auto tip = panel.insertWithTag("_gTip", newGroup()).at(0, getRelativeOffsetY(0));
  tip.insertWithTag("_rtxtGet", newRichText({.size = 30, .color = color::title})).at(0, -180);
  tip.insertWithTag("txtGetTip", newText({.text = "获得以下奖励"})).at(0, -149);
  auto finder = panel.insertWithTag("_gArea", newGroup());
  // The title keeps its place near the top, 1282 - 1089 = 193, while the finder's name and plate
  // below move with the foot of the screen.
  finder.insertWithTag("_imgArea", newImage("assets/image/scene2/chouheung/cn_title4.png")).at(0, -1089);
  finder.insertWithTag("_imgNameBg", newImage("assets/image/scene2/chouheung/img4.png"))
      .at(0, getRelativeOffsetY(-225.981));
  finder.insertWithTag("_txtUserName", newText({.size = 30, .color = color::title}))
      .at(0, getRelativeOffsetY(-227.0935));
}

/// What one veil brought, full screen.
Prefab createOneView() {
  // The order of insertion is the depth: the figure goes in before the stage, so the curtain can
  // cover it, and the name, awards and speeches come after, in front of the curtain.
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  root.insertWithTag("_gRole", newGroup()).at(375, 742);
  addStage(root, {534, 247, 440, 247});
  root.insertWithTag("_gBeautyName", newGroup()).at(181, 668);
  addAwardPanel(root);
  addBubble(root, "_gChat", {538, 500}).insertWithTag("_txtChat", newSpeech("", 331)).at(1, -11);
  auto skin = root.insertWithTag("_gSkinAni", newGroup()).at(375, 0);
  // The bubble's 162 counts from the group's 375, so it stands at x 537, practically over the
  // other bubble at 538. Its text has a tag of its own, which keeps the two speeches apart.
  addBubble(skin, "_gChat1", {162, 500}).insertWithTag("_txtChat1", newSpeech(kPlaceholder, 331)).at(1, -11);
  addTopBar(root);
  return root;
}

}  // namespace

// The builders are local to this file, so a new one has to be listed here. Each name in the list
// also has a FABS_PLACE entry below.
FABS_MODULE(createMainView, createFindView, createRoleItem, createMissionItem, createBeautyItem, createSkinItem,
            createNoticeItem, createTenView, createOneView);
// The main screen, its background centred on the screen, and the find view, its background the screen's height.
FABS_PLACE(screen, createMainView, createFindView);
// "Which rows fill the ten-times result list and the find view's table" is left to the controller, so each row is
// shown alone. The mission row's "positions are relative to the row's centre", its plate "138 high, natural width ...
// centred on the row"; the beauty row's plate is "269 high, natural width ... centred on the row".
FABS_PLACE(row.box(0, 138).centredOnOrigin(), createMissionItem);
// The 269 repeats the plate height set in createBeautyItem, so the two have to change together.
FABS_PLACE(row.box(0, 269).centredOnOrigin(), createBeautyItem);
// "A figure cell", "a skin row" and "a notice line" state no size, nor where their origin stands in them.
FABS_PLACE(row, createRoleItem, createSkinItem, createNoticeItem);
// The result screens after ten veils and after one.
FABS_PLACE(screen.larger(edge::bottom,
                         "the bottom plate is placed for a 1624 screen, 145 below the bottom of a 1334 one"),
           createTenView, createOneView);
}  // namespace assets::fabs::active::findChouheungView::findChouheungViewFab
