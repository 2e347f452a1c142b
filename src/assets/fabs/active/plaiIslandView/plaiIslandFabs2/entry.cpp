// The island's entry page and its visit messages.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/entryGate.hpp"
#include "assets/fabs/common/families/visitMessageRow.hpp"

namespace assets::fabs::active::plaiIslandView::plaiIslandFabs2 {
namespace {

// Puts the notice and the entry button in two sibling groups at one shared point, so either can
// stand in the same spot. Neither group is hidden here, so code that shows the page has to pick
// one, or they overlap.
void addJoinPanels(Handle root) {
  const Point place{375, getRelativeOffsetMiddleY(589)};
  auto notice = root.insertWithTag("_g_noJoin", newGroup()).at(place);
  notice.insertWithTag("img_119_0", families::newGatePlate());
  notice.insertWithTag("_txt_tipNo", newCentredText({.text = "", .width = 500}));

  auto join = root.insertWithTag("_g_join", newGroup()).at(place);
  auto enter = join.insertWithTag("gBtnEnter", newGroup());
  enter.insertWithTag("_btn_enter", newTintButton("assets/newImage/common/button/btn47.png"));
  enter.insertWithTag("img_1850", newImage("assets/newImage/common/tip/tip60.png"));
  join.insertWithTag("_img_enterRed", newImage(art::redCount)).at(58, -63);
}

// The group's origin is the bottom edge of the 1334-high layout, so children sit at negative y and
// move with that edge as one block.
void addBottomPanel(Handle root) {
  constexpr Point kTabs[] = {{-300, -357}, {-152, -357}};
  auto panel = root.insertWithTag("g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  // The tabs are 146 wide with centres 148 apart, which leaves a gap of 2. Each spans y -385 to
  // -329, and the plate, inserted later, starts at -335, so they overlap by 6 and the insertion
  // order matters.
  for (int i : {0, 1}) {
    panel.insertWithTag(Joined("_btn_tab", i + 1), newOverButton("assets/newImage/common/button/btn68.png"))
        .at(kTabs[i])
        .sized(146, 56);
  }
  // Captions are siblings of the buttons, not children, and share `kTabs`, so moving a tab there
  // moves both.
  for (int i : {0, 1}) {
    panel.insertWithTag(Joined("_txt_tab", i + 1), newRichText({.size = 26, .color = {148, 155, 164}})).at(kTabs[i]);
  }
  panel.insertWithTag("img_105", newImage(families::kGatePanelArt)).anchor(Bottom).sized(750, 335);

  auto column = families::addInfoColumn(panel, {.tag = "_cs_cusScrollView", .height = 240, .top = -321});
  // `style` is taken by value and its text and colour are overwritten, so callers can vary only
  // the other options, such as width.
  auto addLine = [&](std::string_view tag, Num y, RichTextOptions style) {
    style.text = "countdown";
    style.color = color::lightGrey;
    column.insertWithTag(tag, newRichText(style)).at(20, y, TopLeft);
  };
  addLine("_txt_date", 5, {});
  addLine("_txt_time", 35, {});
  addLine("_txt_join", 65, {.width = 710});
  // The lines have fixed places 30 apart and don't push each other down. The rules come last, so
  // wrapped text can grow without covering another line.
  addLine("_txt_ruleInfo", 95, {.width = 710, .yDis = "3"});

  panel.insertWithTag("_btn_award", common::newBtn_yellow::createBtn()).at(285, -43);
  // Sits 66 right of and 21 above the button's centre; it is the button's sibling, so move the two
  // together.
  panel.insertWithTag("_img_red", newImage(art::redDot)).at(351, -64);
}

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_bg", newBackdrop("assets/newImage/scene/plaiIsland/bg/bg1.jpg"));
  auto intro = root.insertWithTag("g_instro", newGroup()).at(375, 182);
  intro.insertWithTag("img_119_0", newSprite9Image({"assets/image/bg/bg24.png", {14, 86, 14, 86}, 700, 190}));
  intro.insertWithTag("_txt_instro", newRichText({.width = 600.11, .valign = 0.5}));
  addJoinPanels(root);
  addBottomPanel(root);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  return root;
}

/// Visit messages; the origin is the title plate.
Prefab createVisitView() {
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(0, -2);
  root.insertWithTag("img_556", newPanel(668, 983.2)).at(0, 65, Top);
  // The list runs from 68 to 1044, inside the panel's 65 to 1048.2.
  root.insertWithTag("_cl_cusListView7", newColumnList({.width = 668, .height = 976, .hAlign = 1, .lineGap = 10}))
      .at(0, 68, Top);
  // Belongs to the root rather than the list, and starts out visible.
  root.insertWithTag("_txt_noMsg", newText({.text = "NoMsg", .size = 38, .color = color::grey})).at(0, 520);
  return root;
}

/// A message; the origin is the row's top-left corner.
Prefab createVisitItem() {
  Prefab root;
  root.insertWithTag("imgIndexBg", newImage(art::rankBadge)).at(35, 28);
  auto index = root.insertWithTag("gIndex", newGroup()).at(33, 28);
  index.insertWithTag("img_2", newImage("assets/newImage/common/other/rank4.png"));
  index.insertWithTag("_txtIndex", newText({"12", 26}));
  dungeon::addVisitorName(root, 15);
  // Starts at 70 and wraps at 555, so it ends at 625 within the 660-wide row.
  root.insertWithTag("_rtxtMid", newBodyText({.text = "come to defeat", .width = 555})).at(70, 55, TopLeft);
  dungeon::addVisitTime(root, 15, 24);
  families::addVisitSeparator(root, "_imgLine", {330, 145});
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createVisitView, createVisitItem);
// The entry and information page, "full screen", over its background "centred at x 375 and
// `layout.getRelativeOffsetMiddleY(667)`".
FABS_PLACE(screen, createMainView);
// A visit message row 660 wide whose origin is its top-left corner.
FABS_PLACE(in("createVisitView", "_cl_cusListView7").box(660, 0).origin(0, 0), createVisitItem);
// The visit-message popup in the 1166-high frame, which hangs from its origin.
FABS_PLACE(centred, createVisitView);
}  // namespace assets::fabs::active::plaiIslandView::plaiIslandFabs2
