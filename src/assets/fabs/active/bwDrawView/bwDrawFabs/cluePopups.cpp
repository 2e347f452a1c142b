// The frameless popups that show a clue or a completed case, in screen coordinates.
#include "assets/fabs/active/bwDrawView/clueParts.hpp"

namespace assets::fabs::active::bwDrawView::bwDrawFabs {
namespace {

constexpr std::string_view kHalo = "assets/newImage/scene/plaiIsland/image/img13.png";
constexpr std::string_view kInfoPanel = "assets/newImage/scene/bwDraw/image/img20.png";
constexpr Color kCream{250, 225, 157};

/// The group that holds a popup. It stands on the foot of a design canvas that is centred on the screen.
Handle addPopupGroup(Handle root) {
  return root.insertWithTag("gPop", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
}

void addName(Handle popup, Num y) {
  popup.insertWithTag("imgNameBg", newImage("assets/newImage/scene/bwDraw/image/img19.png")).at(375, y);
  popup.insertWithTag("_txt_name", newRichText({.size = 28, .color = color::highlight})).at(375, y);
}

void addTipAndButton(Handle popup, std::string_view buttonTag, double buttonY) {
  popup.insertWithTag("_txt_tip", newRichText({.size = 22, .color = color::grey})).at(703.0929, buttonY + 80.62, Right);
  popup.insertWithTag(buttonTag, common::newBtn_yellow::createBtn()).at(375, buttonY);
}

struct ResultHead {
  Num bannerY, titleY, pictureY, pictureSide;
};

void addResultHead(Handle popup, const ResultHead& look) {
  popup.insertWithTag("_img_light", newImage(kHalo)).at(375, look.pictureY);
  popup.insertWithTag("imgBanner", newImage("assets/newImage/scene/bwDraw/image/img13.png"))
      .at(375, look.bannerY)
      .sized(750, 257);
  popup.insertWithTag("_bm_title", newBMText({.size = 100, .font = font::activeTip})).at(375, look.titleY);
  popup.insertWithTag("rectPicture", newRect({look.pictureSide, look.pictureSide, kCream})).at(375, look.pictureY);
}

void addResultPanel(Handle popup) {
  popup.insertWithTag("imgPanel", newImage(kInfoPanel)).at(375, -492);
  addName(popup, -595);
}

/// All nine clues of a case have been found.
Prefab createClueAll() {
  Prefab root;
  auto popup = addPopupGroup(root);
  addResultHead(popup, {.bannerY = -1023, .titleY = -985, .pictureY = -790, .pictureSide = 243});
  addCardSlots(popup.insertWithTag("_g_card", newGroup()).at(206.91, -1005.81).scaled(0.45), 174);
  addResultPanel(popup);
  popup.insertWithTag("_txt_info", newRichText({.size = 26})).at(375, -500);
  addTipAndButton(popup, "_btn_goto", -402);
  return root;
}

/// A new clue has been drawn.
Prefab createGetNewClue() {
  Prefab root;
  auto popup = addPopupGroup(root);
  addResultHead(popup, {.bannerY = -982, .titleY = -940, .pictureY = -775, .pictureSide = 186});
  popup.insertWithTag("_g_clue", newGroup()).at(375, -775);
  addStars(popup, StarSize::large).at(375, -775);
  addResultPanel(popup);
  popup.insertWithTag("_txt_info", newRichText({.width = 600})).at(77, -554, TopLeft);
  addTipAndButton(popup, "_btn_goto", -402);
  return root;
}

/// One clue. The ribbons "owned" and "missing" share a corner.
Prefab createClueDetail() {
  Prefab root;
  auto popup = addPopupGroup(root);
  popup.insertWithTag("imgPanel", newImage(kInfoPanel)).at(375, -570);
  popup.insertWithTag("_img_light", newImage(kHalo)).at(375, -854);
  popup.insertWithTag("rectPicture", newRect({186, 186, kCream})).at(375, -854);
  popup.insertWithTag("_g_clue", newGroup()).at(375, -854);
  addStars(popup, StarSize::large).at(373.7285, -719.9188);

  auto addRibbon = [&](std::string_view name, Point place, std::string_view path, Color outline) {
    auto ribbon = popup.insertWithTag(Joined("_g_", name), newGroup()).at(place).rotated(-39.9999);
    ribbon.insertWithTag("img_1", newImage(path)).scaled(0.9);
    ribbon.insertWithTag(Joined("_txt_", name), newStrokeText({.color = {255, 241, 215}, .strokeColor = outline}));
  };
  addRibbon("have", {310.9454, -923.5894}, "assets/newImage/common/tag/1.png", {32, 83, 36});
  addRibbon("no", {310.3382, -923.6333}, "assets/newImage/common/tag/5.png", {83, 32, 33});

  addName(popup, -674);
  popup.insertWithTag("_txt_num", newRichText()).at(77, -617, Left);
  popup.insertWithTag("_txt_info", newRichText({.width = 600})).at(77, -593, TopLeft);
  addTipAndButton(popup, "_btn_sendOrAsk", -482);
  return root;
}

/// The banner of a success, with a clue's icon and rewards.
Prefab createSuccessBox() {
  constexpr std::string_view kOrnament = "assets/newImage/scene/treasureShip/image/img70.png";
  Prefab root;
  auto popup = root.insertWithTag("_g_pop", newGroup()).at(0.5 * W(), 0.5 * H());
  popup.insertWithTag("_img_bg", newSprite9Image({art::banner, {293, 247, 169, 247}, 750, 514})).at(0, -257, Top);
  popup.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title25.png")).at(0, -100);
  auto window = popup.insertWithTag("_cs_cusScrollView", newCusScrollView({750, 280})).at(0, -25, Top);
  auto content = window.insertWithTag("_g_content", newGroup()).at(0, 280);
  content.insertWithTag("_txt_tip1", newRichText()).at(375, -255);
  content.insertWithTag("_g_clueIcon", newGroup()).at(375, -165);
  auto bottom = content.insertWithTag("_g_bottom", newGroup()).at(375, -55);
  bottom.insertWithTag("imgTipBg", newImage(art::shade)).sized(257, 45);
  bottom.insertWithTag("imgR", newImage(kOrnament)).at(210, 10).mirrored();
  bottom.insertWithTag("imgL", newImage(kOrnament)).at(-210, 10);
  bottom.insertWithTag("_txt_tip2", newRichText());
  bottom.insertWithTag("_g_reward", newGroup()).at(0, -80);
  return root;
}

/// The clue's icon for that banner, centred on the origin.
Prefab createClueIcon() {
  Prefab root;
  root.insertWithTag("_g_icon", newGroup()).scaled(0.65);
  addStars(root, StarSize::small).at(23, 28);
  auto badge = root.insertWithTag("_g_isNew", newGroup()).at(41, -41.0694);
  badge.insertWithTag("imgBadge", newImage("assets/newImage/scene/bwDraw/image/img7.png"));
  badge.insertWithTag("_txt_new", newStrokeText({.text = "123", .offset = 2}));
  addCountPlate(root).at(19, 43.1236);
  root.insertWithTag("_txt_num", newRichText({.text = "123", .size = 20})).at(50.8231, 43.9736, Right);
  return root;
}

}  // namespace

FABS_MODULE(createClueAll, createGetNewClue, createClueDetail, createSuccessBox, createClueIcon);
// The all-clues and new-clue popups, one layout with no frame: "everything sits in one plain group" at the screen's
// middle height, "so that the popup keeps its place relative to the screen's middle", laid out in screen coordinates.
FABS_PLACE(screen, createClueAll, createGetNewClue);
// The clue detail popup, with no frame: its one plain group kept "relative to the screen's middle", in screen
// coordinates.
FABS_PLACE(screen, createClueDetail);
// The success box, "a banner popup 750 × 514 at the screen's centre": its group stands at the middle of the screen.
FABS_PLACE(screen, createSuccessBox);
// "The success box's `_g_clueIcon` takes an icon of `createClueIcon`", the icon centred on its origin; no point of
// the holder is given.
FABS_PLACE(in("createSuccessBox", "_g_clueIcon").centredOnOrigin(), createClueIcon);
}  // namespace assets::fabs::active::bwDrawView::bwDrawFabs
