// The wish turtle's awards: notices, previews and their rows.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/bigNotice.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::wishTurtleView::wishTurtleFabs {
namespace {

/// Notice of a big prize, centred on the origin.
Prefab createBigNotice() { return families::bigNotice(families::PrizeIcon::none); }

/// What a wish has brought, hanging from the origin.
Prefab createGetAwardView() {
  constexpr std::string_view kOrnament = "assets/newImage/scene/treasureShip/image/img70.png";
  Prefab root;
  families::addBanner(root, "_imgBg", 709.9008);
  families::addBannerTitle(root).at(0, 162.9248);
  auto note = root.insertWithTag("_gNote", newGroup()).at(0, 229.0581);
  note.insertWithTag("_txtInfo", newBodyText({.width = 700, .align = 0.5})).anchor(Top);
  note.insertWithTag("_gMIcon", newGroup()).at(0, 40.2369);

  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, 450);
  bottom.insertWithTag("imgTipBg", newImage(art::shade)).sized(257, 45);
  bottom.insertWithTag("imgR", newImage(kOrnament)).at(210, 10).mirrored();
  bottom.insertWithTag("imgL", newImage(kOrnament)).at(-210, 10);
  bottom.insertWithTag("_txtATip", newRichText({.color = color::name}));
  auto awards = bottom.insertWithTag("cusScrollView", newCusScrollView({750, 210})).at(0, 39.4561, Top);
  awards.insertWithTag("_gAward", newGroup()).at(375, 5);
  return root;
}

/// Rank row, centred on the origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// The awards, without tabs, full screen.
Prefab createAwardView() {
  Prefab root = families::awardFrame(
      {.titleSize = 42, .titleY = -3, .panelHeight = 1053.88, .backdrop = families::kOffCentreBackdrop});
  root.exposed("_imgContentBg").at(375.546, 90.21338);
  root.insertWithTag("_gContent", newGroup()).at(375, 97.8031);
  root.insertWithTag("_gBottom", newGroup());
  root.insertWithTag("_CusListPre", newColumnList({.width = 690, .height = 1042, .hAlign = 1}))
      .at(375.0004, 97.00635, Top)
      .hidden();
  return root;
}

/// The preview under two tabs; the origin is the centre of the title plate.
Prefab createPreviewView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bmTitle", newPopupTitle(42)).at(0, -3);
  root.insertWithTag("_imgBg", newPanel(667, 990.4683)).at(0, 108.5848, Top);
  root.insertWithTag("_btnTab1", newTabButton("tab1", 28)).at(-248.6562, 79.9962);
  root.insertWithTag("_btnTab2", newTabButton("tab2", 28)).at(-83.9954, 79.9962);
  auto rows = newColumnList({.width = 667, .height = 972, .hAlign = 1, .lineGap = 10, .topPadding = 5});
  root.insertWithTag("_cusList", std::move(rows)).at(0, 122.0002, Top);
  return root;
}

/// A wish and the way to it, from its top-left corner.
Prefab createWishItem() {
  Prefab root;
  root.insertWithTag("img_331", newSprite9Image({art::row, {26, 29, 26, 29}}))
      .anchor(TopLeft)
      .sized(631.0017, 171.7443);
  root.insertWithTag("_gIcon", newGroup()).at(85.7164, 85.1689);
  root.insertWithTag("_rtxtName", newRichText()).at(155.8547, 47.0409, Left);
  root.insertWithTag("_rtxtWay", newRichText({.width = 445.5073})).at(155.8548, 80.9889, TopLeft);
  root.insertWithTag("img_423", newImage("assets/newImage/common/line/line7.png"))
      .at(129.6438, 70.9975, Left)
      .width(452.633);
  return root;
}

/// An achievement's card, from its top-left corner.
Prefab createAchiItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newPanel(619.4219, 312.1975, {26, 29, 26, 29})).anchor(TopLeft);
  root.insertWithTag("_gAchiBg", newGroup()).at(310.7024, 112);
  root.insertWithTag("_txtTitle", newText({.size = 26})).at(532.4486, 93.644, {0.4941, 0.6428});
  root.insertWithTag("_rtxtPR", newBodyText({.size = 26})).at(533.1014, 144.5819);
  root.insertWithTag("_gPattern", newGroup()).at(235, 116.7943);
  root.insertWithTag("_gAward", newGroup()).at(7, 231.6705);
  return root;
}

}  // namespace

FABS_MODULE(createBigNotice, createGetAwardView, createRankViewItem, createAwardView, createPreviewView, createWishItem,
            createAchiItem);
// The big-prize notice is an overlay centred on its origin.
FABS_PLACE(popup, createBigNotice);
// A list row: the rank row, 630 by 65 and centred on its origin.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The wish row, 631.0017 by 171.7443, its origin at its top-left corner.
FABS_PLACE(row.box(631.0017, 171.7443), createWishItem);
// The achievement card, 619.4219 by 312.1975, its origin at its top-left corner.
FABS_PLACE(row.box(619.4219, 312.1975), createAchiItem);
// The got-award overlay has its top edge at the origin, its frame hanging from it, and the preview popup stands in the
// 1166-high shared frame at its origin.
FABS_PLACE(centred, createGetAwardView, createPreviewView);
// The award view, full screen, in the frame of the tabbed award popup.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip reaches 34 below the screen's bottom edge"), createAwardView);
}  // namespace assets::fabs::active::wishTurtleView::wishTurtleFabs
