// The notice of weakened armies: a bar with the latest record over the list of all records.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::noticeView {
namespace {

constexpr Color kNameGold{221, 141, 6};

Owned newPlayerName() { return newText({.text = "玩家名字八个字(100001区)", .size = 26, .color = kNameGold}); }

Owned newDeed(Num width) {
  return newRichText({.text = "气势汹汹，削弱玩家名字有八个字军力×100000000", .width = width});
}

void addChallengeButton(Handle parent, std::string_view tag, Num y) {
  parent.insertWithTag(tag, newOverButton("assets/image/button/btn36.png", {.text = "挑战", .size = 26}))
      .at(275, y)
      .sized(153, 68);
}

void addRecordsPanel(Handle root) {
  auto panel = root.insertWithTag("_gMultiplePanel", newGroup());
  auto list = panel.insertWithTag("_gMsg", newGroup()).at(0, 174);
  list.insertWithTag("imgMultipleBg", newImage("assets/image/image9/image57.png")).anchor(Top).sized(750, 830.9573);
  list.insertWithTag("_scrollView", newDelayTableView({746, 825})).at(-373, 3, TopLeft);

  auto headline = panel.insertWithTag("_gHaoWai", newGroup()).at(0, 66);
  headline.insertWithTag("img_4", newImage("assets/image/image9/image120.png")).at(0, -30).sized(750, 63);
  headline.insertWithTag("img_5", newImage("assets/image/other/laba.png")).at(-343, -30).sized(53, 45);
  headline.insertWithTag("img_6", newImage("assets/image/other/haowai.png")).at(-266, -30).sized(98, 56);
  headline
      .insertWithTag("_txtHaoWai",
                     newRichText({.text = "玩家名字八个字啊削弱敌人名字八个字啊军力x10000000000", .size = 21}))
      .at(-212, -30, Left);

  auto record = panel.insertWithTag("_gRecord", newGroup()).at(0, 174);
  record.insertWithTag("img_2", newImage("assets/image/box/box112.png")).at(0, -53).sized(750, 108);
  record.insertWithTag("img_3", newImage("assets/image/title/title172.png")).at(-270, -53).sized(174, 62);
  record.insertWithTag("_txtRecord", newRichText({.text = "玩家名字八个字啊", .size = 26})).at(-165, -53, Left);
  addChallengeButton(record, "_btnRecordAttack", -53);
}

void addBar(Handle root) {
  constexpr std::string_view kRule = "上榜条件：削弱一位大人的军力每达到5000点将产生1条流水";
  root.insertWithTag("imgOneBg", newImage("assets/image/box/box20.png")).anchor(Bottom).sized(750, 122);
  root.insertWithTag("_txtRule", newText({.text = kRule, .size = 22, .width = 513.2197})).at(-355, -61, Left);

  auto content = root.insertWithTag("_gAll", newGroup());
  auto more = content.insertWithTag("_gMore", newGroup());
  more.insertWithTag("_rect", newTouchArea(750, 122)).anchor(Bottom);
  more.insertWithTag("img_7", newImage("assets/image/button/btn29.png")).at(290, -61).sized(155, 50);
  more.insertWithTag("_imgArrow", newImage("assets/image/other/angle.png")).at(192, -61).sized(33, 37);

  auto latest = content.insertWithTag("_gMsg", newGroup()).at(-355, -110);
  latest.insertWithTag("_gHonner", newGroup()).at(400, 15);
  auto lines = latest.insertWithTag("gTopMsg", newGroup());
  lines.insertWithTag("_txtName", newPlayerName()).anchor(TopLeft);
  lines.insertWithTag("_txtMsg", newDeed(489)).at(0, 38, TopLeft);
  lines.insertWithTag("_txtDian", newText({.text = "...", .size = 20})).at(492, 54, Left);
}

/// The bar stands on the origin and the panel hangs from it. The field `_gMsg` is the bar's latest record.
Prefab createNoticeView() {
  Prefab root;
  root.insertWithTag("_gMask", newGroup());
  addRecordsPanel(root);
  addBar(root);
  return root;
}

/// One record, 750 x 180, hanging from its origin.
Prefab createRaiseArmyItem() {
  Prefab root;
  auto row = root.insertWithTag("container_1", newContainer(750, 180)).anchor(Top);
  row.insertWithTag("imgLine", newImage("assets/image/other/rule2.png")).at(0, 90, Bottom).sized(743, 12);
  auto badge = row.insertWithTag("gIndex", newGroup()).at(-375, -90);
  badge.insertWithTag("imgIndexBg", newImage(art::rankBadge)).at(8, 4, TopLeft).sized(53, 46);
  badge.insertWithTag("_txtIndex", newText({.text = "1", .size = 32, .color = kNameGold})).at(34, 27);
  row.insertWithTag("_txtName", newPlayerName()).at(-300, -78, TopLeft);
  row.insertWithTag("_gHonner", newGroup()).at(100, -63);
  row.insertWithTag("_txtMsg", newDeed(654.7956)).at(-300, -40, TopLeft);
  row.insertWithTag("_txtRank", newRichText({.text = "排名：10003", .size = 26})).at(-300, 34, BottomLeft);
  row.insertWithTag("_txtTime", newText({.text = "时间：2020-06-19 12:13:52", .size = 26, .color = {254, 240, 222}}))
      .at(-300, 72, BottomLeft);
  addChallengeButton(row, "_btnAttack", 38);
  return root;
}

}  // namespace

FABS_MODULE(createNoticeView, createRaiseArmyItem);
// "One flow record, a row 750 x 180": "one container ... anchored at its top centre, so that the row's origin is the
// middle of its top edge".
FABS_PLACE(in("createNoticeView", "_gMultiplePanel/_gMsg/_scrollView").box(750, 180, 375, 0), createRaiseArmyItem);
// "The bar lies above the origin, the panel below it": the bar "750 x 122, anchored at its bottom centre at the
// origin", the panel's strips and list 750 wide under it; no holder is named.
FABS_PLACE(row.box(750, 0).origin(375, 122), createNoticeView);
}  // namespace assets::fabs::common::noticeView
