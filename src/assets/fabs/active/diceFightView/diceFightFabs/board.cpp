// The dice board's main screen and the pieces with which it is played.
#include "assets/fabs/active/diceFightView/diceScene.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::diceFightView::diceFightFabs {
namespace {

// The ability slot, the blood slot and the treasure icon share this frame, the last at 0.73 of its
// size.
constexpr std::string_view kSlotFrame = "assets/newImage/scene/diceFight/image/img2.png";
// Used at its natural size for the retreat button and at 1.5 for the move button.
constexpr std::string_view kRoundButton = "assets/newImage/scene/diceFight/image/img3.png";

// The award labels keep the placeholder text, the skill button passes its own word, and the
// retreat button also passes a line space of -20.
Owned newCaption(std::string_view text = kPlaceholder, Num lineSpace = {}) {
  return newBMText({.text = text, .size = 56, .font = font::btnTitle, .charSpace = -5, .lineSpace = lineSpace});
}

// Both faces take the same insets, so the borders that nine-slicing leaves unstretched keep their
// widths when the button changes face. Callers place and scale the result themselves.
Owned newPlusButton() {
  constexpr Insets kInsets{13, 12, 11, 16};
  return newButton(
      {.default_ = {art::addButton, kInsets}, .over = {"assets/newImage/common/button/btn1_over.png", kInsets}});
}

// The title's plate and text both stand at their group's origin, so they stay centred on each
// other when the group is moved. The same holds for the tip's plate and text.
void addLevel(Handle root) {
  auto title = root.insertWithTag("_gLevelTitle", newGroup()).at(375, 134);
  title.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/groomSearch/image/2.png"));
  title.insertWithTag("_txtTopTitle", newText({.size = 26, .color = color::highlight}));
  root.insertWithTag("_gNpc", newGroup()).at(375, 273.5);
  auto hint = root.insertWithTag("gPassTip", newGroup()).at(375, 412);
  hint.insertWithTag("imgTipBg", newImage("assets/image/bg/bg112.png")).sized(570, 50).alpha255(204);
  hint.insertWithTag("_rtxtPassTip", newRichText({.size = 22}));
}

// The tags are built from `name`: "Move" gives `_bmMoveAward`, `gMoveNum` and `_txtMoveNum`.
// Changing the word passed in therefore renames three nodes, and code that finds them by tag has
// to follow.
void addAwardLabels(Handle award, std::string_view name, std::string_view count) {
  award.insertWithTag(Joined("_bm", name, "Award"), newCaption()).at(0, 30);
  auto badge = award.insertWithTag(Joined("g", name, "Num"), newGroup()).at(50, -30);
  badge.insertWithTag("imgRed", newImage(art::redDot)).sized(32.03, 32.03);
  badge.insertWithTag(Joined("_txt", name, "Num"), newText({.text = count, .size = 20}));
}

void addAwardButtons(Handle root) {
  auto move = root.insertWithTag("_gMoveAward", newGroup()).at(678, 493.7);
  move.insertWithTag("_btnMoveAward", newTintButton("assets/newImage/scene/diceFight/btn/btn2.png"));
  addAwardLabels(move, "Move", "66");

  // The three box buttons share one spot, and this builder leaves them all visible. They sit in
  // one group with their caption and badge, so the whole award moves as a unit.
  auto box = root.insertWithTag("_gBoxAward", newGroup()).at(678, 636.9);
  box.insertWithTag("_btnBoxAward1", newTintButton("assets/newImage/scene/diceFight/btn/btn3.png")).sized(142, 148);
  box.insertWithTag("_btnBoxAward2", newTintButton("assets/newImage/scene/diceFight/btn/btn4.png"));
  box.insertWithTag("_btnBoxAward3", newTintButton("assets/newImage/scene/diceFight/btn/btn5.png"));
  addAwardLabels(box, "Box", "77");
}

void addRole(Handle root) {
  // The vertical offset is applied once, on this group. Its children then use plain design
  // coordinates, such as 961.1 for `_gRole`, and must not apply the offset a second time.
  auto role = root.insertWithTag("GroupRole", newGroup()).at(0, getRelativeOffsetY(0));
  role.insertWithTag("_gRole", newGroup()).at(140, 961.1);
  // Anchored by its left edge at x -8.8, the picture begins about 9 outside the screen. That
  // overhang is why the board's placement at the end of the file allows for the left edge.
  role.insertWithTag("imgFront", newImage("assets/newImage/scene/diceFight/image/img4.png")).at(-8.8, 1058.4, Left);
  role.insertWithTag("_gTreasure", newGroup()).at(139.2, 1028.9);
  role.insertWithTag("imgNameBg", newImage("assets/newImage/scene/defendCity/bg/img7.png"))
      .at(130, 1113)
      .sized(260.7, 40);
  role.insertWithTag("_txtRoleName", newText({.color = color::orange})).at(130, 1113);
}

// Offsets count from the bottom panel's origin, which is at 375 across and 1334 down in the
// design. The ability slot at (-27, -267) thus stands at (348, 1067) and the blood slot at (467.3,
// 1067).
void addSlots(Handle bottom) {
  auto ability = bottom.insertWithTag("_GroupAbility", newGroup()).at(-27, -267);
  ability.insertWithTag("imgFrame", newImage(kSlotFrame));
  ability.insertWithTag("_gAbilityActive", newGroup());
  ability.insertWithTag("_gAbilityNum", newGroup());
  // The two locks are inserted after the active and number groups, so that they lie over whatever
  // those groups hold.
  ability.insertWithTag("_imgAbilityLock1", newImage("assets/newImage/scene/diceFight/dynamic/ability1/lock1.png"))
      .sized(91, 91);
  ability.insertWithTag("_imgAbilityLock2", newImage("assets/newImage/common/other/lock.png")).at(31.7, -27.4);
  ability.insertWithTag("_gAniLight", newGroup());
  ability.insertWithTag("imgLabelBg", newImage(kLabelPlate)).at(0, 46).sized(100, 25);
  ability.insertWithTag("_rtxtAbilityTip", newRichText({.text = "Ability"})).at(0, 46);

  auto blood = bottom.insertWithTag("_GroupBlood", newGroup()).at(92.3, -267);
  blood.insertWithTag("imgFrame", newImage(kSlotFrame));
  blood.insertWithTag("_gBloodNum", newGroup());
  blood.insertWithTag("_imgRedBg", newImage("assets/newImage/scene/diceFight/dynamic/dice1/red.png"))
      .at(-0.5, 0)
      .scaled(0.61);
  blood.insertWithTag("imgLabelBg", newImage(kLabelPlate)).at(0, 46).sized(100, 25);
  blood.insertWithTag("_txtBloodTip", newText({.text = "blood"})).at(0, 46);
  // The label plate is 100 wide and centred on 0, so its right end is at 50. At 47.8 the plus
  // button sits on that end, and a change of the plate's width should move the button too.
  blood.insertWithTag("_btnAddBlood", newPlusButton()).at(47.8, 46).scaled(0.78);
}

void addCollection(Handle bottom) {
  constexpr std::string_view kPropFrame = "assets/newImage/scene/diceFight/image/img9.png";
  auto collection = bottom.insertWithTag("GroupCollect", newGroup());
  const StrokeTextOptions title{.size = 30, .color = color::highlight, .strokeColor = kTitleOutline, .offset = 2};
  collection.insertWithTag("_txtCollectTitle", newStrokeText(title)).at(0, -166);

  auto props = collection.insertWithTag("_gGetProp", newGroup()).at(-124.5, -55.8);
  props.insertWithTag("imgFrame", newImage(kPropFrame));
  props.insertWithTag("imgClue", newImage(kClue)).scaled(1.4);
  // The prop frame again, stretched into a bar with its 29-wide borders kept. Centred at 266 and
  // 373.2 wide, it runs from 79.4 to 452.6 in this group. `_gCollect` has the same centre, so its
  // content is laid out from the bar's middle.
  props.insertWithTag("imgBar", newSprite9Image({kPropFrame, {29, 29, 29, 29}, 373.2})).at(266, 0);
  props.insertWithTag("_rtxtCollectTip", newRichText()).at(-70, -66, Left);
  props.insertWithTag("_gCollect", newGroup()).at(266, 0);

  auto skill = collection.insertWithTag("gSkill", newGroup()).at(-281, -74.6);
  skill.insertWithTag("_btnSkill", newTintButton("assets/newImage/scene/vtQiqinshi/image/btn2.png"));
  skill.insertWithTag("_bmSkill", newCaption("skill")).at(0, 30);
}

void addBottomPanel(Handle root) {
  // The origin is the bottom centre of the 750 by 1334 design, so the children's y values are
  // negative and count upward from the bottom edge.
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(1334));
  addSlots(bottom);
  auto retreat = bottom.insertWithTag("gRetreat", newGroup()).at(306.3, -247.9);
  retreat.insertWithTag("_btnRetreat", newTintButton(kRoundButton));
  retreat.insertWithTag("_bmRetreat", newCaption("back", -20)).at(5, -5);
  // Anchored at its bottom edge and 187 high, the strip covers y -187 to 0. The slots and the
  // retreat button, near y -250, stand above it.
  bottom.insertWithTag("imgStrip", newImage("assets/newImage/scene/diceFight/image/img19.png"))
      .anchor(Bottom)
      .sized(750, 187);
  bottom.insertWithTag("imgDivider", newImage("assets/newImage/scene/diceFight/image/img10.png"))
      .at(-204, -169, Top)
      .height(168.9);
  // This plate has to go in before addCollection, whose title text is at y -166, nearly the same
  // height, and must be drawn over it.
  bottom.insertWithTag("imgTitleBg", newImage(kTitlePlate)).at(0, -164.6);
  addCollection(bottom);
}

// The controls get a group of their own inside `parent`. addCentre puts `_gBoneDice` beside that
// group, not in it, so hiding `_gMove` leaves the dice in view.
void addMoveControls(Handle parent) {
  auto move = parent.insertWithTag("_gMove", newGroup());
  move.insertWithTag("_btnMove", newTintButton(kRoundButton)).at(0, -30).scaled(1.5);
  move.insertWithTag("imgMoveBg", newImage("assets/newImage/scene/diceFight/image/img5.png")).at(0, 57.7);
  move.insertWithTag("_bmMove", newBMText({.size = 56, .font = font::commonTitle})).at(0, 59.5);
  // Centred at -14 and 258.7 wide, the plate runs from about -143 to 115, which leaves room for
  // the plus button at 99.4 on its right end.
  move.insertWithTag("imgNumBg", newImage(kLabelPlate)).at(-14, 105.8).width(258.7);
  move.insertWithTag("_rtxtMoveNum", newRichText({.text = "TL：10"})).at(0, 105.8);
  move.insertWithTag("_btnAddTili", newPlusButton()).at(99.4, 105.8).scaled(0.78);

  auto skip = move.insertWithTag("gCheck", newGroup()).at(61.8, 168);
  skip.insertWithTag("imgCheckBg", newImage(kLabelPlate)).at(-158.1, 0, Left).sized(160, 44.1);
  skip.insertWithTag("_btnCheck", newOverButton(art::tickBox)).at(-28, 0, Left);
  const StrokeTextOptions label{.text = "skip", .color = color::body, .strokeColor = color::darkOutline, .offset = 2};
  // Anchored on its right, the label grows to the left and keeps its gap of 12.3 to the tick box,
  // which starts at -28, however long the text is. The plate behind them runs from -158.1 to 1.9.
  skip.insertWithTag("_txtSkipTip", newStrokeText(label)).at(-40.3, 0, Right);
}

void addCentre(Handle root) {
  // The group's origin is at y 1334, so children subtract from that: `_groupMove` at -711 stands
  // at 623 on the design.
  auto centre = root.insertWithTag("_gCenterBtn", newGroup()).at(0, 1334);
  auto move = centre.insertWithTag("_groupMove", newGroup()).at(375, -711);
  addMoveControls(move);
  move.insertWithTag("_gBoneDice", newGroup()).at(0, 40);

  const ButtonOptions caption{
      .text = "Text", .size = 26, .defaultColor = {252, 242, 227}, .isStroke = true, .strokeColor = {99, 67, 35}};
  // The -1334 cancels the parent's 1334, which brings this group back to the top of the screen.
  // The end-move button's (668, 764.2) can then be read as a screen position. Changing the
  // parent's y means changing this one with it.
  auto shake = centre.insertWithTag("_gShake", newGroup()).at(0, -1334);
  shake.insertWithTag("_btnEndMove", newOverButton("assets/image/button/btn141.png", caption))
      .at(668, 764.2)
      .sized(160, 60);
}

void addDiceLayers(Handle root) {
  // The column keeps the picture's own width and is 322 high. Hung by its top from y 433, it
  // reaches down to 755, with its caption just inside the top.
  constexpr Sprite9Options kColumn{"assets/newImage/scene/diceFight/image/img1.png", {62, 49, 10, 49}, natural, 322};
  auto dice = root.insertWithTag("_GroupTemp", newGroup());
  dice.insertWithTag("_imgTemBg", newSprite9Image(kColumn)).at(60, 433, Top);
  dice.insertWithTag("_txtTempTip", newText({.text = "temp", .size = 26, .color = color::highlight})).at(60, 454.8);
  // The layers are inserted from back to front: the background, the dice set aside, then the
  // shaken dice. With no offset of their own they are measured from the root's origin, as the
  // positions in createShakePos are.
  for (const char* layer : {"_gTemBg", "_gTempDice", "_gShakeDice"}) dice.insertWithTag(layer, newGroup());
}

/// The board, full screen.
Prefab createMainView() {
  Prefab root;
  // 667 is half of the design height of 1334. The backdrop goes in first because later children
  // are drawn over earlier ones; for the same reason the dice layers come last.
  root.insertWithTag("imgBg", newBackdrop(kScene)).at(375.4, getRelativeOffsetMiddleY(667));
  auto shade = root.insertWithTag("imgShade", newImage("assets/newImage/scene/officalBanquet/other/mask1.png"));
  // Centred at 375 and 752 wide, the shade runs from -1 to 751, one past the design's width on
  // either side, so no bright seam shows at the edges.
  shade.at(375, 75, Top).sized(752, 296).alpha255(204);
  addHeader(root);
  addLevel(root);
  addAwardButtons(root);
  addRole(root);
  addBottomPanel(root);
  root.insertWithTag("imgSparePlate", newImage(kLabelPlate)).at(140.3, 2452.5);  // below any screen
  addCentre(root);
  addDiceLayers(root);
  return root;
}

// Drawn twice on a card: at 0.3 in the corner badge, and at full size over the open face.
constexpr std::string_view kAttackMark = "assets/newImage/scene/diceFight/image/img11.png";

void addCardFace(Handle card) {
  // The entire face goes into this one group. What is applied to the group reaches the picture,
  // badge and name, but not the HP dice or the large attack mark, which createCardView adds
  // outside it.
  auto face = card.insertWithTag("_gGray", newGroup());
  face.insertWithTag("gCardBg", newGroup())
      .insertWithTag("imgCard", newImage("assets/newImage/scene/diceFight/image/img14.png"));
  face.insertWithTag("_gRole", newGroup()).at(0, -41);
  // Inserted after the role and before the badge and the name, so it covers the figure while those
  // two stay readable on top.
  face.insertWithTag("_imgBroke", newImage("assets/newImage/scene/vtQiqinshi/image/img7.png")).sized(179, 231);

  // The origin is the badge's top-right corner, so the badge extends left and down from it. That
  // is why the mark and the number have negative x and positive y.
  auto attack = face.insertWithTag("_gAttackNum", newGroup()).at(80.9, -111.5);
  attack.insertWithTag("imgBadge", newImage("assets/newImage/scene/diceFight/image/img12.png"))
      .anchor(TopRight)
      .alpha255(165);
  attack.insertWithTag("imgMark", newImage(kAttackMark)).at(-43.2, 18.4).scaled(0.3);
  const RichTextOptions strength{.text = "67", .size = 22, .color = color::warning, .align = 0.5};
  // The anchor is slightly past the middle, which shifts the text a little left and up. For a text
  // 40 wide, the extra 0.0505 comes to about 2.
  attack.insertWithTag("_txtAttackNum", newRichText(strength)).at(-15.5, 18.4, {0.5505, 0.5343});

  face.insertWithTag("imgNameBg", newImage(art::shade)).at(0, 28).sized(165.3, 24);
  face.insertWithTag("_txtName", newRichText({.size = 22, .color = {255, 159, 0}})).at(0, 28);
}

/// An NPC's card, face up and centred on its origin.
Prefab createCardView() {
  Prefab root;
  // The two sides of the card are sibling groups around the same centre. Turning the card means
  // showing one and hiding the other; it starts with this one shown.
  auto open = root.insertWithTag("_gOpen", newGroup());
  auto card = open.insertWithTag("_gAll", newGroup());
  addCardFace(card);
  card.insertWithTag("_gHpDice", newGroup()).at(0, 76).scaled(0.7);
  open.insertWithTag("_imgAttack", newImage(kAttackMark)).at(0, -27);
  open.insertWithTag("_gEffect", newGroup());
  // Hung by its top from -114.1 and 153.6 high, the tap area ends at 39.5, above the centre of the
  // HP dice at 76. It is inserted last on this side, so it lies over the pictures.
  open.insertWithTag("_rectNpcTap", newTouchArea(169.8, 153.6)).at(0, -114.1, Top);
  auto back = root.insertWithTag("_gClose", newGroup()).hidden();
  back.insertWithTag("imgCover", newImage("assets/newImage/scene/vtQiqinshi/image/cardClose1.png")).scaled(0.47, 0.45);
  return root;
}

/// A die with all its marks, centred on its origin.
Prefab createDiceIcon() {
  Prefab root;
  auto die = root.insertWithTag("_gAll", newGroup());
  die.insertWithTag("_gLight1", newGroup());
  auto face = die.insertWithTag("_gIcon", newGroup());
  face.insertWithTag("_imgWhite", newImage("assets/newImage/scene/diceFight/dynamic/dice1/white.png"));
  face.insertWithTag("_gNum", newGroup());

  // The scale multiplies the children's offsets as well as their sizes: `_imgUp` at (18.3, -16.8)
  // appears at about (29.5, -27). `_imgSix` is outside this group, so its (40, -40) is taken as it
  // stands.
  auto marks = die.insertWithTag("gOther", newGroup()).scaled(1.61);
  marks.insertWithTag("_txtNum", newText({.text = "25", .size = 36, .color = {53, 55, 61}})).at(0, -3);
  marks.insertWithTag("_imgUp", newImage("assets/newImage/scene/diceFight/dynamic/dice1/up.png")).at(18.3, -16.8);
  auto hook = marks.insertWithTag("_gHook", newGroup());
  hook.insertWithTag("imgHook", newImage("assets/newImage/scene/diceFight/dynamic/dice1/hook1.png"));
  hook.insertWithTag("imgTick", newImage("assets/newImage/common/other/tick.png")).scaled(2);
  marks.insertWithTag("_imgSame", newImage("assets/newImage/scene/diceFight/dynamic/dice1/same.png")).at(0, -5);
  marks.insertWithTag("_imgLight3", newImage(kDieLight)).at(-0.5, -1).scaled(0.95);

  die.insertWithTag("_imgSix", newImage("assets/newImage/scene/diceFight/dynamic/dice1/6_small.png")).at(40, -40);
  die.insertWithTag("_gLight6", newGroup());
  return root;
}

/// Where shaken dice come to rest, in screen coordinates.
Prefab createShakePos() {
  // The y values are for the design height of 1334 and are adjusted only when the groups are built
  // below.
  constexpr Point kPlaces[] = {{286.418, 527.7137}, {470.6345, 707.8715}, {316.384, 663.2891},  {450.6577, 562.3059},
                               {353.014, 783.5171}, {353.0142, 905.7765}, {472.8925, 905.7765}, {592.7706, 905.7765}};
  Prefab root;
  auto places = root.insertWithTag("_gAllPos", newGroup());
  // The number is raised before use, so the eight places get the tags `dice1` to `dice8` in the
  // order of the array. Reordering the array reassigns the tags. The fifth place, at y 783.5, lies
  // 116.5 below the design's middle of 667.
  for (int number = 0; Point place : kPlaces) {
    places.insertWithTag(Joined("dice", ++number), newGroup()).at(place.x, getRelativeOffsetMiddleY(place.y.value()));
  }
  return root;
}

/// A treasure with its count and name, centred on its origin.
Prefab createTreasureIcon() {
  const StrokeTextOptions figure{
      .text = "23", .size = 36, .color = {237, 237, 237}, .strokeColor = {39, 27, 16}, .offset = 2};
  Prefab root;
  root.insertWithTag("imgFrame", newImage(kSlotFrame)).at(-0.5, 1).scaled(0.73);
  root.insertWithTag("_gIcon", newGroup()).scaled(0.66);
  // The progress group and the figure share the icon's centre, with the figure inserted later so
  // that it is drawn on top.
  auto count = root.insertWithTag("_gNum", newGroup());
  count.insertWithTag("_gPro", newGroup());
  count.insertWithTag("_txtNum", newStrokeText(figure));
  root.insertWithTag("imgNameBg", newImage(kLabelPlate)).at(0, 38.2).sized(100.8, 22.9);
  root.insertWithTag("_txtName", newText({.size = 20, .color = color::body})).at(0, 38.2);
  root.insertWithTag("_gSpot", newGroup());
  return root;
}

/// A gain of clues; the origin lies between the icon and the number.
Prefab createGetText1() {
  Prefab root;
  // The icon ends at x 0 and the number group starts from 10, so the gap between them does not
  // depend on the icon's width.
  root.insertWithTag("imgClue", newImage(kClue)).at(0, -5, Right);
  root.insertWithTag("_gNum1", newGroup()).at(10, 0);
  return root;
}

/// A gain in words, centred on its origin.
Prefab createGetText2() {
  Prefab root;
  root.insertWithTag("_txtGet1", newRichText({.size = 26, .color = color::green}));
  return root;
}

}  // namespace

// The placements below name a builder and one of its tags as text, such as "createMainView" with
// "_gNpc". Renaming a builder or a group means changing the text there too.
FABS_MODULE(createMainView, createCardView, createDiceIcon, createShakePos, createTreasureIcon, createGetText1,
            createGetText2);
// The dice's shake positions, placed on the canvas and kept relative to the screen's vertical middle.
FABS_PLACE(screen, createShakePos);
// The board over "a full-screen background", "laid out in five zones, each with the placement that decides how it
// moves".
FABS_PLACE(
    screen.larger(
        edge::left | edge::bottom,
        "a spare label plate lies at y 2452, below any screen, and the front figure stands 9 past the left edge"),
    createMainView);
// "The two gain texts", "a clue icon with an empty number group beside it" and "one green gain text": the module
// offers them for the screen's empty groups without naming which, so they are shown alone.
FABS_PLACE(row, createGetText1, createGetText2);
// `_gNpc`, "empty: the NPC cards go here", takes the cards, each "built around the root's origin, which is the centre
// of the card face"; "the number and arrangement of NPC cards in `_gNpc`" is the controller's, so a card stands at the
// group's origin until the controller places it.
FABS_PLACE(in("createMainView", "_gNpc").centredOnOrigin(), createCardView);
// "The dice placed in `_gBoneDice`, `_gTempDice`, `_gShakeDice`, `_gBloodNum`, `_gAbilityNum` and a card's `_gHpDice`":
// a die, "around the root's origin", stands in the first, "the dice of the move", at its origin.
FABS_PLACE(in("createMainView", "_gBoneDice").centredOnOrigin(), createDiceIcon);
// "The treasure in `_gTreasure`", the role's treasure group: a treasure icon "around the root's origin" stands at its
// origin.
FABS_PLACE(in("createMainView", "_gTreasure").centredOnOrigin(), createTreasureIcon);
}  // namespace assets::fabs::active::diceFightView::diceFightFabs
