// The team recharge: its entry page, the team's panel and the awards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/memberSeat.hpp"
#include "assets/fabs/common/families/teamGate.hpp"

namespace assets::fabs::active::vxTeamRechargeView::vxTeamRechargeFabs {
namespace {

// The line heights follow an even step of about 27.539: activeDate2 at 64.0045, then 91.54379,
// 119.083 and 146.6223. The area line lies two steps above activeDate2, which leaves one free slot
// near 36.47. The rule point shares the height of ruleTip and starts further right, at 121.6162,
// so moving one of the two means moving both.
constexpr families::TeamRuleLines kRuleLines{.x = 15.7999,
                                             .area = 8.925995,
                                             .activeDate2 = 64.0045,
                                             .date = 91.54379,
                                             .time = 119.083,
                                             .ruleTip = 146.6223,
                                             .rule = {121.6162, 146.6221}};

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/vxTeamRecharge/bg/bg3.jpg"));
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);

  auto panel = families::addTeamGatePanel(root, "_gBottom");
  families::addTeamRuleLines(families::addInfoColumn(panel, families::kTeamInfoColumn).height(248), kRuleLines);
  panel.insertWithTag("_btnAward", common::newBtn_yellow::createBtn()).at(287.4476, -31.8867);

  families::addTeamEnter(root, newTintButton(families::kEnterPicture));
  // The group's origin stands for design y 1334, so the choices count upwards in negative y. On a
  // 1334-high screen the create picture is at 1334 - 898.7133 = 435.2867, with search and invite
  // following about 172 lower each time.
  auto choices = root.insertWithTag("_gNoJoin", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  choices.insertWithTag("_btnCreate", newImage(families::kCreateTeamArt)).at(358.9964, -898.7133);
  choices.insertWithTag("_btnSearch", newImage(families::kSearchTeamArt)).at(358.9964, -727.3595);
  choices.insertWithTag("_btnInvite", newImage("assets/newImage/scene/mahjong/cn_tip7.png")).at(358.9964, -555.0059);
  // The dot is a sibling of the invite picture, not its child. It stands about 124 right of and 42
  // above that picture's centre and has to be moved along with it.
  choices.insertWithTag("_imgInviteRed", newImage(art::redDot)).at(482.8492, -596.5267);

  auto introduction = root.insertWithTag("gDetail", newGroup()).at(375, 175.6801);
  // The fade is set on the plate alone; set on the group, it would dim the introduction text too.
  introduction.insertWithTag("img_119", newSprite9Image({"assets/image/bg/bg24.png", {14, 39, 14, 39}, 740, 130.1}))
      .alpha(0.8);
  introduction.insertWithTag("_txtIntroduce", newText({.text = "Introduce", .width = 653.936, .align = "center"}))
      .at(0.0002, 0, families::kPlateTextAnchor);
  return root;
}

void addTabs(Handle root) {
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(375, 94);
  // The two tabs are anchored at their facing edges, so they meet at the group's origin, x 375 on
  // the screen, whatever the width of their art.
  tabs.insertWithTag("_btn1", newOverButton("assets/image/scene/battleRank/button/tab1.png")).anchor(Right);
  tabs.insertWithTag("_btn2", newOverButton("assets/image/scene/battleRank/button/tab2.png")).anchor(Left);
  tabs.insertWithTag("_imgRed1", newImage(art::redDot)).at(-7.9594, -10.9758);
  tabs.insertWithTag("_imgRed2", newImage(art::redDot)).at(324.3698, -12.5959);
  tabs.insertWithTag("img_196", newImage("assets/newImage/common/tip/tip_dwjl.png")).at(-170, 0);
  tabs.insertWithTag("img_198", newImage("assets/newImage/common/tip/tip_grjl.png")).at(170, 0);
  // Inserted ahead of the scroll views, so what is put into this group lies behind their content.
  tabs.insertWithTag("_gTypeBg", newGroup()).at(-0.0002, 18.7314);
  // The height grows with the screen and takes up its extra space. At 1334 high the views end at
  // 94 + 20 + 640 = 754, just above the information block at 756; that block is placed with the
  // same helper, so the gap of 2 holds on taller screens.
  ScrollViewOptions page{.width = 724, .height = getRelativeOffsetY(640), .horizontalScrollDisabled = true};
  tabs.insertWithTag("_cusScrollView", newCusScrollView(page)).at(0, 20, Top);
  // Both views cover the same rectangle and neither is hidden here, so the user of this tree has
  // to choose which one shows.
  tabs.insertWithTag("_cusScrollGift", newCusScrollView(page)).at(0, 20, Top);
}

void addInformation(Handle root) {
  auto info = root.insertWithTag("_gInfo", newGroup()).at(375, getRelativeOffsetY(756));
  info.insertWithTag("img_511", newImage("assets/newImage/scene/vxTeamRecharge/image/img2.png")).anchor(Top);
  info.insertWithTag("_rtxtTime", newRichText({.color = color::warning})).at(0.0002, 18.5624);
  RichTextOptions tip{.width = 687.6611, .color = color::body, .align = 0.5, .yDis = "5"};
  info.insertWithTag("_rtxtTip1", newRichText(tip)).at(0, 36.75, Top);

  // Starts hidden because it overlaps the information block: its plate, about 62 high around
  // 763.8, reaches from about 733 to 795 and would cover the time line at 756 + 18.5624 =
  // 774.5624.
  auto wayToGet = root.insertWithTag("_gCanGet", newGroup()).at(375, getRelativeOffsetY(763.7579)).hidden();
  wayToGet.insertWithTag("img_202", newImage(art::plate)).sized(591.3925, 61.9703);
  wayToGet.insertWithTag("_rtxtGetWay", newRichText({.size = 26}));
}

void addTeamBlock(Handle root) {
  constexpr StrokeTextOptions kName{
      .text = "name", .size = 36, .color = color::yellow, .strokeColor = color::darkOutline, .offset = 2};
  // The origin is the bottom edge of the screen, so the whole block is laid out in negative y and
  // stays with that edge as the height changes.
  auto team = root.insertWithTag("gTeam", newGroup()).at(375, getRelativeOffsetY(1334));
  Sprite9Options panel{"assets/newImage/scene/vxTeamRecharge/bg/bg1.png", {186, 48, 115, 48}};
  team.insertWithTag("_imgTeamBg", newSprite9Image(panel)).at(0, -239);
  team.insertWithTag("_imgInvite", newImage("assets/newImage/scene/vxTeamRecharge/button/btn1.png"))
      .at(-305.5266, -657.1011);

  // Left at the block's origin, so its children use the same coordinates as the panel and the
  // list, yet can be shown or hidden together.
  auto info = team.insertWithTag("_gTeamInfo", newGroup());
  info.insertWithTag("_txtTeamName", newStrokeText(kName)).at(0.0001, -422.2783, Bottom);
  info.insertWithTag("_rtxtMemNum", newRichText({.size = 22})).at(0.0001, -385.0956);
  info.insertWithTag("_rtxtRecharge", newRichText({.size = 22})).at(150.0001, -385.0956);
  // This text grows right from the left side, while _rtxtDisband on the same line grows left from
  // the right side, so longer wording runs inwards. The red dot has a fixed place and does not
  // follow the length of this text.
  info.insertWithTag("_rtxtCheck", newRichText({.size = 26, .color = color::yellow})).at(-335.998, -427.3535, Left);
  info.insertWithTag("_imgApplyRed", newImage(art::redDot)).at(-225.3193, -437.8353);
  info.insertWithTag("_rtxtDisband", newRichText({.size = 26, .color = color::yellow})).at(334.9981, -427.3535, Right);
  auto toggle = info.insertWithTag("_gOpen", newGroup()).at(0.0001, -467.2484);
  toggle.insertWithTag("_imgOpenTeam", newImage("assets/newImage/scene/canal/other/line1.png"));
  toggle.insertWithTag("_rectTap", newTouchArea(292.9997, 35.6667));

  // Sized for cells of 343 by 154: two columns take 686 of the 696 width, and two rows with their
  // gap take 154 + 3 + 154 = 311 of the 314 height. Four members are therefore in view before the
  // list has to scroll.
  CusListOptions members{.width = 696, .height = 314, .columnCount = 2, .lineGap = 3, .columnGap = 0};
  team.insertWithTag("_cusList", newGridList(members)).at(0, -207);
}

/// The team's panel, full screen.
Prefab createActiveView() {
  Prefab root;
  root.insertWithTag("img_54", newBackdrop("assets/newImage/scene/vxTeamRecharge/bg/bg2.jpg")).at(0.5 * W(), 0.5 * H());
  // Placed between the backdrop and the rest, so it darkens the picture and not the controls.
  root.insertWithTag("rect_1", newDimmer(153)).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gNotice", newGroup()).at(375, 97.55005);
  addTabs(root);
  addInformation(root);
  addTeamBlock(root);
  // Added last so that the top bar lies over the tabs, information and team block.
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  return root;
}

void addMember(Handle cell) {
  constexpr RichTextOptions kLine{.size = 22, .color = {89, 39, 15}};
  auto member = cell.insertWithTag("_gTeam", newGroup());
  member.insertWithTag("img_138", newImage("assets/newImage/scene/vxTeamRecharge/image/img4.png"))
      .sized(343, 154)
      .anchor(TopLeft);
  member.insertWithTag("_gHead", newGroup()).at(61.2276, 85).scaled(0.8);
  // The trailing numbers are the picture's position, the same point at which _txtName is centred;
  // change both together.
  member.insertWithTag("img_509", newImage("assets/newImage/scene/vxTeamRecharge/image/img1.png", 221.7609, 51.1296));
  member.insertWithTag("_txtName", newText()).at(221.7609, 51.1296);
  member.insertWithTag("_rtxtArea", newRichText(kLine)).at(118.7469, 96.6316, Left);
  member.insertWithTag("_rtxtRecharge", newRichText(kLine)).at(118.7469, 127.8205, Left);
  member.insertWithTag("_imgMy", newImage("assets/newImage/scene/chaotangBattle/other/imgMe.png", 325.0223, 19.8815));
  member.insertWithTag("_imgLead", newImage(families::kLeaderMark)).at(67.2139, 123.6311);
  // Lined up with the head's x and almost on the leader mark's place, so the two cover each other
  // when both are visible.
  auto kick = member.insertWithTag("_gKick", newGroup()).at(61.2276, 125.1868);
  kick.insertWithTag("img_510", newImage("assets/newImage/scene/vxTeamRecharge/image/img3.png"));
  kick.insertWithTag("_rtxtKick", newRichText({.size = 20}));
}

void addVacancy(Handle cell) {
  // The seat is built around the middle of the cell, 343 / 2 = 171.5 and 154 / 2 = 77, whereas the
  // member's parts are measured from the top-left corner.
  auto seat = cell.insertWithTag("_gNo", newGroup()).at(171.5, 77);
  seat.insertWithTag("img_138_0", newImage("assets/newImage/scene/vxTeamRecharge/image/img5.png"));
  // This and the next two pictures are stacked around one spot about 100 left of the seat's
  // centre, each with its own scale. Their order matters: _imgAdd must come last to stay on top.
  seat.insertWithTag("img_543", newImage("assets/newImage/scene/summerPalace/image9/img6.png"))
      .at(-102.7156, 2.7186)
      .scaled(0.7);
  seat.insertWithTag("img_544", newImage("assets/newImage/scene/summerPalace/other/role1.png"))
      .at(-101.3259, 0.8584)
      .scaled(0.7);
  seat.insertWithTag("_imgAdd", newImage("assets/newImage/scene/yanwutan/image/img14.png"))
      .at(-98.7186, 8.2863)
      .scaled(0.42);
  seat.insertWithTag("_rtxtInvite", newRichText()).at(55.0501, 4.5029);
}

/// A cell of the member list, as a member and as an empty seat; the origin is its top-left corner.
Prefab createTeamItem() {
  // Both states are built visible in one cell, with the vacancy on top. Whoever fills the cell has
  // to show either _gTeam or _gNo and hide the other.
  Prefab root;
  addMember(root);
  addVacancy(root);
  return root;
}

/// The awards under two tabs, full screen.
Prefab createAwardView() {
  Prefab root;
  families::addAwardBackdrop(root);
  families::addAwardTopBar(root, {.titleSize = 42});
  families::addAwardPanel(root, {.panelHeight = 1149.407, .tags = families::kPlainPanelTags}).at(375.0007, 161.9998);
  root.insertWithTag("_btnTab1", newTabButton("tab1", 28)).at(110.7367, 133.9979);
  root.insertWithTag("_btnTab2", newTabButton("tab1", 28)).at(271.0006, 133.9978);
  // At 1334 high the list ends at 170.4828 + 1136 = 1306.4828, and it keeps that distance of about
  // 27.5 from the bottom on taller screens. With no line gap, the spacing between awards has to
  // come from the row itself.
  CusListOptions rows{.width = 688, .height = getRelativeOffsetY(1136), .hAlign = 1, .lineGap = 0};
  root.insertWithTag("_cusList", newColumnList(rows)).at(374.9999, 170.4828, Top);
  return root;
}

/// A row of awards; the origin is its top-left corner.
Prefab createAwardItem() {
  Prefab root;
  // The width is the picture's own; the height is stretched to 287, which leaves room for the tip
  // at y 201 below the icons.
  Sprite9Options panel{"assets/newImage/scene/newMultiActive/image/image2.png", {26, 29, 37, 29}, natural, 287};
  root.insertWithTag("_imgBg", newSprite9Image(panel)).at(0, -0.0001, TopLeft);
  Sprite9Options band{art::headingPlate, {14, 90, 14, 90}, 335};
  root.insertWithTag("img_204", newSprite9Image(band)).at(345.3752, 28.4785);
  root.insertWithTag("_gAward", newGroup()).at(31.356, 71.7614);
  root.insertWithTag("_txtTitle", newText({.color = color::highlight})).at(345.3755, 26.4785);
  root.insertWithTag("_rtxtTip", newBodyText({.width = 600})).at(339.5, 201);
  return root;
}

/// A gift box in all its looks; the origin is the box's centre.
Prefab createGiftItem() {
  constexpr std::string_view kPlate = "assets/newImage/common/image9/img30.png";
  Prefab root;
  root.insertWithTag("img_114", newImage("assets/newImage/scene/vxTeamRecharge/image/img6.png")).at(0.0005, 2.4473);
  root.insertWithTag("img_112", newImage("assets/newImage/scene/vxTeamRecharge/image/box3.png"))
      .at(0.3079, 25.5952)
      .scaled(1.1);
  // This look and the next two share the origin and all start visible, the last covering the
  // others, so a cell needs one of them picked when it is filled.
  root.insertWithTag("_imgDefault", newImage("assets/newImage/scene/vxTeamRecharge/image/box1.png"));
  root.insertWithTag("_imgOpen", newImage("assets/newImage/scene/znqGift/box3.png"));
  root.insertWithTag("_imgNoStart", newImage("assets/newImage/scene/vxTeamRecharge/image/box2.png"));
  root.insertWithTag("img_110", newImage("assets/newImage/scene/znqGift/image2.png")).at(0, 30.2173);
  root.insertWithTag("_imgTick", newImage("assets/newImage/scene/znqGift/tick.png")).at(0.9116, 30.9898);
  root.insertWithTag("_gAnim", newGroup());
  // Given a quarter turn because it stands above the box, at y -86.4616, and has to point along
  // the vertical.
  root.insertWithTag("_imgCanGet", newImage("assets/image/other/directionRight2.png", -1.1055, -86.4616)).rotated(90);
  // Covers about -114 to -24 in y, which takes in the arrow's place, and lies over it.
  root.insertWithTag("_cusAward", newHorizontalScrollView(200, 90)).at(-0.8831, -69.0406);

  auto condition = root.insertWithTag("_gCond", newGroup()).at(0, 52.8219);
  condition.insertWithTag("img_109", newImage(kPlate)).width(202.2216);
  condition.insertWithTag("_rtxtCond", newRichText());
  // The recharge button is inside this group, so it shows and hides with the need text; in the
  // cell it stands at 22.6721 + 67.7224 = 90.3945. The tag img_109 is also used under _gCond, so a
  // lookup has to go through the right group.
  auto need = root.insertWithTag("_gNeed", newGroup()).at(0, 22.6721);
  need.insertWithTag("img_109", newImage(kPlate)).width(190.6622);
  need.insertWithTag("_rtxtNeed", newRichText());
  need.insertWithTag("_btnRecharge", common::commonBtn::btn_pruple::createBtn()).at(3.0913, 67.7224).scaled(0.8);
  return root;
}

}  // namespace

// The builders sit in an unnamed namespace, so other sources cannot call them by name; a new one
// has to be listed here, while the add helpers stay private. The placements below find their hosts
// by text such as "gTeam/_cusList", so renaming a tag or a builder means changing those strings
// too.
FABS_MODULE(createMainView, createActiveView, createTeamItem, createAwardView, createAwardItem, createGiftItem);
// The entry page, the team panel, the event's main screen for a player in a team, and the award popup, a full-screen
// page under its top bar.
FABS_PLACE(screen, createMainView, createActiveView, createAwardView);
// A cell 343 by 154 from its top-left corner.
FABS_PLACE(in("createActiveView", "gTeam/_cusList").box(343, 154), createTeamItem);
// An award row from its top-left corner. Its design gives it no width: its title plate is centred at x 345.3752 and
// its tip at x 339.5.
FABS_PLACE(in("createAwardView", "_cusList").origin(0, 0), createAwardItem);
// "The gift cells are the content of the team panel's gift scroll view `_cusScrollGift`", each built "around the box's
// centre"; where a cell stands in the view is not given.
FABS_PLACE(in("createActiveView", "_gTab/_cusScrollGift").centredOnOrigin(), createGiftItem);
}  // namespace assets::fabs::active::vxTeamRechargeView::vxTeamRechargeFabs
