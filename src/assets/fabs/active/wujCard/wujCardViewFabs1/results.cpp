// The end of a card game: the result panel and the list of all four players.
#include "assets/fabs/active/wujCard/cardParts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::wujCard::wujCardViewFabs1 {
namespace {

constexpr Insets kBannerInsets{200, 247, 50, 247};

/// The result in its win and lose forms, hanging from the origin.
Prefab createResultView() {
  Prefab root;
  auto win = root.insertWithTag("_g_win", newGroup());
  win.insertWithTag("_img_winBg", newSprite9Image({art::banner, kBannerInsets, 750, 450.3473})).at(0, -1, Top);
  win.insertWithTag("img_winRole", newImage("assets/newImage/scene/chat/type/imgIcon/115.png")).at(0, 313);
  win.insertWithTag("img_tip", newImage("assets/newImage/common/bg/7.png")).at(0, 231);
  win.insertWithTag("_txt_win", newRichText({.width = 298.622, .color = color::highlight, .align = 0.5, .yDis = "10"}))
      .at(0, 216.7, Top);

  auto lose = root.insertWithTag("_g_lose", newGroup());
  lose.insertWithTag("_img_loseBg", newSprite9Image({art::lossBanner, kBannerInsets, 750, 514})).anchor(Top);
  lose.insertWithTag("img_loseRole", newImage("assets/newImage/scene/chat/type/imgIcon/113.png")).at(0, 313);
  lose.insertWithTag("_txt_lose", newText({.color = color::name})).at(1, 422.7);

  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(10, 185);
  root.insertWithTag("_txt_rank", newText({.color = color::highlight})).at(0, 386.1);
  auto gains = root.insertWithTag("_g_get", newGroup()).at(0, 425);
  gains.insertWithTag("_txt_get1", newRichText({.color = color::green})).at(-150, 0);
  gains.insertWithTag("_txt_get2", newRichText({.color = color::green})).at(150, 0);
  gains.insertWithTag("_g_icon", newGroup()).at(0, 35);
  root.insertWithTag("_txt_bottom", newText({.size = 20, .width = 720, .color = color::body, .align = "right"}))
      .at(0, 640, Top);
  return root;
}

/// The list of results, full screen.
Prefab createResultList() {
  constexpr ButtonOptions kConfirm{"assets/newImage/scene/piggyBank/btn/btn1.png",
                                   "assets/newImage/scene/piggyBank/btn/btn1_over.png"};
  Prefab root;
  auto page = root.insertWithTag("g_all", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  page.insertWithTag("img_bg", newImage("assets/newImage/scene/wujCard/bg/3.jpg")).at(375, 667).sized(750, 1623);
  page.insertWithTag("img_386", newImage("assets/newImage/scene/wujCard/image/24.png")).at(375, 179);
  page.insertWithTag("_txt_title", newText({.size = 28, .color = kDarkBrown})).at(375, 186);
  page.insertWithTag("_cl_cusListView1", newColumnList({.width = 660, .height = 808, .hAlign = 1})).at(375, 242, Top);
  page.insertWithTag("_btn_confirm", newButton(kConfirm)).at(375, 1069);
  page.insertWithTag("_txt_confirm", newStrokeText({.text = "66", .size = 36, .strokeColor = {99, 67, 35}}))
      .at(375, 1064);
  page.insertWithTag("_txt_bottom", newText({.color = color::highlight})).at(375, 1140);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
  return root;
}

/// A player's result, 660 wide from its top-left corner.
Prefab createResultItem() {
  Prefab root;
  auto row = root.insertWithTag("g_all", newGroup()).at(330, 81);
  row.insertWithTag("rt_23", newTouchArea(660, 10)).anchor(Top);
  row.insertWithTag("img_bg", newImage("assets/newImage/scene/wujCard/image/11.png"));
  row.insertWithTag("_gRank", newGroup()).at(-300, -58);
  row.insertWithTag("_txt_index", newStrokeText({.text = "1", .size = 40, .color = color::name, .align = "center"}))
      .at(-300, -58);
  row.insertWithTag("_g_head", newGroup()).at(-227.8, 6.1).scaled(0.8);
  row.insertWithTag("_txt_info", newRichText({.size = 26, .width = 400.4882, .color = {94, 33, 9}, .yDis = "20"}))
      .at(-115.1, -2.8, Left);
  row.insertWithTag("_imgMy", newImage("assets/newImage/scene/officalBanquet/other/my.png")).at(264.6, -57);
  return root;
}

/// A head in its frame, centred on the origin.
Prefab createHeadItem() {
  Prefab root;
  root.insertWithTag("img_bg", newImage(kHeadFrame));
  auto window = root.insertWithTag("container_2", newContainer(160, 180)).at(0, -10);
  auto masked = window.insertWithTag("Mask_1", cui::newGroup()).mask("assets/image/other/mask7.jpg").scaled(1.05, 1);
  masked.insertWithTag("_g_head", newGroup()).at(-3.4, 124.3).scaled(0.75);
  return root;
}

/// A notice on a strip, centred on the origin.
Prefab createNoticeAItem() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene/teaHouse/image/11.png"));
  root.insertWithTag("_txt_notice", newRichText({.size = 26, .color = color::highlight}));
  return root;
}

}  // namespace

FABS_MODULE(createResultView, createResultList, createResultItem, createHeadItem, createNoticeAItem);
// The result list, "a full screen": `g_all` "keeps its place relative to the screen's middle", the top bar after it.
FABS_PLACE(screen, createResultList);
// "A notice strip": its background "at the origin", and "where the controller shows the notice strip" is left open.
FABS_PLACE(row, createNoticeAItem);
// The result panel's origin is the top centre of its background, which hangs from it; the controller places it.
FABS_PLACE(centred, createResultView);
// "One row of the result list, 660 wide", its content "half the row's width to the right of the row's origin".
FABS_PLACE(in("createResultList", "_cl_cusListView1").box(660, 0), createResultItem);
// The controller "puts a `createHeadItem` tree into each row's `_g_head`", "a framed head", its frame "at the origin".
FABS_PLACE(in("createResultItem", "_g_head"), createHeadItem);
}  // namespace assets::fabs::active::wujCard::wujCardViewFabs1
