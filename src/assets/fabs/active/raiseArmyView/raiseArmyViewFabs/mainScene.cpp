// Army raising's entry card, its main scene and the opening story.
#include "assets/fabs/active/raiseArmyView/armyParts.hpp"

namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs {
namespace {

/// The activity's entry card, hanging from its origin.
Prefab createItemView() {
  Prefab root;
  // Only the card hangs by its top. Its children are placed from its middle: the mask, 114 high at
  // 150, ends at 207, level with the card's foot at half of 414.7296.
  auto card = root.insertWithTag("container_1", newContainer(750, 414.7296)).anchor(Top);
  card.insertWithTag("_gImgBg", newGroup());
  card.insertWithTag("img_1", newImage("assets/image/scene2/newRecruit/mask.png")).at(0, 150).sized(750, 114);
  card.insertWithTag("_btnGoto", newOverButton("assets/image/scene/multiListRank/button/button6.png")).at(145, 150);
  card.insertWithTag("_txtTime", newText({.text = "活动日期：07月01日00点-07月05日12点"})).at(145, 38);
  card.insertWithTag("_txtRemainingTime", newText({.text = "剩余时间：152:35:21", .color = {0, 255, 9}})).at(145, 72);
  card.insertWithTag("_imgRed", newImage(art::redDot)).at(205, 124);
  return root;
}

/// The main page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/image/scene2/raiseArmy/imgBg1.jpg", {173, 247, 440, 247}}))
      .at(0.4995 * W(), 0.5 * H())
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("_btnClose", newOverButton("assets/image/button/btn148.png")).at(750, 0, TopRight);
  // This root starts at the screen's top, so the view may grow by the whole extra height. It ends
  // at 90 + 1240 = 1330 on the 1334 canvas and at 90 + 1530 = 1620 on a 1624 screen, 4 above the
  // edge both times.
  root.insertWithTag("_scrollView", newBouncingScrollView(750, getRelativeOffsetY(1240))).at(0, 90, TopLeft);
  return root;
}

// Builds the same seven labels twice, as `_gArmyLab1` and `_gArmyLab2`, each time at other places.
// Both arrangements are left in the tree, and the tags inside them are the same, so a lookup has
// to go through the arrangement's own group.
void addArmyLabels(Handle join) {
  constexpr struct {
    std::string_view tag;
    int picture;
    Point places[2];
  } kLabels[] = {
      {"img_1", 6, {{-306, -311}, {-306, -311}}},  {"img_153", 5, {{100, -136}, {-72, -46}}},
      {"img_154", 3, {{-185, -367}, {217, -377}}}, {"img_155", 2, {{123, -333}, {56, -359}}},
      {"img_156", 4, {{283, -355}, {-30, -475}}},  {"img_157", 1, {{-28, -116}, {154, -220}}},
      {"img_158", 7, {{212, -212}, {279, -135}}},
  };
  auto all = join.insertWithTag("_gAllArmyLab", newGroup()).at(375, -330);
  for (int i = 0; i < 2; ++i) {
    // The second arrangement is shifted by 10 each way on top of its own places, so `img_1`, with
    // equal places in both, still moves from (-306, -311) to (-296, -301).
    auto arrangement = all.insertWithTag(Joined("_gArmyLab", i + 1), newGroup()).at(10 * i, 10 * i);
    int number = 0;
    for (const auto& label : kLabels) {
      // `gLab` numbers follow the table's order, not the picture's number: the second entry,
      // `img_153`, sits in `gLab2` and shows picture 5.
      auto place = arrangement.insertWithTag(Joined("gLab", ++number), newGroup()).at(label.places[i]);
      place.insertWithTag(label.tag,
                          newImage(Joined("assets/image/scene2/raiseArmy/Armylable/", label.picture, ".png")));
    }
  }
}

// Places the commander, the merchants and their speech bubbles from the centre line, with y
// negative upwards from the foot of `join`.
void addFigures(Handle join) {
  auto figures = join.insertWithTag("gRole", newGroup()).at(375, 0);
  figures.insertWithTag("img_31", newImage("assets/image/scene2/raiseArmy/cn_imgName.png")).at(50, -400);
  // -542.45 is half the container's height, so its foot lies on the group's origin. Children count
  // from its middle: the commander's y of 240 is about -302 in `figures`.
  auto clip = figures.insertWithTag("container_2", newContainer(750, 1084.899)).at(0, -542.45);
  clip.insertWithTag("_btnCommander", newButton({"assets/image/scene2/raiseArmy/recruitArmy/role1.png"}))
      .at(160, 240)
      .scaled(0.97);
  // The four merchant buttons get no place of their own and lie on one another at the group's
  // origin, 243 uppermost. The group's scale shrinks them all.
  auto merchants = clip.insertWithTag("_gBusiness", newGroup()).at(-170, 240).scaled(0.35);
  for (int number = 240; number <= 243; ++number) {
    merchants.insertWithTag(Joined("btn", number), newButton({merchantArt(number)}));
  }
  figures.insertWithTag("_gShopName", newGroup()).at(-170, -440);

  // Returns the background picture and not the bubble's group, so a caller can mirror the box
  // without turning the words back to front. Size and colour are set here for both bubbles;
  // callers choose only the text and its width.
  auto addBubble = [&](std::string_view tag, Point place, Num width, std::string_view textTag, RichTextOptions words) {
    auto bubble = figures.insertWithTag(tag, newGroup()).at(place);
    Sprite9Options box{"assets/image/scene2/raiseArmy/imgTip.png", {40, 60, 40, 60}, width, 90};
    auto background = bubble.insertWithTag("img_32", newSprite9Image(box));
    words.size = 20;
    words.color = {255, 246, 228};
    bubble.insertWithTag(textTag, newRichText(words)).at(0, -34, Top);
    return background;
  };
  addBubble("_gRoleChat", {150, -540}, 257.271, "_rtxtMsg", {.text = "末将可为大人招募将领", .width = 241.7994})
      .mirrored();
  addBubble("_gBusinessChat", {-170, -520}, 260.7975, "_rtxtBusinessMsg",
            {.text = "大人，活动期间亲密涨幅将自动转换为军饷", .width = 242.106});
}

/// The panel waits one screen to the left, where only `_btnShow` reaches into view.
void addArmyMessages(Handle join) {
  // This outer group stays put on the centre line, so the inner panel's x alone tells its state:
  // -750 while it waits, 0 when it is fully in view.
  auto place = join.insertWithTag("gUpPanel", newGroup()).at(375, -760);
  auto panel = place.insertWithTag("_gArmyMsg", newGroup()).at(-750, 0);
  panel.insertWithTag("img_35", newImage("assets/image/scene2/raiseArmy/imgArmyBg.png"));
  ScrollViewOptions rows{.width = 675, .height = 262, .horizontalScrollDisabled = true, .verticalScrollDisabled = true};
  panel.insertWithTag("_scrollViewMsg", newCusScrollView(rows)).at(0, -131, Top);
  panel.insertWithTag("_btnHide", newTintButton("assets/image/scene2/raiseArmy/btn_1.png")).at(375, 0, Right);
  // Both buttons meet at the panel's right edge, `_btnHide` inside it and `_btnShow` outside.
  // While the panel waits, that edge is at 375 - 750 + 375 = 0, the screen's left edge, so
  // `_btnShow` is in view; once the panel is in, the edge is at 750 and `_btnShow` is off the
  // screen.
  panel.insertWithTag("_btnShow", newTintButton("assets/image/scene2/raiseArmy/btn_2.png")).at(375, 0, Left);
}

// Adds the message button on the left and the attack button on the right, both 297 above the foot
// of `join`.
void addSceneButtons(Handle join) {
  auto newSceneButton = [](std::string_view rest, std::string_view pressed) {
    return newButton({{rest, kButtonInsets}, {pressed, kButtonInsets}});
  };
  auto messages = join.insertWithTag("_gMsg", newGroup()).at(80, -297);
  messages.insertWithTag("_btnMsg", newSceneButton("assets/image/scene2/raiseArmy/btnMsg_over.png",
                                                   "assets/image/scene2/raiseArmy/btnMsg.png"));
  messages.insertWithTag("_imgRed", newImage(art::redDot)).at(38, -36);

  auto attack = join.insertWithTag("_gAttack", newGroup()).at(645, -297);
  attack.insertWithTag("_btnAttack", newSceneButton("assets/image/scene2/raiseArmy/btnAttck.png",
                                                    "assets/image/scene2/raiseArmy/btnAttack_over.png"));
  // The plate is stretched to fit the count. Centred on x 645, it ends at about 740, just inside
  // the 750 width.
  attack.insertWithTag("img_38", newImage(armyArt::countPlate)).at(0, 102).sized(190.6537, 44.3476);
  attack.insertWithTag("_rtxtAttackMsg", newRichText({.text = "剩余炮数：9/10", .size = 22, .color = {253, 237, 228}}))
      .at(0, 102);
}

void addNoJoinNotice(Handle root) {
  // The origin is 44 above the bottom edge on every height, since `getRelativeOffsetY` adds the
  // whole extra height.
  auto noJoin = root.insertWithTag("_gNoJoin", newGroup()).at(0.5 * W(), getRelativeOffsetY(1290));
  // The plate is as high as the screen, and its middle rises by half the extra height to match. On
  // the 1334 canvas that is 1290 - 665 = 625, on a 1624 screen 1580 - 810 = 770; either way the
  // top lies 42 above the screen.
  noJoin.insertWithTag("rect_18", newRect({750, getRelativeOffsetHeight(1334), color::black}))
      .at(0, -getRelativeOffsetMiddleY(665))
      .alpha255(79);
  auto notice = noJoin.insertWithTag("_gMiddle", newGroup()).at(0, -660);
  notice.insertWithTag("img_227", newImage("assets/image/scene2/unionclash/image/17.png")).sized(750, 266);
  notice.insertWithTag("txt_1781", newText({.text = "活动提示", .size = 34, .color = {255, 237, 169}})).at(0, -80);
  notice.insertWithTag("_txtTip1", newText({.text = "大人暂无资格参与活动", .color = color::name}));
  notice
      .insertWithTag("_txtTip2", newText({.text = "但可领取区服奖励，请大人为参赛者呐喊助威吧~", .color = color::name}))
      .at(0, 44);
}

/// The main scene, full screen, with both the groups for players who take part and for those who don't.
Prefab createDetailView() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).at(375, 667);
  // The origin is the foot of the 1334 canvas, which is why the helpers below use negative y: -297
  // is 1037 from the top.
  auto join = root.insertWithTag("_gJoin", newGroup()).at(0, 1334);
  addArmyLabels(join);
  addFigures(join);
  addArmyMessages(join);
  addSceneButtons(join);
  // Added after `join` so that its plate dims the scene, and before the title bar and chat strip
  // so that those stay clear of it.
  addNoJoinNotice(root);

  auto bar = root.insertWithTag("gTitle", newGroup()).at(0.5 * W(), 27.5);
  bar.insertWithTag("img_34", newImage("assets/image/bg/bg125.png")).sized(750, 55);
  bar.insertWithTag("_gMainViewTitle", newGroup());
  bar.insertWithTag("_btnClose", newTintButton(armyArt::cross)).at(330, 9);
  bar.insertWithTag("_btnDetail", newOverButton("assets/image/scene/jueDiYaMen/btn/btn5.png")).at(-325, 45);

  auto chat = root.insertWithTag("_gChatSystem", newGroup());
  // Stays 147.99 above the bottom edge, as this root starts at the screen's top.
  chat.insertWithTag("img_39", newImage(armyArt::chatStrip)).at(375, getRelativeOffsetY(1186.01)).sized(750, 47);
  root.insertWithTag("_gTopRank", newGroup()).at(0.5 * W(), 300.2);
  return root;
}

/// A row of the army message panel, from its left end.
Prefab createArmyMsgItem() {
  // Both texts hang from their top left corners, so longer numbers grow to the right; the count
  // has 210 before it meets the power at 340.
  Prefab root;
  root.insertWithTag("imgLine_0", newImage("assets/image/scene2/raiseArmy/imgLine1.png")).at(300, 36).width(510.7458);
  root.insertWithTag("_gArmyImg", newGroup()).at(70, 18);
  root.insertWithTag("_rtxtNum", newRichText({.text = "数量：12050", .size = 20, .color = color::name}))
      .at(130, 7, TopLeft);
  root.insertWithTag("_rtxtPower", newRichText({.text = "累计军力：121321", .size = 20, .color = color::name}))
      .at(340, 7, TopLeft);
  return root;
}

/// The talk panel rests on the bottom edge: its talk box, 263 high, ends 667 below the middle on the 1334 canvas.
void addTalkPanel(Handle root) {
  // On a 1624 screen the origin moves to 680, and half the box's height, 131.5, brings its foot to
  // 811.5, just at the edge 812 below the middle.
  auto talk = root.insertWithTag("_gDown", newGroup()).at(0, getRelativeOffsetMiddleY(535));
  // The container's foot falls on the panel's origin, the middle line of the talk box. The box
  // goes in next and covers the line where the figure is cut off.
  auto clip = talk.insertWithTag("container_1", newContainer(750, 889.7867)).at(0, -445);
  clip.insertWithTag("_gTalkRole", newGroup()).at(-130, 130).scaled(0.76);
  talk.insertWithTag("img_132", newImage("assets/image/scene2/whiteReligion/image/10.png")).sized(750, 263);
  talk.insertWithTag("_txtName", newText({.text = "亲密商人", .size = 26, .color = color::body}))
      .at(-329, -108, TopLeft);
  // Built without words. The width of 658 from -329 leaves equal margins on both sides and wraps
  // longer talk.
  talk.insertWithTag("_rtxtTalk", newBodyText({.size = 26, .width = 658.0481})).at(-329, -55, TopLeft);
  auto prompt = talk.insertWithTag("_gClick", newGroup()).at(275, 70);
  prompt.insertWithTag("_txtClick", newText({.text = "点击继续", .size = 26, .color = color::body})).anchor(Top);
  prompt.insertWithTag("txt_427", newText({.text = "__________", .size = 20})).at(0, 21.1);
}

void addOpeningCard(Handle root) {
  constexpr struct {
    std::string_view text;
    double x;
  } kLines[] = {
      {"边关战事连年，国库空虚，四方动荡不安。", -226.3}, {"圣上忧心社稷，特封大人为将军，", -286.3},
      {"命大人招兵买马，平定乱局，重整河山。", -286.3},   {"奈何军饷无着，圣上又下一道密旨，", -226.3},
      {"着大人暗访京城第一商会，求其相助。", -286.3},     {"大人乔装改扮，终于见到了商会的三位当家……", -286.3},
  };
  // The story is two paragraphs of three lines. The first line of each starts at -226.3, indented
  // by 60 from the others at -286.3.
  auto card = root.insertWithTag("_gFirst", newGroup());
  card.insertWithTag("img_140", newImage("assets/image/scene2/raiseArmy/recruitArmy/poltBg.png"));
  auto story = card.insertWithTag("_gStory", newGroup());
  // The count must match `kLines`. Lines are 35.5 apart, so the sixth is at -74.9 + 177.5 = 102.6.
  for (int i = 0; i < 6; ++i) {
    story.insertWithTag(Joined("txt", i + 1), newText({.text = kLines[i].text, .color = {252, 242, 227}}))
        .at(kLines[i].x, -74.9 + 35.5 * i, Left);
  }
}

/// The opening story, centred on its origin.
Prefab createPlotView() {
  Prefab root;
  // Centred, this reaches 812 above and below the origin: it just fills a 1624 screen and
  // overhangs a 1334 one by 145 at each end.
  root.insertWithTag("_imgBg", newImage("assets/image/scene2/raiseArmy/imgPolt.jpg")).sized(750, 1624);
  auto merchants = root.insertWithTag("_gRole", newGroup());
  // Returns the picture inside the scaled group, so what a caller adds acts on top of `scale`:
  // merchant 243 ends at 0.49 * 0.84, about 0.41, and 240 is 472 * 0.45 = 212.4 wide. Picture tags
  // repeat, so find a merchant by its `g` number.
  auto addMerchant = [&](int number, std::string_view tag, Point place, Num scale) {
    auto figure = merchants.insertWithTag(Joined("g", number), newGroup()).at(place).scaled(scale);
    return figure.insertWithTag(tag, newImage(merchantArt(number)));
  };
  addMerchant(241, "img_133", {-85, 150}, 0.34);
  addMerchant(242, "img_133", {85, 170}, 0.38);
  addMerchant(240, "img_133_0", {-245, 230}, 0.45).width(472);
  addMerchant(243, "img_133", {250, 250}, 0.49).scaled(0.84);
  // The order matters from here: the dimmer covers the background and merchants, the talk panel
  // stays bright above it, and the opening card lies over them all.
  root.insertWithTag("_gMask", newGroup()).insertWithTag("rect_2", newDimmer(150)).at(0, 0);
  addTalkPanel(root);
  addOpeningCard(root);
  return root;
}

}  // namespace

FABS_MODULE(createItemView, createMainView, createDetailView, createArmyMsgItem, createPlotView);
// The main page, over its full-screen background centred on the screen.
FABS_PLACE(screen, createMainView);
// The opening story is centred on its origin, its 750 x 1624 background too.
FABS_PLACE(popup, createPlotView);
// The entry card: "container `container_1`, 750 x 414.7296, anchored at its top centre on the root's origin; it clips
// everything below"; no holder is named.
FABS_PLACE(row.box(750, 414.7296, 375, 0), createItemView);
// The army raising's main scene, its background group filled by the controller.
FABS_PLACE(screen.larger(edge::left | edge::top,
                         "the army message panel waits off the left edge until it slides in, and the blank plate "
                         "reaches 42 above the top"),
           createDetailView);
// "The army message panel's scroll view `_scrollViewMsg` receives the rows that `createArmyMsgItem` builds", each
// "placed from its left end": shown from the view's corner, off the left edge while the panel waits there, "750 units
// to the left of the centre line, that is one screen width left of its shown place", until it slides in.
FABS_PLACE(in("createDetailView", "_scrollViewMsg")
               .larger(edge::left, "its panel waits off the left edge until it slides in")
               .broughtInBy(750, 0),
           createArmyMsgItem);
}  // namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs
