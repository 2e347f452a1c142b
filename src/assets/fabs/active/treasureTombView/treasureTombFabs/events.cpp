// The events and fights in a tomb, and the log of visits.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/treasureTombView/tombArt.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::treasureTombView::treasureTombFabs {
namespace {

void addServant(Handle root) {
  auto servant = root.insertWithTag("_g_servant", newGroup()).at(375, getRelativeOffsetMiddleY(429));
  auto window = servant.insertWithTag("container", newContainer(750, 600)).at(0, 227, Bottom);
  window.insertWithTag("_g_body", newGroup()).at(0, 130);
  servant.insertWithTag("_g_chat", newGroup()).at(216.6708, -230);
  servant.insertWithTag("_img_fightOver", newImage("assets/newImage/common/tip/cn_tip_yjb.png")).at(0, 45);
  servant.insertWithTag("_g_servantHead", newGroup()).at(0, 183);
  servant.insertWithTag("img_infoBg", newImage(kNamePlate)).at(0, 285);
  servant.insertWithTag("_txt_servantInfo", newBodyText({.size = 30})).at(0, 285);
}

void addSkillPanel(Handle root) {
  constexpr Point kSlots[] = {
      {186.4201, 931.3456}, {390.544, 928.459}, {594.6665, 931.0995}, {279.6106, 1110.7}, {474.2597, 1112.49}};
  const Sprite9Options panelArt{"assets/newImage/scene2/treasureTomb/image/img7.png", {10, 10, 10, 10}, 675, 435};
  auto panel = root.insertWithTag("_g_prop", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  panel.insertWithTag("img_bg", newSprite9Image(panelArt)).at(375, 800, Top);
  panel.insertWithTag("img_titleBg", newImage("assets/newImage/scene2/treasureTomb/image/img8.png")).at(375, 825);
  panel.insertWithTag("_txt_tip1", newBodyText({.size = 30})).at(375, 822);
  auto skills = panel.insertWithTag("_g_skill", newGroup());
  int number = 0;
  for (Point slot : kSlots) skills.insertWithTag(Joined("g", ++number), newGroup()).at(slot);
  panel.insertWithTag("_txt_tip2", newBodyText({.size = 26})).at(375, 1255);
}

/// An event, in screen coordinates. Its choices and the skill panel share one band; the controller shows one of them.
Prefab createEventView() {
  Prefab root;
  addServant(root);
  auto choices = root.insertWithTag("_g_select", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  choices.insertWithTag("_txt_eventInfo", newBodyText({.size = 30})).at(375, 779);
  choices.insertWithTag("_g_btn", newGroup()).at(375, 876);
  addSkillPanel(root);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
  root.insertWithTag("_g_skillMask", newGroup());
  return root;
}

/// A choice in an event, centred on its origin.
Prefab createEventBtn() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene2/treasureTomb/btn/btn2.png"));
  root.insertWithTag("_txt_btn",
                     newRichText({.size = 36, .width = 500, .color = color::ink, .align = 0.5, .yDis = "6"}));
  return root;
}

/// A skill on the origin, over its name.
Prefab createEventSkillBtn() {
  Prefab root;
  root.insertWithTag("img_bg", newImage(kItemFrame));
  root.insertWithTag("_g_img", newGroup());
  root.insertWithTag("img_nameBg", newImage(kNamePlate)).at(-10, 78).width(250);
  root.insertWithTag("_txt_skillName", newBodyText({.size = 30})).at(0, 78);
  return root;
}

/// The log of visits, in screen coordinates.
Prefab createVisitView() {
  const CusListOptions list{
      .width = 655, .height = 740, .hAlign = 1, .lineGap = 0, .columnGap = 0, .topPadding = 5, .leftPadding = 6};
  Prefab root;
  addTitledFrame(root, common::commonBox946::createCommonBox946(), 249);
  root.insertWithTag("img_bg", newPanel(665, 750)).at(375.0001, 364, Top);
  root.insertWithTag("g_tab", newGroup()).at(131, 334).insertWithTag("_btn_tab", newTabButton("btn1", 28));
  root.insertWithTag("_cl_cusListView", newColumnList(list)).at(374.9988, 369, Top);
  root.insertWithTag("_txt_no", newText({"NoMsg", 30})).at(375, 744);
  return root;
}

/// A visit; the origin is the row's top-left corner.
Prefab createVisitItem() {
  auto newLine = [](Color fill) {
    return newRichText({.text = "rank：123456", .width = 610, .color = fill, .yDis = "3"});
  };
  Prefab root;
  root.insertWithTag("rt_19", newTouchArea(655, 150)).anchor(TopLeft);
  root.insertWithTag("_txt_name", newRichText({.text = "playerName", .color = color::yellow})).at(26, 18, TopLeft);
  root.insertWithTag("_txt_time", newText({.text = "12:52:30", .color = color::body})).at(640, 18, TopRight);
  root.insertWithTag("_txt_info", newLine(color::body)).at(26, 59, TopLeft);
  root.insertWithTag("_txt_servant", newLine(color::warning)).at(26, 125, TopLeft);
  root.insertWithTag("_img_line", newImage(art::line)).at(326, 160);
  return root;
}

constexpr std::string_view kServantStrip = "assets/image/scene/battlefield/bg/servantBg.png";
constexpr std::string_view kFighterPlate = "assets/image/scene/battlefield/other/nameBg.png";
constexpr RichTextOptions kServantLine{.size = 26, .color = {255, 245, 232}};
constexpr RichTextOptions kFighterName{.size = 26, .color = color::yellow};

void addEnemySide(Handle root) {
  root.insertWithTag("img_enemyPanel", newPanel(750, 183)).at(375, 171);
  root.insertWithTag("_g_enemyHeadList", newGroup()).at(0, 179);
  root.insertWithTag("img_enemyServantBg", newImage(kServantStrip)).at(375, 284);
  root.insertWithTag("_txt_enemyServant", newRichText(kServantLine)).at(730, 284, Right);
  root.insertWithTag("img_enemyNameBg", newImage(kFighterPlate)).at(586, 331);
  root.insertWithTag("_txt_enemyName", newRichText(kFighterName)).at(730, 331, Right);
  root.insertWithTag("_g_enemyPro", newGroup()).at(375, 88);
}

void addOwnSide(Handle root) {
  auto side = root.insertWithTag("g_bottom", newGroup()).at(0, getRelativeOffsetY(1334));
  side.insertWithTag("img_nameBg", newImage(kFighterPlate)).at(164.0951, -255);
  side.insertWithTag("_txt_myName", newRichText(kFighterName)).at(47, -255.2837, Left);
  side.insertWithTag("img_servantBg", newImage(kServantStrip)).at(375, -205);
  side.insertWithTag("_txt_myServant", newRichText(kServantLine)).at(47, -203.9251, Left);
  side.insertWithTag("img_panel", newPanel(750, 183)).at(375, 0, Bottom);
  side.insertWithTag("_g_myHeadList", newGroup()).at(0, -99);
  side.insertWithTag("_g_myPro", newGroup()).at(375, -14.5);
  side.insertWithTag("_btn_skip", newOverButton("assets/image/button/btn33.png")).at(689.477, -370.3964);
}

/// A fight, full screen. The banners for critical hits wait beyond the right edge.
Prefab createFightView() {
  Prefab root;
  auto addCritBanner = [&](std::string_view tag, Point place) {
    root.insertWithTag(tag, newImage("assets/image/bg/yamen/yamen_bg13.png"))
        .at(place, Left)
        .sized(1976, 351)
        .scaled(6, 1.6);
  };
  addChamber(root);
  root.insertWithTag("_g_maskBg", newGroup());
  addCritBanner("_img_critUp", {750, 450.5674});
  addCritBanner("_img_critDown", {760, getRelativeOffsetY(1000)});
  root.insertWithTag("_g_servant", newGroup());
  addEnemySide(root);
  addOwnSide(root);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
  return root;
}

/// A fighter's head, centred on its origin.
Prefab createFightHeadItem() {
  Prefab root;
  root.insertWithTag("_g_head", newGroup()).scaled(0.5);
  root.insertWithTag("_img_kuang", newImage("assets/newImage/common/image9/img12.png")).scaled(0.5);
  root.insertWithTag("_img_state", newImage("assets/image/scene/battlefield/other/cn_defeat.png"));
  return root;
}

/// An HP bar with a fill that trails behind it, centred on its origin.
Prefab createFightAniPro() {
  const ProgressOptions bar{.sBgPath = "assets/newImage/scene/chickenBattle/other/imgNone.png",
                            .sProgressPath = "assets/newImage/common/progress/2.png",
                            .iBgWidth = 750};
  Prefab root;
  root.insertWithTag("imgProgressBg",
                     newSprite9Image({"assets/newImage/common/progress/2_bg.png", {9, 35, 9, 35}, 750, 29}));
  auto trail = root.insertWithTag("_imgPro2", newGroup()).at(-368, 0);
  trail.insertWithTag("rect_17", newRect({736, 18, {198, 178, 9}})).anchor(Left);
  root.insertWithTag("_imgProgress", newProgress(bar)).setValue(50);
  root.insertWithTag("_txtProgress", newStrokeText({.size = 20}));
  return root;
}

}  // namespace

FABS_MODULE(createEventView, createEventBtn, createEventSkillBtn, createVisitView, createVisitItem, createFightView,
            createFightHeadItem, createFightAniPro);
// The event screen, under its top bar.
FABS_PLACE(screen, createEventView);
// The visit log popup, its 946-high frame "at (375, 249)", laid out in screen coordinates.
FABS_PLACE(screen, createVisitView);
// The fight screen over its full-screen background, the player's side kept at the bottom edge.
FABS_PLACE(screen.larger(edge::right, "the critical-hit banners wait beyond the right edge until they sweep in"),
           createFightView);
// `_g_btn` holds "the event's buttons", "empty; at (375, 876)", each "one event choice: the image "btn/btn2.png" at
// the origin ... and a caption over it"; no point is given for the first.
FABS_PLACE(in("createEventView", "_g_select/_g_btn"), createEventBtn);
// "One skill: the plate "image/img9.png" at the origin", for the "five skill slots, plain groups tagged `g1` to `g5`",
// `g1` at "(186.4201, 931.3456)" at the left of the upper row.
FABS_PLACE(in("createEventView", "_g_prop/_g_skill/g1"), createEventSkillBtn);
// "One visit row, 655 wide: a touch area ... 655 by 150 with its top-left corner at the row's origin", for the list
// of "the visit rows", as wide as the row; the list's left padding of 6 puts it 6 right of the list's centre, as those
// numbers do, its texts and separator inside the list.
FABS_PLACE(in("createVisitView", "_cl_cusListView").box(655, 0).origin(0, 0), createVisitItem);
// "One head in a head list", for "the enemy's heads, on the top panel", "empty; y 179" at the panel's left end; no
// point is given for the heads, which is left to the controller: a head, built around its centre, stands on the list's
// origin until the controller places it.
FABS_PLACE(in("createFightView", "_g_enemyHeadList").centredOnOrigin(), createFightHeadItem);
// "The fight's animated bar, 750 wide and centred on the origin", for "the enemy's bar, at the top edge of the top
// panel", "at (375, 88)".
FABS_PLACE(in("createFightView", "_g_enemyPro").box(750, 0).centredOnOrigin(), createFightAniPro);
}  // namespace assets::fabs::active::treasureTombView::treasureTombFabs
