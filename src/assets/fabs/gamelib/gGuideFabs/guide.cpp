// The pieces of the new-player guide.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gGuideFabs {
namespace {

/// The opening, full screen: two text plates and two pictures to choose between.
Prefab createGuideBegin() {
  Prefab root;
  auto texts = root.insertWithTag("_gText", newGroup()).at(0, 1334);
  texts.insertWithTag("img_1", newImage(art::shade)).at(375, -1171.1).sized(736.8, 183.7);
  texts.insertWithTag("img_2", newImage(art::shade)).at(375, getRelativeOffsetMiddleY(-140.4127)).sized(381.5, 72.4);
  texts.insertWithTag("_txtTip1", newText({.size = 26, .width = 708.2, .color = color::name, .align = "center"}))
      .at(375, -1171.7);
  texts.insertWithTag("_txtTip2", newText({.size = 26})).at(375, getRelativeOffsetMiddleY(-153.4129));
  texts.insertWithTag("_txtTip3", newText({.size = 26})).at(375, getRelativeOffsetMiddleY(-118.9725), {0.5175, 0.6708});
  root.insertWithTag("_imgChoose1", newImage("assets/image/guide/choose1.png"))
      .at(195, getRelativeOffsetMiddleY(697.9006));
  root.insertWithTag("_imgChoose2", newImage("assets/image/guide/choose2.png"))
      .at(553.2, getRelativeOffsetMiddleY(776.6422));
  return root;
}

/// An illustration with the role's name, full screen.
Prefab createGuideCG() {
  Prefab root;
  root.insertWithTag("img_5", newBackdrop("assets/image/guide/cg_bg.jpg")).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("img_6", newImage("assets/image/guide/cg_text.png")).at(174.8, getRelativeOffsetMiddleY(339.7314));
  root.insertWithTag("img_7", newImage("assets/newImage/scene/wife/image/2.png"))
      .at(75.4, getRelativeOffsetMiddleY(279.6802));
  root.insertWithTag("_txtRoleName", newText({.size = 30, .color = color::highlight}))
      .at(75.5, getRelativeOffsetMiddleY(270.6804));
  root.insertWithTag("img_9", newImage("assets/image/guide/cg_mask.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 461);
  root.insertWithTag("img_8", newBackdrop("assets/image/guide/cg_light.png")).at(0.5 * W(), 0.4993 * H());
  return root;
}

/// A case folder's card, centred on its origin.
Prefab createGuideFolderDetail() {
  constexpr std::string_view kBullet = "assets/newImage/common/other/cube.png";
  constexpr double kNamesY = -183.7;
  Prefab root;
  root.insertWithTag("img_11", newImage("assets/newImage/common/image9/img14.png")).at(0, -270.1);
  root.insertWithTag("img_10", newImage("assets/image/guide/detail_bg.png"));
  root.insertWithTag("img_12", newImage(kBullet)).at(-245.5, kNamesY);
  root.insertWithTag("img_13", newImage(kBullet)).at(58, kNamesY);
  root.insertWithTag("img_14", newImage("assets/image/guide/cn_tip1.png")).at(-252.8, -150.3, Left);
  root.insertWithTag("_txtTip", newText()).at(0, -269.8);
  root.insertWithTag("_txtName1", newText({.color = color::darkOutline})).at(-235.6, kNamesY, Left);
  root.insertWithTag("_txtName2", newText({.color = color::darkOutline})).at(67.7, kNamesY, Left);
  root.insertWithTag("_rtxtEvent", newRichText({.width = 567.9, .color = {38, 33, 32}, .yDis = "2"}))
      .at(-242.9, -127, TopLeft);
  return root;
}

/// A role on the origin, under its speech bubble.
Prefab createGuideStoryRole() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup());
  auto bubble = root.insertWithTag("_gChat", newGroup()).at(0, -247.4);
  bubble.insertWithTag("img_17", newSprite9Image({"assets/image/image9/image85.png", {17, 45, 17, 45}, 270.6, 90.4}))
      .anchor(Bottom);
  bubble.insertWithTag("img_106", newImage("assets/image/chat/chat10.png"));
  bubble.insertWithTag("_txtChat", newText({.size = 22, .width = 244, .color = color::black})).at(0, -44.3);
  return root;
}

/// A tip on a plate, centred on its origin.
Prefab createGuideTip() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/image/image9/image223.png"));
  root.insertWithTag("_rtxtPlain", newRichText({.size = 26, .width = 613.6}));
  return root;
}

void addSpeech(Handle band, Num nameY, Point line) {
  band.insertWithTag("_txtName", newText({.size = 26, .color = color::highlight})).at(-345.7, nameY, Left);
  band.insertWithTag("_txtChat", newRichText({.width = 706, .color = color::name})).at(line, TopLeft);
}

/// A dialogue band, standing on its origin; its background is the controller's.
Prefab createGuideChat() {
  Prefab root;
  root.insertWithTag("_gChatBg", newGroup());
  addSpeech(root, -190.8, {-352.8, -163.6});
  root.insertWithTag("_txtNext", newText({.size = 28, .color = {94, 215, 255}})).at(366.2, -22.3, Right);
  return root;
}

/// A question on the bottom edge and two answers in the middle, full screen.
Prefab createGuideChoose() {
  constexpr ButtonOptions kAnswer{.default_ = art::row,
                                  .over = "assets/newImage/common/image9/img10_over.png",
                                  .text = "aaa",
                                  .size = 30,
                                  .defaultColor = color::name};
  Prefab root;
  auto band = root.insertWithTag("Group_30", newGroup()).at(375, getRelativeOffsetY(1334));
  band.insertWithTag("_imgChatBg", newImage("assets/image/image9/image225.png")).anchor(Bottom).sized(750, 213);
  addSpeech(band, -183.8, {-353.8, -161.6});
  auto answers = root.insertWithTag("Group_31", newGroup()).at(375, getRelativeOffsetMiddleY(581.8376));
  answers.insertWithTag("rect_2", newRect({668.8, 257.6, color::black})).alpha(0.6);
  answers.insertWithTag("_btnYes", newButton(kAnswer)).at(0, -60);
  answers.insertWithTag("_btnNo", newButton(kAnswer)).at(0, 64);
  return root;
}

}  // namespace

FABS_MODULE(createGuideBegin, createGuideCG, createGuideFolderDetail, createGuideStoryRole, createGuideTip,
            createGuideChat, createGuideChoose);
// The guide's opening overlay, its illustrated card and its choice, each full screen with the root's origin at the
// screen's top-left corner.
FABS_PLACE(screen, createGuideBegin, createGuideCG, createGuideChoose);
// The tip plate and the folder card are laid out around their origin, on which their backgrounds are centred.
FABS_PLACE(popup, createGuideTip, createGuideFolderDetail);
// "A role with a speech bubble; the origin is where the caller stands the figure", and the "dialogue band content; the
// origin is the band's bottom centre", "laid out for a band whose background the caller supplies": no group is named
// for either, so each is shown alone.
FABS_PLACE(row, createGuideStoryRole, createGuideChat);
}  // namespace assets::fabs::gamelib::gGuideFabs
