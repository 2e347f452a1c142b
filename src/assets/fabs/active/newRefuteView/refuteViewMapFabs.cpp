// The war map of the alliance knockout's second design: its pages, a member's details and the rank panel.
#include "assets/fabs/common/families/allianceWarMap.hpp"

namespace assets::fabs::active::newRefuteView::refuteViewMapFabs {
namespace {

using namespace families::knockout;

void addTitle(Handle topBar) {
  topBar.insertWithTag("imgTitle", newImage("assets/image/scene2/refute/title/cn_title1.png"));
}

/// A member's details and damage record; the origin is the centre of the title plate.
Prefab createUserInfoView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("imgTitle", newImage(kMemberTitle));

  auto member = root.insertWithTag("GroupTop", newGroup());
  addMember(member, {.backdrop = {0, 391},
                     .figure = {0, 390.58},
                     .namePlate = {0, 461.35},
                     .name = {0, 461.35},
                     .plate = {0, 607.16},
                     .values = {-353.16, 541.17}});
  member.insertWithTag("_btnChallenge", common::newBtn_yellow::createBtn()).at(-156, 649.28);
  member.insertWithTag("_btnChase", common::newBtn_yellow::createBtn()).at(156, 649.28);
  root.insertWithTag("_txtCondtion", newText({.text = "condtion", .size = 22})).at(0, 694.25);

  auto record = root.insertWithTag("GroupBottom", newGroup());
  record.insertWithTag("img_58", newSprite9Image({kRecordPlate, {20, 20, 20, 20}, natural, 306.83})).at(0, 773.69, Top);
  addBattleList(record, 650, 200, 20).at(0, 870.08, Top);
  addRecordTitle(record, {0, 799.6}, 799, -156, 156);
  addRecordHeads(record, 842.33, 0, -281);
  return root;
}

/// The battle page, full screen.
Prefab createWarView() {
  const double borderHeight = getRelativeOffsetHeight(828);
  Prefab root;
  root.insertWithTag("rect_1", newRect({750, getRelativeOffsetHeight(1334), kBattleBackdrop})).at(375, 0.5 * H());
  addBattleList(root, 750, getRelativeOffsetY(810)).at(0, 253.23, TopLeft);
  root.insertWithTag("sideBg1", newImage(kSideBorder)).at(0, 258.58, TopLeft).height(borderHeight);
  root.insertWithTag("sideBg2", newImage(kSideBorder)).at(750, 245.66, BottomLeft).height(borderHeight).rotated(180);
  addBattleFrames(root, "", getRelativeOffsetY(1028), getRelativeOffsetY(1314));
  addTitle(addTopBar(root));
  addBattleBanner(root);
  root.insertWithTag("_gVisit", newGroup()).at(118.22, getRelativeOffsetY(1113.657));
  return root;
}

/// The group stage's battle page, full screen.
Prefab createGroupView() {
  constexpr std::string_view kNoticeBox = "assets/image/scene/multiListRank/titlebox/titlebox7.png";
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/bg/bg387.jpg")).at(0, 0.5 * H(), Left).sized(750, 1624);
  root.insertWithTag("_gVisit", newGroup()).at(109.80, getRelativeOffsetY(1095.18));
  root.insertWithTag("_gServant", newGroup()).at(502.10, getRelativeOffsetY(977.24));
  root.insertWithTag("_gChat", newGroup()).at(0, 29);
  root.insertWithTag("_gServantTip", newGroup()).at(0, getRelativeOffsetY(734));

  auto information = root.insertWithTag("_gTopInfo", newGroup()).at(375, 101);
  information.insertWithTag("imgBg", newSprite9Image({art::plate, {14, 91, 14, 91}, 564.22, 42.42}));
  information.insertWithTag("_txtTopInfo", newText({.size = 22, .color = color::orange}));
  root.insertWithTag("_gTopRank", newGroup()).at(0.5 * W(), 135.01);
  root.insertWithTag("_gDownNotice", newGroup());

  auto notice = root.insertWithTag("_gMiddleTip", newGroup()).at(0.5 * W(), 0.5 * H());
  notice.insertWithTag("gMask", newGroup());
  notice.insertWithTag("imgBg", newImage(kNoticeBox)).at(0, -21).height(160);
  notice.insertWithTag("_txtMiddleTip1", newText({.text = "xxxxxxxxxxxxx", .size = 30})).at(0, -45.31);
  notice.insertWithTag("_txtMiddleTip2", newRichText({.text = "xxxxxxxxxxxx", .size = 30})).at(0, 5.11);
  addTitle(addTopBar(root));
  return root;
}

/// The visit button for a page's `_gVisit`, about its origin.
Prefab createBtnVisite() {
  Prefab root;
  addVisitButton(root, {10, 13.76}, {50.34, -53.88});
  return root;
}

/// The scene after the battle, full screen.
Prefab createWarEndView() {
  Prefab root = warEndPage("_gRole", "_gBottom");
  addTitle(root.exposed("_gTop"));
  return root;
}

/// The rank panel for `_gTopRank`, hanging from its origin.
Prefab createRankListView() {
  constexpr std::string_view kPanel = "assets/image/scene2/raiseArmy/imgArmyBg.png";
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kPanel, {5, 5, 5, 5}, natural, 276.79})).anchor(Top);
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/yanwutan/bg/bg11.png")).at(0, 17.57).sized(753, 42);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/tip/tip_xzpm.png")).at(0, 18);
  root.insertWithTag("imgRowBg", newImage("assets/image/scene2/raiseArmy/img3.png")).at(5.9, 55.28);
  root.insertWithTag("_gAreaRow", newGroup()).at(0, 55.28);
  root.insertWithTag("_gMore", newGroup()).at(172.32, 241.49);
  root.insertWithTag("_gRank", newGroup());
  root.insertWithTag("_gMyRank", newGroup()).at(0, 223.53);
  return root;
}

}  // namespace

FABS_MODULE(createUserInfoView, createWarView, createGroupView, createBtnVisite, createWarEndView, createRankListView);
// The battle page of a fight between two alliances, and the group-stage page over a full-screen backdrop.
FABS_PLACE(screen, createWarView, createGroupView);
// "The rank list panel, whose origin is its top centre", its panel "at its natural width": "what the controller puts
// into the slots ... `_gTopRank` ... of the group-stage page ... is not part of this module", so it is shown alone.
FABS_PLACE(row.origin(0, 0).centredOnOrigin(display::kX), createRankListView);
// The scene page after the battle, the same battlefield with the two alliances' pictures.
FABS_PLACE(screen.larger(edge::sides | edge::bottom,
                         "the bottom strip reaches 6 below the bottom edge, and the enemy's picture runs 47 past the "
                         "left edge and 5 past the right"),
           createWarEndView);
// "The visit button, a group meant for a `_gVisit` slot", "the place of the first design's visit group" on the
// battle page.
FABS_PLACE(in("createWarView", "_gVisit"), createBtnVisite);
// The member detail popup sits in the shared 1166-high frame, which hangs from its origin.
FABS_PLACE(centred, createUserInfoView);
}  // namespace assets::fabs::active::newRefuteView::refuteViewMapFabs
