// The detail popups of a group and of an alliance, and their rows.
#include "assets/fabs/common/families/allianceKnockout.hpp"

namespace assets::fabs::active::newRefuteView::refuteViewFabs {
namespace {

using namespace families;

constexpr std::string_view kHeaderStrip = "assets/newImage/common/image9/img3.png";
constexpr Insets kPlateInsets{20, 20, 20, 20};

void addTablePlate(Handle root) {
  root.insertWithTag("imgBg", newPanel(668, 759.53, kPlateInsets)).at(0, 118, Top);
  root.insertWithTag("imgRowBg", newImage(kHeaderStrip)).at(0, 140).sized(664, 70);
}

void addTable(Handle root) {
  constexpr RankColumn kHeads[] = {{"txt1", "1", -270}, {"txt2", "2", -110}, {"txt3", "3", 80}, {"txt4", "3", 220}};
  addRankTexts(root.insertWithTag("_gRow", newGroup()).at(0, 140), kHeads, {.color = knockout::kColumnHead});
  root.insertWithTag("_listDetail", newColumnList({657, 698})).at(0, 174, Top);
}

Owned newTip() { return newBodyText({.size = 26}); }

/// A group's details; the origin is the centre of the title plate.
Prefab createGroupDetailView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  addTablePlate(root);
  root.insertWithTag("_rTxtTip1", newTip()).at(0, 75);
  addTable(root);
  return root;
}

/// An alliance's details; the origin is the centre of the title plate.
Prefab createAlliDetailView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title53.png"));
  addTablePlate(root);
  root.insertWithTag("_rTxtTip1", newTip()).at(-319.19, 74.84, Left);
  root.insertWithTag("_rTxtTip2", newTip()).at(314.51, 74.84, Right);
  addTable(root);
  return root;
}

/// A list over four lines of information; the origin is the centre of the title plate.
Prefab createOtherDetailView() {
  constexpr RankColumn kLines[] = {
      {"txt1", {}, -310, -110}, {"txt2", {}, -310, -50}, {"txt3", {}, 60, -110}, {"txt4", {}, 60, -50}};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  auto top = root.insertWithTag("gTop", newGroup()).at(0, 45);
  top.insertWithTag("imgBg", newPanel(668, 880, kPlateInsets)).anchor(Top);
  top.insertWithTag("_listDetail", newColumnList({658, 807})).at(0, 68, Top);
  top.insertWithTag("imgRowBg", newImage(kHeaderStrip)).anchor(Top).sized(664, 70);
  top.insertWithTag("_txtTip1", newText({.size = 26})).at(0, 35);

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, 1105);
  bottom.insertWithTag("imgBg", newPanel(668, 158, kPlateInsets)).anchor(Bottom);
  addRankRichTexts(bottom.insertWithTag("_gInfo", newGroup()), kLines, {.anchorX = 0});
  return root;
}

/// A rank row of the detail lists, 655 x 60 from its top-left corner.
Prefab createDetailItem1() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWWWWW", -108.72}, {"_txtArea", "10001W", 81.28}, {"_txtScore", "99999", 221.28}};
  Prefab root;
  auto row = root.insertWithTag("_gTap", newGroup()).at(325, 30);
  auto rank = row.insertWithTag("_gRank", newGroup()).at(-268.72, -1.27);
  rank.insertWithTag("_imgBg", newImage(art::rankBadge));
  rank.insertWithTag("_txtIndex", newText({.text = ""}));
  addRankTexts(row, kColumns, {.size = 22, .y = -1.27});
  row.insertWithTag("rect", newTouchArea(655, 60, color::black)).at(-325, -30, TopLeft);
  return root;
}

/// A divider of the detail lists, 655 x 60 from its top-left corner.
Prefab createDetailItem2() {
  Prefab root;
  root.insertWithTag("rectLeft", newRect({200, 2.7})).at(240, 30, Right).alpha255(127);
  root.insertWithTag("_txtTip1", newText({.text = "WWWWWW", .size = 22})).at(329, 30);
  root.insertWithTag("rectRight", newRect({200, 2.7})).at(420, 30, Left).alpha255(127);
  root.insertWithTag("rect", newTouchArea(655, 60, color::black)).anchor(TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createGroupDetailView, createAlliDetailView, createOtherDetailView, createDetailItem1, createDetailItem2);
// The detail rows, 655 by 60, their origin at their top-left corner.
FABS_PLACE(in("createGroupDetailView", "_listDetail").box(655, 60), createDetailItem1, createDetailItem2);
// The detail popups sit in the shared 946- and 1166-high frames, which hang from their origin.
FABS_PLACE(centred, createGroupDetailView, createAlliDetailView, createOtherDetailView);
}  // namespace assets::fabs::active::newRefuteView::refuteViewFabs
