// Dispatching servants of the player's own choice.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::commonYamen {
namespace {

constexpr std::string_view kSeparator = "assets/newImage/common/line/line4.png";
constexpr Insets kHeadBlockInsets{17, 246, 95, 246};

Handle addExileTag(Handle parent, std::string_view tag, std::string_view textTag) {
  StrokeTextOptions label{.size = 22, .color = {255, 252, 168}, .strokeColor = {137, 50, 43}, .offset = 2};
  return addCornerRibbon(parent, tag, courtArt::exileRibbon, textTag, newStrokeText(label));
}

/// Name, level, aptitude and attributes; the prefix "_" makes them root fields.
void addServantLines(Handle parent, std::string_view prefix, Num x, Color valueColor) {
  parent.insertWithTag(Joined(prefix, "txtName"), newRichText({.color = color::amber})).at(x, -60, Left);
  parent.insertWithTag(Joined(prefix, "txtLv"), newRichText({.color = valueColor})).at(x, -20, Left);
  parent.insertWithTag(Joined(prefix, "txtZizhi"), newRichText({.color = valueColor})).at(x, 20, Left);
  parent.insertWithTag(Joined(prefix, "txtShuxing"), newRichText({.color = valueColor})).at(x, 60, Left);
}

Handle addMoreLink(Handle root, Num textY, Num touchY) {
  auto link = root.insertWithTag("_gMore", newGroup());
  link.insertWithTag("_txtMore", newRichText({.size = 30, .color = color::yellow})).at(0, textY);
  link.insertWithTag("_btnMore", newTouchArea(354, 60)).at(0, touchY);
  return link;
}

/// Dispatch popup; the origin is its title plate.
Prefab createOptionalSend() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox1166::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_txtNum", newBodyText({.size = 26})).at(-325, 67, Left);
  root.insertWithTag("_gSort", newGroup()).at(200, 67);
  root.insertWithTag("imgPanel", newPanel(667, 900)).at(0, 100, Top);
  root.insertWithTag("_gContent", newGroup()).at(0, 110);
  root.insertWithTag("_txtTip1", newBodyText({.width = 680, .align = 1})).at(340, 1137, TopRight);
  root.insertWithTag("_btnYes", newBtn_yellow::createBtn()).at(-200, 1060);
  root.insertWithTag("_btnNo", newBtn_red::createBtn()).at(200, 1060);
  root.insertWithTag("_btnDispatch", newBtn_yellow::createBtn()).at(0, 1060);
  root.insertWithTag("_btnReset", newBtn_red::createBtn()).at(0, 1060);
  return root;
}

/// The popup's content with a block of chosen servants, which covers the list's top edge; it hangs from its origin.
Prefab createOptionalPreFive() {
  Prefab root;
  root.insertWithTag("_cusListView", newColumnList({.width = 670, .height = 665, .lineGap = -2})).at(0, 222.8589, Top);
  root.insertWithTag("_imgHeadBg",
                     newSprite9Image({"assets/newImage/common/box/box48.png", kHeadBlockInsets, 670, 260}))
      .at(0, -9, Top);
  root.insertWithTag("_gTopHead", newGroup()).at(0, 80);
  root.insertWithTag("_imgLine", newImage(kSeparator)).at(0, 210);
  addMoreLink(root, 194, 203);
  return root;
}

/// The popup's content as one long list; it hangs from its origin.
Prefab createOptionalPreAll() {
  Prefab root;
  root.insertWithTag("_cusListView", newColumnList({.width = 670, .height = 896, .lineGap = 1})).at(0, -9, Top);
  return root;
}

/// A head block with only the link; it hangs from its origin.
Prefab createOptionalPreAllBtn() {
  Prefab root;
  root.insertWithTag("_imgHeadBg", newSprite9Image({"assets/newImage/common/box/box47.png", kHeadBlockInsets, 670}))
      .anchor(Top);
  addMoreLink(root, 0, -15).at(0, 135);
  return root;
}

/// The slot of a chosen servant, centred on its origin.
Prefab createOptionalServant1() {
  Prefab root;
  root.insertWithTag("_imgEmpty", newImage("assets/newImage/common/box/10.png")).scaled(0.5);
  root.insertWithTag("_imgClose", newImage("assets/newImage/common/box/box49.png"));
  root.insertWithTag("_gHead", newGroup()).scaled(0.8);
  root.insertWithTag("_imgRedTap", newImage("assets/newImage/common/button/btn15.png")).at(50, -62).scaled(0.4);
  auto name = root.insertWithTag("_gName", newGroup()).at(0, 83);
  name.insertWithTag("imgPlate", newImage(courtArt::servantNamePlate));
  name.insertWithTag("_txtName", newRichText({.size = 19}));
  addExileTag(root, "_gTagExile", "_txtExile").at(-24, -36).scaled(0.75);
  return root;
}

/// A servant to tick, centred on its origin.
Prefab createOptionalServant2() {
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(-235, 0).scaled(0.95);
  addExileTag(root, "_gTagExile", "_txtExile").at(-262, -42);
  addServantLines(root, "_", -135, color::name);
  root.insertWithTag("_btnCheck", newOverCheckBox(courtArt::checkBox, "over")).at(220, 0).sized(44, 45);
  root.insertWithTag("imgLine", newImage(kSeparator)).at(0, 104);
  return root;
}

/// Servant list popup; the origin is its title plate.
Prefab createOpServantList() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox1166::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_txtLimit", newRichText({.color = {201, 191, 179}})).at(-325, 67, Left);
  root.insertWithTag("imgPanel", newPanel(667, 950)).at(0, 100, Top);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 940})).at(0, 105, Top);
  return root;
}

/// Two servants side by side, centred on the origin.
Prefab createOpServantListItem() {
  Prefab root;
  for (int i = 1; i <= 2; ++i) {
    int shift = 330 * (i - 1);
    auto servant = root.insertWithTag(Joined("_g", i), newGroup());
    servant.insertWithTag("gHead", newGroup()).at(shift - 255, 0).scaled(0.85);
    addExileTag(servant, "gTagExile", Joined("_txtExile", i)).at(shift - 283, -42).scaled(0.7);
    addServantLines(servant, "", shift - 185, color::body);
  }
  root.insertWithTag("imgLine", newImage(kSeparator)).at(0, 98);
  return root;
}

/// The send overlay, which stands on its origin.
Prefab createOpSendShadow() {
  Prefab root;
  auto shadow = root.insertWithTag("_imgShadow", newGroup());
  shadow.insertWithTag("img", newImage("assets/image/button/btn202.png")).anchor(Bottom);
  shadow.insertWithTag("_txtLimit", newRichText({.size = 26, .width = 260, .align = 0.5})).at(0, -163.9234);
  root.insertWithTag("imgBubble", newImage("assets/image/chat/chat19.png")).at(0, -641);
  root.insertWithTag("_txtTime", newRichText({.size = 26, .width = 280, .align = 0.5, .yDis = "7"})).at(0, -651.2087);
  return root;
}

}  // namespace

FABS_MODULE(createOptionalSend, createOptionalPreFive, createOptionalPreAll, createOptionalPreAllBtn,
            createOptionalServant1, createOptionalServant2, createOpServantList, createOpServantListItem,
            createOpSendShadow);
// "The empty content group `_gContent` on the centre line 110 below the origin. The controller inserts into it the
// tree of `createOptionalPreFive` or of `createOptionalPreAll`", each "laid out from its origin at the content's top
// centre".
FABS_PLACE(in("createOptionalSend", "_gContent").origin(0, 0).centredOnOrigin(display::kX), createOptionalPreFive,
           createOptionalPreAll);
// "The empty head group `_gTopHead` on the centre line 80 below the origin, into which the controller places the slots
// of `createOptionalServant1`", each "centred on its origin"; "the number and spacing of the slots" are left open.
FABS_PLACE(in("createOptionalPreFive", "_gTopHead").centredOnOrigin(), createOptionalServant1);
// "One servant row, centred on its origin", its separator "at the bottom edge, 104 below the centre", for the list
// whose "rows are the servant rows of `createOptionalServant2`", "670 by 665": its origin stands on the list's centre
// line.
FABS_PLACE(in("createOptionalPreFive", "_cusListView").box(670, 208, 335, 104), createOptionalServant2);
// "One row of two servants, centred on its origin", 196 high, in the list "660 by 940": its origin stands on the list's
// centre line.
FABS_PLACE(in("createOpServantList", "_cusListView").box(660, 196, 330, 98), createOpServantListItem);
// "The send overlay, laid out upwards from its origin": "where the send overlay is placed" is left open.
FABS_PLACE(row, createOpSendShadow);
// "Where the block of `createOptionalPreAllBtn` is shown" is left open: "it has the width and insets of the head
// background of `createOptionalPreFive` and hangs from its own origin", so it stands where that content's head block
// does, at the head of the dispatch popup's content, its head background "hanging from its top centre at the origin".
FABS_PLACE(in("createOptionalSend", "_gContent").origin(0, 0).centredOnOrigin(display::kX), createOptionalPreAllBtn);
// The dispatch and servant list popups are laid out around their origin, where their 1166-high shared frame stands
// and hangs from.
FABS_PLACE(centred, createOpServantList, createOptionalSend);
}  // namespace assets::fabs::common::commonYamen
