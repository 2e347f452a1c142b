// The vote for an alliance's MVP.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::allianceMvpVote::allianceMvpVoteViewFabs {
namespace {

Owned newLabel(std::string_view text) { return newText({text, 26}); }

Owned newValue(std::string_view text) { return newText({.text = text, .size = 26, .color = {25, 166, 60}}); }

/// The candidates over the record of votes, full screen.
Prefab createVoteView() {
  constexpr double kStatusY = 199.69;
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/image/scene/imperial/image/8.jpg", {173, 18, 11, 18}}))
      .at(374.9999, -1.748779, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("imgPanel", newSprite9Image({"assets/image/scene/imperial/image/9.png", {20, 20, 20, 20}}))
      .at(375, 154, Top)
      .height(getRelativeOffsetHeight(1160));
  root.insertWithTag("_delayScrollView", newDelayScrollView({690, getRelativeOffsetY(894)})).at(375, 247.3636, Top);
  root.insertWithTag("imgBottom", newImage("assets/image/scene/allianceRank/image9/image4.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 207);
  root.insertWithTag("_txtPlain", newText({"请投票选出本次活动的联盟MVP", 28})).at(375, 102.8542);
  root.insertWithTag("txtTimeTip", newLabel("投票倒计时：")).at(47.5931, kStatusY, Left);
  root.insertWithTag("txtVoteTip", newLabel("剩余投票数：")).at(635.6407, kStatusY, Right);
  root.insertWithTag("_txtTime", newValue("12:12:00")).at(199.2538, kStatusY, Left);
  root.insertWithTag("_txtVote", newValue("1/1")).at(646.5836, kStatusY, Left);
  root.insertWithTag("_gTop", common::activeTitle::createTitle()).at(375, 0);
  root.insertWithTag("_scrollViewNotice", newDelayScrollView({750, 178}))
      .at(374.9998, getRelativeOffsetY(1148.404), Top);
  root.insertWithTag("_txtNoVote", newText({"暂无人投票", 28})).at(375, getRelativeOffsetY(1232));
  return root;
}

/// A candidate, centred on its origin. The stamp and the button share one place.
Prefab createItemVote() {
  constexpr double kHeadX = -238.9006, kTextX = -134.2928;
  Prefab root;
  root.insertWithTag(
      "imgBg", newSprite9Image({"assets/image/scene/imperial/image/10.png", {20, 20, 20, 20}, 667.4519, 190.4806}));
  root.insertWithTag("imgOrnament", newImage("assets/image/scene/allianceRank/other/dianz.png")).at(kHeadX, 0);
  root.insertWithTag("imgHeadBg", newImage("assets/image/headBg/headBg1.png")).at(kHeadX, 0);
  root.insertWithTag("_gHead", newGroup()).at(kHeadX, 0);
  root.insertWithTag("_txtName", newText({.text = "玩家名字八个字（职位）", .size = 28, .color = {255, 165, 0}}))
      .at(kTextX, -50, Left);
  root.insertWithTag("txtActiveValueTip", newLabel("活动贡献：")).at(kTextX, 0, Left);
  root.insertWithTag("_txtActiveNum", newValue("1234567")).at(-6.761, 0, Left);
  root.insertWithTag("_txtVoteNum", newValue("12")).at(25.3305, 46, Left);
  root.insertWithTag("txtCurVote", newLabel("当前票数：")).at(kTextX, 46, Left);
  root.insertWithTag("_imgVoted", newImage("assets/image/scene/allianceRank/other/other1.png"))
      .at(228, 24)
      .sized(189, 104);
  root.insertWithTag("_gBtn", common::btn_yellow::createBtn()).at(228, 24);
  return root;
}

/// A line of the record, centred on its origin.
Prefab createItemNotice() {
  Prefab root;
  root.insertWithTag("_txtIndex", newText({"99.", 22})).at(-261.7759, 0, Left);
  root.insertWithTag("_txtContent", newText({"玩家名字八个字啊 投给 玩家名字不是两字 1 票", 22}))
      .at(-221.8179, 0, Left);
  root.insertWithTag("_txtTime", newText({.text = "23:55:12", .size = 22, .color = {0, 128, 0}})).at(320.2248, 0, Left);
  return root;
}

}  // namespace

FABS_MODULE(createVoteView, createItemVote, createItemNotice);
// The "candidate rows" of the delayed scroll view, each a "candidate row 667.4519 x 190.4806, centred on its origin".
FABS_PLACE(in("createVoteView", "_delayScrollView").box(667.4519, 190.4806, 333.72595, 95.2403), createItemVote);
// The "vote record" rows, each a "vote record row, one line centred on its origin", of no stated size: its texts,
// each "anchored at its left end", stand on the origin's line, from the running number at x -261.7759 to the time at
// x 320.2248. Where across the view the line's origin goes is not given, so a row stands as the view shows its content
// at rest, from what it draws.
FABS_PLACE(in("createVoteView", "_scrollViewNotice").centredOnOrigin(display::kY), createItemNotice);
// The vote screen, full screen in screen coordinates (x 0 to 750).
FABS_PLACE(screen.larger(edge::right, "the close button overhangs the right edge by 6"), createVoteView);
}  // namespace assets::fabs::active::allianceMvpVote::allianceMvpVoteViewFabs
