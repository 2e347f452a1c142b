// The rank panel and the rank popup that activities share.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"

namespace assets::fabs::common::activeMainViewFabs {
namespace {

void addHeaders(Handle root) {
  auto single = root.insertWithTag("_gTab1", newGroup()).at(0, 20);
  single.insertWithTag("img_562", newImage("assets/newImage/scene/yanwutan/bg/bg11.png")).sized(753, 42);
  single.insertWithTag("_gTabTip1_1", newGroup()).insertWithTag("img_223_0", newImage(families::kPersonalTabTitle));

  auto tabs = root.insertWithTag("_gTab2", newGroup()).at(0, 20).hidden();
  tabs.insertWithTag("_btnLeft", newOverButton(families::kLeftRankTab)).anchor(Right);
  tabs.insertWithTag("_btnRight", newOverButton(families::kRightRankTab)).anchor(Left);
  auto leftTitle = tabs.insertWithTag("_gTabTip2_1", newGroup()).at(-145, 0);
  leftTitle.insertWithTag("img_222", newImage("assets/image/scene/battleRank/title/cn_title4.png"));
  tabs.insertWithTag("_gTabTip2_2", newGroup())
      .at(145, 0)
      .insertWithTag("img_223", newImage(families::kPersonalTabTitle));
}

/// The collapse handle lies inside the panel's right edge, the expand handle outside. Their captions run downwards.
void addHandles(Handle root) {
  constexpr std::string_view kHandle = "assets/newImage/common/button/btn81.png";
  auto newCaption = [](std::string_view text) {
    return newStrokeText({.text = text, .size = 20, .width = 22, .color = color::highlight, .align = "center"});
  };
  auto handles = root.insertWithTag("_gMove", newGroup()).at(375, 150);
  handles.insertWithTag("_btnShou", newTintButton(kHandle)).at(2, -0.3157, Right);
  handles.insertWithTag("_txtShou", newCaption("tecx")).at(-15, -2.2302);
  handles.insertWithTag("_btnOpen", newTintButton(kHandle)).at(-2, -0.3157, Right).mirrored();
  handles.insertWithTag("_txtOpen", newCaption("text")).at(17, -2.2302);
}

/// A collapsible panel of the leading ranks, hanging from its origin.
Prefab createTopRankView() {
  Prefab root;
  root.insertWithTag("_imgBg",
                     newSprite9Image({"assets/newImage/common/image9/img95.png", {50, 200, 20, 200}, 750, 300}))
      .anchor(Top);
  families::addPanelHeadStrip(root).at(0, 55);
  addHeaders(root);

  auto detail = root.insertWithTag("_gShowDetail", newGroup()).at(220, 300);
  detail
      .insertWithTag("img_550",
                     newSprite9Image({"assets/newImage/scene/waibangCome/image/img14.png", {13, 59, 13, 59}, 200}))
      .anchor(Top);
  detail.insertWithTag("_txtTipDetail", newRichText({.size = 22, .color = color::yellow})).at(0, 18);

  auto heads = root.insertWithTag("_gTitleRow", newGroup()).at(0, 56);
  for (int i = 1; i <= 6; ++i) {
    heads.insertWithTag(Joined("txtRow", i), newRichText({.text = Joined(i), .color = color::highlight}))
        .at(100 * i - 350, 0);
  }
  root.insertWithTag("_txtTaotai", newRichText({.text = "", .size = 22, .width = 700, .color = color::name})).at(0, 56);
  root.insertWithTag("_gItemContent", newGroup()).at(0, 88);
  root.insertWithTag("_txtRankTip", newText({.text = "", .size = 26, .color = color::body})).at(0, 155);
  addHandles(root);
  return root;
}

/// Rank popup, centred on its origin.
Prefab createRankView() {
  constexpr Insets kPanelInsets{40, 50, 40, 50};
  constexpr families::RankColumn kHeads[] = {
      {"txtRow1", "txt1", -279.6406}, {"txtRow2", "txt2", -144.3555}, {"txtRow3", "txt3", -7.5704},
      {"txtRow4", "txt4", 129.7147},  {"txtRow5", "txt5", 266.9998},
  };
  Prefab root;
  root.insertWithTag("_gBox", commonBox1166::createCommonBox946())
      .at(0, -540.2969)
      .insertWithTag("_bmTitle", newPopupTitle(48));

  auto list = root.insertWithTag("gMid", newGroup()).at(0, -85.0049);
  list.insertWithTag("_imgBg", newPanel(668, 855.5702, kPanelInsets)).at(0, -400, Top);
  list.insertWithTag("rect_1", newPanel(668, 70, {20, 50, 20, 50})).at(0, -364);
  families::addRankHeads(list.insertWithTag("_gRow", newGroup()), kHeads, 24);
  list.insertWithTag("_tableView", newDelayTableView({654, 774})).at(0, 63);
  list.insertWithTag("_txtNoTip", newText({"text", 26})).at(0, 50);

  auto own = families::addRankFooter(root, {.tag = "_gBottom"}).insertWithTag("_gDown", newGroup());
  int number = 1;
  for (Point place : {Point{-300, -26}, {30, -26}, {-300, 26}, {30, 26}}) {
    own.insertWithTag(Joined("txt", number++), newRichText({.size = 22})).at(place, Left);
  }
  root.insertWithTag("_rtxtTip", newRichText({.text = "", .size = 22, .width = 540, .color = color::grey, .align = 1}))
      .at(341.4587, 594.689, TopRight);
  root.insertWithTag("_txtTip2", newBodyText({.text = ""})).at(-325, 565, Left);
  return root;
}

}  // namespace

FABS_MODULE(createTopRankView, createRankView);
// A "panel 750 x 300, centred on x 0, hanging down from its origin", which an activity screen "lays across its width":
// its origin is the top centre of the panel. Where on its screen, and at what height, is the caller's ("the caller
// places it on its screen"), so no point is given.
FABS_PLACE(row.box(750, 300, 375, 0)
               .larger(edge::right, "the expand handle stands outside the panel's right edge, past the screen's"),
           createTopRankView);
// The rank popup, in the 1166-high frame, is centred on its origin, which the caller puts at the screen's centre.
FABS_PLACE(popup, createRankView);
}  // namespace assets::fabs::common::activeMainViewFabs
