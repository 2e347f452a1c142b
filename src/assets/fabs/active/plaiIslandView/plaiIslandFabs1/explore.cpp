// The scene in which a region is explored.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/plaiIslandView/islandArt.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1 {
namespace {

using namespace dungeon;

void addSideButtons(Handle bottom) {
  // One x for all three groups keeps them in a column; their y values step by 120, from -403 to
  // -163. The parent's origin is at the bottom, so on a 1334 screen the top group stands at y 931.
  constexpr double kX = 678;
  auto messages = bottom.insertWithTag("gMsg", newGroup()).at(kX, -403);
  messages.insertWithTag("_btn_msg", newSwapButton("assets/newImage/common/button/btn76.png")).scaled(0.65);
  messages.insertWithTag("_bm_msg", newButtonCaption(45, -8)).at(0, 30);
  messages.insertWithTag("_img_redMsg", newImage(art::redCount)).at(38, -32);

  auto recover = bottom.insertWithTag("g_recoverHp", newGroup()).at(kX, -283);
  recover.insertWithTag("img_307", newImage("assets/newImage/scene/plaiIsland/image/img3.png"));
  recover.insertWithTag("_btn_recover", newButton({"assets/newImage/scene/plaiIsland/button/btn1.png"}));
  recover.insertWithTag("_bm_recover", newIconCaption(45)).at(0, 30);

  auto mark = bottom.insertWithTag("g_mark", newGroup()).at(kX, -163);
  mark.insertWithTag("_btn_mark", newTintButton(kMarkButton)).scaled(0.8);
}

void addExploreControl(Handle bottom) {
  auto explore = bottom.insertWithTag("_g_explore", newGroup()).at(375, -510);
  explore.insertWithTag("_btn_explore", newTintButton("assets/newImage/scene/resourceFight/btn/btnExplore1.png"))
      .scaled(1.5);
  explore.insertWithTag("imgBg", newSprite9Image({kStrip, {8, 0, 8, 0}, 292.6155, 41.3828})).at(0, 110);
  explore.insertWithTag("_txt_curTili", newRichText()).at(0, 110).scaled(1, 1.03);
  // The strip is 292.6155 wide and centred, so it ends near x 146; at 125 the button lies over
  // that end.
  explore.insertWithTag("_btn_addTili", newOverButton(art::addButton)).at(125, 110).scaled(0.86);
}

void addWifeInfo(Handle bottom) {
  constexpr std::string_view kRuleIcon = "assets/newImage/common/button/btn41.png";
  // kNameY also places `_txt_choose`, which hangs on `bottom`. `_g_info` has no offset of its own,
  // so both share one coordinate system; giving the group an offset would part them.
  constexpr double kTextX = 30, kNameY = -254;
  auto newHeading = [](Color fill) { return newStrokeText({.size = 26, .color = fill, .strokeColor = {28, 29, 33}}); };

  auto info = bottom.insertWithTag("_g_info", newGroup());
  // Anchored at its bottom edge, the plate runs from about y -277 to -93, which encloses the text
  // rows from -254 to -117. A new row has to fit between the same limits.
  info.insertWithTag("_img_infobg", newSprite9Image({"assets/image/bg/yamen/yamen_bg9.png", {56, 137, 56, 137}}))
      .at(190, -93, Bottom)
      .height(183.7714)
      .mirrored();
  info.insertWithTag("_txt_wifename", newHeading({242, 182, 102})).at(kTextX, kNameY, Left);
  // The name starts at x 30 and grows to the right, which leaves it 145 before it meets this text.
  info.insertWithTag("_txt_favor", newHeading(color::green)).at(175, kNameY, Left);
  info.insertWithTag("_txt_maxHp", newRichText()).at(kTextX, -218, Left);
  info.insertWithTag("_txt_score", newRichText()).at(kTextX, -184, Left);
  info.insertWithTag("_txt_xianl", newRichText({.color = {125, 186, 231}})).at(kTextX, -150, Left);
  info.insertWithTag("_txt_tip2", newRichText({.size = 18})).at(kTextX, -117, Left);
  // `_img_rule` shares the row of `_txt_xianl` and `_img_rule2` that of `_txt_maxHp`, so the tags
  // do not follow the order from top to bottom.
  info.insertWithTag("_img_rule", newImage(kRuleIcon)).at(290, -150);
  info.insertWithTag("_img_rule2", newImage(kRuleIcon)).at(290, -218);
  auto tag = info.insertWithTag("_g_tag", newGroup()).at(15, -150);
  tag.insertWithTag("rt_25", newRect({18.7513, 36, {81, 31, 36}}));
  tag.insertWithTag("_txt_tip3", newText({.size = 16, .color = color::body}));

  // This text and the image below go into `bottom` instead of `_g_info`, so hiding or moving that
  // group does not touch them.
  bottom.insertWithTag("_txt_choose", newRichText({.width = 235.5017, .align = 0.5, .yDis = "10"})).at(150, kNameY);
  bottom.insertWithTag("_img_addwife", newImage("assets/newImage/scene/servantQizhens/image/image7.png")).at(150, -165);
}

void addBackControl(Handle top) {
  auto back = top.insertWithTag("_g_back", newGroup()).at(-295, 275);
  back.insertWithTag("_btn_back", newTintButton("assets/newImage/scene/vtQiqinshi/image/btn3.png")).scaled(1.25);
  back.insertWithTag("_bm_back", newIconCaption(56)).at(0, 30);
  // On a 750-wide screen the strip starts flush with the left edge: 375 for the panel, -295 for
  // this group and -80 here add up to 0.
  back.insertWithTag("img_206", newImage(kStrip)).at(-80, 80, Left).sized(223.3881, 33.8861);
  back.insertWithTag("_txt_back", newText({.size = 20})).at(-65, 80, Left);
}

void addNextStep(Handle top) {
  auto next = top.insertWithTag("_g_next", newGroup()).at(275, 275);
  auto icon = next.insertWithTag("_g_btnnext", newGroup());
  icon.insertWithTag("img_849", newImage("assets/newImage/scene/baoQingtian/other/iconBg2.png")).scaled(1.2);
  icon.insertWithTag("_g_imgnext", newGroup());
  // The holder is hidden, not the figure, so showing `_g_openBox` brings up stand and box
  // together. It shares its origin with the icon group.
  addBoxFigure(next.insertWithTag("_g_openBox", newGroup()).hidden(), {"img_550", "img_551"});
  next.insertWithTag("_g_nextname", newGroup()).at(75, 0);
  next.insertWithTag("imgConditionBg", newImage("assets/newImage/common/image9/img65.png"))
      .at(100, 68, TopLeft)
      .sized(377.8059, 117.6796)
      .mirrored();
  // x 90 is 10 short of the right edge of a 750-wide screen (375 + 275 + 90 = 740); the right
  // anchor makes the text extend inwards from there.
  next.insertWithTag("_txt_conditiont", newRichText({.width = 501.7978, .align = 1, .yDis = "5"})).at(90, 78, TopRight);
}

void addTopPanel(Handle root) {
  auto top = root.insertWithTag("g_up", newGroup()).at(0.5 * W(), 169);
  auto time = top.insertWithTag("gTopMsg", newGroup()).at(0, -78);
  time.insertWithTag("imgBg", newSprite9Image({kStrip, {8, 45, 8, 45}, 533.4634, 34.599}));
  time.insertWithTag("_txt_time", newRichText({.size = 26}));
  addBackControl(top);

  top.insertWithTag("imgBg", newSprite9Image({"assets/image/image9/image200.png", {53, 86, 40, 86}, 750, 266.2077}))
      .at(0, -62, Top);
  // Three parts are fitted to each other: this plate covers about y -60 to -16, the clipped window
  // below it -14 to 196, and the background behind both -62 to 204.
  top.insertWithTag("imgBg2", newImage(art::plate)).at(0, -38).sized(750, 43.5704);
  // With scrolling off in both directions, the view serves only to cut its content off at 750 by
  // 210.
  const ScrollViewOptions clip{
      .width = 750, .height = 210, .horizontalScrollDisabled = true, .verticalScrollDisabled = true};
  top.insertWithTag("_cus_npc", newCusScrollView(clip))
      .at(0, -14, Top)
      .insertWithTag("_g_npc", newGroup())
      .at(375, 100);
  top.insertWithTag("_txt_tip1", newRichText({.size = 26, .color = color::lemon})).at(0, -38);
  addNextStep(top);

  auto warning = top.insertWithTag("_g_debuffwarn", newGroup()).at(0, 255);
  warning.insertWithTag("img_155", newImage(kStrip)).sized(470.8553, 92.4276);
  warning.insertWithTag("_txt_deffwarn", newBodyText({.width = 449.6949, .align = 0.5, .yDis = "-10"}));
}

/// Exploration scene, full screen, under clouds that the controller parts.
Prefab createExploreView() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(0.5 * W(), 0.5 * H());

  // x is 0 here, so the children count x from the left edge, unlike those of `g_up` and `g_blood`,
  // whose origins lie on the centre line.
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(0, getRelativeOffsetY(1334));
  addSideButtons(bottom);
  bottom.insertWithTag("_g_wife", newGroup()).at(140, -370).scaled(0.5);
  bottom.insertWithTag("_g_debuff", newGroup()).at(90, -305);
  addExploreControl(bottom);
  addWifeInfo(bottom);
  addTopPanel(root);

  auto blood = root.insertWithTag("g_blood", newGroup()).at(375, getRelativeOffsetY(1265.197));
  blood.insertWithTag("_pro_blood", newHpBar(740)).setValue(50);
  blood.insertWithTag("_txt_curBlood", newStrokeText({.size = 22, .strokeColor = {47, 39, 39}}));
  blood.insertWithTag("_txt_add", newText({.size = 20, .color = color::green}));

  root.insertWithTag("_g_event", newGroup()).at(375, getRelativeOffsetMiddleY(574));
  root.insertWithTag("_g_snatch", newGroup());
  // Insertion order is stacking order: the clouds cover the scene built so far, while the chat and
  // the top bar come later and stay in front. A new part that the clouds are to cover belongs
  // above this line.
  addClouds(root, "g_clound");
  root.insertWithTag("_g_chat", newGroup());
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  return root;
}

}  // namespace

FABS_MODULE(createExploreView);
// "The full-screen exploration scene": its background group "at the screen's centre", its bottom panel "kept at the
// bottom edge".
FABS_PLACE(screen.larger(edge::sides | edge::bottom.onShort(),
                         "the lowest of the clouds that the controller parts reaches 40 below a 1334 screen's bottom, "
                         "the upper cloud 746 past the right edge, and the third tip's placeholder 21 past the left"),
           createExploreView);
}  // namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1
