// The characters who can be courted: their list, one's detail page and information, and the favour bar.
#include "assets/fabs/active/qySpringView/characterParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab3 {
namespace {

constexpr std::string_view kBadgeFrame = "assets/newImage/scene2/qySpringDLC/image/6.png";
constexpr Color kBadgeOutline{73, 23, 41};

Owned newFavourText(std::string_view text, Num size, Color fill, Color outline) {
  return newStrokeText(
      {.text = text, .size = size, .color = fill, .strokeColor = outline, .offset = 2, .align = "center"});
}

/// The list, full screen.
Prefab createAvEnterView() {
  Prefab root;
  root.insertWithTag("img_330", newBackdrop("assets/newImage/scene2/qySpringDLC/bg/2.jpg")).at(375, 0, Top);
  root.insertWithTag("_cl_list", newColumnList({.width = 750,
                                                .height = getRelativeOffsetY(1200),
                                                .lineGap = 15,
                                                .topPadding = 10,
                                                .bottomPadding = 30,
                                                .leftPadding = 28}))
      .at(375, 134, Top);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
  return root;
}

/// Its row, from the top-left corner.
Prefab createAvItem() {
  Prefab root;
  auto row = root.insertWithTag("_g_touch", newGroup()).at(375, 130);
  row.insertWithTag("img_172", newSprite9Image({"assets/newImage/scene2/qySpringDLC/image/17.png", {15, 17, 15, 17}}));
  row.insertWithTag("container_1", newContainer(675, 226))
      .insertWithTag("_g_av", newGroup())
      .at(-2.5, 253)
      .scaled(0.65);
  row.insertWithTag("img_name2", newImage(kNamePlate)).at(-225, -18).scaled(0.6);
  row.insertWithTag("_g_avName", newGroup()).at(-220, -25).scaled(0.75);
  row.insertWithTag("img", newImage("assets/image/box/box4.png")).at(-340, 95, Left).scaled(1.58, 1.1);
  row.insertWithTag("img_0", newImage("assets/newImage/scene2/qySpringDLC/image/18.png")).at(245, -5);
  row.insertWithTag("_txt_add", newCentredText({.color = color::name})).at(-335, 95, Left);

  auto favour = row.insertWithTag("_g_unlock", newGroup()).at(245, -12);
  favour.insertWithTag("img_1", newImage(kFavourBadge));
  favour.insertWithTag("_txt_level", newFavourText("1", 36, color::name, color::black));
  favour.insertWithTag("_txt_lvName", newFavourText(kPlaceholder, 24, color::name, color::black)).at(0, 31);
  favour.insertWithTag("_txt_love", newFavourText(kPlaceholder, 24, color::body, color::black)).at(0, 60);

  auto lock = row.insertWithTag("_g_lock", newGroup());
  lock.insertWithTag("_txt_lock", newText({.size = 30, .color = {186, 186, 186}})).at(245, 0);
  lock.insertWithTag("img_dark", newImage(art::veil)).sized(693, 243).alpha255(89);
  row.insertWithTag("_img_red", newImage(art::redDot)).at(330, -106);
  return root;
}

void addCourtingButtons(Handle root) {
  auto addButton = [&](std::string_view tag, std::string_view captionTag, std::string_view caption, Num x, double y,
                       double captionY) {
    root.insertWithTag(tag, newOverButton("assets/newImage/scene2/qySpringDLC/btn/6.png")).at(x, getRelativeOffsetY(y));
    root.insertWithTag(captionTag, newText({.text = caption, .color = {80, 49, 24}}))
        .at(x, getRelativeOffsetY(captionY));
  };
  addButton("_btn_chat", "_txt_btnChat", "1", 605, 828, 821);
  root.insertWithTag("_img_chatRed", newImage(art::redDot)).at(633, getRelativeOffsetY(783));
  addButton("_btn_gift", "_txt_btnGift", "2", 659, 919, 913);
  addButton("_btn_good", "_txt_btnGood", "3", 575, 991, 987);
  addButton("_btn_info", "_txt_btnInfo", "4", 619, 1098, 1092);

  auto memoirs = root.insertWithTag("_g_memoirs", newGroup()).at(150, getRelativeOffsetY(1078));
  memoirs.insertWithTag("img_47", newImage("assets/newImage/scene2/qySpringDLC/btn/3.png"));
  memoirs.insertWithTag("_bm_memoirs", newBMText({.size = 56, .font = font::btnTitle})).at(0, 23);
}

/// One character's page, full screen.
Prefab createAvDetailView() {
  Prefab root = characterScene();
  root.insertWithTag("img_name2", newImage(kNamePlate)).at(90, getRelativeOffsetMiddleY(434));
  root.insertWithTag("img", newImage(kBadgeFrame)).at(95, getRelativeOffsetMiddleY(269));
  root.insertWithTag("img_1_0", newImage(kFavourBadge)).at(95, getRelativeOffsetMiddleY(273)).scaled(0.7);
  root.insertWithTag("_g_avName", newGroup()).at(97, getRelativeOffsetMiddleY(419));
  auto greeting = root.insertWithTag("_g_talk", newGroup()).at(550, getRelativeOffsetMiddleY(224));
  greeting.insertWithTag("img_130", newSprite9Image({art::bubble, {48, 123, 48, 123}}));
  greeting.insertWithTag("_txt_talk", newCentredText({.width = 330})).at(0, -13);

  root.insertWithTag("img_0_0", newImage("assets/newImage/scene2/qySpringDLC/image/22.jpg"))
      .at(375, getRelativeOffsetY(1334), Bottom);
  root.insertWithTag("img_0", newImage("assets/newImage/scene2/qySpringDLC/image/23.png"))
      .at(375, getRelativeOffsetY(1165), Bottom)
      .sized(750, 413);
  root.insertWithTag("_img_left", newImage(art::arrowRight)).at(45, getRelativeOffsetMiddleY(667)).rotated(180);
  root.insertWithTag("_img_right", newImage(art::arrowRight)).at(705, getRelativeOffsetMiddleY(667));
  auto change = root.insertWithTag("_g_change", newGroup()).at(95, getRelativeOffsetMiddleY(569));
  change.insertWithTag("img_47", newImage("assets/newImage/scene2/qySpringDLC/btn/2.png"));
  change
      .insertWithTag(
          "_txt_change",
          newStrokeText({.text = "", .color = {243, 235, 196}, .strokeColor = color::darkOutline, .offset = 2}))
      .at(0, 28);
  addCourtingButtons(root);

  root.insertWithTag("_txt_good", newStrokeText({.text = "1", .size = 36, .strokeColor = kBadgeOutline, .offset = 2}))
      .at(95, getRelativeOffsetMiddleY(271));
  root.insertWithTag("_txt_add", newRichText({.color = color::name})).at(375, getRelativeOffsetY(1195));
  root.insertWithTag("_g_goodComp", newGroup()).at(375, getRelativeOffsetY(1334));
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
  return root;
}

/// The favour bar, which stands on its origin.
Prefab createGoodComp() {
  constexpr Face kReward{"assets/newImage/scene2/qySpringDLC/btn/4.png", kButtonInsets};
  Prefab root;
  auto bar = root.insertWithTag("g_proGood", newGroup()).at(-1, -57);
  addFavourBar(bar, "_pro_good", art::orangeFill, 470);
  bar.insertWithTag("_txt_good", newStrokeText({.color = color::body, .strokeColor = color::darkOutline}));
  root.insertWithTag("img_1129", newImage(kBadgeFrame)).at(-265, -60).sized(77, 77);
  root.insertWithTag("img_1129_0", newImage(kFavourBadge)).at(-265, -57).scaled(0.6);
  root.insertWithTag("_txt_level", newFavourText("1", 30, color::name, kBadgeOutline)).at(-266, -57);
  root.insertWithTag("_txt_lvName", newFavourText(kPlaceholder, 22, color::name, color::darkOutline)).at(-265, -29);
  root.insertWithTag("_btn_reward", newShrinkButton(kReward, 0.95)).at(265, -60);
  return root;
}

/// A character who has just been won, full screen.
Prefab createAvUnlockView() {
  constexpr std::string_view kBox = "assets/newImage/scene2/qySpringDLC/image/28.png";
  Prefab root = characterScene("assets/newImage/scene2/qySpringDLC/bg/1.jpg");
  root.insertWithTag("_img_name", newImage(kNamePlate)).at(115, getRelativeOffsetMiddleY(409));
  root.insertWithTag("_g_avName", newGroup()).at(123, getRelativeOffsetMiddleY(389));
  auto heading = root.insertWithTag("g_713", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  heading.insertWithTag("_bm_title", newBMText({.text = "", .size = 90, .font = font::activeTip})).at(375, -1180);

  auto panel = root.insertWithTag("_g_bottom", newGroup()).at(0, getRelativeOffsetY(1334));
  panel.insertWithTag("img", newSprite9Image({kBox, {17, 16, 17, 16}, 486, 150})).at(375, -400);
  panel.insertWithTag("img_0", newSprite9Image({kBox, {17, 16, 17, 16}, 712, 242})).at(375, -170);
  panel.insertWithTag("img_163", newImage("assets/newImage/scene2/qySpringDLC/image/14.png"))
      .at(375, -445)
      .sized(158, 42);
  panel.insertWithTag("_txt_tip", newText({.size = 30, .color = color::highlight})).at(375, -445);
  panel.insertWithTag("_txt_add", newCentredText({.size = 26, .width = 470, .color = color::name, .yDis = "5"}))
      .at(375, -375);
  panel.insertWithTag("_txt_instro", newText({.size = 26, .width = 640, .color = color::name})).at(55, -255, TopLeft);
  panel.insertWithTag("_txt_unlock", newRichText({.size = 26, .color = color::name})).at(375, -95, Top);
  return root;
}

}  // namespace

FABS_MODULE(createAvEnterView, createAvItem, createAvDetailView, createGoodComp, createAvUnlockView);
// The character list, a full-screen list under the top bar; the detail page of one character, its figure on a scenic
// background; and the unlock screen, a full-screen presentation of a character.
FABS_PLACE(screen, createAvEnterView, createAvDetailView, createAvUnlockView);
// The controller "fills `_cl_list` with `createAvItem` rows, one per character"; "every element of the row lies in the
// touch group `_g_touch` at (375, 130)", measured from the row's top-left corner.
// A character row from its top-left corner, its figure's container centred at x 375, the middle of the 750-wide list: a
// row of the list's width. From the list's "`leftPadding` 28" it stands 28 right of the list's centre, as those
// numbers put it; its veil, 693 wide, still ends inside the list.
FABS_PLACE(in("createAvEnterView", "_cl_list").box(750, 0).origin(0, 0), createAvItem);
// "The bar's origin is the point of the holder that takes it, the bottom centre of the screen on all three host
// screens; everything in it lies above that point."
FABS_PLACE(in("createAvDetailView", "_g_goodComp"), createGoodComp);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab3
