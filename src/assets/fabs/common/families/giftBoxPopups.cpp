/*
 * Builds the calendar page, the popups around it and the large figure displays, each as a separate
 * tree with its own origin. The look structs carry what differs between editions, mostly art and
 * places, while tags and structure stay fixed in the functions. Many nodes are empty groups or
 * placeholder texts that the code using a tree fills by tag, so renaming a tag breaks that code
 * without a compile error. levelUpPopup() extends levelUpPanel(), and the two showcases share
 * their name style and unlock plate.
 */
#include "assets/fabs/common/families/giftBoxPopups.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families::giftBox {
namespace {

Owned newNoticePlate() {
  return newSprite9Image({"assets/newImage/scene/yearendBonus/image/img15.png", {57, 247, 57, 247}});
}

Owned newNameTag() { return newImage("assets/image/scene/lingyange/box/box3.png"); }

// Without a width the name takes its natural one and breaks only where the text has a newline, as
// skinShowcase() uses it; petShowcase() passes a width to force narrow lines.
Owned newShowcaseName(std::string_view text, Num size, Num width = natural) {
  return newStrokeText({.text = text,
                        .size = size,
                        .width = width,
                        .color = color::highlight,
                        .strokeColor = color::darkOutline,
                        .offset = 2,
                        .align = "center"});
}

// `place` is the middle of the plate's top edge, as the plate hangs from its Top anchor. The text
// at 58.7514 sits a little below the middle of the 102.9422 high plate.
void addUnlockPlate(Handle root, Point place) {
  auto unlock = root.insertWithTag("_gUnlock", newGroup()).at(place);
  unlock.insertWithTag("img1", newSprite9Image({"assets/newImage/common/image9/img86.png", {33, 22, 14, 22}}))
      .anchor(Top)
      .sized(342.3499, 102.9422);
  unlock.insertWithTag("_txtUnlock", newText({.text = "txt"})).at(0, 58.7514);
}

}  // namespace

Prefab calendarPage(const CalendarPage& look) {
  Prefab root;
  root.insertWithTag("img", newImage(look.paper));
  root.insertWithTag("_gImg", newGroup()).at(2.5309, 34.2275);
  // With an empty `day`, the default, `_txtDate` does not exist at all, so code that looks it up
  // has to allow for that.
  if (!look.day.empty()) root.insertWithTag("_txtDate", newText({.text = look.day, .size = 64})).at(-3.8893, -260.8446);
  auto strip = root.insertWithTag("_gTxt", newGroup()).at(1.9048, 110.7872);
  strip.insertWithTag("img_0", newImage("assets/newImage/scene/yearendBonus/image/img7.png")).at(0, 182);
  strip.insertWithTag("img_0_0", newImage("assets/newImage/scene/yearendBonus/language/img4.png"))
      .at(-185, 182)
      .sized(72, 75);
  strip.insertWithTag("_txtPrefer", newRichText({.text = look.offer, .size = 26})).at(-127.45, 164.73, Left);
  // Only the height is scaled: at 0.8235 the line of size 26 becomes about 21.4 high and keeps its
  // width.
  strip.insertWithTag("_txtAward", newText({.text = "Text", .size = 26}))
      .at(-127.45, 200, Left)
      .scaled(1, look.awardLineScale);
  // The buttons and the stamp count from the strip, not from the page: the default 172.8041,
  // 182.7486 is 174.7089, 293.5358 on the page. By default all three lie on one spot and none is
  // hidden, so the page's user shows the one that fits.
  strip.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(look.buttons);
  strip.insertWithTag("_btnGo", common::newBtn_red::createBtn()).at(look.buttons);
  strip.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(look.stamp);
  return root;
}

// `_gCalendar1` goes in before `_gCalendar0`, which puts page 0 in front of page 1. The finger and
// the guide text belong to the front group and move with its page, while the buttons stay on the
// root.
Prefab calendarPopup(const CalendarPopup& look) {
  constexpr std::string_view kButton = "assets/image/scene2/luckyBuy/btnClose.png";
  constexpr Face kWideButton{kButton, kButtonInsets, 172.7559};
  Prefab root;
  root.insertWithTag("img0", newImage(look.frame));
  root.insertWithTag("_gCalendar1", newGroup());
  auto front = root.insertWithTag("_gCalendar0", newGroup());
  front.insertWithTag("_gCalendar", newGroup());
  front.insertWithTag("_finger", newGroup()).at(-156.7502, -221.653);
  auto tip = front.insertWithTag("_gGuideTxt", newGroup()).at(0, -39.0171);
  tip.insertWithTag("img_271", newImage("assets/newImage/scene/VTfenglai/image/image1.png"));
  tip.insertWithTag("_bmTip", newBMText({.size = 40, .font = font::title}));
  // Both states use the same face, so the fill colour is all that marks the press.
  root.insertWithTag("_btnCalendar",
                     newButton({.default_ = kWideButton, .over = kWideButton, .overFillColor = color::pressed}))
      .at(149.7594, 289.6528);
  root.insertWithTag("img1", newImage("assets/newImage/scene/yearendBonus/image/img9.png")).at(0, -368.3707);
  // The same image as the wide button, here in its own size. The anchor is off centre, so `close`
  // and `closeAnchor` have to be adjusted together when the art changes.
  root.insertWithTag("_btnClose", newTintButton(kButton)).at(look.close, look.closeAnchor);
  return root;
}

Prefab guidePanel(const GuidePanel& look) {
  Prefab root;
  root.insertWithTag("img_6", newSprite9Image({art::banner, {313, 375, 200, 375}, 750, 662.5643})).at(0, -90);
  root.insertWithTag("img_44", newImage("assets/newImage/scene/yearendBonus/language/img6.png")).at(0, -292);
  root.insertWithTag("img_46", newImage(look.picture)).at(0, look.pictureY);
  // Box and text are placed separately. The box is 110 high around 168, so its top edge is at 113
  // and the text starts about 8 below it at 121.0775; a new `boxY` needs a matching `textY`.
  root.insertWithTag("img103_0", newImage("assets/newImage/scene/zhizao/box/box2.png"))
      .at(0, look.boxY)
      .sized(662, 110)
      .scaled(1.0026, 1);
  root.insertWithTag("_txtTip", newRichText({.width = 640})).at(0, look.textY, Top);
  return root;
}

// Adds the places after the whole panel, so that the packets lie over it. Their x of -190 and 193
// repeat those of the two level texts, which keeps each packet above its own level.
Prefab levelUpPopup() {
  Prefab root = levelUpPanel();
  root.insertWithTag("_gPre", newGroup()).at(-190, -38.3683);
  root.insertWithTag("_gCur", newGroup()).at(193, -38.3683);
  return root;
}

Prefab levelUpPanel() {
  auto newLine = [](Num size) { return newText({.text = "Text label", .size = size}); };
  Prefab root;
  root.insertWithTag("img_1887_0", newImage("assets/newImage/scene/canal/image/image7.png"))
      .at(0, -104.3597)
      .sized(750, 540);
  // Hung from its top edge, the plate runs from -166.359 to 163.641, which takes in the
  // description and both level texts.
  root.insertWithTag("img0", newSprite9Image({"assets/newImage/scene/redPacket/image/1.png", {101, 247, 101, 247}}))
      .at(0, -166.359, Top)
      .sized(750, 330);
  root.insertWithTag("img2", newImage("assets/newImage/common/title/cn_title18.png")).at(0, -206.3602);
  root.insertWithTag("_txtDesc", newLine(32)).at(1.2045, -106.8213);
  root.insertWithTag("img5", newImage("assets/image/other/guide.png")).rotated(270);
  root.insertWithTag("_txtLevelPre", newLine(26)).at(-190, 79.4518);
  root.insertWithTag("_txtLevelUp", newLine(26)).at(193, 80.5199);
  root.insertWithTag("_gEffect", newGroup()).at(0, 7.695);
  return root;
}

Prefab awardList() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bmTitle", newPopupTitle(50)).at(1.1898, -5.1753);
  // The panel spans 585.0002 ± 515.719, about 69.3 to 1100.7. The list starts at 74.8944 and is
  // 1017 high, so it ends at 1091.8944, inside the panel; the two have to be resized together.
  root.insertWithTag("img_713", newPanel(647, 1031.438)).at(0, 585.0002);
  auto rows =
      newGridList({.width = 645, .height = 1017, .lineGap = 0, .columnGap = 0, .topPadding = 10, .leftPadding = 10});
  root.insertWithTag("_cusListView", std::move(rows)).at(0, 74.8944, Top);
  return root;
}

// The row is 634.4944 wide, which with the list's left padding of 10 comes to 644.4944 and just
// fits the 645 of awardList().
Prefab awardListRow() {
  Prefab root;
  // Anchored at its top-left corner, the background grows only to the right and downwards when it
  // is resized, and the texts keep their places.
  root.insertWithTag("_imgBg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {30, 30, 30, 30}}))
      .anchor(TopLeft)
      .sized(634.4944, 258.5383);
  auto title = root.insertWithTag("gTopIndex", newGroup()).at(339.5, 30);
  title.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/newMultiActive/image/4.png"));
  title.insertWithTag("_txtTitle", newStrokeText({.size = 26, .strokeColor = color::blackOutline}));
  root.insertWithTag("_gAwardMust", newGroup()).at(314.6652, 114.2305);
  root.insertWithTag("_rtxtUnlockCon", newRichText({.size = 26, .width = 600})).at(16.8158, 53.6432, TopLeft);
  root.insertWithTag("_rTxtGift", newRichText({.width = 600})).at(17.371, 88.4367, TopLeft);
  // Offsets in this group make up for its x of -24.2117: the title at 41.5 lands at 17.2883, in
  // line with the texts above it.
  auto random = root.insertWithTag("_gRandom", newGroup()).at(-24.2117, 232.4687);
  random.insertWithTag("_txtTitle2", newText()).at(41.5, 0, {0, 0.5369});
  random.insertWithTag("_gAwardRandom", newGroup()).at(341.8867, 36.0458);
  return root;
}

// The first two groups carry the scale, so the packet's parts go in at full size and come out at
// 0.8. `_gEffect` is not scaled, and it comes last, in front of the packet.
Prefab redPacketDisplay() {
  Prefab root;
  root.insertWithTag("_gUnder", newGroup()).at(0.949, -103.3346).scaled(0.8);
  root.insertWithTag("_gCircle", newGroup()).at(0, -50.3686).scaled(0.8);
  root.insertWithTag("_gEffect", newGroup()).at(-2.9725, 120.6448);
  return root;
}

// The figure's scale of 0.75 is fixed here and not part of `look`; petShowcase() shows its figure
// unscaled. The name tag and the unlock plate follow the figure and so lie over it.
Prefab skinShowcase(const Showcase& look) {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(look.figure).scaled(0.75);
  auto tag = root.insertWithTag("_gTag", newGroup()).at(look.nameTag);
  tag.insertWithTag("img_537", newNameTag()).at(0.1509, -23.9597, Top);
  tag.insertWithTag("_txtName", newShowcaseName("N\n", look.nameSize)).at(0, 3.0478, Top);
  addUnlockPlate(root, look.unlock);
  return root;
}

Prefab petShowcase(const Showcase& look) {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(look.figure);
  auto tag = root.insertWithTag("_gTag", newGroup()).at(look.nameTag);
  tag.insertWithTag("img3", newNameTag()).at(0, -52, Top);
  // The width of 24 equals the default size, which leaves room for about one full-width character
  // per line, so the name runs downwards. It does not follow `nameSize`; a larger size needs a
  // wider line.
  tag.insertWithTag("_txtName", newShowcaseName("Label\n", look.nameSize, 24)).at(1.4692, -18.859, Top);
  tag.insertWithTag("_gStar", newGroup()).at(1.1983, -45.0374);
  addUnlockPlate(root, look.unlock);
  return root;
}

Prefab timeNotice() {
  Prefab root;
  root.insertWithTag("img0", newNoticePlate()).at(0, -50.0002, Top);
  root.insertWithTag("_btnNotice", common::newBtn_yellow::createBtn()).at(0.5182, 77.1556);
  // Stands on the origin, 50 below the plate's top edge. timeClaimPopup() keeps nearly the same
  // distance: 295.8356 - 245.594 = 50.2416.
  root.insertWithTag("_rtxtNotice", newCentredText({.width = 552.7256}));
  return root;
}

// `packet` is relative to `_gOther`, which stands at -143.4449, so the default y of 60.8204 is
// -82.6245 on the popup. Here `_btnGo` is the yellow button, unlike on the calendar page, where it
// is the red one.
Prefab timeClaimPopup(Point packet) {
  const RichTextOptions notice{.size = 26, .width = 543.8341, .color = color::highlight, .align = 0.5, .valign = 0.5};
  Prefab root;
  auto content = root.insertWithTag("_gOther", newGroup()).at(0, -143.4449);
  content.insertWithTag("_gUnder", newGroup()).at(packet).scaled(0.7);
  content.insertWithTag("_gCircle", newGroup()).at(0.1503, -6.2077).scaled(0.7);
  content.insertWithTag("img0", newNoticePlate()).at(-1.0483, 245.594, Top);
  content.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(-150.4769, 369.2584);
  content.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(149.5962, 369.6956);
  content.insertWithTag("_rtxtNotice", newRichText(notice)).at(0.8256, 295.8356);
  // Hangs on the root in front of everything, so moving or hiding `_gOther` leaves the effect
  // alone.
  root.insertWithTag("_gEffect", newGroup()).at(-3.4106, 136.4131);
  return root;
}

}  // namespace assets::fabs::families::giftBox
