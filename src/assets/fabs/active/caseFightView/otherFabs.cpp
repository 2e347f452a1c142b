// The case fight's popups: awards, ranks and a desk's detail.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::caseFightView::otherFabs {
namespace {

/// The award popup with two tabs, full screen.
Prefab createAwardView() {
  const families::AwardPopup look{
      .title = families::AwardTitle::picture, .stripY = 1358, .tags = families::kPlainPanelTags};
  Prefab root = families::awardFrame(look);
  families::addAwardTab(root, "_btnTab1", {"tab1", 125});
  families::addAwardDot(root, "_imgRed1", 195);
  families::addAwardTab(root, "_btnTab2", {"tab1", 290});
  families::addAwardDot(root, "_imgRed2", 360);
  families::addAwardSlots(root, look);
  return root;
}

/// The award popup's list, hanging from the origin.
Prefab createAwradContent() {
  Prefab root;
  root.insertWithTag("_cusListView", newColumnList({.width = 680, .height = getRelativeOffsetY(969), .lineGap = 10}))
      .anchor(Top);
  return root;
}

/// A row of that list, from its top-left corner.
Prefab createAwardItem() { return families::awardRow(); }

/// The players' rank popup, centred on its origin.
Prefab createRankView() { return families::bottomRowRankPopup(); }

/// A row of the players' rank popup, centred on its origin.
Prefab createRankViewItem() { return families::badgeBackedRankRow(); }

/// The servers' rank popup, centred on its origin.
Prefab createRankAreaView() {
  return families::bottomRowRankPopup({
      .title = "assets/newImage/common/title/cn_title50.png",
      .heads = {{"txtRow1", "txt1", -250}, {"txtRow2", "txt2", 0}, {"txtRow3", "txt3", 240}},
  });
}

/// A row of the servers' rank popup, centred on its origin.
Prefab createRankAreaViewItem() {
  return families::badgeBackedRankRow({{"txtRow1", "100", -250}, {"txtRow2", "10001", 0}, {"txtRow3", "10001", 240}});
}

constexpr std::string_view kValuePlate = "assets/newImage/scene/caseFight/img/img104.png";
constexpr Color kDetailColor{184, 176, 166};

void addCaseHead(Handle root) {
  auto head = root.insertWithTag("gTop", newGroup());
  head.insertWithTag("_gBg", newGroup()).at(0, -124);
  head.insertWithTag("imgCaseBg", newImage("assets/newImage/scene/caseFight/img/img108.png")).at(0, -406);
  auto icon = head.insertWithTag("_gIconBook", newGroup()).at(-260, -415);
  icon.insertWithTag("imgBook", newImage("assets/newImage/scene/caseFight/img/img100.png"));
  head.insertWithTag("_txtCaseName", newRichText({.color = color::orange})).at(-190, -458, TopLeft);
  head.insertWithTag("_txtCaseDetail", newRichText({.size = 22, .width = 500, .color = kDetailColor}))
      .at(-190, -422, TopLeft);
  head.insertWithTag("imgTitleBg", newImage(art::headingPlate)).at(0, -336);
  head.insertWithTag("_txtTitle", newRichText({.color = color::highlight})).at(0, -338);

  const Sprite9Options plate{"assets/newImage/scene/caseFight/img/img105.png", {11, 55, 11, 55}, 658, 70};
  const RichTextOptions line{.size = 22, .color = color::body};
  head.insertWithTag("imgAwardBg", newSprite9Image(plate)).at(0, -275);
  head.insertWithTag("_txtEndTime", newRichText(line)).at(0, -290);
  head.insertWithTag("_txtIngAward", newRichText(line)).at(-310, -261, Left);
  head.insertWithTag("_txtEndAward", newRichText(line)).at(277, -261, Right);
  head.insertWithTag("_btnPop", newTintButton("assets/newImage/scene/newManyBoss/other/rule.png")).at(298, -261);
}

void addDeskHolder(Handle root) {
  auto holder = root.insertWithTag("_gMid", newGroup());
  holder.insertWithTag("_container", newContainer(450, 460)).at(-326, -238.75, TopLeft);
  holder.insertWithTag("imgPanel", newImage("assets/newImage/scene/caseFight/img/img109.png"))
      .at(0, 22.25)
      .sized(655, 400);
  holder.insertWithTag("imgNameBg", newImage("assets/newImage/scene/caseFight/img/img106.png")).at(-153.6, 184.7);
  holder.insertWithTag("imgLabel", newImage("assets/newImage/scene/caseFight/cn/cn_zbr.png")).at(-153.6, 139.7);
  holder.insertWithTag("_txtPlayerName", newText({.color = color::highlight})).at(-153.6, 184.7);
  holder.insertWithTag("imgValueBg", newImage(kValuePlate)).at(148.5, 123.4);
  holder.insertWithTag("_txtWinNum", newStrokeText({.size = 30, .color = color::highlight})).at(308.45, 105.44, Right);
  holder.insertWithTag("_txtJoinTime", newRichText({.size = 22, .color = kDetailColor})).at(308.46, 146.08, Right);
  holder.insertWithTag("_txtJoinScore", newRichText({.size = 22, .color = kDetailColor})).at(308.46, 178.52, Right);
}

void addFreeDesk(Handle root) {
  auto desk = root.insertWithTag("_gMidNoOne", newGroup()).hidden();
  desk.insertWithTag("imgNoOne", newImage("assets/newImage/scene/caseFight/img/img103.png")).at(-153.9, 29.3);
  desk.insertWithTag("imgValueBg", newImage(kValuePlate)).at(148, 126);
  desk.insertWithTag("_txtNoTip1", newStrokeText({.size = 30, .color = color::highlight})).at(184, 107.19);
  desk.insertWithTag("_txtNoTip2", newBodyText({.size = 22, .width = 300, .align = 0.5})).at(184, 156.6);
}

/// A desk's case, awards and holder, laid out about the origin.
Prefab createCaseDetailView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, -540.2969);
  frame.insertWithTag("imgTitle", newImage("assets/newImage/scene/caseFight/cn/cn_ajxq.png"));
  addCaseHead(root);
  addDeskHolder(root);
  addFreeDesk(root);

  auto bubble = root.insertWithTag("_gPop", newGroup()).at(1.9872, -155.922);
  bubble.insertWithTag("imgBg",
                       newSprite9Image({"assets/newImage/scene/caseFight/img/img107.png", {34, 99, 15, 51}, 600, 150}));
  const RichTextOptions explanation{.size = 22, .width = 590, .color = color::body, .align = 0.5, .yDis = "5"};
  bubble.insertWithTag("_txtPop", newRichText(explanation)).at(0, 11);

  auto bottom = root.insertWithTag("gBottom", newGroup());
  bottom.insertWithTag("_txtTip", newRichText({.size = 22, .width = 690, .color = color::grey, .yDis = "6"}))
      .at(0, 379, Top);
  bottom.insertWithTag("_txtLockInfo", newRichText({.size = 20, .color = color::grey})).at(0, 245);
  bottom.insertWithTag("_btnZhuibu", common::newBtn_yellow::createBtn()).at(160, 300);
  bottom.insertWithTag("_btnTiaozhan", common::newBtn_yellow::createBtn()).at(-160, 300);
  return root;
}

/// A question with a yes and a no button, centred on the origin.
Prefab createChangePop() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 700, 380}));
  root.insertWithTag("imgPanel", newPanel(660, 200)).at(0, -45);
  root.insertWithTag("_txtTip1", newRichText({.size = 26, .width = 630, .align = 0.5, .yDis = "5"})).at(0, -75.36);
  root.insertWithTag("_txtTip2", newRichText({.size = 26, .width = 630, .align = 0.5, .yDis = "15"})).at(0, -3);
  root.insertWithTag("_txtTip3", newRichText({.size = 22, .color = color::grey})).at(337.26, 211.94, Right);
  root.insertWithTag("_btnYes", common::newBtn_yellow::createBtn()).at(-160, 120);
  root.insertWithTag("_btnNo", common::newBtn_red::createBtn()).at(160, 120);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createAwradContent, createAwardItem, createRankView, createRankViewItem,
            createRankAreaView, createRankAreaViewItem, createCaseDetailView, createChangePop);
// The rank popups' 1166-high frame stands 540.3 above the origin, and the case detail popup's 946-high panel spans
// y -578.3 to 367.7: the origin lies inside each frame, near its middle. The confirmation panel, 700 x 380, is centred
// on its origin.
FABS_PLACE(popup, createRankView, createRankAreaView, createChangePop, createCaseDetailView);
// The "full-screen award popup, 750 wide, over the whole screen height".
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"), createAwardView);
// "The controller puts the group of `createAwradContent` into `_gContent`": "inserted into `_gContent` (y 164), the
// list's lower edge lies 201 units above the screen's bottom edge".
FABS_PLACE(in("createAwardView", "_gContent").at(0, 0), createAwradContent);
// "Award row, anchored at its top-left corner", its heading "at x 339.5, y 28 (the middle of a 679-wide row)".
FABS_PLACE(in("createAwradContent", "_cusListView").box(679, 0).origin(0, 0), createAwardItem);
// The table views take "rows of `createRankViewItem`", a "rank row, 630 × 65 (its touch area)", and the server form's
// rows, which end "like `createRankViewItem`, with the separator line and the touch area": each centred on its origin.
FABS_PLACE(in("createRankView", "_tableView").box(630, 65, 315, 32.5), createRankViewItem);
FABS_PLACE(in("createRankAreaView", "_tableView").box(630, 65, 315, 32.5), createRankAreaViewItem);
}  // namespace assets::fabs::active::caseFightView::otherFabs
