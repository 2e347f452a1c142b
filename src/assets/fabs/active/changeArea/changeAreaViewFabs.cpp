// Moving to another server, and answering those who want to come.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::changeArea::changeAreaViewFabs {
namespace {

// Both the preview popup and the main view show this title, each inside its own frame or top bar,
// so a new path changes the two screens together.
constexpr std::string_view kTitle = "assets/newImage/scene/changeArea/title/title3.png";
// The server row and the applicant row both stretch this plate to 705 wide, but with different
// insets: only the applicant row fixes the height, at 201.5.
constexpr std::string_view kRowPlate = "assets/newImage/common/image9/img69.png";
constexpr std::string_view kRowStrip = "assets/newImage/common/image9/img70.png";
constexpr std::string_view kStatusBadge = "assets/newImage/scene/changeArea/image/iconBg.png";
constexpr Insets kThinEdge{3, 3, 3, 3}, kFieldEdge{15, 63, 15, 63};
constexpr Color kHolderGrey{161, 161, 160};

/// What a transfer means, under a banner; the origin is the title plate.
Prefab createChangeAreaPreView() {
  Prefab root;
  // The namespace picks the frame here: this is the 1166-high one, although the function shares
  // its name with the 946-high frame's. insertWithTag returns the inserted child, so the title
  // becomes part of the frame and moves with it.
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).insertWithTag("img_52", newImage(kTitle));
  root.insertWithTag("imgPanel", newPanel(656, 1030, kThinEdge)).at(0, 575.8);
  // The list runs from y 354 to 1081 and so ends inside the panel, which is centred on 575.8 and
  // reaches down to 1090.8. The left padding of 6 plus a 638-wide section takes 644 of the 656
  // units. The placement at the end names the list by this tag, so the two must change together.
  root.insertWithTag("_cusListView", newColumnList({.width = 656, .height = 727, .leftPadding = 6})).at(0, 354, Top);
  root.insertWithTag("imgBanner", newImage("assets/newImage/scene/changeArea/bg/bg2.jpg")).at(0, 205);
  root.insertWithTag("_gTip", newGroup()).at(0, 205);
  return root;
}

/// A section of that text, from its top-left corner.
Prefab createItemChangeAreaPre() {
  constexpr std::string_view kOrnament = "assets/newImage/scene/changeArea/other/box9.png";
  // Half of the section's 638 width. The ornaments stand 165 to either side, at x 154 and 484, and
  // the body text, 575.6 wide from x 31, has its middle at 318.8, so a new width means moving that
  // text as well.
  constexpr double kCentre = 319;
  Prefab root;
  // No size is given, so the plate starts at its picture's own size. The Top anchor holds its
  // upper edge on the section's top when the caller changes the height.
  root.insertWithTag("_imgItemBg",
                     newSprite9Image({"assets/newImage/scene/changeArea/other/box8.png", {86, 39, 30, 39}}))
      .at(kCentre, 0, Top);
  root.insertWithTag("imgLeft", newImage(kOrnament)).at(kCentre - 165, 34);
  root.insertWithTag("imgRight", newImage(kOrnament)).at(kCentre + 165, 34).mirrored();
  root.insertWithTag("_txtTip", newText({.size = 30, .color = {255, 165, 0}})).at(kCentre, 34);
  root.insertWithTag("_rtxt1", newRichText({.align = 0.5})).at(kCentre, 60, Top);
  root.insertWithTag("_rtxt2", newRichText({.text = "Text Label\n", .size = 22, .width = 575.6, .yDis = "10"}))
      .at(31, 100, TopLeft);
  return root;
}

// The handle refers to the caller's tree, so what is inserted here lands directly in the main view
// and nothing has to be returned.
void addStageAndTabs(Handle root) {
  auto stage = root.insertWithTag("_gTimeInfo", newGroup()).at(0, 104);
  stage.insertWithTag("imgBanner", newImage("assets/newImage/scene/changeArea/other/box3.png"));
  stage.insertWithTag("_txtStage", newText({.size = 26, .color = color::yellow}));
  // The two lines share a height and are anchored at opposite outer ends, so longer text grows
  // towards the middle instead of off the screen.
  stage.insertWithTag("_rtxtTime", newRichText({.size = 22, .color = color::grey})).at(-358, 42, Left);
  stage.insertWithTag("_rtxtCountDown", newRichText({.size = 22, .color = color::grey})).at(358, 42, Right);

  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-278, 195);
  // The buttons are tagged btn1 to btn3 and centred at x -278, -110 and 58 of the root. Each is
  // 169.3 wide on a step of 168, so neighbours overlap by 1.3 and leave no gap. The row's left
  // edge, about -362.6, meets that of the list below.
  for (int i = 0; i < 3; ++i)
    tabs.insertWithTag(Joined("btn", i + 1), newTabButton(i == 0 ? "tab1" : "tab2", 28)).at(168 * i, 0).width(169.3);
  // The count sits on the upper right corner of the second tab, whose right edge is near x -25. It
  // hangs from the root and not from the tab group, so moving the tabs means moving it separately.
  auto count = root.insertWithTag("_gRed", newGroup()).at(-38, 174).scaled(1.2);
  count.insertWithTag("imgRed", newImage(art::redDot));
  count.insertWithTag(
      "_txtRed",
      newStrokeText({.text = "99", .size = 20, .color = {253, 241, 225}, .strokeColor = color::darkOutline}));
}

void addApplicantHeader(Handle root) {
  auto header = root.insertWithTag("_gAreaInfo", newGroup()).at(0, 256);
  header.insertWithTag("imgStrip", newImage("assets/newImage/common/image9/img72.png")).at(0, 14).height(87.7);
  header.insertWithTag("_rtxtNum", newBodyText({.size = 26})).at(-340, -4, Left);
  header.insertWithTag("_rtxtApplyNum", newBodyText({.size = 26})).at(-340, 32, Left);
  // The Left anchor is on the screen's right edge, x 375, and mirroring turns the picture about
  // that anchor, so the button reaches back into the screen. Its y is counted inside the header
  // and the header's 256 is added: on a 1334-high screen it lies near 1202, just above the
  // player's own plate, which starts near 1217. The caption is a separate image and has to be
  // moved along.
  header.insertWithTag("_btnAllRefuse", newOverButton("assets/newImage/common/button/btn10.png"))
      .at(375, getRelativeOffsetY(946.0389), Left)
      .mirrored();
  header.insertWithTag("imgAllRefuse", newImage("assets/newImage/common/tip/cn_tip_qbjj.png"))
      .at(315, getRelativeOffsetY(947.4497));
}

void addSearchHeader(Handle root) {
  // It starts hidden because it takes the same band as the applicant header, 270 against 256; with
  // both shown they would overlap.
  auto header = root.insertWithTag("_gSearch", newGroup()).at(0, 270).hidden();
  header.insertWithTag("imgStrip", newImage("assets/newImage/common/image9/img18.png")).width(724);
  auto sort = header.insertWithTag("gSort", newGroup()).at(-255, 0);
  sort.insertWithTag("imgField", newSprite9Image({"assets/newImage/common/image9/img21.png", kFieldEdge, 175.3, 42.9}));
  sort.insertWithTag("_rtxtSort", newText({"10001"}));
  // The group's origin is the drop-down's top-left corner, just under the field. The plate, 156.5
  // wide from x -78, is thus centred below it, and the 78 given to the button group brings that
  // group back to the field's middle.
  auto dropDown = sort.insertWithTag("_gSortView", newGroup()).at(-78, 22);
  dropDown.insertWithTag("_imgSortBg", newDropDownPlate(156.5, 120)).anchor(TopLeft);
  dropDown.insertWithTag("_gSortBtn", newGroup()).at(78, 22);
  sort.insertWithTag("_btnArea", newButton({"assets/newImage/common/button/btn40.png"})).at(112, 0);

  auto search = header.insertWithTag("gSelectPlayer", newGroup()).at(110, 0);
  search.insertWithTag("imgField", newPanel(331, 43, kFieldEdge));
  // The entry is slightly smaller than its panel: it runs from x -160 to 162.9 inside a panel
  // reaching from -165.5 to 165.5, so typed text stays within the border.
  auto entry = newInputField(
      {.holder = "请输入区服名称或区服编号", .size = 22, .width = 322.9, .height = 40.5, .holderColor = kHolderGrey});
  search.insertWithTag("_inputPlayID", std::move(entry)).at(-160, 0, Left);
  const Face searchArt{"assets/newImage/scene/changeArea/btn/btn2.png", kButtonInsets};
  // Both faces get the same art, so the button's picture does not change between them.
  search.insertWithTag("_btnSearch", newButton({searchArt, searchArt})).at(200, 0);
}

/// The transfer, full screen; its origin is the middle of the top edge.
Prefab createChangeAreaMainView() {
  Prefab root;
  // The picture spans y -143.3 to 1480.7, which covers more than the design canvas at both ends,
  // so taller screens show no bare strip.
  root.insertWithTag("_imgBg", newImage(art::page)).at(0, 668.7).sized(750, 1624);
  root.insertWithTag("imgPanel", newPanel(730, getRelativeOffsetHeight(1050.012), kThinEdge)).at(0, 224, Top);
  addStageAndTabs(root);
  // The height follows the screen's: on a 1334-high one the list ends at 316.5 + 861 = 1177.5,
  // above the player's own plate, and on a taller one it grows by the difference. A row takes 12 +
  // 705 = 717 of the 725 width.
  auto list =
      newColumnList({.width = 725, .height = getRelativeOffsetY(861), .leftPadding = 12, .isBounceEnabled = true});
  // The list is moved into the tree, which owns it from then on; the local variable must not be
  // used afterwards.
  root.insertWithTag("_cusListView", std::move(list)).at(-362.5, 316.5, TopLeft);
  // This is the middle of the list on a 1334-high screen, (316.5 + 1177.5) / 2 = 747. The position
  // is fixed and does not follow the list when it grows.
  root.insertWithTag("_txtNo", newText({.size = 26})).at(0, 747);
  addApplicantHeader(root);
  addSearchHeader(root);

  // The group's origin keeps about 16 above the screen's bottom edge at any height. The plate is
  // anchored by its bottom 16 below that origin, so it ends on the edge itself, and the texts
  // count upwards from the origin.
  auto own = root.insertWithTag("_gMyInfo", newGroup()).at(0, getRelativeOffsetY(1318.034));
  own.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/image9/img24.png", {19, 29, 19, 29}}))
      .at(0, 16, Bottom)
      .height(117);
  own.insertWithTag("_rtxtMyName", newBodyText()).at(-340, -62, Left);
  own.insertWithTag("_rtxtMyGrade", newBodyText()).at(-340, -22, Left);
  own.insertWithTag("_rtxtMyApply", newBodyText()).at(340, -62, Right);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(0, 39.8).insertWithTag("img_146", newImage(kTitle));
  return root;
}

/// A server to move to, from its top-left corner. Its button, stamp and badge share one place.
Prefab createItemChangeArea() {
  // None of the three starts hidden, so a row left as built shows them on top of each other;
  // whoever fills the row has to choose which one stays.
  constexpr Point kStatePlace{595, 90};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kRowPlate, {50, 24, 50, 24}, 705})).anchor(TopLeft);
  root.insertWithTag("imgStrip", newImage(kRowStrip)).at(352.5, 0, Top);
  root.insertWithTag("_rtxtArea", newRichText({.color = color::orange})).at(28, 30, Left);
  root.insertWithTag("_txtPeriod", newText({.color = color::body})).at(28, 72, Left);
  root.insertWithTag("_rtxtCost", newBodyText()).at(28, 108, Left);
  root.insertWithTag("_rtxtNum", newBodyText()).at(28, 144, Left);
  root.insertWithTag("_btnApply", common::newBtn_yellow::createBtn()).at(kStatePlace);
  root.insertWithTag("_imgApply", newImage("assets/newImage/common/tip/cn_tip_ysq.png")).at(kStatePlace);
  auto state = root.insertWithTag("_gState", newGroup()).at(kStatePlace);
  state.insertWithTag("imgBadge", newImage(kStatusBadge));
  state.insertWithTag("_txtStatus", newText({.size = 22, .color = color::body}));
  state.insertWithTag("_txtTime", newText({.size = 20, .color = color::grey})).at(0, 46);
  return root;
}

// The coordinates count from the middle of the row's top edge. The stamps and the badge share one
// place, while the two buttons stand above and below it, at y 62 and 140, and are the only parts
// that start hidden. Showing the buttons therefore also means hiding the rest.
void addApplicationStates(Handle row) {
  constexpr Point kPlace{245, 100};
  row.insertWithTag("_imgAgree", newImage("assets/newImage/common/tip/cn_tip_yty.png")).at(kPlace).sized(138.9, 92.4);
  row.insertWithTag("_imgRefuse", newImage("assets/newImage/common/tip/cn_tip_yjj.png")).at(kPlace).scaled(0.8);
  row.insertWithTag("_btnAgree", common::newBtn_yellow::createBtn()).at(kPlace.x, 62).hidden();
  row.insertWithTag("_btnRefuse", common::newBtn_red::createBtn()).at(kPlace.x, 140).hidden();
  row.insertWithTag("_imgIn", newImage("assets/newImage/common/tip/cn_tip_yzr.png")).at(kPlace);
  auto state = row.insertWithTag("_gChangeState", newGroup()).at(kPlace);
  state.insertWithTag("imgBadge", newImage(kStatusBadge));
  state.insertWithTag("_txtState", newText({.color = color::body}));
}

/// An applicant over their message, from its top-left corner.
Prefab createItemChangeAreaAppiove() {
  Prefab root;
  // Everything in the row hangs from this group, whose origin is the middle of the row's top edge.
  // An x of -272 in it is 79.5 from the row's left corner.
  auto row = root.insertWithTag("_gTap", newGroup()).at(351.5, 0);
  row.insertWithTag("imgBg", newSprite9Image({kRowPlate, {27, 24, 27, 24}, 705, 201.5})).anchor(Top);
  row.insertWithTag("imgStrip", newImage(kRowStrip)).anchor(Top);
  row.insertWithTag("imgAreaBg",
                    newSprite9Image({"assets/newImage/scene/chat/image/image4.png", {9, 35, 9, 35}, 102.6}))
      .at(-272, 28);
  row.insertWithTag("_txtArea", newText({.color = color::body})).at(-272, 28);
  row.insertWithTag("_gHead", newGroup()).at(-272, 104).scaled(0.7);
  row.insertWithTag("_gVip", newGroup()).at(-272, 170).scaled(0.5);
  row.insertWithTag("_rtxtName", newRichText({.size = 26, .color = color::orange})).at(-190, 28, Left);
  int line = 0;
  // The order of the tags is the order of the lines, at y 72, 106, 140 and 174. A fifth would land
  // at 208, below the plate's 201.5.
  for (std::string_view tag : {"_rtxtPower", "_rtxtZZ", "_rtxtFavor", "_rtxtSerNum"})
    row.insertWithTag(tag, newBodyText()).at(-190, 72 + 34 * line++, Left);
  addApplicationStates(row);

  // The offset equals the plate's height, so the message hangs from the plate's lower edge; change
  // both together. With its own plate of 101.6 the row comes to 303.1 high.
  auto remark = row.insertWithTag("_gRemark", newGroup()).at(0, 201.5);
  remark
      .insertWithTag("imgRemarkBg",
                     newSprite9Image({"assets/newImage/common/image9/img71.png", {1, 24, 28, 24}, 669.1, 101.6}))
      .anchor(Top);
  remark.insertWithTag("txtRemark", newText({.size = 22, .width = 649.3, .color = color::grey})).at(-324, 10, TopLeft);
  row.insertWithTag("_imgRed", newImage(art::redDot)).at(338, 14);
  return root;
}

/// Applying to a server, with a message; it hangs from a little below its origin.
Prefab createApplyView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, 18.8);
  frame.insertWithTag("img_52", newImage("assets/newImage/scene/changeArea/title/title2.png"));

  auto facts = root.insertWithTag("gTop", newGroup()).at(0, 172);
  facts.insertWithTag("imgPanel", newPanel(656, 188.3, kThinEdge));
  int line = 0;
  // The step of 40.6 from -61 gives y -61, -20.4, 20.2 and 60.8, which spreads the four lines
  // evenly about the panel's middle. Adding or removing one needs a new start.
  for (std::string_view tag : {"_rtxtAreaName", "_rtxtOpenDay", "_rtxtCost", "_rtxtUserNum"})
    facts.insertWithTag(tag, newRichText()).at(-310, -61 + 40.6 * line++, Left);

  auto message = root.insertWithTag("gInput", newGroup()).at(0, 285);
  message.insertWithTag("imgPanel", newPanel(656, 395, kThinEdge)).anchor(Top);
  // The entry ends at 8 + 351.5 = 359.5 in a panel 395 high, which leaves a strip at the bottom
  // for the small text at y 376.
  auto entry = newInputField({.holder = "Text Field",
                              .width = 650,
                              .height = 351.5,
                              .holderColor = kHolderGrey,
                              .align = "center",
                              .isMultiText = true});
  message.insertWithTag("_inputMsg", std::move(entry)).at(0, 8, Top);
  message.insertWithTag("_rtxtNum", newRichText({.size = 20, .color = color::grey})).at(316, 376, Right);
  root.insertWithTag("_rtxtProp", newRichText()).at(0, 735);
  root.insertWithTag("_btnApply", common::newBtn_yellow::createBtn()).at(0, 835).scaled(1.25);
  return root;
}

/// Confirming the move, about its origin.
Prefab createChangeView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 700, 417.7})).at(0, -272.5, Top);
  root.insertWithTag("imgPanel", newPanel(660, 249.2)).at(0, -252, Top);
  root.insertWithTag("_rtxt1", newRichText({.size = 28})).at(0, -150);
  root.insertWithTag("_rtxt2", newRichText()).at(0, -95);
  // It shares x -150 with the confirming button and stands 58 above it, below the panel that ends
  // at -2.8, so the warning reads as part of that button.
  root.insertWithTag("_rtxt3", newRichText({.size = 22, .color = color::warning})).at(-150, 22);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-150, 80);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(150, 80);
  return root;
}

}  // namespace

// The list holds the builders that return a whole tree; the add functions are left out because
// they only fill a tree handed to them. The placements below repeat these names, some as strings,
// so renaming a builder means changing both.
FABS_MODULE(createChangeAreaPreView, createItemChangeAreaPre, createChangeAreaMainView, createItemChangeArea,
            createItemChangeAreaAppiove, createApplyView, createChangeView);
// The apply popup's 946-high frame has its origin 18.8 below the root's, the preview popup's 1166-high one at it:
// each hangs from there.
FABS_PLACE(centred, createApplyView, createChangeAreaPreView);
// A "list row, one text section about 638 wide (centre line at x 319) whose height the caller sets from the body
// text", its background hanging from its top edge at the origin.
FABS_PLACE(in("createChangeAreaPreView", "_cusListView").box(638, 0).origin(0, 0), createItemChangeAreaPre);
// A "list row 705 wide, one target server" on a background "anchored at its top-left corner", and a "list row 705
// wide, one application", hanging from its top edge.
FABS_PLACE(in("createChangeAreaMainView", "_cusListView").box(705, 0).origin(0, 0), createItemChangeArea,
           createItemChangeAreaAppiove);
// A panel of its own, 700 x 417.7, from 272.5 above the origin to 145 below it: the origin lies inside, near its
// middle.
FABS_PLACE(popup, createChangeView);
// The transfer screen, "full screen", "laid out around the root's origin on the screen's centre line (x from −375 to
// 375)" from the top.
FABS_PLACE(at(375, 0).larger(edge::top.onTall(),
                             "the background keeps the design canvas's middle, past the top of a 1624 screen"),
           createChangeAreaMainView);
}  // namespace assets::fabs::active::changeArea::changeAreaViewFabs
