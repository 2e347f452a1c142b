// The list of pets and treasures, and its cards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/qizhenView/petParts.hpp"

namespace assets::fabs::home::qizhenView::qizhenViewFabs {
namespace {

constexpr std::string_view kHandleLine = "assets/image/scene/lingyange/other/btnLine.png";

struct CardArt {
  std::string_view glow, background;
  double glowY, figureY, nameY;
};

constexpr CardArt kTreasureCard{"assets/newImage/scene/servantPets/image/image17.png",
                                "assets/newImage/scene/servantPets/image/image3.png", -20.5, 130, 240};
constexpr CardArt kPetCard{"assets/newImage/scene/servantPets/image/image18.png",
                           "assets/newImage/scene/servantPets/image/image4.png", -8.55, 122, 252};

/// Adds the regions of a card whose top centre is at (`x`, `y`) of `root`.
struct Card {
  Handle root;
  CardArt look;
  double x = 0, y = 0;

  void addFace() const {
    root.insertWithTag("_imgTwinkle", newImage(look.glow)).at(x, y + look.glowY, Top);
    root.insertWithTag("imgBg", newImage(look.background)).at(x, y, Top);
    root.insertWithTag("_rectTap", newTouchArea(215, 255)).at(x, y + 35, Top);
    root.insertWithTag("_gQizhen", newGroup()).at(x, y + look.figureY);
  }

  void addStars() const {
    Point place{x, y + look.nameY + 34};
    root.insertWithTag("imgStarBg", newImage("assets/newImage/scene/servantPets/image/image7.png")).at(place);
    root.insertWithTag("_gStar", newGroup()).at(place);
  }

  /// The plate is two halves, which the controller moves apart for a long name.
  void addName(Owned name) const {
    constexpr Sprite9Options kHalf{"assets/newImage/scene/servantPets/image/image8.png", {4, 19, 4, 19}};
    root.insertWithTag("_imgNameL", newSprite9Image(kHalf)).at(x - 60, y + look.nameY);
    root.insertWithTag("_txtName", std::move(name)).at(x, y + look.nameY);
    auto right = root.insertWithTag("_gNameR", newGroup()).at(x + 60, y + look.nameY);
    right.insertWithTag("imgNameR", newSprite9Image(kHalf)).mirrored();
  }

  void addEffect(const TextOptions& style) const {
    root.insertWithTag("_txtEffect", newText(style)).at(x, y + look.nameY + 54, Top);
  }

  void addCarrier() const {
    Point place{x - 85, y + 195};
    root.insertWithTag("_gZbSer", newGroup()).at(place).scaled(0.6);
    addServantShadow(root, place);
  }
};

void addPlainPetCard(Handle root, double x, double y) {
  Card card{root, kPetCard, x, y};
  card.addFace();
  card.addStars();
  card.addName(newText({.text = "name"}));
  card.addEffect({.size = 20, .width = 212.8299, .align = "center"});
}

void addLists(Handle panel) {
  auto lists = panel.insertWithTag("gList", newGroup()).at(375, 0);
  lists
      .insertWithTag("_CusListView_2", newColumnList({.width = 725,
                                                      .height = getRelativeOffsetY(868),
                                                      .itemHeight = 366,
                                                      .hAlign = 1,
                                                      .columnCount = 1,
                                                      .columnGap = 0,
                                                      .topPadding = 50}))
      .at(0, -652.2533, Top);
  lists
      .insertWithTag("_CusListChange", newGridList({.width = 748,
                                                    .height = getRelativeOffsetY(819),
                                                    .itemWidth = 343,
                                                    .itemHeight = 455,
                                                    .hAlign = 1,
                                                    .columnCount = 2,
                                                    .columnGap = 0,
                                                    .topPadding = 10,
                                                    .bottomPadding = 10}))
      .at(-1, -599.9255, Top);
  lists.insertWithTag("imgCurtain", newImage("assets/newImage/scene/servantPets/image/image10.png"))
      .at(0, -668, Top)
      .sized(750, 714);
  lists.insertWithTag("_txtNoMaterial", newText({.text = "no Material", .size = 28})).at(0, -300);
  lists.insertWithTag("imgShade", newImage("assets/newImage/scene/servantPets/image/image15.png"))
      .at(0, getRelativeOffsetY(274.4628), Bottom)
      .sized(750, 665);
}

/// The player drags this panel up by its handle, which is why it reaches below the screen.
void addListPanel(Handle root) {
  auto panel = root.insertWithTag("_gAllMove", newGroup()).at(0, 1334);
  panel.insertWithTag("imgPanel", newImage("assets/newImage/scene/servantPets/image/image5.jpg"))
      .at(375, -665.855, Top)
      .sized(750, getRelativeOffsetHeight(944));
  panel.insertWithTag("_gBigBg", newGroup()).at(375, -1010);
  panel.insertWithTag("_richTextDrop", newRichText({.text = "tip: active drop"})).at(735, -790, Right);
  addLists(panel);

  auto countdown = panel.insertWithTag("_gChangeTime", newGroup()).at(375, -625);
  countdown.insertWithTag("imgPlate", newImage("assets/image/scene/lingyange/box/box10.png")).sized(750, 99);
  countdown.insertWithTag("_txtChangeTime", newRichText({.text = "refresh DownTime: 3:00", .size = 28}));

  auto tabs = panel.insertWithTag("_gTab", newGroup()).at(95, -738);
  for (int i = 1; i <= 3; ++i) {
    tabs.insertWithTag(Joined("_btn", i), newTabButton(Joined("btn", i), 28)).at(164 * (i - 1), 0);
  }
  for (int i = 1; i <= 3; ++i) {
    tabs.insertWithTag(Joined("_imgRed", i), newImage(art::redDot)).at(164 * (i - 1) + 70, -22);
  }

  auto handle = panel.insertWithTag("_gTapLine", newGroup()).at(375, -790);
  handle.insertWithTag("_btnLineUp", newImage(kHandleLine));
  handle.insertWithTag("_btnLineDown", newImage(kHandleLine)).at(0, 7.4).flipped();

  auto stock = panel.insertWithTag("_g_prop", newGroup()).at(665, -625);
  stock.insertWithTag("imgPlate", newImage("assets/newImage/scene/waibangCome/image/img7.png"));
  stock.insertWithTag("imgIcon", newImage("assets/newImage/scene/servantPets/other/6508.png")).at(-70, 0);
  stock.insertWithTag("_txt_prop", newText()).at(15, 0);
}

void addFirstPlace(Handle root) {
  auto strip = root.insertWithTag("_g_rank", newGroup()).at(0, 150);
  strip.insertWithTag("imgPlate", newImage("assets/image/image9/image117.png")).anchor(Left).scaled(0.85, 0.86);
  strip.insertWithTag("_btn_rank", newTintButton("assets/newImage/scene/servantPets/button/btn2.png")).at(80, 0);
  strip.insertWithTag("_bm_rank", newBMText({.font = font::btnTitle, .charSpace = -5})).at(80, 30);
  strip.insertWithTag("_img_none", newImage("assets/newImage/scene/QNWulinBattle/image/image23.png"))
      .at(215, 0)
      .scaled(0.6);
  strip.insertWithTag("_g_head", newGroup()).at(215, 0).scaled(0.7);
  strip.insertWithTag("imgFirst", newImage("assets/image/other/rank1.png")).at(180, -35).scaled(0.5);
  strip.insertWithTag("_txt_info", newRichText({.size = 22, .width = 422.8391, .yDis = "5"})).at(280, 0, Left);
}

/// The cards and the exchange on three tabs, full screen.
Prefab createListView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage(art::page)).at(375, 0, Top).sized(750, getRelativeOffsetHeight(1334));
  addListPanel(root);
  addFirstPlace(root);
  root.insertWithTag("_txtBottomTip", newText({.text = "*tip", .size = 20}))
      .at(740, getRelativeOffsetY(1370.749), BottomRight);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// The shelf under a row of cards; the origin is the row's top centre.
Prefab createListRowTitle() {
  Prefab root;
  root.insertWithTag("_imgBgBlack", newImage("assets/newImage/scene/servantPets/image/image9.png"))
      .at(0, 256.3944, Top)
      .sized(750, 199);
  root.insertWithTag("imgLine", newImage("assets/newImage/scene/servantPets/image/image6.png")).at(0, 256.3944);
  return root;
}

/// A treasure's card; the origin is the top centre.
Prefab createListItem1() {
  Prefab root;
  Card card{root, kTreasureCard};
  card.addFace();
  card.addStars();
  card.addName(newText({.text = "name"}));
  card.addEffect({.size = 20, .width = 241.8066});
  root.insertWithTag("_gConnectTag", newGroup()).at(-75, 60).scaled(1.5);
  card.addCarrier();
  root.insertWithTag("_imgTimeBg",
                     newSprite9Image({"assets/newImage/scene/moreSoldiers/image/20.png", {14, 60, 14, 60}}))
      .at(0, 195);
  root.insertWithTag("_txtTimeTip", newText({.text = "12:20:30", .color = color::warning})).at(0, 195);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(90, 45).hidden();
  return root;
}

/// A material's card; the origin is the top centre.
Prefab createListItem2() {
  Prefab root;
  Card card{root, kTreasureCard};
  card.addFace();
  card.addName(newText({.text = "name"}));
  root.insertWithTag("_txtNum", newRichText({.size = 20})).at(0, 276);
  root.insertWithTag("_txtExp", newRichText({.size = 20})).at(0, 304);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(90, 45).hidden();
  return root;
}

/// The card of a pet that the player owns; the origin is the top centre.
Prefab createListItem3() {
  Prefab root;
  Card card{root, kPetCard};
  card.addFace();
  card.addStars();
  card.addName(newRichText());
  card.addEffect({.width = 212.8299, .align = "center"});
  card.addCarrier();
  addBreedingTag(root, {75, 55});
  auto tip = root.insertWithTag("_g_uptip", newGroup()).at(0, 135);
  tip.insertWithTag("imgBar", newImage("assets/newImage/common/image9/img30.png")).sized(245.9352, 35.5494);
  tip.insertWithTag("_txt_uptip", newText({.size = 20}));
  return root;
}

/// A pet's card with only its name, stars and effect; the origin is the top centre.
Prefab createListItem4() {
  Prefab root;
  addPlainPetCard(root, 0, 0);
  return root;
}

/// A pet on offer, in a cell 343 by 455; the origin is the top-left corner.
Prefab createListItemChange() {
  constexpr double kCentreX = 171.21;
  Prefab root;
  addPlainPetCard(root, kCentreX, 7.68);
  root.insertWithTag("_txtNum", newRichText()).at(kCentreX, 372);
  root.insertWithTag("_btnChange", common::newBtn_yellow::createBtn()).at(kCentreX, 422).scaled(0.9736);
  return root;
}

}  // namespace

FABS_MODULE(createListView, createListRowTitle, createListItem1, createListItem2, createListItem3, createListItem4,
            createListItemChange);
// "A full-screen view": the top bar, the first-place strip "at the top left" and the list panel.
FABS_PLACE(screen.larger(edge::bottom,
                         "on its design line the sliding panel's lists reach below the screen's bottom edge"),
           createListView);
// "The card list takes row backdrops from `createListRowTitle` and cards from `createListItem1` to `createListItem4`",
// rows "366 high", "cells centred on x 0, touch areas 215 wide", each "a card centred on x 0 whose content runs down
// from the origin", its glow reaching above it: a card 215 wide whose origin is its top centre.
FABS_PLACE(in("createListView", "_gAllMove/gList/_CusListView_2").box(215, 0).origin(107.5, 0), createListItem1,
           createListItem2, createListItem3, createListItem4);
// A row backdrop of the card list, whose rows are 366 high with their cells centred on x 0: a row of the list's width,
// 725, from its top centre, under which the black band, 750 by 199, spans the screen from edge to edge.
FABS_PLACE(in("createListView", "_gAllMove/gList/_CusListView_2").box(725, 366, 362.5, 0), createListRowTitle);
// The exchange card, 343 wide and 455 high, with its origin at its top-left corner.
FABS_PLACE(in("createListView", "_gAllMove/gList/_CusListChange").box(343, 455), createListItemChange);
}  // namespace assets::fabs::home::qizhenView::qizhenViewFabs
