// The members of a jueDiYaMen building, in the arrangement of the camp wars' camp view.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/campFight.hpp"
#include "assets/fabs/common/families/campViews.hpp"

namespace assets::fabs::active::jueDiYaMenView::jueDiYaMenViewFabs {
namespace {

using families::campFight::kRowButtonX;
using families::campFight::kRowTextX;

void addRowTexts(Handle row, double nameY) {
  families::addInkLines(row, {"_rtxtName"}, {kRowTextX, nameY}, 0, 23);
  families::addInkLines(row, {"_rtxtPos", "_rtxtScore", "_rtxtForce"}, {kRowTextX, nameY + 32}, 31, 22);
}

void addOutMark(Handle row) {
  row.insertWithTag("_imgOut", newImage("assets/newImage/common/tip/tip10.png")).at(kRowButtonX, 0).scaled(1.2);
}

/// A building's figures over its members, full screen.
Prefab createAllDetailView() {
  Prefab root;
  families::addCampBackdrop(root, 0.5 * H(), getRelativeOffsetHeight(1334));
  families::addCampBanner(root);
  root.insertWithTag("img_83", newImage("assets/image/scene/jueDiYaMen/box/box1.png")).at(375, 60);
  root.insertWithTag("_gTime", newGroup());

  auto card = families::addCampCardGroup(root);
  card.insertWithTag("img_58",
                     newSprite9Image({families::kCampCard, {491, 250, 150, 250}, 750, getRelativeOffsetHeight(1090)}))
      .at(1, families::kCampCardTop, Top);
  families::addCampEmblem(card, "_gBuild").scaled(0.8);
  families::addInkLines(card, {"_rtxtName", "_rtxtArea", "_rtxtRank", "_rtxtExist"}, {-80, 0}, 38, 24);
  card.insertWithTag("_dTableView", newDelayTableView({671, getRelativeOffsetY(745), 0, 180})).at(0, 210, Top);
  families::addListShade(card, 0, getRelativeOffsetY(1024));

  root.insertWithTag("_gMy", newGroup()).at(375, getRelativeOffsetY(1129));
  families::addCampBottomBar(root, getRelativeOffsetY(1334));
  root.insertWithTag("img_99", newImage(art::imperialStrip)).at(375, 33);
  root.insertWithTag("_btnClose", newOverButton(art::imperialCloseButton)).at(750, 0, TopRight);
  return root;
}

/// A member, centred on its origin.
Prefab createMemberItem() {
  Prefab root;
  families::campFight::addMemberRowBase(root);
  addRowTexts(root, -50);
  root.insertWithTag("_btnAttack", common::newBtn_red::createBtn()).at(kRowButtonX, 0);
  addOutMark(root);
  return root;
}

/// The player's own row, centred on its origin.
Prefab createMyItem() {
  Prefab root;
  families::campFight::addOwnRowBase(root);
  addRowTexts(root, -46);
  addOutMark(root);
  return root;
}

}  // namespace

FABS_MODULE(createAllDetailView, createMemberItem, createMyItem);
// The member detail view, built on the 750-wide design canvas.
FABS_PLACE(screen, createAllDetailView);
// A member row, 716.83 wide and 166.88 high, centred on its origin, its touch area as large: wider than the 671-wide
// list that takes it, from whose left edge it is laid out.
FABS_PLACE(in("createAllDetailView", "gInfo/_dTableView")
               .box(716.83, 166.88, 358.415, 83.44)
               .larger(edge::right,
                       "the row's touch area, 716.83 wide from the left edge of the 671-wide list, "
                       "reaches 6 past the right edge"),
           createMemberItem);
// The controller "puts the player's own row from `createMyItem` into `_gMy`", the bottom-relative group, the row
// "centred on its origin": the group's origin is the row's centre.
FABS_PLACE(in("createAllDetailView", "_gMy").centredOnOrigin(), createMyItem);
}  // namespace assets::fabs::active::jueDiYaMenView::jueDiYaMenViewFabs
