// The flag battle's rank displays.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"

namespace assets::fabs::active::flagBattleView::mainViewFabs {
namespace {

constexpr families::RankColumn kPanelColumns[] = {
    {"txtRow1", "row1", -269.3}, {"txtRow2", "row2", -147.97}, {"txtRow3", "row3", 10.03},
    {"txtRow4", "row4", 151.02}, {"txtRow5", "row5", 267.43},
};

/// The entry screen's rank panel, which hangs from a little above its origin.
Prefab createTopRankView() {
  Prefab root;
  root.insertWithTag("_imgRankBg", newSprite9Image({"assets/newImage/scene/flagBattle/img6.png", {47, 244, 31, 244}}))
      .at(0, -157, Top)
      .sized(750, 646);
  root.insertWithTag("_gItem", newGroup()).at(0, 4);
  families::addRankTabs(root, {.tag = "gTab",
                               .leftTag = "_btn1",
                               .rightTag = "_btn2",
                               .leftTitle = families::kPersonalTabTitle,
                               .rightTitle = "assets/newImage/common/title/cn_title60.png"})
      .at(0, 4);
  families::addPanelHeadStrip(root).at(0, -80);
  auto heads = root.insertWithTag("_gRow", newGroup()).at(0, 4);
  families::addRankTexts(heads, kPanelColumns, {.size = 22, .y = -84, .color = families::kPanelHeadGold});
  root.insertWithTag("_txtRankTip", newText({.text = "No Msg", .size = 26, .color = color::name})).at(0, 170);
  auto own = root.insertWithTag("_gMyInfo", newGroup()).at(0, 450);
  families::addRankTexts(own, kPanelColumns, {.size = 22, .color = color::green});
  root.insertWithTag("_gImgMyState", newGroup()).at(340, 450);
  return root;
}

/// Five texts on a line through the origin; the first is the right-most.
Prefab createMainViewRankItem() {
  Prefab root;
  families::addRankTexts(root,
                         {{"_txt1", "txt1", 280},
                          {"_txt2", "txt2", -280},
                          {"_txt3", "txt3", -140},
                          {"_txt4", "txt4", 0},
                          {"_txt5", "txt5", 140}},
                         {.size = 22, .color = color::name});
  return root;
}

/// The teams' rank popup, centred on its origin.
Prefab createRankView() { return families::rankListPopup(); }

/// A row of that popup, centred on its origin.
Prefab createTeamItem() {
  constexpr families::RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWWWW", -144.4, -13},
      {"_txtArea", "10001", -144.4, 13},
      {"_txtHp", "10001", -7.6},
      {"_txtCamp", "10001", 129.7},
      {"_txtScore", "9999999999", 260},
  };
  Prefab root;
  families::addNumberedRankBadge(root);
  families::addRankTexts(root, kColumns, {.size = 22, .color = color::greyBlue});
  root.exposed("_txtHp").hidden();
  families::addRankRowLine(root);
  families::addRankRowTouchArea(root);
  return root;
}

}  // namespace

FABS_MODULE(createTopRankView, createMainViewRankItem, createRankView, createTeamItem);
// The rank list popup is placed around its origin: its 1166-high frame is raised to reach as far above as below.
FABS_PLACE(popup, createRankView);
// The controller fills "`_gRank` (the rank panel)", a group "on the centre line (`0.5 * _W`), below the top bar", with
// the panel whose background "hangs from above the root's origin": no point of the group is given.
FABS_PLACE(in("createMainView", "_gRank"), createTopRankView);
// "One team rank row centred on the root's origin, about 630 wide and 65 high".
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createTeamItem);
// "One row of five texts on one line through the root's origin, evenly spaced"; "where the controller shows the
// five-text row of `createMainViewRankItem` (its columns do not line up with the header of the rank panel)" is left
// open, so no holder or place is given.
FABS_PLACE(row.centredOnOrigin(display::kY), createMainViewRankItem);
}  // namespace assets::fabs::active::flagBattleView::mainViewFabs
