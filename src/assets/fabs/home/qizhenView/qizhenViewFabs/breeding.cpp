// The pets' entry screen, the breeding ground and a pet's arrival.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/qizhenView/petParts.hpp"

namespace assets::fabs::home::qizhenView::qizhenViewFabs {
namespace {

// One picture serves three plates. Each use gives its own slice borders and sets only the height,
// from 79.683 behind the waiting time to 165.6212 behind the pet's details.
constexpr std::string_view kPlate = "assets/newImage/common/image9/img100.png";

// Adds two of the ground's three states; `addPetInfo` adds the third. All three stand at x 420 and
// overlap, so only the waiting group starts visible. Code that shows another state has to hide the
// current one as well.
void addEggStates(Handle root) {
  auto waiting = root.insertWithTag("_gWait", newGroup()).at(420, getRelativeOffsetMiddleY(945.0792));
  waiting.insertWithTag("imgEgg", newImage("assets/newImage/scene/servantPets/type/icon5/3.png")).at(0, -70);
  waiting.insertWithTag("imgPlate", newSprite9Image({kPlate, {34, 185, 25, 185}})).at(0, 80).height(79.683).alpha(0.8);
  waiting.insertWithTag("_rtxtTime", newRichText({.color = color::green})).at(0, 80);

  auto noEgg = root.insertWithTag("_gNoEgg", newGroup()).at(420, getRelativeOffsetMiddleY(1017.282)).hidden();
  noEgg.insertWithTag("imgPlate", newSprite9Image({kPlate, {32, 124, 32, 124}})).height(128.5752);
  noEgg.insertWithTag("_txtNone", newText({.size = 20}));
}

void addPetInfo(Handle root) {
  // The servant's head and the shadow that replaces it share this point, so swapping one for the
  // other moves nothing.
  constexpr Point kCarrier{170, -25};
  auto info = root.insertWithTag("_gInfo", newGroup()).at(420, getRelativeOffsetMiddleY(1109.097)).hidden();
  // The pet appears about where the egg was: 1109.097 - 240 = 869.097 against 945.0792 - 70 =
  // 875.0792, before both are shifted alike for the screen's height.
  info.insertWithTag("_gPet", newGroup()).at(0, -240);
  info.insertWithTag("_gLight", newGroup()).at(0, -240);
  info.insertWithTag("imgPlate", newSprite9Image({kPlate, {32, 185, 25, 185}})).height(165.6212);
  info.insertWithTag("_gStar", newGroup()).at(0, 0);
  info.insertWithTag("_progress", newProgress({.sBgPath = "assets/newImage/common/progress/3_bg.png",
                                               .sProgressPath = "assets/newImage/common/progress/3.png",
                                               .iBgWidth = 333.5748}))
      .at(0, 45)
      .setValue(50);
  // Inserted after the bar at the same point, so the figures are drawn over it.
  info.insertWithTag("_rtxtExp", newRichText({.size = 20})).at(0, 45);
  info.insertWithTag("imgLvBg", newImage("assets/newImage/scene/servantPets/image/image24.png")).at(-185, 45);
  info.insertWithTag("_txtLv", newStrokeText({.text = "Lv.50", .size = 22})).at(-185, 45);
  info.insertWithTag("_txtName", newText({.size = 32})).at(0, -42);
  auto badge = info.insertWithTag("_gUp", newGroup()).at(195, 45);
  badge.insertWithTag("imgUp", newImage("assets/newImage/scene/servantPets/image/image25.png"));
  badge.insertWithTag("_txtUp", newStrokeText({.size = 20}));
  info.insertWithTag("_gZbSer", newGroup()).at(kCarrier).insertWithTag("_gHead", newGroup()).scaled(0.5);
  // The silhouette's tag has no leading underscore here, unlike the default, so a lookup of
  // `_imgSerShadow` does not find it in this panel. The group and its text keep their usual tags.
  addServantShadow(info, kCarrier, {.scale = 0.8, .silhouetteTag = "imgSerShadow"});
}

/// An all but invisible dew drop under a box that widens with its tip.
void addExperienceBox(Handle group, std::string_view tipTag) {
  // An alpha of 2 out of 255 is about 0.8 percent; the picture stays in the tree and keeps its
  // place.
  group.insertWithTag("imgDew", newImage("assets/newImage/common/image9/img59.png")).alpha255(2);
  // The box has to exist before the text, whose options take its handle in order to resize it.
  auto box = group.insertWithTag("imgBox", newImage("assets/newImage/scene/manhanFeast/box/rewardBox1.png")).at(0, -60);
  group
      .insertWithTag(tipTag, newStrokeText({.color = color::name,
                                            .strokeColor = {110, 28, 20},
                                            .offset = 2,
                                            .change_comp = box,
                                            .change_w = 1,
                                            .change_ow = 104}))
      .at(0, -60);
}

// The group's origin is the middle of the panel's top edge, so negative y lies above the panel.
// The panel ends at 343.4829: the buttons at 280 are on it, the grey tips at 365 and 395 below it.
// With the scene at x 375, the tips end at 375 + 370 = 745, 5 short of the right edge.
void addArrivalPanel(Handle scene) {
  auto lower = scene.insertWithTag("gBottom", newGroup()).at(0, 230);
  lower.insertWithTag("_btnChange", newTintButton("assets/newImage/scene/servantPets/button/btn1.png")).at(250, -85);
  lower.insertWithTag("_bmChange", newBMText({.font = font::btnTitle})).at(250, -55);
  lower.insertWithTag("imgPanel", newSprite9Image({"assets/image/scene2/rank/image1.png", {102, 247, 102, 247}}))
      .anchor(Top)
      .sized(750, 343.4829);
  lower.insertWithTag("_txtName", newText()).at(0, 45);
  lower.insertWithTag("_gStar", newGroup()).at(0, 82);
  auto lines = lower.insertWithTag("scrollView", newVerticalScrollView(709, 127)).at(0, 108, Top);
  for (int i = 1; i <= 3; ++i) {
    // The index alone sets the line's top, whatever the height of the text: 10, 42 and 74 for 1, 2
    // and 3.
    lines.insertWithTag(Joined("_rtxt", i), newRichText({.width = 620})).at(48, 32 * i - 22, TopLeft);
  }
  lower.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(-165, 280);
  lower.insertWithTag("_btnRefuse", common::newBtn_red::createBtn()).at(165, 280);
  lower.insertWithTag("_txtTip1", newText({.size = 22, .color = color::grey})).at(370, 365, Right);
  lower.insertWithTag("_txtTip2", newText({.size = 22, .color = color::grey})).at(370, 395, Right);
}

/// What an exchange brought, around the origin.
Prefab createChangeSuccess() {
  constexpr RichTextOptions kLine{.text = "xxxxxxxxxxxxxxxxxxxxxxx", .size = 26, .align = 0.5};
  Prefab root;
  root.insertWithTag("imgPlate", newImage("assets/image/scene/lingyange/box/box7.png")).at(0, -107.2587);
  root.insertWithTag("imgBanner", newImage("assets/image/scene/lingyange/other/succeed.png")).at(0, -222.7473);
  root.insertWithTag("_gIcon", newGroup()).at(0, -80);
  root.insertWithTag("_txtText", newRichText(kLine)).at(0, 40);
  root.insertWithTag("_txtText1", newRichText(kLine)).at(0, 80);
  return root;
}

/// The posters and the breed button, full screen.
Prefab createMainPosterView() {
  Prefab root;
  // The height is fixed and does not follow the screen; hanging from the top edge, the picture
  // covers screens up to 1623 high.
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/servantPets/bg/1.jpg")).at(375, 0, Top).sized(750, 1623);
  // The list's height and the breed button's y go through the same function, so the list's foot
  // stays just above the button's centre. In design numbers the foot is at 133.5674 + 1071 =
  // 1204.5674 and the button at 1222.379.
  root.insertWithTag(
          "_CusListView_1",
          newColumnList({.width = 682, .height = getRelativeOffsetY(1071), .hAlign = 1, .vAlign = 1, .columnCount = 1}))
      .at(375, 133.5674, Top);
  // Inserted after the list, so it is drawn over the posters; the breed button and the top bar
  // come later and stay above it.
  root.insertWithTag("imgLight",
                     newSprite9Image({"assets/newImage/scene/servantPets/image/image11.png", {530, 247, 400, 247}}))
      .at(375, 28.79944, Top)
      .sized(750, getRelativeOffsetHeight(1309));
  auto breed = root.insertWithTag("_gBreed", newGroup()).at(375, getRelativeOffsetY(1222.379));
  breed.insertWithTag("_btnBreed", newTintButton("assets/newImage/scene/servantPets/image/image26.png"));
  breed.insertWithTag("imgCaption", newImage("assets/newImage/scene/servantPets/tip/cn_tip5.png"));
  breed.insertWithTag("_imgBreedRed", newImage(art::redDot)).at(70, -40);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// The breeding ground, full screen. It starts with the waiting egg.
Prefab createBreedingPet() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/servantPets/bg/3.jpg")).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gWater", newGroup()).at(0, getRelativeOffsetMiddleY(667));
  // Measured from the middle, the foot is 1190.659 - 667 + 288 = 811.659 below it. The picture
  // therefore reaches the bottom edge of screens up to about 1623 high, and a smaller height would
  // bare the ground on tall ones.
  root.insertWithTag("imgFront", newImage("assets/newImage/scene/servantPets/bg/6.png"))
      .at(375, getRelativeOffsetMiddleY(1190.659))
      .sized(750, 576);
  addEggStates(root);
  addPetInfo(root);
  // This layer and `_gWater` start at the left edge, not on the centre line, so whatever goes into
  // them counts x from 0. `_gAnim` stands at the screen's own origin.
  root.insertWithTag("_gDew", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  root.insertWithTag("_gAnim", newGroup());

  auto experience = root.insertWithTag("_gExp", newGroup()).at(375, getRelativeOffsetMiddleY(375.3416));
  // Both groups hold the same picture tags, `imgDew` and `imgBox`, so these are found through
  // their group; only the tip's tag is unique. The boxes stand at x 375 - 90 = 285 and 375 - 230 =
  // 145.
  addExperienceBox(experience.insertWithTag("_gNorExp", newGroup()).at(-90, 130), "_txtDayTip");
  addExperienceBox(experience.insertWithTag("_gSpExp", newGroup()).at(-230, 0), "_txtSpTip");

  auto treasures = root.insertWithTag("gQizhen", newGroup()).at(620, getRelativeOffsetMiddleY(319.0393));
  treasures.insertWithTag("_btnQizhen", newTintButton("assets/newImage/scene/servantPets/bg/4.png"));
  treasures.insertWithTag("imgNameBg", newImage("assets/image/bg/bg167.png"));
  treasures.insertWithTag("imgName", newImage("assets/image/homeBg/name/13.png"));
  // The notice and the top bar use plain y values, so they keep their distance from the top edge
  // while the groups placed from the middle shift with the screen's height.
  root.insertWithTag("_gNotice", newGroup()).at(375, 93.38);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A pet that asks to be taken in, full screen.
Prefab createPetCome() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/servantPets/bg/2.jpg"));
  // The scene's children count from the centre line and the screen's middle, so they move as one.
  // The title at -520 is at 667 - 520 = 147 on the design canvas.
  auto scene = root.insertWithTag("gScene", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  scene.insertWithTag("imgTitle", newImage("assets/newImage/scene/servantPets/title/cn_zslf.png")).at(0, -520);
  scene.insertWithTag("_gPet", newGroup()).at(0, -80);
  scene.insertWithTag("_gChat", newGroup()).at(150, -280);
  // The panel comes last, so it is drawn over the pet where the two overlap.
  addArrivalPanel(scene);
  return root;
}

/// A poster in a cell 674 by 337; the origin is the top-left corner.
Prefab createPosterItem() {
  Prefab root;
  auto poster = root.insertWithTag("_GroupBg", newGroup()).at(337, 168.5);
  poster.insertWithTag("imgFrame", newImage("assets/newImage/scene/servantPets/image/image12.png"));
  poster.insertWithTag("_gBg", newGroup()).at(0, -15.3298);
  // Counted from the poster's centre, this is (337 + 315, 168.5 - 148) = (652, 20.5) in the cell,
  // near its top right corner.
  poster.insertWithTag("_imgBgRed", newImage(art::redDot)).at(315, -148);
  return root;
}

}  // namespace

// Only functions that return a whole prefab are listed. The `add` helpers fill a handle they are
// given and stay private to this namespace.
FABS_MODULE(createChangeSuccess, createMainPosterView, createBreedingPet, createPetCome, createPosterItem);
// The content is centred on x 0 around the origin, the banner 223 above it.
FABS_PLACE(popup, createChangeSuccess);
// The poster screen, its background "hanging from its top centre at the top edge", the poster list under it.
FABS_PLACE(screen, createMainPosterView);
// "A full-screen scene": a group "on the centre line at `layout.getRelativeOffsetMiddleY(667)` (the screen's middle)"
// holds it.
FABS_PLACE(screen, createPetCome);
// "A full-screen scene"; its groups "keep their place relative to the screen's middle".
FABS_PLACE(screen.larger(edge::bottom.onShort(),
                         "the foreground, placed from the middle, runs below a short screen's foot"),
           createBreedingPet);
// "A poster whose centre lies at (337, 168.5) from the cell's origin, the middle of a 674-by-337 cell": the cell's
// origin is its top-left corner.
FABS_PLACE(in("createMainPosterView", "_CusListView_1").box(674, 337), createPosterItem);
}  // namespace assets::fabs::home::qizhenView::qizhenViewFabs
