/*
 * Builds both views on a canvas 750 wide whose origin is the top-left corner, so x 375 is the
 * middle. Each view first takes `bottom` from fitted, then measures the backdrop, bottom bar and
 * fight controls from it, while the card's group, the list's top and the top bar keep fixed
 * places. The card helpers branch on the edition for slicing and anchoring. Insertion order is
 * drawing order, which is why the top bar comes near the end.
 */
#include "assets/fabs/common/families/campViews.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {
namespace {

constexpr std::string_view kBottomBar = "assets/newImage/common/image9/img20.png";
constexpr std::string_view kCityCard = "assets/newImage/scene/flagBattle/img8.png";

/// A design y or height as an edition places it: following the bottom edge, or not at all.
double fitted(CampEdition edition, double design) {
  return edition == CampEdition::yanwutan ? design : getRelativeOffsetY(design);
}

/// Where the full-screen pictures are centred; all but the yanwutan war's are as high as the screen.
double middleOf(CampEdition edition) { return fitted(edition, 1334) / 2; }

// Sets the gauge 270 right of its label at the same height: label x -215 gives 55.
void addHpLine(Handle card, Num labelX, Num y) {
  card.insertWithTag("_txtHpTip", newText({.color = color::ink})).at(labelX, y);
  card.insertWithTag("_gHp", newGroup()).at(labelX.value() + 270, y);
}

void addCampCard(Handle root, CampEdition edition) {
  auto card = addCampCardGroup(root);
  double height = fitted(edition, 1090);
  if (edition == CampEdition::strongestServant) {
    card.insertWithTag("img_58", newSprite9Image({kCampCard, {283, 50, 0, 50}, 750, height})).at(0, kCampCardTop, Top);
  } else {
    bool isSliced = edition == CampEdition::flagBattle;
    // Placed by its bottom edge at height - 71, so with `height` as its size the top edge again
    // lands at kCampCardTop: 1090 gives a bottom at 1019.
    card.insertWithTag("img_58", isSliced ? newSprite9Image({kCampCard, {567, 188, 283, 285}}) : newImage(kCampCard))
        .at(0, kCampCardTop + height, Bottom)
        .sized(750, height);
  }

  addCampEmblem(card, "_gFlag").scaled(0.55);
  card.insertWithTag("_imgRout", newImage("assets/newImage/scene/flagBattle/cn_img2.png")).at(-215, 70);
  addInkLines(card, {"_rtxtRank", "_rtxtNum", "_rtxtScore", "_rtxtRecover"}, {-80, 0}, 33, 24);
  addHpLine(card, -215, 144);
  auto time = card.insertWithTag("_gTime", newGroup());
  time.insertWithTag("img_827", newImage("assets/newImage/scene/flagBattle/img15.png")).at(55, 176);
  time.insertWithTag("_txtReTime", newText({.size = 20})).at(55, 176);
}

void addCityCard(Handle root, CampEdition edition) {
  bool isFlagBattle = edition == CampEdition::flagBattle;
  auto card = addCampCardGroup(root);
  if (isFlagBattle) {
    card.at(375, 125);
    card.insertWithTag("img_58", newSprite9Image({kCityCard, {512, 165, 349, 135}}));
  } else if (edition == CampEdition::yanwutan) {
    card.insertWithTag("img_58", newImage(kCityCard)).at(0, kCampCardTop);
  } else {
    card.insertWithTag("img_58", newSprite9Image({kCityCard, {305, 50, 0, 50}})).at(0, kCampCardTop);
  }
  // Finds the picture by tag, so each branch above must insert it as `img_58`; anchor and size are
  // then common to all editions.
  card.child("img_58").anchor(Top).sized(750, fitted(edition, 1090));

  double x = isFlagBattle ? -215 : -210;
  // The flag battle's group stands at y 125 with the card's top on its origin, the others' at 200
  // with the card 71 higher. `_gCity` thus lies at 125 + 115 = 240 or 200 + 44 = 244, which is 115
  // below the card's top in both cases.
  double y = isFlagBattle ? 115 : 115 + kCampCardTop;
  card.insertWithTag("_gCity", newGroup()).at(x, y);
  addInkLines(card, {"_rtxtNpcnum", "_rtxtBelong"}, {x + 135, y - 22}, 44, 24);
  addHpLine(card, x, y + 105);
}

Owned newFightTime() { return newRichText({.size = 22, .color = color::green}); }

}  // namespace

Prefab campView(CampEdition edition) {
  double bottom = fitted(edition, 1334);
  Prefab root;
  addCampBackdrop(root, middleOf(edition), bottom);
  addListShade(root, 375, bottom - 110);
  addCampBanner(root);
  addCampCard(root, edition);
  root.insertWithTag("gMem", newGroup())
      .at(375, 400)
      .insertWithTag("_dTableView", newDelayTableView({681, fitted(edition, 790), 0, 200}))
      .at(0, 10, Top);
  root.insertWithTag("_gMy", newGroup()).at(375, bottom - 205);
  // As large as the screen and inserted after the card, list and own row, it covers those; the
  // bottom bar, fight controls and top bar go in later and stay above it.
  root.insertWithTag("_imgInjuredRed", newImage("assets/newImage/scene/flagBattle/img23.png"))
      .at(375, middleOf(edition))
      .sized(750, bottom);
  addCampBottomBar(root, bottom);

  auto fight = root.insertWithTag("_gOther", newGroup()).at(375, bottom - 72);
  fight.insertWithTag("_btnFight", common::newBtn_yellow::createBtn());
  fight.insertWithTag("_txtRoutTip1", newText({.color = color::warning})).at(0, -16);
  fight.insertWithTag("_txtRoutTip2", newText({.color = color::warning})).at(0, 16);
  fight.insertWithTag("_rtxtFightTime", newFightTime()).at(0, 50);
  root.insertWithTag("_txtTip1", newText({.size = 22, .color = color::grey})).at(20, bottom - 80, Left);
  root.insertWithTag("_txtTip2", newText({.size = 22, .color = color::grey})).at(20, bottom - 46, Left);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 45);
  return root;
}

Prefab cityView(CampEdition edition) {
  double bottom = fitted(edition, 1334);
  bool isServantContest = edition == CampEdition::strongestServant;
  Prefab root;
  addCampBackdrop(root, middleOf(edition), bottom);
  root.insertWithTag("img_53", newSprite9Image({kBottomBar, {19, 54, 19, 54}, 750, 125.34})).at(375, bottom, Bottom);
  root.insertWithTag("img_263", newImage("assets/newImage/scene/flagBattle/img26.png")).at(375, 100);
  addCityCard(root, edition);
  root.insertWithTag("gNpc", newGroup())
      .at(375, 385)
      .insertWithTag("_dTableView", newDelayTableView({681, fitted(edition, 788)}))
      .at(0, 10, Top);

  // `y` is the bottom edge in the parent's own measure. Group_113 already stands at (375, bottom)
  // and so gets 0, 0; the root gets 375, bottom; the button ends up 72 above the edge either way.
  auto addFight = [](Handle parent, double x, double y) {
    parent.insertWithTag("_btnFight", common::newBtn_yellow::createBtn()).at(x, y - 72);
    parent.insertWithTag("_rtxtFightTime", newFightTime()).at(x, y - 22);
  };
  if (isServantContest) {
    addFight(root.insertWithTag("Group_113", newGroup()).at(375, bottom), 0, 0);
  } else {
    addFight(root, 375, bottom);
  }
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 45);
  root.insertWithTag("_txtTip", newText({.size = 20, .color = color::grey}))
      .at(730, (isServantContest ? 1334 : bottom) - 139, Right);
  return root;
}

// `y` must be half of `height` for the picture to start at the top edge, as with the yanwutan
// war's 667 and 1334.
Handle addCampBackdrop(Handle root, Num y, Num height) {
  return root.insertWithTag("img_55", newImage("assets/newImage/scene/flagBattle/img3.jpg", 375, y)).sized(750, height);
}

Handle addCampBanner(Handle root) {
  return root.insertWithTag("img_264", newImage("assets/newImage/scene/flagBattle/img27.png")).at(375, 100);
}

Handle addCampCardGroup(Handle root) { return root.insertWithTag("gInfo", newGroup()).at(375, 200); }

Handle addCampEmblem(Handle card, std::string_view tag) {
  card.insertWithTag("img_1021", newImage("assets/newImage/scene/flagBattle/img19.png")).at(-215, 45);
  return card.insertWithTag(tag, newGroup()).at(-215, 45);
}

// An empty list adds nothing. The camp card's lines start at 0 with step 33 and so lie at 0, 33,
// 66 and 99.
void addInkLines(Handle parent, std::initializer_list<std::string_view> tags, Point first, Num step, Num size) {
  float y = first.y.value();
  for (std::string_view tag : tags) {
    parent.insertWithTag(tag, newRichText({.size = size, .color = color::ink})).at(first.x, y, Left);
    y += step.value();
  }
}

// `bottom` is the lower edge: campView passes 1224 on the unstretched canvas, so the shade covers
// 1061 to 1224.
Handle addListShade(Handle parent, Num x, Num bottom) {
  auto shade = parent.insertWithTag("img_1232", newImage("assets/image/scene/battlefield/other/mask4.png"));
  return shade.at(x, bottom, Bottom).sized(750, 163);
}

Handle addCampBottomBar(Handle root, Num bottom) {
  auto bar = root.insertWithTag("img_1231", newSprite9Image({kBottomBar, {24, 54, 24, 54}, 750, 125.34}));
  return bar.at(375, bottom, Bottom);
}

}  // namespace assets::fabs::families
