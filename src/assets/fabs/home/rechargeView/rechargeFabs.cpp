// The recharge screen, the privilege cards and the list of VIP levels.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::rechargeView::rechargeFabs {
namespace {

// Both section pictures are shared by the card section and the gold section, so a new path changes
// both. The panel is stretched by its users: to 290 high for the cards, and to a height that
// follows the screen for the gold packs.
constexpr std::string_view kSectionPanel = "assets/newImage/scene/recharge/bg/9.png";
constexpr std::string_view kSectionHeader = "assets/newImage/scene/recharge/bg/7.png";

// Builds two columns straight on the root: the card around x = 165 and its privileges around x =
// 530. The icon group, the effect group and the list are left empty here.
void addCardAndPrivileges(Handle root) {
  constexpr std::string_view kOrnament = "assets/newImage/scene/newRechargeReward/image/image3.png";
  // One height serves the light, the icon, the effect and both arrows, so the card's row moves as
  // a whole.
  double cardY = getRelativeOffsetMiddleY(560);
  double titleY = getRelativeOffsetMiddleY(300);
  root.insertWithTag("imgBox", newImage("assets/newImage/scene/whiteJade/image/image8.png"))
      .at(165, getRelativeOffsetMiddleY(740));
  root.insertWithTag("img_18", newImage("assets/newImage/scene/whiteJade/image/image6.png"))
      .at(530, getRelativeOffsetMiddleY(530));
  // The size is set first and then scaled, so the light covers about 338 by 333 (750 × 0.45 by 741
  // × 0.45). It starts hidden.
  root.insertWithTag("_gLight", newImage("assets/newImage/scene/yearendBonus/image/img1.png"))
      .at(165, cardY)
      .sized(750, 741)
      .scaled(0.45)
      .hidden();
  root.insertWithTag("_gCardIcon", newGroup()).at(165, cardY).scaled(1.2);
  root.insertWithTag("_gCardEffect", newGroup()).at(165, cardY);
  // The arrows stand 133 either side of the card's centre: 165 + 133 = 298 and 165 - 133 = 32.
  // Moving the card means moving both.
  root.insertWithTag("_imgRight", newImage(art::arrowRight)).at(298, cardY);
  root.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(32, cardY).mirrored();
  // Hung by its top edge and centred on 530, the list spans x from 324 to 736. A privilege line
  // takes 400, which with the left padding of 7 makes 407 and fits the 412 width.
  root.insertWithTag(
          "_cusList",
          newColumnList({.width = 412, .height = 430, .lineGap = 4, .columnGap = 0, .topPadding = 5, .leftPadding = 7}))
      .at(530, getRelativeOffsetMiddleY(328), Top);
  // The ornaments keep 80 from the title's centre at 530, hence 610 and 450. Both are anchored on
  // the right, the mirrored one too, so a changed anchor would shift one against the other.
  root.insertWithTag("_imgTitleRight", newImage(kOrnament)).at(610, titleY, Right).mirrored();
  root.insertWithTag("_imgTitleLeft", newImage(kOrnament)).at(450, titleY, Right);
  root.insertWithTag("_txtTitle", newStrokeText({.text = "11111111", .size = 26, .offset = 2, .align = "center"}))
      .at(530, titleY);
}

// Keeps the two card buttons on the same art. The result belongs to no tree until the caller
// inserts it, and the callers do the scaling to 0.7 themselves.
Owned newCardButton() {
  constexpr std::string_view kArt = "assets/newImage/scene/znqGiftBox/btn/btn5.png";
  return newShrinkButton(kArt, 0.9);
}

// The first two groups are only 14 apart in design height and carry the same button, so they cover
// each other when both are visible. Nothing here chooses between them.
void addCardButtons(Handle root) {
  auto second = root.insertWithTag("_gShiye", newGroup()).at(530, getRelativeOffsetMiddleY(834));
  second.insertWithTag("_btnShiye", newCardButton()).scaled(0.7);
  second.insertWithTag("_txtBtnShiye", newStrokeText({.align = "center"})).at(0, -1);
  // The height of 100 is set before the scale, so the strip behind the time ends up 28 high (100 ×
  // 0.28).
  second.insertWithTag("_imgTimeBg", newImage(art::shade)).at(0, -55).height(100).scaled(0.85, 0.28);
  second.insertWithTag("_rtxtTime", newBodyText({.size = 22})).at(0, -55);

  auto buy = root.insertWithTag("_gBuy", newGroup()).at(530, getRelativeOffsetMiddleY(820));
  buy.insertWithTag("_btnBuy", newCardButton()).scaled(0.7);
  // The four captions and the price below lie on one spot of the button. Separate tags let each be
  // filled or shown on its own, but two visible at once would overprint.
  for (std::string_view tag : {"_txtBuy", "_txtRenew", "_txtSub", "_txtAuto"}) {
    buy.insertWithTag(tag, newStrokeText({.align = "center"})).at(0, -1);
  }
  buy.insertWithTag("_txtPrice", newStrokeText({.color = color::yellow, .align = "center"})).at(0, -1);
  // The group's scale also shrinks the offsets inside it: the number group's -14 becomes -11.2 and
  // the label's 20 becomes 16 in the buy group's units.
  auto income = buy.insertWithTag("_gIncome", newGroup()).at(135, -15).scaled(0.8);
  income.insertWithTag("imgBadge", newImage("assets/newImage/scene/specialCard/image1.png"));
  income.insertWithTag("_gIncomNum", newGroup()).at(0, -14);
  income.insertWithTag("imgLabel", newImage("assets/newImage/scene/specialCard/tip1.png")).at(0, 20);

  auto renewal = root.insertWithTag("_gRenew", newGroup()).at(530, getRelativeOffsetMiddleY(890));
  renewal.insertWithTag("imgStrip", newImage("assets/image/bg/bg23.png")).scaled(0.75, 0.6).alpha(0.6);
  renewal.insertWithTag("_imgRenew_off", newImage(art::tickBox)).at(-105, 0).scaled(0.9);
  // This picture is placed by its left edge at -122, while the off picture is placed by its centre
  // at -105. Art of another width would therefore shift the two differently.
  renewal.insertWithTag("_imgRenew_on", newImage("assets/newImage/common/button/btn22_over.png"))
      .at(-122, 0, Left)
      .scaled(0.9);
  renewal.insertWithTag("_imgRenew_tip", newText({.size = 23, .color = color::body})).at(-75, 0, Left);
  renewal.insertWithTag("_imgRenew_rule", newImage("assets/newImage/scene/newManyBoss/other/rule.png")).at(115, 0);
}

void addBoard(Handle root) {
  // The origin is 273 above the design bottom of 1334, at 1061, and the panel's bottom edge is set
  // 273 below it. The two numbers must change together to keep the panel on the bottom edge.
  auto board = root.insertWithTag("gBoard", newGroup()).at(375, getRelativeOffsetY(1334 - 273));
  board
      .insertWithTag("imgPanel",
                     newSprite9Image({"assets/newImage/scene/whiteJade/image/image2.png", {620, 5, 0, 0}, 750, 721}))
      .at(0, 273, Bottom);
  // `_txtTip2`, added last, is centred on this same point, so the plate and its text have to be
  // moved together.
  board.insertWithTag("_imgTxtBg", newImage("assets/newImage/common/image9/img115.png")).at(-190, 120).height(65);
  board.insertWithTag("imgRibbon", newImage(art::headingPlate)).anchor(Top);
  board.insertWithTag("_txtBoardName", newStrokeText({.size = 26, .align = "center"})).at(0, 22);
  board.insertWithTag("_rtxtTip1", newRichText()).at(-40, 80, Left);
  board.insertWithTag("_rtxtTip2", newRichText()).at(-40, 120, Left);
  board.insertWithTag("_txtTip1", newText({.size = 22})).at(355, 172, BottomRight);
  // Starting at -350 with a width of 700, the text ends at 350 and leaves 25 free on each side of
  // the 750-wide panel.
  board.insertWithTag("_rtxtTip3", newRichText({.text = "", .width = 700, .color = color::grey, .yDis = "5"}))
      .at(-350, 180, TopLeft);
  board.insertWithTag("_txtTip2", newText({.text = "123456"})).at(-190, 120);
}

/// A label that ends, and a value that begins, at `joinX`.
void addTitleLine(Handle root, int number, Num y, Num plateX, Num joinX) {
  // The number is appended to every tag of the line, so 1 gives `_gTitle1`, `_rtxt1` and so on.
  // Two lines under one root need different numbers to be told apart.
  auto line = root.insertWithTag(Joined("_gTitle", number), newGroup()).at(375, y);
  line.insertWithTag(Joined("_imgTitleBg", number), newImage("assets/newImage/scene/whiteJade/image/image11.png"))
      .at(plateX, 0)
      .width(700);
  // The value is anchored on its left and the label on its right at the same x, so longer text in
  // either grows away from the join and never over the other.
  line.insertWithTag(Joined("_rtxt", number), newRichText({.size = 46, .color = color::green})).at(joinX, 0, Left);
  line.insertWithTag(Joined("_bmTxt", number), newBMText({.size = 42, .font = font::title})).at(joinX, 0, Right);
}

// Offsets count from the plate's centre at (375, 150). The plate is 120 high and so covers y from
// 90 to 210.
void addVipHeader(Handle root) {
  auto header = root.insertWithTag("g_vip", newGroup()).at(375, 150);
  header
      .insertWithTag("imgPlate",
                     newSprite9Image({"assets/newImage/common/image9/img11.png", {45, 207, 45, 207}, 715, 120}))
      .alpha(0.4);
  header
      .insertWithTag("_progress", newProgress({.sBgPath = "assets/newImage/common/progress/2_bg.png",
                                               .sProgressPath = "assets/newImage/common/progress/11.png",
                                               .iBgWidth = 672}))
      .at(0, 10)
      .setValue(50);
  header.insertWithTag("_txt_progress", newRichText({.size = 20})).at(0, 10);
  header.insertWithTag("_txt_now", newRichText({.size = 28})).at(-268, -30);
  header.insertWithTag("_g_imgVip", newGroup()).at(-140, -30).scaled(0.85);
  // The bar is 672 wide and centred, so -336 puts the tip flush with the bar's left end. It is
  // hung by its top-left corner, and more text extends right and down.
  header.insertWithTag("_txt_rechargeTip", newRichText({.size = 20})).at(-336, 29, TopLeft);
  header.insertWithTag("_img_btnVip", newImage("assets/newImage/scene/recharge/cn/cn_btn5.png")).at(270, -32);
}

Owned newBannerWords(Num letterSpacing) {
  return newBMText({.size = 36, .font = font::activeTip, .charSpace = letterSpacing});
}

// Two rows of words lie 24 above and 24 below the banner's centre, each on its own line plate. The
// plates go in before the words so that they stay behind them.
void addMissionBanner(Handle root) {
  constexpr std::string_view kLinePlate = "assets/newImage/scene/recharge/bg/22.png";
  auto banner = root.insertWithTag("_g_vipMission", newGroup()).at(375, 278);
  banner.insertWithTag("imgBg", newImage("assets/newImage/scene/recharge/bg/15.png"));
  auto clip = banner.insertWithTag("container_1", newContainer(724, 110));
  // The container measures from its centre, so its right edge is at 362, which is 134 from this
  // group. At half scale, content may reach 268 of its own units to the right before it passes
  // that edge.
  clip.insertWithTag("_g_vipMissionBig", newGroup()).at(228, 0).scaled(0.5);
  auto ribbon = banner.insertWithTag("_g_vipMissionGet", newGroup()).at(-315, -10);
  ribbon.insertWithTag("imgTag", newImage("assets/newImage/common/image9/tag_redbg.png"));
  // The group is turned rather than the text, so whatever is placed in it follows the ribbon's
  // slant.
  auto slant = ribbon.insertWithTag("gText", newGroup()).at(-10, -10).rotated(-45);
  slant.insertWithTag("_txt_vipMissionGet", newStrokeText({.size = 22, .offset = 2}));

  banner.insertWithTag("imgLineBg1", newImage(kLinePlate)).at(-80, -24);
  banner.insertWithTag("imgLineBg2", newImage(kLinePlate)).at(-80, 24);
  banner.insertWithTag("_bm_tip1", newBannerWords(8)).at(-180, -24);
  // The number group sits midway between the words at -180 and 20, on the plate's centre. It has
  // no width of its own here, so a long number would run into the words.
  banner.insertWithTag("_g_showNum", newGroup()).at(-80, -24);
  banner.insertWithTag("_bm_tip2", newBannerWords(8)).at(20, -24);
  banner.insertWithTag("imgLabel", newImage("assets/newImage/scene/recharge/cn/cn_tip4.png")).at(-180, 24);
  banner.insertWithTag("_bm_tip3", newBannerWords(4)).at(-100, 24, Left);
  banner.insertWithTag("_img_moreBg", newImage("assets/image/image9/image65.png")).at(255, 38).height(30);
  banner.insertWithTag("_txt_more", newRichText({.size = 22})).at(255, 38);
  // The negative x scale flips the right-pointing arrow and shrinks it in one step, matching the
  // 0.7 of its partner.
  banner.insertWithTag("_img_vipMissionArrowL", newImage(art::arrowRight)).at(-345, 0).scaled(-0.7, 0.7);
  banner.insertWithTag("_img_vipMissionArrowR", newImage(art::arrowRight)).at(345, 0).scaled(0.7);
  banner.insertWithTag("_img_vipMissionRed", newImage(art::redCount)).at(352, -48);
}

void addCardSection(Handle root) {
  // The origin is the middle of the panel's top edge. The panel covers y from 342 to 632, which
  // leaves 7 before the gold section's panel starts at 61 + 578 = 639.
  auto section = root.insertWithTag("_g_card", newGroup()).at(375, 342);
  section.insertWithTag("imgPanel", newImage(kSectionPanel)).anchor(Top).height(290);
  section.insertWithTag("imgHeader", newImage(kSectionHeader)).at(0, 20);
  section.insertWithTag("_img_cardTip", newImage("assets/newImage/scene/recharge/title/cn_4.png")).at(0, 20, Left);
  section.insertWithTag("_g_cardList", newGroup()).at(0, 160);
  // Anchored on its right end, the amount grows leftwards from 345, towards the card title that
  // starts at the centre.
  section.insertWithTag("_txt_gold_VT", newRichText({.size = 22})).at(345, 20, Right);
}

// Unlike the card section, this group sits at x = 0, so x values inside it are screen positions.
// Heights are 61 less than on the screen.
void addGoldSection(Handle root) {
  // The list starts 44 below the panel's top to leave room for the header, whose centre is 20
  // below that top.
  constexpr int kPanelTop = 578, kListTop = 622;
  auto section = root.insertWithTag("_g_rechargeList", newGroup()).at(0, 61);
  section.insertWithTag("_img_rechargeListBg", newImage(kSectionPanel))
      .at(375, kPanelTop, Top)
      .height(getRelativeOffsetHeight(660));
  section.insertWithTag("imgHeader", newImage(kSectionHeader)).at(375, kPanelTop + 20);
  section.insertWithTag("imgTitle", newImage("assets/newImage/scene/recharge/title/cn_5.png")).at(375, kPanelTop + 20);
  // In design heights the list ends at 61 + 622 + 605 = 1288, while the tip strip at the bottom of
  // the screen begins at 1334 - 60 = 1274. The bottom padding of 50 exceeds those 14, so the last
  // row can be scrolled clear of the strip.
  section
      .insertWithTag(
          "_scrollView",
          newCusScrollView(
              {.width = 750, .height = getRelativeOffsetY(605), .bottomPadding = 50, .horizontalScrollDisabled = true}))
      .at(0, kListTop, TopLeft);
  // Added after the scroll view so that the dark mask lies over the packs. The mask's height
  // follows the screen, but the arrow and the hand keep fixed heights.
  auto guide = section.insertWithTag("_g_handGuide", newGroup());
  guide.insertWithTag("_mask_handGuide", newRect({690, getRelativeOffsetHeight(605), color::black}))
      .at(375, kListTop + 1, Top)
      .alpha(0.6);
  guide.insertWithTag("imgArrow", newImage("assets/image/scene/alliance/other/dir.png")).at(580, 1060).flipped();
  guide.insertWithTag("_img_hand", newImage("assets/image/scene/alliance/other/hand.png")).at(635, 1120);
}

/// A privilege card with its privileges and buttons, full screen.
Prefab createPrivilegeCard() {
  Prefab root;
  // The picture stays 1623 high and is centred, so a shorter screen cuts equal parts from top and
  // bottom: 144.5 each when `H()` is 1334.
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/whiteJade/bg/bg3.jpg"))
      .at(375, 0.5 * H())
      .sized(750, 1623);
  addCardAndPrivileges(root);
  addCardButtons(root);
  addBoard(root);
  root.insertWithTag("_gCardTab", newGroup()).at(375, getRelativeOffsetY(990));
  // The first line's plate is centred at 375 - 40 = 335 and runs from -15 to 685, with its join at
  // 505. The second line keeps both at 375, so its plate runs from 25 to 725.
  addTitleLine(root, 1, 140, -40, 130);
  addTitleLine(root, 2, 210, 0, 0);
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  // The rule group goes inside the inserted top view, so it moves with the bar. On the screen its
  // origin is near (98.3, 49.9).
  bar.insertWithTag("_gRule", newGroup()).at(-276.6922, 10.865);
  return root;
}

/// A card's tab, centred on the origin.
Prefab createCardTabItem() {
  constexpr std::string_view kTab = "assets/newImage/common/button/btn88.png";
  Prefab root;
  // The button is given one picture twice. The other look is the separate `_imgBg2` above it,
  // which covers the button while it is visible.
  root.insertWithTag("_btnTo", newButton({kTab, kTab}));
  root.insertWithTag("_imgBg2", newImage("assets/newImage/common/button/btn88_over.png")).at(0, -6).flipped();
  root.insertWithTag("_gImg", newGroup()).scaled(0.55);
  root.insertWithTag("_gBtnTxt", newGroup()).at(25, 38);
  auto active = root.insertWithTag("_gActive", newGroup()).at(42, -45);
  active.insertWithTag("imgBadge", newImage("assets/newImage/scene/whiteJade/image/image13.png"));
  active.insertWithTag("_txtActive", newText({.size = 18}));
  return root;
}

/// A numbered privilege; the origin is the top-left corner.
Prefab createCardTxtItem() {
  Prefab root;
  root.insertWithTag("imgDisc", newImage("assets/newImage/scene/whiteJade/image/image16.png")).at(17, 16.5);
  root.insertWithTag("_txtIndex", newStrokeText({.text = "10", .size = 26, .offset = 2})).at(17, 16.5);
  // The text begins at 40, clear of the disc, and its 360 width ends at 400, the width at which
  // the line is placed in the privilege list. Widening it needs a check against that list.
  root.insertWithTag("_rtxtStr", newRichText({.width = 360})).at(40, 3, TopLeft);
  return root;
}

/// The VIP levels; the origin is the title plate.
Prefab createVipList() {
  Prefab root;
  // The title is chained onto the inserted box and so becomes its child, not the root's. Its path
  // is `_g_box/_bm_title`.
  root.insertWithTag("_g_box", common::commonBox946::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("_img_bg", newPanel(664, 757.2023)).at(0, 115, Top);
  // A height of about 98 centred on 164 puts the header's top at 115, flush with the panel. The
  // content group shares this centre, so a level's badge lands on the header.
  root.insertWithTag("imgHeader", newImage("assets/newImage/common/box/27.png")).at(0, 164).height(98.0228);
  root.insertWithTag("_g_content", newGroup()).at(0, 164);
  // The arrows are at the panel's middle: 115 + 757.2 / 2 is about 494. A new panel height calls
  // for a new y here.
  root.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(-302, 494).mirrored();
  root.insertWithTag("_imgRight", newImage(art::arrowRight)).at(302, 494);
  root.insertWithTag("_g_vipScroll", newGroup()).at(-320, 75);
  return root;
}

/// A VIP level's badge over its text; the origin is the badge's centre.
Prefab createVipListItem() {
  constexpr std::string_view kOrnament = "assets/newImage/common/other/arrow2.png";
  Prefab root;
  root.insertWithTag("_img_left", newImage(kOrnament)).at(-150, 0);
  root.insertWithTag("_img_right", newImage(kOrnament)).at(150, 0).rotated(180);
  root.insertWithTag("_g_vip1", newGroup());
  // Hung by its top edge, so longer text grows downwards and stays clear of the badge.
  root.insertWithTag("_txt_content", newRichText({.width = 524.3969, .yDis = "18"})).at(0, 80, Top);
  return root;
}

/// The VIP progress, the month's missions, the cards and the gold packs, full screen.
Prefab createRecharge() {
  // The upper blocks have fixed heights that leave narrow gaps: the header ends at 210, the
  // mission container covers 223 to 333, and the cards 342 to 632. Extra screen height goes to the
  // gold section, so a taller block above means moving all those below it.
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/recharge/bg/1.jpg"))
      .at(0.5 * W(), 0.5 * H())
      .sized(750, getRelativeOffsetHeight(1334));
  addVipHeader(root);
  addMissionBanner(root);
  addCardSection(root);
  addGoldSection(root);
  root.insertWithTag("imgTipBg", newImage("assets/newImage/common/image9/img4.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 60);
  root.insertWithTag("_txt_tip", newBodyText({.size = 20, .width = 700, .align = 1}))
      .at(720, getRelativeOffsetY(1305), Right);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
  // Added after the top bar, at the same height, so that the gold count lies over it. The plate is
  // 200 wide and covers x from 30 to 230.
  auto gold = root.insertWithTag("_g_gold", newGroup()).at(130, 39);
  gold.insertWithTag("imgPlate", newSprite9Image({"assets/newImage/common/box/5.png", {11, 68, 11, 68}, 200, 33}))
      .alpha255(127);
  gold.insertWithTag("imgGold", newImage(art::gold)).at(-90, 0);
  gold.insertWithTag("_txt_gold", newRichText({.size = 20}));
  return root;
}

/// A card on sale, centred on the origin.
Prefab createRechargeCardItem() {
  Prefab root;
  root.insertWithTag("_g_itemBg", newGroup());
  root.insertWithTag("_txt_get", newRichText({.size = 18, .width = 180, .align = 0.5})).at(0, 55);
  root.insertWithTag("_txt_price", newRichText({.size = 30})).at(0, 100);
  // The time and renewal groups share this place, each with its own plate. Grouping lets a plate
  // and its text be switched together.
  auto time = root.insertWithTag("_g_time", newGroup()).at(0, -95);
  time.insertWithTag("imgPlate", newImage("assets/newImage/scene/recharge/bg/10.png"));
  time.insertWithTag("_txt_time", newRichText({.size = 20})).at(-29, 0, Left);
  auto renewal = root.insertWithTag("_g_auto", newGroup()).at(0, -95);
  renewal.insertWithTag("imgPlate", newImage("assets/newImage/scene/recharge/bg/11.png"));
  renewal.insertWithTag("_img_gou", newImage("assets/newImage/common/other/tick.png")).at(-58, 0);
  renewal.insertWithTag("_txt_auto", newRichText({.size = 18, .color = color::green})).at(12, 0);
  return root;
}

/// A gold pack, centred on the origin.
Prefab createRechargeGoldItem() {
  Prefab root;
  root.insertWithTag("_img_bg", newImage("assets/newImage/scene/recharge/btn/btnBg.png"));
  root.insertWithTag("_g_imgItem", newGroup()).at(0, 70);
  // The effect group goes in after the picture and before the labels, so an effect is drawn over
  // the item but under the gold amount and price.
  root.insertWithTag("_g_effect", newGroup());
  root.insertWithTag("_img_leftTopTip", newImage("assets/newImage/scene/recharge/title/cn_2.png"))
      .at(-100, -150, TopLeft);
  root.insertWithTag("_img_gold", newImage(art::gold)).at(-60, 80).scaled(0.5);
  root.insertWithTag("_txt_gold", newStrokeText({.offset = 3})).at(15, 80);
  root.insertWithTag("_txt_price", newRichText({.size = 30})).at(0, 130);
  return root;
}

}  // namespace

// The builders have internal linkage, so other source files cannot call them by name; this list
// hands all eight to the macro. The placements below refer to builders and tags by string, such as
// `_g_card/_g_cardList`, so a renamed one must be changed there too.
FABS_MODULE(createPrivilegeCard, createCardTabItem, createCardTxtItem, createVipList, createVipListItem, createRecharge,
            createRechargeCardItem, createRechargeGoldItem);
// The recharge screen, on the design canvas.
FABS_PLACE(screen, createRecharge);
// The privilege card page, built "on the design canvas".
FABS_PLACE(
    screen.larger(edge::left,
                  "the first title line's plate, 700 in width, is set left of the centre and runs past the left edge"),
    createPrivilegeCard);
// "One privilege line, its origin at the line's top-left corner", "so that a line takes 400 of the list's width".
FABS_PLACE(in("createPrivilegeCard", "_cusList").box(400, 0).origin(0, 0), createCardTxtItem);
// The controller fills "`_g_content` with VIP level blocks from `createVipListItem`", the group "49 below the panel's
// top edge", each "one VIP level block, its origin at the centre of its heading"; no point of the group is given.
FABS_PLACE(in("createVipList", "_g_content"), createVipListItem);
// The VIP list popup's origin is the centre of its 946-high shared frame's title plate.
FABS_PLACE(centred, createVipList);
// "`_scrollView` takes gold pack cells from `createRechargeGoldItem`, placed from the scroll view's top-left corner",
// each "one gold pack cell, its origin at the cell's centre", of no stated size.
FABS_PLACE(in("createRecharge", "_g_rechargeList/_scrollView").centredOnOrigin(), createRechargeGoldItem);
// "`_g_cardList`, an empty group at the middle of the card section and no list, takes card items from
// `createRechargeCardItem`, which the controller places itself", each "its origin at the card's centre"; how it spaces
// them is not given.
FABS_PLACE(in("createRecharge", "_g_card/_g_cardList").centredOnOrigin(), createRechargeCardItem);
// The controller fills "`_gCardTab` with card tabs from `createCardTabItem`, which it places itself (the strip is a
// group, not a list)", each tab "its origin at the tab's centre"; no point is given.
FABS_PLACE(in("createPrivilegeCard", "_gCardTab").centredOnOrigin(), createCardTabItem);
}  // namespace assets::fabs::home::rechargeView::rechargeFabs
