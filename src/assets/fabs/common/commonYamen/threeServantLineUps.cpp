// The three-servant battle: composing its line-ups.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::commonYamen {
namespace {

/// Line-up list popup; the origin is its title plate.
Prefab createThreeChooseList() {
  Prefab root;
  // The title goes into the frame and not into the root, so its path is `_gBox/_bmTitle`, and it
  // moves and hides together with the frame.
  root.insertWithTag("_gBox", commonBox1166::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_txtInfo", newBodyText({.text = "123"})).at(-322, 64, Left);
  root.insertWithTag("imgPanel", newPanel(667, 930)).at(0, 90, Top);
  // The list sits inside the panel with a margin of 5 at both ends: the panel runs from y 90 to
  // 1020, the list from 95 to 1015. Change both heights together.
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 920, .topPadding = 10})).at(0, 95, Top);
  root.insertWithTag("_btnSend", newBtn_yellow::createBtn()).at(-200, 1074);
  root.insertWithTag("_btnOneKey", newBtn_yellow::createBtn()).at(0, 1074);
  // This button takes the same spot as `_btnOneKey` and, being inserted later, lies over it, so
  // the two cannot be used while both are visible.
  root.insertWithTag("_btnReset", newBtn_red::createBtn()).at(0, 1074);
  root.insertWithTag("_btnNo", newBtn_red::createBtn()).at(200, 1074);
  RichTextOptions tip{.text = "123", .width = 670, .color = color::grey, .align = 1, .yDis = "4"};
  // Anchored by its top right corner, the 670-wide tip spans x -330 to 340, and extra lines run
  // downwards, away from the buttons.
  root.insertWithTag("_txtTip", newRichText(tip)).at(340, 1135, TopRight);
  return root;
}

// One servant's place in a line-up row. Points are measured from the row's top-left corner, and
// `number` becomes the suffix of the slot's tags, as in `_manBg1`. The table fills the fields by
// position, so a new or moved field means changing `helperSlot` and `kSlots` too.
struct Slot {
  int number;
  std::string_view holderTag;
  Point centre, ribbon, cornerButton, addMark;
  Num frameWidth, frameHeight, glowWidth, glowHeight;
  Num holderScale, ribbonScale, addMarkScale;
};

// Derives a helper's marks from its centre, so that both helpers look alike. For x 420 the ribbon
// lands at (398, 186) and the corner button at (468, 160).
constexpr Slot helperSlot(int number, std::string_view tag, int x) {
  return {number, tag, {x, 220}, {x - 22, 186}, {x + 48, 160}, {x, 220}, natural, natural, 115, 143, 0.75, 0.75, 0.5};
}

// The main servant comes first, larger than the helpers. Holder tags are spelled out because they
// follow two patterns, `_gServant` and `_gHelpServant`, which the number alone could not give.
constexpr Slot kSlots[] = {
    {1, "_gServant1", {123, 187}, {72, 108}, {212, 70}, {122.549, 183.8198}, 198, 253, 207, 265, 1.3, 1, 0.9},
    helperSlot(2, "_gHelpServant2", 420),
    helperSlot(3, "_gHelpServant3", 560),
};

// Returns the group still unplaced, so the caller's `at` moves plate and text as one. The text is
// inserted after the plate to be drawn over it.
Handle addNamePlate(Handle parent, std::string_view tag, std::string_view textTag, Num size) {
  auto name = parent.insertWithTag(tag, newGroup());
  name.insertWithTag("imgPlate", newImage(courtArt::servantNamePlate));
  name.insertWithTag(textTag, newRichText({.size = size, .color = color::orange}));
  return name;
}

void addSlotFrames(Handle row) {
  for (const Slot& slot : kSlots) {
    row.insertWithTag(Joined("_manBg", slot.number), newImage("assets/newImage/common/box/17.png"))
        .at(slot.centre)
        .sized(slot.frameWidth, slot.frameHeight);
  }
  // A second pass puts the glows above all the frames. The main glow, 207 by 265 around a frame of
  // 198 by 253, shows 4.5 at each side and 6 above and below.
  for (const Slot& slot : kSlots) {
    row.insertWithTag(Joined("imgLight", slot.number), newImage("assets/newImage/scene/yanwutan/image/img15.png"))
        .at(slot.centre)
        .sized(slot.glowWidth, slot.glowHeight);
  }
}

/// Layer by layer, so that no slot's servant covers its neighbour's marks.
void addSlotContents(Handle row) {
  for (const Slot& slot : kSlots)
    row.insertWithTag(slot.holderTag, newGroup()).at(slot.centre).scaled(slot.holderScale);
  for (const Slot& slot : kSlots) {
    Joined tag("_gTag", slot.number), labelTag("_txtExile", slot.number);
    addCornerRibbon(row, tag, courtArt::exileRibbon, labelTag, newText({.size = 22, .color = color::body}))
        .at(slot.ribbon)
        .scaled(slot.ribbonScale);
  }
  // Only the helpers get a plate, as the main servant's name is `_txtMainName` at the row's top.
  // The x values repeat those in `kSlots`, 80 below the helpers' centres, and have to move with
  // them.
  addNamePlate(row, "_gName2", "_txtName2", 19).at(420, 300);
  addNamePlate(row, "_gName3", "_txtName3", 19).at(560, 300);
  for (const Slot& slot : kSlots) {
    row.insertWithTag(Joined("_btnRedTap", slot.number), newOverButton("assets/newImage/common/button/btn15.png"))
        .at(slot.cornerButton)
        .scaled(0.4);
  }
  // The add marks come last, which keeps them visible over the servant holders.
  for (const Slot& slot : kSlots) {
    row.insertWithTag(Joined("_imgAdd", slot.number), newImage("assets/newImage/scene/yanwutan/image/img14.png"))
        .at(slot.addMark)
        .scaled(slot.addMarkScale);
  }
}

void addCandidates(Handle row) {
  constexpr std::string_view kSheet = "assets/newImage/scene/yanwutan/image/img17.png";
  auto more = row.insertWithTag("_gMore", newGroup());
  more.insertWithTag("_imgMore", newSprite9Image({kSheet, {104, 217, 22, 217}})).at(330, 0, Top);
  more.insertWithTag("_txtMore", newRichText({.size = 26, .color = color::yellow})).at(330, 55);
  // Five cells of 110 and the left padding of 18 take 568 of the 660, so a sixth column would not
  // fit.
  CusListOptions grid{.width = 660, .height = 50, .columnCount = 5, .lineGap = 8, .leftPadding = 18};
  more.insertWithTag("_cusListChoose", newGridList(grid)).at(0, 82, TopLeft);
}

/// A line-up of a main servant and two helpers, from its top-left corner.
Prefab createThreeChooseItem() {
  constexpr std::string_view kCard = "assets/newImage/scene/yanwutan/image/img19.png";
  Prefab root;
  // The card covers x 14.5 to 644.5, nearly centred in the 660-wide row, and ends at y 322, where
  // the arrow's centre at 328 is just below its edge.
  root.insertWithTag("imgBg", newSprite9Image({kCard, {60, 208, 8, 208}, 630, 322})).at(14.5, 0, TopLeft);
  root.insertWithTag("_imgArrow", newImage("assets/newImage/scene/yanwutan/image/img18.png")).at(330, 328);
  root.insertWithTag("_txtMainName", newRichText({.size = 28, .color = color::highlight})).at(35, 28, Left);
  addSlotFrames(root);
  root.insertWithTag("_txtZizhi", newBodyText()).at(238, 82, Left);
  root.insertWithTag("_txtShuxing", newBodyText()).at(238, 118, Left);
  root.insertWithTag("_txtHelp", newBodyText()).at(238, 154, Left);
  addSlotContents(root);
  // The touch area spans the whole row. It has to be inserted before the candidates, or it would
  // lie over their grid.
  root.insertWithTag("_rectTap", newTouchArea(660, 350)).anchor(TopLeft);
  addCandidates(root);
  return root;
}

/// A candidate servant, 110 wide from its top-left corner.
Prefab createThreeChooseHead() {
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(55, 65).scaled(0.75);
  auto chosen = root.insertWithTag("_gChoose", newGroup());
  // Only the height is set. From the top edge, 131 puts the mark's middle at 65.5, level with the
  // head's centre at 65.
  chosen.insertWithTag("imgMark", newImage("assets/newImage/scene/yanwutan/image/img20.png"))
      .anchor(TopLeft)
      .height(131);
  chosen.insertWithTag("_txtChoose", newRichText({.size = 20, .width = 110, .color = color::green, .align = 0.5}))
      .at(55, 65);
  addNamePlate(root, "gName", "_txtSerName", 18).at(55, 145);
  root.insertWithTag("_txtSerZizhi", newRichText({.size = 18, .color = {252, 242, 227}})).at(0, 170, Left);
  root.insertWithTag("_txtSerShuxing", newRichText({.size = 18, .color = {252, 242, 227}})).at(0, 190, Left);
  return root;
}

}  // namespace

// The builders have internal linkage, so they are listed here by name. The placements below also
// name builders and tags in strings, such as `_gMore/_cusListChoose`, which have to follow any
// renaming.
FABS_MODULE(createThreeChooseList, createThreeChooseItem, createThreeChooseHead);
// The choose list popup's origin is that of its 1166-high shared frame, whose panel hangs from 38 above it.
FABS_PLACE(centred, createThreeChooseList);
// A line-up row 660 wide and 350 high (its touch area), measured from its top-left corner.
FABS_PLACE(in("createThreeChooseList", "_cusListView").box(660, 350), createThreeChooseItem);
// A candidate servant cell 110 wide, measured from its top-left corner.
FABS_PLACE(in("createThreeChooseItem", "_gMore/_cusListChoose").box(110, 0).origin(0, 0), createThreeChooseHead);
}  // namespace assets::fabs::common::commonYamen
