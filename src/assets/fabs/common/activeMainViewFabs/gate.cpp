// The entry gate that activities share, and their multi-use popup.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/multiUsePopup.hpp"
#include "assets/fabs/common/families/teamGate.hpp"
#include "assets/fabs/common/families/topThree.hpp"

namespace assets::fabs::common::activeMainViewFabs {
namespace {

constexpr Insets kStripInsets{14, 39, 14, 39};
constexpr double kStripTextWidth = 653.936;

void addIntroduction(Handle root) {
  auto introduction = root.insertWithTag("_gDetail", newGroup()).at(375, 194.5894);
  const Sprite9Options stripArt{"assets/image/bg/bg24.png", kStripInsets, 726.987, 60};
  auto strip = introduction.insertWithTag("img_119", newSprite9Image(stripArt)).alpha(0.8);
  introduction.insertWithTag(
      "_txtIntroduce",
      newText({.text = "Introduce", .width = kStripTextWidth, .change_comp = strip, .change_h = 1, .change_oh = 20}));
}

void addJoinedArea(Handle root) {
  auto joined = root.insertWithTag("_gJoin", newGroup()).at(0.5 * W(), 586.96);
  auto enter = joined.insertWithTag("_gBtnEnter", newGroup());
  enter.insertWithTag("_btnEnter", newOverButton(families::kEnterButton));
  auto overlay = enter.insertWithTag("_gEnterImg", newGroup());
  overlay.insertWithTag("btnEnterArea", newImage(families::kEnterPicture)).at(5.8574, 17.5722);
  enter.insertWithTag("_imgEnterRed", newImage(art::redCount)).at(64.52, -48.0904);

  auto time = joined.insertWithTag("_gMidTime", newGroup()).at(0, 160);
  time.insertWithTag("img_1", newImage("assets/image/image9/image65.png")).sized(295.9241, 42.4055);
  time.insertWithTag("_txtTeamTime", newRichText({.size = 26}));
}

void addTeamArea(Handle root) {
  auto choices = root.insertWithTag("_g_joinTeam", newGroup()).at(360, getRelativeOffsetMiddleY(589));
  choices.insertWithTag("img_278", newImage("assets/newImage/scene/mahjong/image11.png")).at(14, 0);
  choices.insertWithTag("_btn_create", newImage(families::kCreateTeamArt)).at(0, -150);
  choices.insertWithTag("_btn_join", newImage(families::kJoinTeamArt));
  choices.insertWithTag("_btn_search", newImage(families::kSearchTeamArt)).at(0, 150);

  auto tip = root.insertWithTag("_g_joinTeamTip", newGroup()).at(375, getRelativeOffsetMiddleY(874));
  tip.insertWithTag("img_119_0", newSprite9Image({"assets/image/bg/bg23.png", kStripInsets}))
      .scaled(2.35, 0.75)
      .alpha(0.8);
  tip.insertWithTag(
      "_txt_joinTeamTip",
      newText({.text = "txt", .size = 22, .width = kStripTextWidth, .color = color::highlight, .align = "center"}));
}

void addBottomPanel(Handle root) {
  using families::newInfoLine;
  constexpr double kMargin = 6.7992;
  auto panel = families::addGatePanel(root, {.stripY = -333.7968, .nameY = -336.8957});
  auto column = families::addInfoColumn(panel, {.width = 729, .height = 222, .top = -296.0002});
  column.insertWithTag("_rtxtData", newInfoLine({.text = "data"})).at(kMargin, 5.901993);
  column.insertWithTag("_txt_teamDate", newInfoLine({.text = ""})).at(6.8, 32.87);
  column.insertWithTag("_rtxtActiveData", newInfoLine()).at(kMargin, 32.8718);
  column.insertWithTag("_rtxtArea", newInfoLine()).at(kMargin, 59.843);
  column.insertWithTag("_rtxtTime", newInfoLine({.text = "countdown"})).at(kMargin, 86.81239);
  column.insertWithTag("_rtxtRuleTip", newInfoLine({.text = "ruletip"})).at(kMargin, 113.7827);
  column.insertWithTag("_rtxtRule", newInfoLine({.text = "rule", .width = 596.13})).at(116.8, 113.78);
  column.insertWithTag("_rtxtNoJoin", newInfoLine({.color = color::white})).at(7.811, 148.0541);
  panel.insertWithTag("_gBtn", newGroup()).at(365.6585, -34.0055);
}

/// The entry gate, full screen. Its three middle areas overlap until the controller picks one.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  root.insertWithTag("_g_extra", newGroup());
  addIntroduction(root);
  families::addNoJoinNotice(root, 588.961, {.textAnchor = Center});
  addJoinedArea(root);
  addTeamArea(root);
  addBottomPanel(root);
  root.insertWithTag("_gTopThreeRank", newGroup());
  root.insertWithTag("_gTop7", topView7::createTopView()).at(375, 39);
  root.insertWithTag("_gTop6", topView6::createTopView()).at(375, 38).hidden();
  return root;
}

/// The panel for the gate's `_gTopThreeRank`; it hangs from its origin.
Prefab createTopThreeRank() {
  Prefab root;
  families::addTopThreePanel(root);
  return root;
}

/// A row of the top-three panel, centred on its origin.
Prefab createPlayerItem2() { return families::topThreeRow(families::TopThreeRank::numbered); }

/// Popup for using several of an item at once; the origin is the title plate.
Prefab createActiveMultiUse() { return families::multiUsePopup(); }

}  // namespace

FABS_MODULE(createMainView, createTopThreeRank, createPlayerItem2, createActiveMultiUse);
// The activity entry gate, full screen on the 750-wide design canvas.
FABS_PLACE(screen, createMainView);
// A "panel 270 wide that hangs down from its origin; the caller inserts it into the gate's `_gTopThreeRank` and places
// it": that slot stands "at the root's origin", the screen's top-left corner, and no place is given, so the panel is
// shown there, hanging from the corner, until the caller places it.
FABS_PLACE(in("createMainView", "_gTopThreeRank")
               .box(270, 0)
               .origin(135, 0)
               .larger(edge::left | edge::top,
                       "its slot waits at the top-left corner until the caller places it, and it hangs half left of "
                       "that"),
           createTopThreeRank);
// "One row of the top-three panel, 255.6433 x 65, centred on its origin; three such rows fill the panel's slot"
// `_gTopRank`, "49.9332 below the origin", "between the title plate and the bottom plate".
FABS_PLACE(in("createTopThreeRank", "_gTopRank")
               .box(255.6433, 65)
               .centredOnOrigin()
               .larger(edge::left | edge::top,
                       "its panel waits at the gate's top-left corner until the caller places it, and it lies half "
                       "left of that"),
           createPlayerItem2);
// The multi-use popup's 546-high shared frame stands at its origin, the panel from 38 above to 508 below.
FABS_PLACE(centred, createActiveMultiUse);
}  // namespace assets::fabs::common::activeMainViewFabs
