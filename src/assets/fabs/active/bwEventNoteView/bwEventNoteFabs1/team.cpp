// The investigation team's home screen and its rows.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"
#include "assets/fabs/common/families/applicationRow.hpp"
#include "assets/fabs/common/families/emptySeat.hpp"
#include "assets/fabs/common/families/memberSeat.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1 {
namespace {

// Builds the node trees of the team's full-screen home and of the rows that go with it.
// createTeamView makes the root and hands it to addTeamPanel and addTeamButtons, which insert
// straight into it, so the order of the calls is also the stacking order. The seat rows are
// separate prefabs, tied only by tag, in the placements at the end, to the scroll view that
// addTeamPanel makes. Both kinds of seat share the slicing insets below.
constexpr Insets kSeatInsets{47, 181, 47, 181};

// Child positions count from the group's origin, not from the panel's top. The panel hangs from
// -148.7 and is 867 high, so it ends 718.3 below the origin, while the list runs from -26 to 559.
// The 159.3 left under the list holds the buttons of addTeamButtons.
void addTeamPanel(Handle root) {
  auto team = root.insertWithTag("_gTeam", newGroup()).at(373, getRelativeOffsetMiddleY(280.04));
  const Sprite9Options panel{"assets/newImage/scene/southToNorth/image/image2.png", {555, 247, 150, 247}, 764, 867};
  team.insertWithTag("imgPanel", newSprite9Image(panel)).at(0, -148.7, Top);
  team.insertWithTag("_txtName",
                     newStrokeText({.text = "team name", .size = 22, .strokeColor = {51, 31, 23}, .offset = 2}))
      .at(0, -100);
  // The two texts are anchored at their outer ends, so longer values grow towards each other
  // across the 520 between them.
  auto standing = team.insertWithTag("gRank", newGroup()).at(0, -48);
  standing.insertWithTag("_rtxtRank", newRichText()).at(-260, 0, Left);
  standing.insertWithTag("_rtxtScore", newRichText()).at(260, 0, Right);
  const ScrollViewOptions seats{.width = 750, .height = 585, .horizontalScrollDisabled = true};
  team.insertWithTag("_cusScrollView1", newCusScrollView(seats)).at(0, -26, Top);
  team.insertWithTag("imgNumBg", newImage("assets/image/bg/bg23.png")).at(236, -135).sized(265.58, 29.54);
  team.insertWithTag("_txt_num", newRichText()).at(236, -135);
}

// Each red dot is a sibling of its button, not a child, so a button that is moved leaves its dot
// behind. The dots sit about 40 to the right and 51 to 54 above: 416 against 376.3 for the first.
void addTeamButtons(Handle root) {
  auto addButton = [&](std::string_view tag, std::string_view path, Num x, double y) {
    root.insertWithTag(tag, newTintButton(path)).at(x, getRelativeOffsetMiddleY(y));
  };
  addButton("_btnExplore", "assets/newImage/scene/bwEventNote/btn/btn7.png", 376.3, 903.9747);
  addButton("_btnReason", "assets/newImage/scene/bwEventNote/btn/btn6.png", 556.1, 906.9745);
  addButton("_btnRankReward", "assets/newImage/scene/bwEventNote/btn/btn13.png", 193.8, 906.9744);
  root.insertWithTag("_img_redmap", newImage(art::redDot)).at(416, getRelativeOffsetMiddleY(852.7307));
  root.insertWithTag("_img_redcase", newImage(art::redDot)).at(596, getRelativeOffsetMiddleY(852.7307));
  root.insertWithTag("_img_redvisit", newImage(art::redDot)).at(233, getRelativeOffsetMiddleY(852.7305));
}

/// The team's home, full screen.
Prefab createTeamView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/vxTeamRecharge/bg/bg3.jpg"));
  root.insertWithTag("imgHeader", newImage("assets/newImage/scene/treasureShip/image/image4.png"))
      .at(375, 72, Top)
      .sized(750, 176);

  auto bottom = addBottomGroup(root);
  addExplanationPanel(bottom);
  bottom.insertWithTag("_txt_explain", newRichText({.size = 28})).at(0, -308);
  // Content is measured from the view's left edge, so the text's x of 354 is half of 708 and must
  // change with the width. The 692.6372 of text leaves about 7.7 free on each side.
  const ScrollViewOptions window{.width = 708, .height = 215, .horizontalScrollDisabled = true};
  auto explanation = bottom.insertWithTag("cs_cusScrollView9", newCusScrollView(window)).at(0, -272.86, Top);
  explanation.insertWithTag("_txt_info", newRichText({.width = 692.6372})).at(354, 4, Top);

  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  addTeamPanel(root);
  root.insertWithTag("_gChat", newGroup()).at(0, 1277);
  root.insertWithTag("_g_reward", newGroup()).at(70, 160);
  root.insertWithTag("imgTimeBg", newImage(art::shade)).at(375, 95).height(35);
  root.insertWithTag("_txt_time", newRichText()).at(375, 95);
  // Comes after the panel because the buttons lie on its lower part: from a group y of 280.04 the
  // list ends at 839.04 and the panel at 998.34, with the buttons near 905.
  addTeamButtons(root);
  return root;
}

/// A member's seat, centred on its origin.
Prefab createMemberItem1() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/southToNorth/image/image4.png", kSeatInsets}))
      .height(145.7081);
  // At 135.7207 high against the row's 145.7081, it leaves about 5 of the ordinary background
  // uncovered above and below.
  const Sprite9Options ownSeat{"assets/newImage/scene/bwEventNote/image/34.png", {25, 25, 25, 25}, 542.971, 135.7207};
  root.insertWithTag("_img_mybg", newSprite9Image(ownSeat));
  root.insertWithTag("_gHead", newGroup()).at(-217, -7).scaled(0.6);
  root.insertWithTag("_imgLNameBg", newImage("assets/newImage/scene/southToNorth/image/image6.png")).at(-40, -36);
  root.insertWithTag("_txtName", newRichText({.color = color::darkOutline})).at(-160, -42, Left);
  root.insertWithTag("_txtNum1", newRichText({.size = 20, .width = 275.5208, .color = color::darkOutline, .yDis = "3"}))
      .at(-160, -16, TopLeft);
  root.insertWithTag("_imgLeader", newImage(families::kLeaderMark)).at(-217, 46);
  root.insertWithTag("_imgMy", newImage(families::kOwnSeatMark)).at(-250, -48);

  auto role = root.insertWithTag("_gTapRole", newGroup()).at(174, 8);
  role.insertWithTag("imgFrame", newImage("assets/newImage/scene/bwEventNote/image/14.png"));
  role.insertWithTag("gRole", newContainer(100, 108)).insertWithTag("_gRole", newGroup());
  role.insertWithTag("_txt_role", newRichText()).at(0, -60);
  role.insertWithTag("_gSp", newGroup()).at(34, 36);

  // The two backgrounds are turned one by one, so the caption, their sibling, stays upright. Its
  // width of 24 at size 22 fits one full-width character per line, which makes the words run
  // downwards.
  auto sideTag = root.insertWithTag("_gTapBtn", newGroup()).at(252.93, 0);
  sideTag.insertWithTag("_imgBgLeader", newImage("assets/newImage/scene/treasureShip/image/image11.png")).rotated(90);
  sideTag.insertWithTag("_imgBgMem", newImage("assets/newImage/scene/treasureShip/image/image12.png")).rotated(90);
  sideTag.insertWithTag("_rtxtTap", newRichText({.size = 22, .width = 24}));
  return root;
}

/// An empty seat, centred on its origin.
Prefab createMemberItem2() {
  // Only the height is set; 144.7563 less the two insets of 47 leaves 50.7563 to stretch.
  const Sprite9Options background{families::kEmptySeatArt, kSeatInsets, natural, 144.7563};
  return families::emptySeat("imgBg", newSprite9Image(background), {.textY = 0});
}

/// An application to join the team, centred on its origin.
Prefab createApplyItem() { return families::applicationRow(); }

}  // namespace

FABS_MODULE(createTeamView, createMemberItem1, createMemberItem2, createApplyItem);
// The team screen, "full screen, 750 wide, over the whole screen height".
FABS_PLACE(screen.larger(edge::sides | edge::bottom,
                         "the bottom panel reaches 58 below the bottom edge, and the team panel, 764 wide, 9 past the "
                         "left edge and 5 past the right"),
           createTeamView);
// The seat rows, each "centred on its origin", go one under the other into the 750-wide column: a member's seat
// "145.7081 high", a free seat "144.7563 high".
FABS_PLACE(in("createTeamView", "_cusScrollView1").onCentreLine().box(0, 145.7081).centredOnOrigin(),
           createMemberItem1);
// The box height repeats the one in createMemberItem2 and the path repeats tags from
// createTeamView, so they must change together.
FABS_PLACE(in("createTeamView", "_cusScrollView1").onCentreLine().box(0, 144.7563).centredOnOrigin(),
           createMemberItem2);
// "Row of one application to join the team, centred on its origin, 172.4582 high", for a list of applications that
// this module does not build.
FABS_PLACE(row.box(0, 172.4582).centredOnOrigin(), createApplyItem);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1
