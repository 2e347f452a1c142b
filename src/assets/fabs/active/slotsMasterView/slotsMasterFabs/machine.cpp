// The slot machine itself and its lucky jar.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::slotsMasterView::slotsMasterFabs {
namespace {

// Shared by the tick options and the cost line; each sets its own width on it.
constexpr std::string_view kPlate = "assets/newImage/scene/defendCity/bg/img8.png";

void addRankStrip(Handle root) {
  // Here the place is given in the `newImage` call rather than through `at`. Four values follow on
  // the strip, a third of 110 to 640 apart, which is 176.6667.
  root.insertWithTag("img_820", newImage("assets/newImage/scene/slotsMaster/image/image6.png", 375, 102.3171))
      .sized(750, 53);
  auto addValue = [&](std::string_view tag, std::string_view text, Num x) {
    root.insertWithTag(tag, newRichText({.text = text, .size = 22, .color = color::name})).at(x, 99.57129);
  };
  addValue("_rtxtRank", "rank:1", 110);
  addValue("_rtxtScore", "score:100", 286.6667);
  addValue("_rtxtTeamRank", "rank:1", 463.3333);
  addValue("_rtxtTeamScore", "score:100", 640);
}

/// The box is a plain button: which option is on is the controller's to keep.
void addTickOption(Handle option, std::string_view boxTag, std::string_view labelTag) {
  // At 160 wide around -78.05 the plate runs from about -158 to 2, so the box on the origin covers
  // its right end. The label is anchored by its right edge at -34.3, so longer text grows to the
  // left, away from the box.
  option.insertWithTag("img_3", newImage(kPlate)).at(-78.05, -2).width(160);
  option.insertWithTag(boxTag, newOverButton(art::tickBox));
  option.insertWithTag(labelTag, newText({.text = "5×"})).at(-34.3433, -2.736, Right);
}

// The spin and stop groups stand 11 apart on nearly the same spot, and stop is added later, so it
// covers spin while both show.
void addButtons(Handle machine) {
  auto row = machine.insertWithTag("gBtns", newGroup()).at(0, 225.9542);
  auto spin = row.insertWithTag("_gBegin", newGroup());
  spin.insertWithTag("_btnShake", newButton({"assets/newImage/scene/slotsMaster/other/press.png"}));
  // The tick options sit inside `_gBegin`, so they show and hide with the spin button, while the
  // cost line belongs to the row and stays.
  auto options = spin.insertWithTag("_gCheck2", newGroup());
  addTickOption(options.insertWithTag("gCheckSkip", newGroup()).at(-157.9473, 14.0868), "_btnCheckSkip", "_txtSkipTip");
  addTickOption(options.insertWithTag("_gCheck", newGroup()).at(279.063, 14.0868), "_btnCheck", "_txtOneKeyTip");

  auto stop = row.insertWithTag("_gStop", newGroup()).at(0.0002, 11.0059);
  stop.insertWithTag("_btnStop", newTintButton("assets/newImage/scene/slotsMaster/other/press_over.png"));
  stop.insertWithTag("_gStopNum", newGroup()).at(77.9249, -20.6404).scaled(0.8);

  auto cost = row.insertWithTag("gCostProp", newGroup()).at(0, 66.4488);
  cost.insertWithTag("img_3", newImage(kPlate)).at(117.4145, 0, Right).width(264.4196);
  // Anchored by its right edge, so a longer cost grows to the left and never runs under the add
  // button at 103.
  cost.insertWithTag("_richTextCost", newRichText()).at(73.9982, 0, Right);
  cost.insertWithTag("_btnAddProp", newOverButton(art::addButton)).at(103.2828, -0.6942);
}

void addMachine(Handle root) {
  constexpr std::string_view kShade = "assets/newImage/scene/slotsMaster/image/image11.png";
  constexpr std::string_view kPointer = "assets/newImage/scene/slotsMaster/other/pointer.png";
  // `getRelativeOffsetY` keeps the machine at a fixed distance from the screen's bottom edge: 1334
  // - 935.9417, about 398 above it. The parts below are measured from this group and move with it.
  auto machine = root.insertWithTag("gContent", newGroup()).at(374.9986, getRelativeOffsetY(935.9417));
  machine.insertWithTag("img_2754", newImage("assets/newImage/scene/slotsMaster/other/slot.png")).sized(750, 704);
  auto lever = machine.insertWithTag("_gGan", newGroup()).at(329, -76);
  lever.insertWithTag("img_54", newImage("assets/newImage/scene/slotsMaster/other/disk.png"));
  // Hung from its bottom edge, it spans y -266.7 to 115.4. Its middle, about -76, is the height
  // given to the lever and both pointers.
  machine.insertWithTag("_container2", newContainer(571.4624, 382.0929)).at(0.0056, 115.4221, Bottom);
  // Both shades are added after the container, so they lie over what is put into it, one near its
  // top and one, turned round, near its bottom.
  machine.insertWithTag("balck1", newImage(kShade)).at(3.4454, -221.5519);
  machine.insertWithTag("black2", newImage(kShade)).at(1.0731, 73.05).rotated(180);

  auto addPointer = [&](std::string_view side, Num x, Num rotation) {
    auto pointer = machine.insertWithTag(Joined("gArrow", side), newGroup()).at(x, -76);
    // Only the picture is turned; the effect holder beside it stays upright, so its -10 means
    // upwards on both sides.
    pointer.insertWithTag(Joined("_imgArrow", side), newImage(kPointer)).rotated(rotation);
    pointer.insertWithTag(Joined("_gArrowEffect", side), newGroup()).at(0, -10);
  };
  addPointer("L", -280, 0);
  addPointer("R", 280, 180);
  addButtons(machine);
}

/// The play screen, full screen.
Prefab createShakeView() {
  constexpr Face kPreview{"assets/newImage/scene/slotsMaster/tip/cn_7.png", kButtonInsets, 150, 150};
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/slotsMaster/bg/bg2.jpg"))
      .at(375, getRelativeOffsetY(1334), Bottom);
  // The top bar, rank strip and preview button have fixed heights from the top, while the machine
  // and `gLucky` follow the bottom edge. A taller screen therefore widens the gap between the two
  // sets.
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  addRankStrip(root);
  addMachine(root);

  auto lucky = root.insertWithTag("gLucky", newGroup()).at(223.8804, getRelativeOffsetY(507.6902));
  lucky.insertWithTag("_gMoneyLight", newGroup()).at(162.9538, 107.7654);
  lucky.insertWithTag("_gLRole", newGroup()).at(523.819, 160);
  // Left empty for the tree of `createLuckyAward`, whose placement below finds it by this tag
  // path.
  lucky.insertWithTag("_gLuckyAward", newGroup()).at(-84.2669, 21.9825);
  lucky.insertWithTag("_gChat", newGroup()).at(155.1041, -254.571);

  root.insertWithTag("_btnPreview",
                     newButton({.default_ = kPreview, .over = kPreview, .overFillColor = color::pressed}))
      .at(90.1619, 254.9329);
  // A sibling of the button, not its child: moving the button means moving this too. It lies 51
  // below the centre of the 150-high button, so still on it.
  root.insertWithTag("_bmPreview", newGroup()).at(90.1619, 306.2567);
  return root;
}

/// The lucky jar, centred on its origin; its wine lies between the back and the front pieces.
Prefab createLuckyAward() {
  Prefab root;
  root.insertWithTag("img_823", newImage("assets/newImage/scene/slotsMaster/type/aniWine/6.png"));
  // Later pieces draw over earlier ones, so this holder must stay between 6.png and 7.png.
  root.insertWithTag("_gWater", newGroup()).at(-1.6748, 63.7634);
  root.insertWithTag("img_2718", newImage("assets/newImage/scene/slotsMaster/type/aniWine/7.png", -8.0984, -55.7761));
  root.insertWithTag("img_2719", newImage("assets/newImage/scene/slotsMaster/type/aniWine/8.png", -51.9774, -15.0375));
  root.insertWithTag("img_2720", newImage("assets/newImage/scene/slotsMaster/type/aniWine/9.png", -1.0028, -0.9379));
  root.insertWithTag("img_2721", newImage("assets/newImage/scene/slotsMaster/tip/cn_5.png", -1.0042, 51.1163))
      .scaled(0.4);
  root.insertWithTag("_gWLight", newGroup()).at(-5.2784, -1.524);
  // What goes in is measured before scaling: a figure 100 wide shows 55 wide.
  root.insertWithTag("_gLuckyNum", newGroup()).at(-3.0061, 2.1261).scaled(0.55);
  root.insertWithTag("_txtLuckyName", newText({.size = 22, .color = color::yellow})).at(-3.0057, 87.1251);

  auto bubble = root.insertWithTag("_gRedChat", newGroup()).at(-2.6732, -141.4131);
  bubble.insertWithTag("imgCBg", newImage("assets/image/chat/chat5.png")).at(-0.0004, 0).width(92);
  bubble.insertWithTag("_txtDrink", newText({.text = "drink?", .color = color::yellow})).at(6.7467, -4.5883);
  return root;
}

}  // namespace

// The builders are local to this file, so a new one has to be listed here as well as given a place
// below.
FABS_MODULE(createShakeView, createLuckyAward);
// The slot machine's scene, its background standing on the screen's bottom edge.
FABS_PLACE(screen, createShakeView);
// The jar is "the piece for the holders named `_gLuckyAward`", built "around the root's origin".
FABS_PLACE(in("createShakeView", "gLucky/_gLuckyAward").centredOnOrigin(), createLuckyAward);
}  // namespace assets::fabs::active::slotsMasterView::slotsMasterFabs
