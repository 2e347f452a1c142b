/*
 * Builds the screens of a run: the main view, the event cards on the map, and the detail popups
 * those cards lead to. Small helpers make the shared pieces and return the handle into which a
 * caller should insert next, which is often an inner group and not the outermost node. Cards are
 * stacked in insertion order, from the face through the figure window and info plate to the strips
 * and finally the break effect. Texts hold placeholder words, and nodes for states that do not
 * apply yet are created hidden, so that later code can find them by tag and switch them on.
 */
#include "assets/fabs/common/families/templeRun.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/expedition.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"

namespace assets::fabs::families::templeRun {
namespace {

constexpr std::string_view kClue = "assets/newImage/scene/jinlongTemple/other/clue.png";
constexpr std::string_view kCounterPlate = "assets/newImage/common/image9/img30.png";
constexpr std::string_view kCardFace = "assets/newImage/scene/jinlongTemple/other/card.png";
constexpr std::string_view kCardPlate = "assets/newImage/scene/jinlongTemple/other/img1.png";
constexpr std::string_view kStripPlate = "assets/newImage/scene/jinlongTemple/other/infoBg.png";
constexpr std::string_view kClaimedMark = "assets/newImage/common/tip/tip11.png";

Owned newShrinkingButton(std::string_view path) { return newTintButton(path, {.overScale = 0.8}); }

// Places the pair 150 to either side of the parent's x origin. A caller either positions a group
// and leaves y at 0, as the buff and prop views do, or passes its root with a y, as the help view
// does with 370.
void addConfirmAndCancel(Handle parent, Num y = 0) {
  parent.insertWithTag("_btnEnter", common::newBtn_yellow::createBtn()).at(-150, y);
  parent.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(150, y);
}

void addCounters(Handle controls) {
  // The icon sits at the group's centre, with the label ending 35 to its left and the number
  // starting 35 to its right. Longer values grow away from the icon and do not cover it.
  auto clues = controls.insertWithTag("gClue", newGroup()).at(100, -770);
  clues.insertWithTag("imgClueBg", newImage(kCounterPlate)).sized(200, 43);
  clues.insertWithTag("imgClue", newImage(kClue));
  clues.insertWithTag("_txtClue", newText({"clue"})).at(-35, 0, Right);
  clues.insertWithTag("_txtClueNum", newText({"num"})).at(35, 0, Left);

  // The contents are shifted left because the group stands close to the right edge: the plate is
  // 250 wide and centred on 700 - 75 = 625, so it spans 500 to 750 and just fits the screen.
  auto strength = controls.insertWithTag("gStrength", newGroup()).at(700, -770);
  strength.insertWithTag("_imgStrength", newImage(kCounterPlate)).at(-75, 0).sized(250, 43);
  strength.insertWithTag("_richTextStrength", newRichText({"strength"})).at(-95, 0);
  strength.insertWithTag("_btnAddStrength", newOverButton(art::addButton)).at(20, 0);
}

void addBuffArea(Handle controls) {
  // The controls group already lies at y 1334, so offsets in here are negative and count upwards
  // from the foot: -225 means 1109 where getRelativeOffsetY leaves it unchanged.
  auto buffs = controls.insertWithTag("_gBuffShow", newGroup()).at(375, getRelativeOffsetY(-225));
  buffs.insertWithTag("_gBuff", newGroup());
  auto bubble = buffs.insertWithTag("_gChat", newGroup()).hidden();
  // The negative x scale mirrors the bubble about its anchor, which lies 0.1528 from the image's
  // left edge, so most of the bubble extends to the left. That is why its texts start at x -210.
  // Its height of 169 shrinks to 118.3, covering about -158 to -40.
  bubble.insertWithTag("imgChat", newImage("assets/image/scene/cabinet/other/chat1.png"))
      .at(0, -40, {0.1528, 1})
      .height(169)
      .scaled(-0.7, 0.7);
  bubble.insertWithTag("_richTextEffect", newRichText({"effect", 20, 240})).at(-210, -145, TopLeft);
  // The count and the time share one position and both start hidden. They are alternatives, and
  // showing both would print one over the other.
  bubble.insertWithTag("_richTextNum", newRichText({.size = 20})).at(-210, -100, TopLeft).hidden();
  bubble.insertWithTag("_richTextTime", newRichText({"time", 20})).at(-210, -100, TopLeft).hidden();
}

void addVisitAndRetreat(Handle controls) {
  auto visit = controls.insertWithTag("gVisit", newGroup()).at(74, getRelativeOffsetY(-160));
  visit.insertWithTag("_btnVisit", newShrinkingButton("assets/newImage/scene/jinlongTemple/btn/btn6.png")).scaled(1.2);
  // Unlike the chat bubble, the dot is not hidden here, so it shows until something turns it off.
  visit.insertWithTag("_imgRed", newImage(art::redDot)).at(45, -45);

  auto retreat = controls.insertWithTag("gRetreat", newGroup()).at(670, getRelativeOffsetY(-160));
  retreat.insertWithTag("_btnRetreat", newShrinkingButton("assets/newImage/scene/jinlongTemple/btn/btn1.png"))
      .scaled(1.2);
  retreat.insertWithTag("_imgSpanBg", newImage("assets/newImage/scene/jinlongTemple/image/img1.png")).at(0, 90);
  retreat.insertWithTag("_richTextSpan", newRichText({"span"})).at(0, 90);
}

// The cards.

/// Returns `_gTouch`.
Handle addCardFace(Handle root) {
  // Only what is inserted into the returned group belongs to _gTouch. The strips and break effects
  // of these cards go on the root instead, beside it.
  auto card = root.insertWithTag("_gTouch", newGroup());
  card.insertWithTag("imgBg", newImage(kCardFace));
  return card;
}

/// Returns `_gRole`.
Handle addFigureWindow(Handle card, Num figureY = 4) {
  auto window = card.insertWithTag("_maskRole", cui::newGroup()).at(0, -40);
  return window.mask("assets/newImage/scene/jinlongTemple/other/roleMask.png")
      .insertWithTag("_gRole", newGroup())
      .at(0, figureY);
}

Handle addCardInfo(Handle card, std::string_view tag = "gInfo") {
  // Lines inside the group are placed around 105, so the usual pair at -15 and 15 comes out at 90
  // and 120 on the card.
  auto info = card.insertWithTag(tag, newGroup()).at(0, 105);
  info.insertWithTag("imgBg2", newImage(kCardPlate));
  return info;
}

Owned newCardLine(std::string_view text, Color fill) { return newText({.text = text, .size = 22, .color = fill}); }

// Adds a plate with its own group and returns the group, so text goes in after the plate and lies
// over it. The default y suits a strip placed straight on a card's root; one inside _gHide passes
// -10, since that group is already at 190 and 190 - 10 gives the same 180.
Handle addStrip(Handle parent, std::string_view tag, Num y = 180, std::string_view plateTag = "imgBg3") {
  auto strip = parent.insertWithTag(tag, newGroup()).at(0, y);
  strip.insertWithTag(plateTag, newImage(kStripPlate)).at(0, -5);
  return strip;
}

// The overlay for a finished event, hidden until it is needed. Callers add it last so that it
// covers the card and its strips.
void addBreakEffect(Handle root, std::string_view mark) {
  auto effect = root.insertWithTag("_gEffect", newGroup()).hidden();
  effect.insertWithTag("imgBreak", newImage("assets/newImage/scene/jinlongTemple/other/break.png")).sized(228, 297);
  effect.insertWithTag("imgGet", newImage(mark));
}

// Returns the box and not the light, so scaling the result leaves the light at full size, as
// createBuffEventView does with 0.75.
Handle addBuffBox(Handle parent) {
  parent.insertWithTag("imgLight", newImage("assets/newImage/scene/jinlongTemple/other/buffBoxLight.png"));
  return parent.insertWithTag("imgBox", newImage("assets/newImage/scene/jinlongTemple/other/buffBox.png"));
}

// What varies between the fight cards. Designated initialisers must keep the order of these
// fields. Replacing hp replaces the whole set of options: {"hp", 22} also drops the body colour
// given here.
struct Encounter {
  Num figureY = 49, plateY = 77;
  bool hasServer = true;
  Point hpBar;
  RichTextOptions hp = {.text = "hp", .size = 20, .color = color::body};
};

// Fills a card from the face up to the HP text. With a server, the name is at -40 and the area at
// -65; without one, the name moves to -55 to use the free space and _txtArea is not created, so
// code that handles both kinds must allow for its absence.
void addEncounter(Handle card, const Encounter& look) {
  card.insertWithTag("_imgBg", newImage(kCardFace));
  addFigureWindow(card.insertWithTag("_gChanage", newGroup()), look.figureY);
  card.insertWithTag("_imgBg2", newImage("assets/newImage/scene/jinlongTemple/other/img4.png")).at(0, look.plateY);
  auto info = card.insertWithTag("_gInfo", newGroup()).at(0, 100);
  info.insertWithTag("_txtName", newCardLine("name", color::orange)).at(0, look.hasServer ? -40 : -55);
  if (look.hasServer) info.insertWithTag("_txtArea", newCardLine("area", color::body)).at(0, -65);
  info.insertWithTag("_richTextScore", newBodyText({.text = "score", .size = 22})).at(0, -10);
  // The bar is an empty group to be filled later. It goes in before the text at y 20, so that the
  // numbers stay readable on top of it.
  info.insertWithTag("_progressHp", newGroup()).at(look.hpBar);
  info.insertWithTag("_richTextHp", newRichText(look.hp)).at(0, 20);
}

/// The strips under an encounter's card, which all lie on one spot.
Handle addStatusStrips(Handle root) {
  auto strips = root.insertWithTag("_gHide", newGroup()).at(0, 190);
  // Only the countdown is hidden. The two sign images lie on the same spot and both start visible,
  // so the code that drives the card has to choose between them.
  addStrip(strips, "_gCountDown", -10).hidden().insertWithTag("_richTextCD", newRichText({"CD", 20}));
  auto marks = strips.insertWithTag("_gSign", newGroup()).at(0, -10);
  marks.insertWithTag("_imgMarked", newImage("assets/newImage/scene/jinlongTemple/other/helped.png"));
  marks.insertWithTag("_imgSign", newImage("assets/newImage/scene/jinlongTemple/other/seekHelp.png"));
  return strips;
}

}  // namespace

Prefab runView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 667);
  root.insertWithTag("_gBattleUI", newGroup()).at(375, 502);
  // The figure's window is a cui group because a mask is set on it, as in addFigureWindow. The
  // portrait goes into _gMyImage inside it and is clipped there.
  auto window = root.insertWithTag("_maskRole", cui::newGroup()).at(375, 1224).mask("assets/image/other/mask2.jpg");
  window.insertWithTag("_gMyImage", newGroup()).at(-10, -70);

  // The backing, the bar and the texts lie within 5 units of each other, at 1169 to 1174, so this
  // order is what puts the power text in front.
  root.insertWithTag("imgHpBg", newImage("assets/newImage/scene/jinlongTemple/image/img6.png"))
      .at(375, getRelativeOffsetY(1169));
  root.insertWithTag("_gProgressMyHp", newGroup()).at(373.6926, getRelativeOffsetY(1171.904));
  root.insertWithTag("_gAllHp", newGroup()).at(375, getRelativeOffsetY(1174));
  root.insertWithTag("_richTextPower", newRichText({"power"})).at(375, getRelativeOffsetY(1174));

  // One group holds the counters, buffs, visit and retreat buttons, so a single switch can hide
  // them together while the top bar, added to the root, stays.
  auto controls = root.insertWithTag("_gHide", newGroup()).at(0, 1334);
  addCounters(controls);
  addBuffArea(controls);
  addVisitAndRetreat(controls);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 45);

  auto notices = root.insertWithTag("_gNotice", newGroup()).at(0, 112);
  // Anchored at its left edge, the 750-wide strip starts at x 0 and fills the width of the screen.
  // The list is placed the same way and is 4 lower in height, 40 against 44.
  notices.insertWithTag("_imgNoticeBg", newImage("assets/newImage/scene/jinlongTemple/other/notice.png"))
      .anchor(Left)
      .sized(750, 44);
  auto row = newCusList({.width = 750,
                         .height = 40,
                         .layout = 1,
                         .scrollType = 0,
                         .vAlign = 1,
                         .lineCount = 1,
                         .lineGap = 6,
                         .columnGap = 50,
                         .maskDisabled = true});
  notices.insertWithTag("_listViewNotice", std::move(row)).at(0, 9, Left);
  return root;
}

Prefab createCommonProgressHp() { return expeditionHpBar(); }

Prefab createOffLineMsgView() { return offlineReport(); }

Prefab createMsgItemView() { return offlineReportRow(); }

Prefab createRetreatView() { return retreatSummary(); }

Prefab createBoxEventView() {
  Prefab root;
  auto card = addCardFace(root);
  addFigureWindow(card).insertWithTag("imgBox", newImage("assets/newImage/scene/jinlongTemple/other/rmb.png"));
  auto info = addCardInfo(card);
  info.insertWithTag("_txtName", newCardLine("name", color::orange)).at(0, -15);
  // The span text, the clue icon and the clue count form one line at y 15, at x -52.8539, -10 and
  // 35. The icon is reduced to 0.6 to fit between the texts.
  info.insertWithTag("_richTextSpan", newRichText({"Span", 22})).at(-52.8539, 15);
  info.insertWithTag("_imgClue", newImage(kClue)).at(-10, 15).scaled(0.6);
  info.insertWithTag("_txtClueNum", newText({.size = 22})).at(35, 15);
  addBreakEffect(root, kClaimedMark);
  return root;
}

Prefab createRmbEventView() {
  Prefab root;
  auto card = addCardFace(root);
  // A scaled container takes the place of the masked window: 265 by 305 becomes about 211 by 256.
  // The scale applies to everything inside, so the figure group's -10 amounts to about -8.4 on the
  // card.
  auto window = card.insertWithTag("container_3", newContainer(265, 305)).at(0, 0.0002).scaled(0.7972, 0.8395);
  window.insertWithTag("_gRole", newGroup()).at(0, -10);
  card.insertWithTag("imgBg2", newImage(kCardPlate)).at(0, 97);
  card.insertWithTag("gInfo", newGroup())
      .at(0, 80)
      .insertWithTag("_txtName", newText({.text = "name", .color = color::orange}));
  addStrip(root, "gPirce").at(-0.901, 180).insertWithTag("_txtPrice", newText({"price", 20}));
  return root;
}

Prefab createBuffEventView() {
  Prefab root;
  auto card = addCardFace(root);
  // The light keeps its size and only the box shrinks, because the scale acts on the handle that
  // addBuffBox returns.
  addBuffBox(addFigureWindow(card)).scaled(0.75);
  auto info = addCardInfo(card);
  info.insertWithTag("_txtsilkBag", newCardLine(kPlaceholder, color::orange)).at(0, -15);
  info.insertWithTag("_txtName", newCardLine("name", color::green)).at(0, 15);
  auto strip = addStrip(root, "_gSpan");
  strip.insertWithTag("_txtSpan", newText({"span", 20})).at(-80, 0);
  // Anchored left at the strip's middle, so a longer value grows to the right, away from its label
  // at -80.
  strip.insertWithTag("_txtValue", newText({"value", 20})).anchor(Left);
  addBreakEffect(root, kClaimedMark);
  return root;
}

Prefab createDoorEventView() {
  Prefab root;
  auto card = addCardFace(root);
  // The window stays empty here; the door's image is inserted into the card itself and so is not
  // clipped by the mask.
  addFigureWindow(card);
  card.insertWithTag("imgEnter", newImage("assets/newImage/scene/jinlongTemple/other/enter.png")).at(0, 40);
  auto info = addCardInfo(card, "_gInfo");
  info.insertWithTag("_txtEnter", newCardLine("name", color::body)).at(0.7905, -15);
  info.insertWithTag("_txtMapName", newCardLine("mapName", color::green)).at(0, 15);
  auto strip = addStrip(root, "_gSpan");
  // The clue text and icon have a group of their own, so they can be hidden while the cost text
  // beside them stays.
  auto clues = strip.insertWithTag("_gClue", newGroup());
  clues.insertWithTag("_txtClue", newText({.size = 20})).at(-35, 0);
  clues.insertWithTag("imgClue", newImage(kClue)).scaled(0.6);
  strip.insertWithTag("_richTextExpend", newRichText({"expend", 20})).at(30, 0);
  return root;
}

Prefab createNewPlayerEventView() {
  Prefab root;
  // The group is made directly, without addCardFace, because addEncounter inserts a card face
  // itself and a second one would lie underneath.
  auto card = root.insertWithTag("_gTouch", newGroup());
  addEncounter(card, {.figureY = 114, .plateY = 80, .hpBar = {-0.9996, 22.5641}});
  auto attacks = card.insertWithTag("_gAttackNum", newGroup()).at(-123, -126.9359);
  attacks.insertWithTag("imgBg", newImage("assets/newImage/scene/jinlongTemple/other/imgAtkBg.png")).at(26, -25, Top);
  attacks.insertWithTag("_txtAttackNum", newText({"attackNum"})).at(26, 40);
  // The third strip on the spot shared by the countdown and the signs. It starts visible, and its
  // plate is tagged imgBg4 to set it apart from the countdown's imgBg3.
  addStrip(addStatusStrips(root), "_gAttackTip", -10, "imgBg4").insertWithTag("_txtAttackTip", newText({"tip", 20}));
  addBreakEffect(root, "assets/newImage/common/tip/cn_tip_yjb.png");
  return root;
}

Prefab createNewNpcEventView() {
  Prefab root;
  addEncounter(root.insertWithTag("_gTouch", newGroup()), {.hasServer = false, .hpBar = {-1.254, 20.058}});
  addStatusStrips(root);
  addBreakEffect(root, "assets/newImage/common/tip/cn_tip_yjb.png");
  return root;
}

Prefab createNewOtherPlayerEventView() {
  Prefab root;
  // The card goes straight onto the root, with no _gTouch, status strips or break effect, so code
  // shared with the other fight cards cannot count on finding those tags.
  addEncounter(root, {.hpBar = {1.1433, 19.4237}, .hp = {"hp", 22}});
  return root;
}

Prefab createNewHpUIView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/jinlongTemple/image/img5.png"));
  auto info = root.insertWithTag("_gInfo", newGroup()).at(0, -30);
  info.insertWithTag("_txtName", newText({.text = "name", .color = color::orange}));
  info.insertWithTag("_txtArea", newText({"area"})).at(0, -30);
  info.insertWithTag("_txtScore", newText({"score"})).at(0, 30);
  auto hp = root.insertWithTag("_gHp", newGroup()).at(0, 40);
  hp.insertWithTag("_progressHp", newGroup());
  hp.insertWithTag("_txtHp", newText({"ho\n"}));
  return root;
}

Prefab createBoxDetailedView() {
  Prefab root;
  root.insertWithTag(
      "imgBg", newSprite9Image({"assets/newImage/scene/jinlongTemple/other/box.png", {95, 247, 95, 247}, 750, 651}));
  root.insertWithTag("_gReward", newGroup()).at(0.0005, -25);
  root.insertWithTag("_btnClose", newShrinkingButton("assets/newImage/scene/jinlongTemple/btn/btn4.png")).at(285, -140);
  root.insertWithTag("_btnOpen", common::newBtn_yellow::createBtn()).at(0.0005, 180).scaled(1.2);
  // One line at y 248 built outwards from the icon: the span text ends at -45 and the count starts
  // at 12.3725, so either can grow without reaching the icon.
  root.insertWithTag("_txtClueNum", newText({.size = 22})).at(12.3725, 248, Left);
  root.insertWithTag("_imgClue", newImage(kClue)).at(-17.6266, 248);
  root.insertWithTag("_richTextSpan", newRichText({"span", 22})).at(-45, 248, Right);
  return root;
}

Prefab createRmbDetailedView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/20.png"));
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title58.png")).at(0, -150);
  // From its top left corner at (-200, -50), the 400 by 200 list is centred on x 0 and ends at y
  // 150, above the buy button at 190.
  root.insertWithTag("_listViewReward", newGridList({.width = 400, .height = 200, .columnCount = 1}))
      .at(-200, -50, TopLeft);
  root.insertWithTag("_btnBuy", newTintButton("assets/newImage/common/button/btn2.png")).at(0, 190);
  root.insertWithTag("_btnClose", newOverButton("assets/newImage/common/button/btn23.png")).at(274.8574, -101.501);
  return root;
}

Prefab createBuffDetailedView() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(0, -200);
  root.insertWithTag("_imgBg", newTextPlate(668, 244)).at(0, -107, Top);
  root.insertWithTag("_txtBuffName", newText({.size = 26, .color = color::green})).at(0, -20);
  root.insertWithTag("_richTextInfo", newBodyText({.text = "info", .size = 26, .align = 0.5})).at(0, 10);
  auto buff = root.insertWithTag("_gBuff", newGroup()).at(0, -160);
  addBuffBox(buff);
  auto name = buff.insertWithTag("_gName", newGroup()).at(-210, -210);
  name.insertWithTag("_imgNpcNameBg", newImage("assets/newImage/scene/jinlongTemple/other/npcNameBg.png"));
  addConfirmAndCancel(root.insertWithTag("_gBtn", newGroup()).at(0, 70));

  // The bubble's group is narrowed to 0.95, while the chat text is added to the root so that its
  // letters are not squeezed. The text therefore does not follow _gChat: hiding or moving the
  // bubble has to be done for _richTextChat as well.
  auto bubble = root.insertWithTag("_gChat", newGroup()).at(165, -500).scaled(0.95, 1);
  bubble.insertWithTag("_imgChat", newImage(art::bubble));
  bubble.insertWithTag("_imgChatAngle", newImage("assets/newImage/common/other/chat_dialog.png"))
      .at(-116, 74.5, BottomLeft);
  root.insertWithTag("_richTextChat", newRichText({.text = "chat", .width = 345, .color = color::name})).at(175, -515);
  return root;
}

Prefab createBuffTipView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 426}));
  root.insertWithTag("imgBase", newPanel(668, 270)).at(0, -175, Top);
  // The inner plate hangs from its bottom edge at 92 and covers -8 to 92, within the base panel's
  // -175 to 95. It backs the effect and time texts at 25 and 65.
  root.insertWithTag("imgBase2",
                     newSprite9Image({"assets/newImage/common/image9/img19.png", {29, 29, 29, 29}, 662, 100}))
      .at(0, 92, Bottom);
  root.insertWithTag("_txtProtectTip", newText()).at(0, -106);
  root.insertWithTag("_txtTip", newText({.size = 22, .color = color::green})).at(0, -66);
  root.insertWithTag("_txtCurEffect", newText()).at(0, 25);
  root.insertWithTag("_richTextTime", newRichText()).at(0, 65);
  root.insertWithTag("_btnEnter", common::newBtn_yellow::createBtn()).at(0, 150);
  return root;
}

Prefab createUserPropView() {
  Prefab root;
  // Both frames are created, the taller one hidden, so changing the height means swapping their
  // visibility and not rebuilding the view.
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("_gBox2", common::commonBox736::createCommonBox736()).hidden();
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title10.png"));
  root.insertWithTag("_imgBg", newPanel(668, 350)).at(0, 50, Top);
  root.insertWithTag("_gIcon", newGroup()).at(0, 140);
  auto info = root.insertWithTag("_gInfo", newGroup()).at(0, 230);
  info.insertWithTag("_richTextUse", newRichText({"use"}));
  info.insertWithTag("_txtTip", newText({"tip"})).at(0, 30);

  auto effect = root.insertWithTag("gEffect", newGroup()).at(0, 350);
  effect.insertWithTag("imgBg2",
                       newSprite9Image({"assets/newImage/common/image9/img22.png", {50, 50, 50, 50}, 668, 70}));
  // Derives the three tags from one name: "After" gives _gAfter, _txtAfter and _richTextAfterTime.
  // The lambda holds effect by reference, which is fine as it is only called within this function.
  auto addColumn = [&](std::string_view name, Num x) {
    auto column = effect.insertWithTag(Joined("_g", name), newGroup()).at(x, 0);
    column.insertWithTag(Joined("_txt", name), newText()).at(0, -15);
    column.insertWithTag(Joined("_richText", name, "Time"), newRichText()).at(0, 15);
  };
  addColumn("After", -200);
  addColumn("Later", 200);

  // The count and the buttons start on one line; in the taller frame the controller moves the buttons down.
  auto count = root.insertWithTag("_gSlider", newGroup()).at(0, 450);
  count.insertWithTag("_richTextNum", newRichText({"num"})).at(0, -50);
  count.insertWithTag("_btnAdd", newPlusButton()).at(280, 0);
  // The track is 460 long, so it reaches 230 to each side if centred, which leaves 50 to the
  // centres of the plus and minus buttons at 280.
  count.insertWithTag("_slider",
                      newSlider({"assets/newImage/common/progress/10_bg.png", "assets/newImage/common/progress/10.png",
                                 "assets/image/other/whitePoint.png", 0.01, 460}));
  count.insertWithTag("_btnSub", newMinusButton()).at(-280, 0);
  addConfirmAndCancel(root.insertWithTag("_gBtn", newGroup()).at(0, 450));
  return root;
}

Prefab createSeekHelpView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/jinlongTemple/title/titleHelp.png"));
  root.insertWithTag("_richTextSeekHelpNum", newRichText({"seekHelpNum"})).at(330, 60, Right);
  root.insertWithTag("imgBg", newPanel(668, 220)).at(0.9008, 89.9999, Top);
  root.insertWithTag("_txtTip", newText({.text = "tip", .size = 28, .color = {248, 248, 248}})).at(-230, 140, Left);
  // The rows come out at y 200 and 240, inside the panel that runs from about 90 to 310. Both
  // carry the same placeholder, and only the number in the tag tells them apart.
  for (int i = 1; i <= 2; ++i) {
    root.insertWithTag(Joined("_txtRewardTip", i), newText({.text = "rewardTip1", .size = 26, .color = color::green}))
        .at(-230, 160 + 40 * i, Left);
  }
  addConfirmAndCancel(root, 370);
  return root;
}

}  // namespace assets::fabs::families::templeRun
