// The servants that the player fields in a fight, and their active skills.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

constexpr std::string_view kHeadFrame = "assets/newImage/scene/jinlongTemple/other/kuangOver.png";

void addStrengthPlate(Handle servant) {
  constexpr Point kRingPlace{-150, 0};
  auto info = servant.insertWithTag("_gInfo", newGroup()).at(0, 160);
  info.insertWithTag("_imgSelectBg", newImage("assets/image/bg/bg108.png")).sized(395.724, 84.7627);
  auto bonus = info.insertWithTag("_gAdd", newGroup());
  bonus.insertWithTag("imgPlate", newImage("assets/newImage/common/image9/img106.png")).width(420.3655);
  bonus.insertWithTag("imgRing", newImage("assets/image/servant/activeSkill/cir_1.png")).at(kRingPlace);
  bonus.insertWithTag("_gSkillIcon", newGroup()).at(kRingPlace).scaled(0.44);
  bonus.insertWithTag("_gEffect", newGroup()).at(kRingPlace);
  bonus.insertWithTag("_rtxtAddSkill", newBodyText({.size = 20, .width = 260.7704})).at(-100, 0, Left);
  info.insertWithTag("_txtFighting", newRichText({.color = {255, 233, 88}, .valign = 0.5}));
  info.insertWithTag("_gOffice", newGroup()).at(0, -45).scaled(1.5);
}

void addChangeCorner(Handle servant) {
  auto corner = servant.insertWithTag("_gAddServant", newGroup()).at(190, 20);
  corner.insertWithTag("imgFrame", newImage(kHeadFrame)).scaled(0.68).alpha(0.8);
  corner.insertWithTag("_gSerHead", newGroup());
  corner.insertWithTag("imgArrow", newImage("assets/newImage/scene/gameQA/arrow.png")).at(36, 32).scaled(0.4);
  corner.insertWithTag("imgLabel", newImage("assets/newImage/common/image9/img108.png")).at(0, 65);
  corner
      .insertWithTag("_txtFirst",
                     newStrokeText({.size = 20, .color = {255, 252, 223}, .strokeColor = color::darkOutline}))
      .at(0, 65);
}

/// A fighting servant's place, with the figure on the origin.
Prefab createFightServant() {
  Prefab root;
  root.insertWithTag("_gShadow", newGroup())
      .at(0, 40)
      .insertWithTag("imgShadow", newImage("assets/image/button/btn38.png"));
  auto servant = root.insertWithTag("_gServant", newGroup());
  servant.insertWithTag("_gRole", newGroup()).scaled(0.8);
  addStrengthPlate(servant);
  addChangeCorner(servant);
  auto prompt = root.insertWithTag("_gTip", newGroup());
  prompt.insertWithTag("imgPlate", newImage("assets/image/scene/alliance/bg/bg20.png")).scaled(0.65);
  prompt.insertWithTag("_txtSelect", newText({.size = 22, .color = {157, 157, 157}}));
  return root;
}

void addChosenServant(Handle root) {
  constexpr Point kHeadPlace{-235, 0};
  auto chosen = root.insertWithTag("_gFightTip", newGroup()).at(0, 180);
  chosen.insertWithTag(
      "imgPlate", newSprite9Image({"assets/newImage/scene/chuhanBattle/image/bg8.png", {50, 50, 50, 50}, 652.3898}));
  chosen.insertWithTag("imgCube", newImage("assets/newImage/common/other/cube.png")).at(-150, -40);
  chosen.insertWithTag("imgLine", newImage("assets/newImage/scene/canal/other/line1.png")).at(0, -20);
  chosen.insertWithTag("imgHeadBg", newImage("assets/newImage/common/image9/img109.png"))
      .at(kHeadPlace)
      .scaled(0.63)
      .alpha255(178);
  chosen.insertWithTag("imgFrame", newImage(kHeadFrame)).at(kHeadPlace).scaled(0.8).alpha(0.8);
  chosen.insertWithTag("_gHead", newGroup()).at(kHeadPlace);
  chosen.insertWithTag("_rtxtName", newRichText({.color = color::orange})).at(-130, -40, Left);
  chosen.insertWithTag("_rtxtFightNum", newRichText({.size = 22})).at(-130, 4, Left);
  chosen.insertWithTag("_txtTip", newText({.size = 22, .color = color::green})).at(-130, 38, Left);
}

/// The popup from which a servant is fielded. The origin is the title plate.
Prefab createServantList() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title6.png"));
  auto bonus = root.insertWithTag("_gAdd", newGroup()).at(-305, 62);
  bonus.insertWithTag("imgIcon", newImage("assets/image/scene/alliance/other/add.png"));
  bonus.insertWithTag("_txtAdd", newText({.color = color::body})).at(30, 0, Left);
  root.insertWithTag("imgPanel", newPanel(667, 942.65)).at(0, 1035, Bottom);
  root.insertWithTag("_cusList", newColumnList({.width = 660, .height = 920})).at(0, 564);
  root.insertWithTag("_btnUp", common::newBtn_yellow::createBtn()).at(0, 1078);
  addChosenServant(root);
  return root;
}

/// A row of that popup, from its top left corner.
Prefab createFightServantItem() {
  constexpr Color kDetail{232, 221, 219};
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(95, 95).scaled(0.9);
  root.insertWithTag("_gTag", newGroup()).at(400, 35);
  root.insertWithTag("_txtSerName", newText({.size = 26, .color = color::orange})).at(185, 35, Left);
  root.insertWithTag("_txtiSerLV", newRichText({.size = 26, .color = kDetail})).at(185, 75, Left);
  root.insertWithTag("_txtSerApt", newRichText({.size = 26, .color = kDetail})).at(185, 115, Left);
  root.insertWithTag("_txtSerProp", newRichText({.size = 26, .color = kDetail, .valign = 0.5})).at(185, 155, Left);
  root.insertWithTag("_btnChallenge", common::newBtn_yellow::createBtn()).at(560, 85);
  root.insertWithTag("_btnRecover", common::newBtn_red::createBtn()).at(560, 85);
  root.insertWithTag("_rtxtFightNum", newRichText({.size = 22})).at(560, 140);
  root.insertWithTag("_rtxtRecoverNum", newRichText({.size = 22})).at(560, 140);
  root.insertWithTag("imgLine", newImage(art::line)).at(335, 191);
  return root;
}

/// The banner of an active skill, from its top left corner.
Prefab createPlaySkill() {
  Prefab root;
  auto masked = root.insertWithTag("_maskBg", cui::newGroup()).mask("assets/image/other/mask.jpg");
  masked.insertWithTag("_img_bg", newImage("assets/image/servant/activeSkill/bg1.png")).anchor(TopLeft);
  auto skill = root.insertWithTag("_gSkill", newGroup()).at(110, 90);
  skill.insertWithTag("imgRing", newImage("assets/image/servant/activeSkill/cir_2.png"));
  skill.insertWithTag("_gIcon", newGroup()).scaled(0.8);
  root.insertWithTag("_gName", newGroup()).at(290, 45);
  root.insertWithTag("_rtxtDetail", newRichText({.width = 398.6176, .color = color::name})).at(200, 85, TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createFightServant, createServantList, createFightServantItem, createPlaySkill);
// "One fighting-servant slot", its shadow "40 below the slot's origin" and its plate "160 below the origin", with no
// frame or container; no holder or place is given.
FABS_PLACE(row, createFightServant);
// The active-skill banner: "the banner background `_img_bg`, anchored at its top-left corner", inside the masked
// group on the origin; no holder is named.
FABS_PLACE(row.origin(0, 0), createPlaySkill);
// The servant list popup has the 1166-high shared frame at its origin, hanging from it.
FABS_PLACE(centred, createServantList);
// "One row of the servant list, its origin at the row's top-left corner", "its foot is 191 below the origin, where the
// separator line lies centred 335 to the right": a row 670 wide.
FABS_PLACE(in("createServantList", "_cusList").box(670, 0).origin(0, 0), createFightServantItem);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
