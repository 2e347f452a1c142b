// The choice of a role for the investigation.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1 {
namespace {

constexpr std::string_view kChosenLabel = "assets/newImage/scene/bwEventNote/language/cn_9.png";
constexpr std::string_view kTakenLabel = "assets/newImage/scene/bwEventNote/language/cn_8.png";

/// A role's name, written downwards.
Owned newRoleName(Num size, Num width) {
  return newBMText({.size = size, .width = width, .anchorY = 0, .font = font::commonTitle});
}

void addPlayControl(Handle root, Point place, std::string_view path, Num scale, Num captionSize) {
  auto play = root.insertWithTag("_g_btnplay", newGroup()).at(place);
  play.insertWithTag("_btn_play", newTintButton(path)).scaled(scale);
  play.insertWithTag("_bm_play",
                     newBMText({.size = captionSize, .font = font::commonTitle, .charSpace = -5, .lineSpace = -5}));
}

/// Six places for role cards, full screen.
Prefab createChooseView() {
  constexpr Point kSlots[] = {{-270, -10}, {85, -162}, {265, -30}, {-94, 134}, {85, 167}, {-94, -196}};
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(kRoleBackdrop));
  root.insertWithTag("_txt_time", newRichText({.size = 30})).at(375, 140);
  root.insertWithTag("_txt_tip", newRichText({.size = 26})).at(375, 182);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/scene/bwEventNote/btn/btn5.png")).at(690, 50);
  root.insertWithTag("_bm_title", newBMText({.size = 45, .font = font::activeTip, .charSpace = 5})).at(375, 85);
  auto roles = root.insertWithTag("_g_roles", newGroup()).at(375, getRelativeOffsetMiddleY(584));
  for (int i = 1; Point slot : kSlots) roles.insertWithTag(Joined("g", i++), newGroup()).at(slot);

  auto bottom = addBottomGroup(root);
  bottom.insertWithTag("imgTipBg", newImage(kStrip)).at(389, -357, Right).sized(778.5081, 38.0904);
  addExplanationPanel(bottom);
  bottom.insertWithTag("_txt_taptip", newText()).at(362, -357, Right);
  bottom.insertWithTag("_txt_explain", newRichText({.size = 26})).at(0, -308);
  auto explanation = bottom.insertWithTag("cs_cusScrollView8", newCusScrollView({736, 220})).at(0, -275.58, Top);
  explanation.insertWithTag("_txt_info", newRichText({.width = 700})).at(368, 6, Top);
  root.insertWithTag("_gChat", newGroup()).at(0, 1297);
  return root;
}

/// A role's card, centred on its origin. The two labels and the play control share one spot.
Prefab createChooseItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/bwEventNote/image/12.png"));
  root.insertWithTag("_gRole", newContainer(170, 315));
  root.insertWithTag("imgBand", newImage(art::veil)).at(0, 130).sized(170.9623, 55.0648).alpha255(153);
  root.insertWithTag("imgTag", newSprite9Image({"assets/newImage/scene/bwEventNote/image/13.png", {17, 13, 17, 13}}))
      .at(-62, 130)
      .scaled(0.8);
  root.insertWithTag("_imgMy", newImage("assets/newImage/scene/chaotangBattle/other/imgMe.png")).at(-58, -132);
  root.insertWithTag("_g_sp", newGroup()).at(-58, 76);
  root.insertWithTag("_img_selected", newImage(kChosenLabel)).at(0, 17);
  root.insertWithTag("_img_other", newImage(kTakenLabel)).at(0, 17);
  root.insertWithTag("_bm_name", newRoleName(24, 26)).at(66, -148);
  root.insertWithTag("_txt_culture", newRichText({.size = 16, .width = 40})).at(-62, 130);
  root.insertWithTag("_txt_attr", newText({.size = 22})).at(20, 117);
  root.insertWithTag("_txt_num", newText({.size = 22})).at(20, 143);
  addPlayControl(root, {-4.8, 30}, "assets/newImage/scene/bwEventNote/btn/btn14.png", 1.4, 46);
  root.insertWithTag("_img_light",
                     newSprite9Image({"assets/newImage/scene/bwEventNote/image/8.png", {118, 74, 118, 74}}))
      .sized(240.3713, 388);
  return root;
}

/// A role's figure over its attributes, laid out about the origin.
Prefab createRoleInfoView() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(0, -270).scaled(0.9);
  root.insertWithTag("imgPanel", newImage("assets/newImage/scene/bwEventNote/bg/bg3.png")).at(0, 114).height(432);
  root.insertWithTag("imgTotalBg", newImage("assets/newImage/scene/bwEventNote/image/42.png")).at(0, -55);
  root.insertWithTag("imgSpBg", newImage(kStrip)).at(0, -2).sized(341.7351, 36.8707);
  root.insertWithTag("_bm_name", newRoleName(48, 40)).at(270, -480);
  root.insertWithTag("_img_select", newImage(kChosenLabel)).at(245.4, -162.6);
  root.insertWithTag("_img_team", newImage(kTakenLabel)).at(245.4, -164.1);
  CusListOptions values{
      .width = 452, .height = 230, .itemWidth = 240, .columnCount = 2, .lineGap = 50, .columnGap = 110};
  root.insertWithTag("_cl_attr", newGridList(values)).at(0, 40, Top);
  root.insertWithTag("_txt_total", newRichText()).at(0, -55);
  root.insertWithTag("_txt_tip", newText({.color = color::grey})).at(350, 305, Right);
  root.insertWithTag("_txt_sp", newRichText()).at(0, -2);
  addPlayControl(root, {249.6, -156.1}, "assets/newImage/scene/bwEventNote/btn/btn15.png", 1.5, 50);
  return root;
}

}  // namespace

FABS_MODULE(createChooseView, createChooseItem, createRoleInfoView);
// The information panel of one role is centred on its origin, reaching from y -480 to 330, with no frame.
FABS_PLACE(popup, createRoleInfoView);
// The role choice screen, "full screen, 750 wide, over the whole screen height".
FABS_PLACE(screen.larger(edge::sides | edge::bottom,
                         "the bottom panel reaches 58 below the bottom edge, and the tip strip, 779 wide, 15 past the "
                         "left edge and 14 past the right"),
           createChooseView);
// "Each slot takes one role card of `createChooseItem`", a "role card, centred on its origin", whose "glow frame
// 240.3713 x 388" is centred on the first slot, 105 from the left edge.
FABS_PLACE(in("createChooseView", "_g_roles/g1")
               .centredOnOrigin()
               .larger(edge::left, "the first slot's light reaches 15 past the left edge"),
           createChooseItem);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1
