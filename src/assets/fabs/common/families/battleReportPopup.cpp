/*
 * Builds the popup from four regions that share one measure, `top`, so a caller can shift them
 * together or assemble a different set. The panel is 950 high and centred at top + 585, which puts
 * its upper edge at top + 110, where the content group and the list begin.
 */
#include "assets/fabs/common/families/battleReportPopup.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab battleReportPopup(std::string_view title) {
  Prefab root;
  addReportFrame(root, title);
  addReportTabs(root, 3);
  addReportContent(root);
  addReportList(root);
  return root;
}

void addReportFrame(Handle root, std::string_view title, double top) {
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, top);
  if (!title.empty()) frame.insertWithTag("img_184", newImage(title));
  root.insertWithTag("img_713", newPanel(647, 950)).at(0, top + 584.9999);
}

Handle addReportTabs(Handle root, int count, double top) {
  constexpr Point kPlaces[] = {{0, 0}, {164.0003, 0.0002}, {326.7585, 0}};
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-240, top + 77.9162);
  // `count` must not exceed 3, since kPlaces has three places; tags run from 1, so `_btn1` takes
  // kPlaces[0].
  for (int i = 1; i <= count; ++i) {
    tabs.insertWithTag(Joined("_btn", i), newTabButton(Joined("tab", i), 28)).at(kPlaces[i - 1]);
  }
  return tabs;
}

Handle addReportContent(Handle root, double top) {
  return root.insertWithTag("_gContent", newGroup()).at(0, top + 110.0116);
}

Handle addReportList(Handle root, double top, Num hAlign) {
  CusListOptions reports{
      .width = 645, .height = 942, .hAlign = hAlign, .columnCount = 1, .columnGap = 0, .topPadding = 10};
  return root.insertWithTag("_cusListView", newColumnList(reports)).at(0, top + 111.0001, Top);
}

}  // namespace assets::fabs::families
