// What the children's tournament tells the player: the last fight's outcome, notices and messages.
#include "assets/fabs/common/families/resultBanner.hpp"
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::groomSearchView::groomSearchFabs {
namespace {

void addTitledBanner(Handle parent, std::string_view path, Num height, std::string_view title, Num titleY) {
  families::addBanner(parent, "imgBg", height, path);
  parent.insertWithTag("imgTitle", newImage(title)).at(0, titleY);
}

/// The last fight's outcome, from its top centre.
Prefab createLastWinView() {
  Prefab root;
  auto victory = root.insertWithTag("_gWin", newGroup());
  addTitledBanner(victory, art::banner, 505.14, "assets/newImage/common/title/cn_title3.png", 145);
  auto defeat = root.insertWithTag("_gLose", newGroup());
  addTitledBanner(defeat, art::lossBanner, 514, families::kDefeatTitle, 145);

  root.insertWithTag("_rectTap", newTouchArea(750, 297.01)).at(0, 206.46, Top);
  RichTextOptions tip{.size = 26, .width = 700, .color = color::name, .align = 0.5, .yDis = "30"};
  root.insertWithTag("_txtTip1", newRichText(tip)).at(0, 276.73, Top);
  root.insertWithTag("_btnPlayBack", common::newBtn_yellow::createBtn()).at(0, 422.16);
  return root;
}

/// The notices, around the popup's origin.
Prefab createNoticeListView() {
  Prefab root;
  tournament::addTitledFrame(root, tournament::kMediumTitle).at(0, -540.2969);
  auto notices = root.insertWithTag("gMid", newGroup()).at(0, -72);
  notices.insertWithTag("imgBg", tournament::newContentPanel(668, 965.57)).at(0, -400, Top);
  notices.insertWithTag("_CusListView_1", newColumnList({.width = 654, .height = 952})).at(0, -393.96, Top);
  notices.insertWithTag("_txtNoTip", newText({.size = 26})).at(0, 20);
  return root;
}

/// A numbered notice, from its top-left corner.
Prefab createNoticeListItem() {
  Prefab root;
  auto number = root.insertWithTag("gRank", newGroup()).at(44.96, 25.03);
  number.insertWithTag("imgBg", newImage(art::rankBadge));
  number.insertWithTag("_txtIndex", newText({.text = "100", .size = 22, .color = color::greyBlue}));
  root.insertWithTag("_rtxtInfo", newBodyText({.width = 540, .yDis = "10"})).at(91.69, 6.33, TopLeft);
  root.insertWithTag("imgLine", newImage(art::line)).at(0.9, 80, Left);
  return root;
}

/// The messages left for the player, from the banner's top centre.
Prefab createLeaveMsgView() {
  constexpr std::string_view kPanel = "assets/image/scene/country/image/21.png";
  Prefab root;
  addTitledBanner(root, art::banner, 717.8, "assets/newImage/common/title/cn_title83.png", 160);
  RichTextOptions tip{.size = 26, .color = color::name, .align = 0.5};
  root.insertWithTag("_rtxtTip1", newRichText(tip)).at(-325, 239, TopLeft);
  root.insertWithTag("_rtxtTip2", newRichText(tip)).at(325, 239, TopRight);
  root.insertWithTag("imgBg3", newSprite9Image({kPanel, {24, 39, 24, 39}, 668, 389.05})).at(0, 290, Top).alpha255(178);
  root.insertWithTag("_CusListView_6", newColumnList({.width = 654, .height = 380})).at(0, 295, Top);
  return root;
}

}  // namespace

FABS_MODULE(createLastWinView, createNoticeListView, createNoticeListItem, createLeaveMsgView);
// The notice list's frame is raised as in the round schedule, so its origin lies near the frame's middle.
FABS_PLACE(popup, createNoticeListView);
// A notice row, placed from its top-left corner.
// Its separator keeps its natural size, and its design gives it no width.
FABS_PLACE(in("createNoticeListView", "gMid/_CusListView_1").origin(0, 0), createNoticeListItem);
// The last-fight banner and the leave-message popup hang from their origin, the banner's top centre.
FABS_PLACE(centred, createLastWinView, createLeaveMsgView);
}  // namespace assets::fabs::active::groomSearchView::groomSearchFabs
