// The growth fund, which pays out as the player's power and office rise.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::openFundV2View::openFundV2Fabs {
namespace {

// Shared by two places: the main view's `_rtxtCanGet` and the second goal line of a power row.
// Changing it recolours both.
constexpr Color kGold{254, 233, 90};
// Used for the tip under both banners and for the first column head.
constexpr Color kTan{196, 168, 146};

/// Full screen; either page goes into `_gContent`.
Prefab createMainView() {
  Prefab root;
  // Centred on the real screen through `W()` and `H()`, while the groups below use fixed design
  // positions. It goes in first so that everything else draws over it.
  root.insertWithTag("img_1", newBackdrop(art::page)).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gTab", newGroup()).at(110, 114.678);
  root.insertWithTag("_gContent", newGroup()).at(375, 136.2343);

  // The group's origin is the screen's bottom edge and moves down with it on a taller screen, so
  // its children use negative y to stand above that edge. The strip is anchored at its bottom and
  // covers y -87 to 0, which puts -44 at about its middle.
  auto buy = root.insertWithTag("_gBuy", newGroup()).at(375, getRelativeOffsetY(1334));
  buy.insertWithTag("img_342", newImage("assets/newImage/scene/fundV2/bottom.png")).anchor(Bottom).sized(750, 87);
  // Right-anchored, so the edge falls at 375 + 382.1861 = 757.1861. The allowance on the right in
  // this view's placement depends on this number and on the price's x.
  buy.insertWithTag("_btnBuy", newTintButton("assets/newImage/scene/fundV2/buy.png")).at(382.1861, -44, Right);
  buy.insertWithTag("_rtxtCanGet", newRichText({.color = kGold})).at(-110, -40);
  StrokeTextOptions price{.size = 60, .color = color::highlight, .strokeColor = {112, 38, 35}, .offset = 4};
  buy.insertWithTag("_txtPrice", newStrokeText(price)).at(278.1858, -44);

  // The icon stands on the group's origin, the plate is centred 70 to its right, and the amount is
  // set 15 beyond the plate's centre to leave room for the icon.
  auto gold = root.insertWithTag("Group_469", newGroup()).at(560.5776, 116.1624);
  gold.insertWithTag("img_339", newSprite9Image({"assets/image/image9/image149.png", {11, 18, 11, 18}})).at(70, 0);
  gold.insertWithTag("img_340", newImage(art::gold)).scaled(0.8);
  gold.insertWithTag("_txtGold", newText({.size = 20})).at(85, 0);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  return root;
}

// Returns the group, not the picture, so each page can add its own parts over the banner. The
// page's origin is its centre line, so the banner covers x -375 to 375 and y 0 to 290.
Handle addBanner(Handle page, std::string_view picture) {
  auto banner = page.insertWithTag("gTop", newGroup());
  banner.insertWithTag("img_2", newImage(picture)).anchor(Top).sized(750, 290);
  return banner;
}

// Both texts are anchored on their outer side and grow inwards: the time starts about 29 from the
// banner's left edge, the tip ends 30 from its right edge.
void addBannerTexts(Handle banner) {
  banner.insertWithTag("_rtxtTime", newRichText({.color = color::detail})).at(-345.7368, 30, Left);
  banner.insertWithTag("_txtTip", newText({.size = 20, .color = kTan})).at(345, 265, Right);
}

// The heads stand 22 below the banner's bottom edge, in the order of a power row's columns. A row
// counts x from its left edge, so its award at 158.4993 lies at 158.4993 - 375 = -216.5 here,
// under the head at -230.
void addColumnHeads(Handle page) {
  auto heads = page.insertWithTag("gAwardTop", newGroup()).at(0, 312);
  heads.insertWithTag("img_6", newImage("assets/newImage/scene/fundV2/header0.png")).at(-230, 0);
  heads.insertWithTag("img_6_0", newImage("assets/newImage/scene/fundV2/header.png"));
  heads.insertWithTag("img_6_1", newImage("assets/newImage/scene/fundV2/header1.png")).at(230, 0);
  auto newHead = [](Color fill, Color outline, Num thickness) {
    return newStrokeText({.size = 28, .color = fill, .strokeColor = outline, .offset = thickness});
  };
  heads.insertWithTag("_txt1", newHead(kTan, {37, 37, 37}, 1)).at(-230, 0);
  heads.insertWithTag("_txt2", newHead({229, 246, 255}, {37, 37, 37}, 2));
  heads.insertWithTag("_txt3", newHead(color::lemon, {74, 39, 8}, 2)).at(230, 0);
  heads.insertWithTag("_imgLock", newImage("assets/newImage/common/other/lock_golden.png")).at(338, 0).scaled(0.7);
}

/// The page of the power goals, which hangs from its origin.
Prefab createPowerView() {
  Prefab root;
  auto banner = addBanner(root, "assets/newImage/scene/fundV2/banner1.png");
  auto rebate = banner.insertWithTag("Group_35", newGroup()).at(235, 60);
  rebate.insertWithTag("img_4", newImage("assets/newImage/scene/fundV2/image1.png")).height(64.833);
  rebate.insertWithTag("_bmRebate", newPopupTitle(38));
  banner.insertWithTag("img_3", newImage("assets/newImage/scene/fundV2/cn_tip1.png")).at(130, 140);
  addBannerTexts(banner);
  banner.insertWithTag("img_5", newImage(art::gold)).at(70, 210);
  banner.insertWithTag("_gGold", newGroup()).at(110, 210);
  addColumnHeads(root);
  // The height follows the screen as the buy strip does. On a 1334-high screen the list ends at
  // 136.2343 + 335.4846 + 791 = 1262.7, about 16 below the strip's top at 1247; the strip is
  // inserted after `_gContent` and so covers that end. The negative gap makes neighbouring rows
  // overlap by 8.
  CusListOptions goals{.width = 750, .height = getRelativeOffsetY(791), .itemHeight = 160, .lineGap = -8};
  root.insertWithTag("_cusListView", newColumnList(goals)).at(0, 335.4846, Top);
  return root;
}

/// A power goal between its two awards, from its top-left corner.
Prefab createPowerItem() {
  // Half of the mask's height, 148.85 / 2 = 74.4, so awards, lights and goal share one centre
  // line.
  constexpr double kMiddle = 74.4;
  Prefab root;
  root.insertWithTag("img_10", newImage("assets/newImage/scene/fundV2/ground0.png")).anchor(TopLeft);
  root.insertWithTag("img_11", newImage("assets/newImage/scene/fundV2/ground1.png")).at(375, 0, TopLeft);
  root.insertWithTag("_gLine", newGroup()).at(375, 5);
  root.insertWithTag("_gAward1", newGroup()).at(158.4993, kMiddle);
  root.insertWithTag("_gAward2", newGroup()).at(579.2216, kMiddle);
  root.insertWithTag("_gLight1", newGroup()).at(190, kMiddle);
  root.insertWithTag("_gLight2", newGroup()).at(563, kMiddle);
  auto goal = root.insertWithTag("Group_38", newGroup()).at(375, kMiddle);
  // Both pictures stand on the same spot; when both are visible, the second covers the first.
  goal.insertWithTag("img_12", newImage("assets/newImage/scene/fundV2/finish0.png"));
  goal.insertWithTag("img_14", newImage("assets/newImage/scene/fundV2/finish1.png"));
  goal.insertWithTag("_txtTip1", newText({.size = 26, .color = color::lemon})).at(0, -18);
  goal.insertWithTag("_txtTip2", newText({.size = 28, .color = kGold})).at(0, 18);
  // Inserted last so that it dims the whole row. `alpha255` counts to 255, so 127 is about half;
  // the office card's `alpha` takes a fraction instead.
  root.insertWithTag("_rectMask", newRect({750, 148.85, color::black})).anchor(TopLeft).alpha255(127);
  return root;
}

/// The page of the offices, which hangs from its origin. Its list grows with the screen; its panel does not.
Prefab createOfficeView() {
  Prefab root;
  auto banner = addBanner(root, "assets/newImage/scene/fundV2/banner2.png");
  banner.insertWithTag("img_3", newImage("assets/image/scene/fund/tip/cn_1.png")).at(338.2006, 145, Right);
  addBannerTexts(banner);
  root.insertWithTag("img_8", newPanel(704.3572, 842.689)).at(0, 290.9633, Top);
  // Ends at 136.2343 + 296.7284 + 830 = 1263 on a 1334-high screen, level with the power list, so
  // a change to either top or height needs the other number adjusted.
  CusListOptions offices{.width = 689, .height = getRelativeOffsetY(830), .hAlign = 1, .lineGap = -8};
  root.insertWithTag("_cusListView", newColumnList(offices)).at(0, 296.7284, Top);
  return root;
}

/// An office's card, from its top-left corner.
Prefab createOfficeItem() {
  // `kNamePlace` keeps the name centred on its plate. `kClaim` is measured from `_gBottom`, not
  // from the card, and is shared by the tip, the button and the claimed mark, which therefore
  // overlap when shown together.
  constexpr Point kNamePlace{355.5, 38.425}, kClaim{541.004, 0};
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/image/scene/fund/image/3.png", {79, 226, 129, 226}}))
      .anchor(TopLeft);
  // The plate must exist before the name, whose options take its handle; this order also keeps it
  // beneath the text.
  auto plate =
      root.insertWithTag("img_7", newSprite9Image({"assets/image/scene/fund/image/2.png", {13, 17, 13, 17}, 183.0122}));
  plate.at(kNamePlace);
  RichTextOptions name{.size = 28, .color = color::name, .change_comp = plate, .change_w = 1, .change_ow = 117};
  root.insertWithTag("_rtxtName", newRichText(name)).at(kNamePlace);
  root.insertWithTag("_gAward", newGroup()).at(58.0706, 84.3344);

  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, 259.649);
  bottom.insertWithTag("img_22", newImage("assets/image/scene/fund/image/4.png")).at(16.9999, 0, Left);
  auto tip = bottom.insertWithTag("_gTip", newGroup()).at(kClaim);
  // Only the height is stretched. The plate reaches 106 to each side, so the text at -85 starts 21
  // inside its left edge.
  tip.insertWithTag("img_9", newImage("assets/image/bg/bg44.png")).width(212).scaled(1, 1.2);
  tip.insertWithTag("_txtTip1", newStrokeText({.color = {255, 241, 206}, .strokeColor = {57, 33, 16}}))
      .at(-85, 0, Left);
  bottom.insertWithTag("_rtxtTarget", newRichText({.color = color::darkOutline})).at(45, 0, Left);
  bottom.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(kClaim);
  bottom.insertWithTag("_hadGet", newImage("assets/image/tip/tip22.png")).at(kClaim).scaled(0.8);
  // Last, so that it dims everything on the card, including the bottom group: it spans y 15 to
  // 308.9, and that group's line is at 259.649.
  root.insertWithTag("_imgBlackRect", newRect({693.7188, 293.9195, color::black})).at(0, 15.0003, TopLeft).alpha(0.6);
  return root;
}

}  // namespace

// Each factory named here also has a placement below; the `add` helpers only fill trees and are
// not listed.
FABS_MODULE(createMainView, createPowerView, createPowerItem, createOfficeView, createOfficeItem);
// The growth fund's main view, a full-screen tree.
FABS_PLACE(screen.larger(edge::right,
                         "the buy button's right edge stands 7 past the screen's, as laid out, and the price's "
                         "60-point placeholder, drawn from x 653, runs 40 past the right edge"),
           createMainView);
// The power page and the office page, each "750 wide, its top on the root's origin", for `_gContent`, "an empty
// group on the centre line 136.2343 below the top, into which the controller puts the current page".
FABS_PLACE(in("createMainView", "_gContent"), createPowerView, createOfficeView);
// A power row 750 wide, placed from its top-left corner.
FABS_PLACE(in("createPowerView", "_cusListView").box(750, 0).origin(0, 0), createPowerItem);
// An office card "placed from its top-left corner", its dimming layer "693.7188 by 293.9195 anchored at its top-left
// corner at (0, 15.0003) ... over the whole card": a card 693.7188 wide.
FABS_PLACE(in("createOfficeView", "_cusListView").box(693.7188, 0).origin(0, 0), createOfficeItem);
}  // namespace assets::fabs::active::openFundV2View::openFundV2Fabs
