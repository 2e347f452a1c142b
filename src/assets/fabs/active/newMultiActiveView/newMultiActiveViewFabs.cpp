// The tabbed list of activities.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::newMultiActiveView::newMultiActiveViewFabs {
namespace {

/// The list, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/image/scene2/newMultiActive/imgBg.jpg", {357, 8, 341, 0}}))
      .at(0.4995 * W(), 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("_scrollView", newDelayTableView({678, getRelativeOffsetY(1032)})).at(36.9325, 204, TopLeft);
  root.insertWithTag("_gTab", newGroup()).at(75, 152.1801);
  for (std::string_view tag : {"_txtNoDoimg", "_txtNoEnd"})
    root.insertWithTag(tag, newText({.size = 38, .color = color::darkOutline})).at(375, 667);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(0.5 * W(), 38);
  return root;
}

struct ActivityRow {
  Num bannerY, overlayY;
  std::string_view loading;
  Num loadingY;
  Num plateHeight;
  Point dates;
  Num remainingX;
  bool hasServers;
  Num titleY;
  Point mark;
};

Prefab activityRow(const ActivityRow& look) {
  Prefab root;
  root.insertWithTag("imgGrid", newImage("assets/image/scene2/newMultiActive/imgGrid.png")).at(0, 135);
  root.insertWithTag("_gImgBg", newGroup()).at(0, look.bannerY);
  root.insertWithTag("imgGrid1", newImage("assets/image/scene2/newMultiActive/imgGrid1.png")).at(0, look.overlayY);
  root.insertWithTag("_rtxtDownTip", newRichText({.text = look.loading, .color = {248, 247, 237}}))
      .at(0, look.loadingY);

  auto info = root.insertWithTag("_gDownOk", newGroup());
  info.insertWithTag("_imgTextBg", newImage("assets/image/scene2/newMultiActive/imgTimeBg.png"))
      .at(0, 263.5199, Bottom)
      .height(look.plateHeight);
  info.insertWithTag("_txtTime", newText({"data:2018.07.14-2018.07.15", 20})).at(look.dates, Left);
  info.insertWithTag("_txtRemainingTime", newText({.text = "time：152:35:21", .size = 20, .color = {0, 255, 9}}))
      .at(look.remainingX, look.dates.y, Left);
  if (look.hasServers) info.insertWithTag("_txtArea", newRichText({"area:10001", 20})).at(look.dates.x, 243.93, Left);
  auto title = info.insertWithTag("_gTitle", newGroup()).at(-165, 70);
  title.insertWithTag("imgTitleBg", newImage("assets/image/scene2/newMultiActive/image2.png")).at(0, look.titleY);
  info.insertWithTag("_imgRed", newImage(art::redDot)).at(322, 16);
  root.insertWithTag("_gMark", newGroup()).at(look.mark);
  return root;
}

/// An activity with its dates, remaining time and servers, hanging from its origin.
Prefab createItemView() {
  return activityRow({.bannerY = 133.59,
                      .overlayY = 133.5,
                      .loading = "资源正在加载中...",
                      .loadingY = 173.23,
                      .dates = {-322.8512, 220.3624},
                      .remainingX = 118.03,
                      .hasServers = true,
                      .mark = {292, 41}});
}

/// The same without the servers.
Prefab createItem2View() {
  return activityRow({.bannerY = 135,
                      .overlayY = 135,
                      .loading = "loading",
                      .loadingY = 193.23,
                      .plateHeight = 40,
                      .dates = {-322.8508, 243.5199},
                      .remainingX = 118.0302,
                      .titleY = -8,
                      .mark = {292.3848, 42.56}});
}

}  // namespace

FABS_MODULE(createMainView, createItemView, createItem2View);
// The list screen, full screen in screen coordinates (x 0 to 750).
FABS_PLACE(screen, createMainView);
// Each an "activity row of `_scrollView`, laid out about its centre line x = 0, y growing down from the row's top",
// across the table's 678 width: its origin at the top centre.
FABS_PLACE(in("createMainView", "_scrollView").box(678, 0).origin(339, 0), createItemView, createItem2View);
}  // namespace assets::fabs::active::newMultiActiveView::newMultiActiveViewFabs
