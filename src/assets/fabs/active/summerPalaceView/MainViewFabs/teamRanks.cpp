// The summer palace's team ranks and team rewards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::summerPalaceView::MainViewFabs {
namespace {

/// All teams by score, centred on the origin.
Prefab createTeamRank() {
  Prefab root;
  families::addRankFrame(root);
  auto listArea = families::addRankListArea(root);
  families::addRankHeads(listArea, {{"_txtTopRank", "排名", -279},
                                    {"_txtTopName", "队伍名称", -135},
                                    {"_txtTopInfo", "队长编号（区服）", 80},
                                    {"_txtTopScore", "分数", 257}});
  families::addRankTable(listArea);
  families::addNoRankTip(listArea, "暂无队伍排名信息");
  families::addOwnRankValues(families::addRankFooter(root), families::kOwnRankValues);
  return root;
}

/// A team or a member, centred on its origin.
Prefab createTeamItem() {
  return families::playerRankRow({.columns = families::kWidePlayerColumns, .touch = families::RowTouch::over});
}

Prefab rewardBanner(std::string_view title) {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::banner, {288, 247, 62, 247}, 750, 514}));
  root.insertWithTag("imgTitle", newImage(title)).at(0, -90);
  return root;
}

/// The team's reward, centred on its origin.
Prefab createTeamRewardView() {
  Prefab root = rewardBanner("assets/newImage/common/title/cn_title5.png");
  root.insertWithTag("_txt1", newRichText()).at(0, 10);
  root.insertWithTag("_txt2", newRichText({.color = color::warning})).at(0, 48);
  root.insertWithTag("_gReward", newGroup()).at(0, 140);
  return root;
}

/// The reward at the end, centred on its origin.
Prefab createEndRewardView() {
  Prefab root = rewardBanner("assets/newImage/scene/summerPalace/title/title14.png");
  root.insertWithTag("_txtInfo", newRichText({.size = 26})).at(0, 30);
  root.insertWithTag("_gReward", newGroup()).at(0, 150);
  return root;
}

/// The teams over the members of the player's own; the origin is the title plate.
Prefab createTeamRankingView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  auto ranks = root.insertWithTag("gRank", newGroup()).at(0, 60);
  ranks.insertWithTag("imgBg", newPanel(668, 600)).anchor(Top);
  auto heads = ranks.insertWithTag("gHeads", newGroup()).at(0, 34);
  heads.insertWithTag("rect", newRect({664, 65, color::black}));
  families::addRankTexts(heads,
                         {{"_txtRank", kPlaceholder, -279},
                          {"_txtTeamName", kPlaceholder, -135},
                          {"_txtCaptainName", kPlaceholder, 80},
                          {"_txtScore", kPlaceholder, 257}},
                         {.color = color::highlight});
  ranks
      .insertWithTag("_cusListViewRank",
                     newGridList({.width = 664, .height = 530, .columnCount = 1, .isBounceEnabled = true}))
      .at(-332, 68, TopLeft);

  root.insertWithTag("_txtMyTeamName", newText({.color = color::highlight})).at(-325, 705, Left);
  root.insertWithTag("imgTeamBg", newPanel(668, 340)).at(0, 740, Top);
  root.insertWithTag("_cusListViewTeam", newColumnList({.width = 664, .height = 333, .columnCount = 1}))
      .at(-332, 744, TopLeft);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title41.png"));
  return root;
}

/// A member with the likes received, centred on its origin.
Prefab createTeamInfoItem() {
  Prefab root;
  root.insertWithTag("rect", newRect({664, 35})).alpha(0);
  root.insertWithTag("_txtRank", newText()).at(-315, 0, Left);
  root.insertWithTag("_txtName", newText()).at(-185, 0, Left);
  root.insertWithTag("_txtScore", newText()).at(80, 0);
  root.insertWithTag("_imgLikes", newImage("assets/image/scene/allianceRank/other/dianz.png")).at(190, 0);
  root.insertWithTag("_txtLikesNum", newText()).at(214, 0, Left);
  return root;
}

}  // namespace

FABS_MODULE(createTeamRank, createTeamItem, createTeamRewardView, createEndRewardView, createTeamRankingView,
            createTeamInfoItem);
// The full rank popup's frame hangs from above its origin, so that the popup is centred on it; the two reward panels
// are centred on their origin.
FABS_PLACE(popup, createTeamRank, createTeamRewardView, createEndRewardView);
// A line of a list of teams or members, centred on its origin under a touch area 630 by 65.
FABS_PLACE(in("createTeamRank", "gMid/_tableView").box(630, 65, 315, 32.5), createTeamItem);
// "One line of the member list, 664 by 35, centred on its origin".
FABS_PLACE(in("createTeamRankingView", "_cusListViewTeam").box(664, 35, 332, 17.5), createTeamInfoItem);
// The ranking popup's 1166-high shared frame hangs from its origin.
FABS_PLACE(centred, createTeamRankingView);
}  // namespace assets::fabs::active::summerPalaceView::MainViewFabs
