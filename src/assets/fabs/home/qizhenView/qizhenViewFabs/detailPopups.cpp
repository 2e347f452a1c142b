// The popups that show and raise a treasure or a pet.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/qizhenView/petParts.hpp"

namespace assets::fabs::home::qizhenView::qizhenViewFabs {
namespace {

constexpr std::string_view kTitleBox = "assets/newImage/scene/wife/box/12.png";
constexpr std::string_view kSourceStrip = "assets/newImage/scene/servantQizhens/image/image15.png";
constexpr std::string_view kUpgradeItem = "assets/newImage/scene/servantPets/image/img27.png";
constexpr ServantShadow kLargeShadow{.scale = 1.7, .textSize = 24};

Owned newSectionTitle(std::string_view text, Num outline = {}) {
  return newStrokeText({.text = text, .size = 26, .strokeColor = color::blackOutline, .offset = outline});
}

void addSkillTab(Handle root) {
  auto tab = root.insertWithTag("_gTab1", newGroup());
  tab.insertWithTag("_tipBox", newImage(kTitleBox)).at(0, 695);
  tab.insertWithTag("_txtTip", newSectionTitle("skill")).at(0, 695);
  tab.insertWithTag("_txt_shortTxt", newText({.text = "skill", .color = color::grey})).at(320, 977, Right);
  auto skills =
      tab.insertWithTag(
             "_cs_view",
             newScrollView({.width = 664, .height = 238, .horizontalScrollDisabled = true, .isBounceEnabled = true}))
          .at(0, 722, Top);
  skills.insertWithTag("_g_skill", newGroup());
  tab.insertWithTag("_btnUp", common::newBtn_yellow::createBtn()).at(0, 1040).hidden();

  auto exchange = tab.insertWithTag("_gBtnExchange", newGroup()).at(0, 1040).hidden();
  exchange.insertWithTag("_btnExchange", common::newBtn_yellow::createBtn());
  exchange.insertWithTag("_imgExchangeRed", newImage(art::redDot)).at(68, -24);
  exchange.insertWithTag("_txtNeed", newRichText({.text = "               ", .size = 22})).at(-28.38, 58, Right);
  exchange.insertWithTag("imgNeedBg", newImage("assets/newImage/scene/buildMuseum/image/img15.png"))
      .at(-37.65, 58, Left);
  exchange.insertWithTag("_txtNeedNum", newRichText({.text = "50/50", .size = 22})).at(13, 58, Left);
  exchange.insertWithTag("_gNeedIcon", newGroup()).at(-11, 58);
}

void addSkinTab(Handle root) {
  constexpr double kWidth = 663.713;
  auto tab = root.insertWithTag("_gTab2", newGroup()).at(0, 673);
  auto clip = tab.insertWithTag("container", newContainer(kWidth, 320.1892)).anchor(Top);
  clip.insertWithTag("_gCenterGroup", newGroup()).at(-kWidth / 2, 130.9946);
  tab.insertWithTag("_rect_touch", newTouchArea(661.1116, 312.813)).at(0, 4, Top);
  tab.insertWithTag("_btnEquipSkin", common::newBtn_yellow::createBtn()).at(0, 380);
  tab.insertWithTag("_txtSkinTip", newText({.size = 26})).at(0, 380);
}

void addPetPicture(Handle root) {
  constexpr Point kCarrier{-245, 70};
  auto upper = root.insertWithTag("gTop", newGroup()).at(0, 367.4432);
  upper.insertWithTag("imgPanel", newPanel(668, 535)).at(0, -288.5, Top);
  upper.insertWithTag("imgPicture", newImage("assets/newImage/scene/servantQizhens/bg/bg10.jpg"))
      .at(0, -286, Top)
      .width(663);
  upper.insertWithTag("imgStrip", newImage(kSourceStrip)).at(0, 215).width(663);
  upper.insertWithTag("_txtApproach", newText({.text = "approach", .width = 641.9637})).at(0, 215);
  upper.insertWithTag("_gQizhen", newGroup()).at(0, -80);

  auto carrier = upper.insertWithTag("_gZbSer", newGroup()).at(kCarrier);
  carrier.insertWithTag("_gHead", newGroup());
  carrier.insertWithTag("imgNameBg", newImage("assets/image/bg/bg306.png")).at(0, 75).scaled(0.55, 0.6);
  carrier.insertWithTag("_txtSerName", newText({.size = 20})).at(0, 75);
  auto notOwned = upper.insertWithTag("_gNoHave", newGroup()).at(kCarrier);
  notOwned.insertWithTag("imgMark", newImage("assets/newImage/scene/servantQizhens/tip/tip1.png"));
  addServantShadow(upper, kCarrier, kLargeShadow);

  upper.insertWithTag("_gStar", newGroup()).at(0, 112).insertWithTag("imgStarBg", newImage(kStarPlate));
  upper.insertWithTag("imgNameBg", newImage(kNamePlate)).at(0, 155);
  upper.insertWithTag("_txtName", newRichText()).at(0, 155);
}

void addPetConditions(Handle lower) {
  auto section = lower.insertWithTag("_g_condition", newGroup()).at(0, 110);
  section.insertWithTag("_img_condibg", newImage("assets/newImage/scene/slotsMaster/image/image4.png"))
      .anchor(Top)
      .scaled(0.9, 1);
  section.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/servantPets/image/img29.png")).at(0, 4, Top);
  section.insertWithTag("_txt_break", newText()).at(0, 24);
  auto lines = section.insertWithTag("scrollView", newCusScrollView({603, 270})).at(0, 58, Top);
  lines.insertWithTag("_g_condi2", newGroup()).at(17.6047, 16.6707);
  auto badge = section.insertWithTag("_g_break", newGroup()).at(230, 180);
  badge.insertWithTag("imgBadge", newImage("assets/newImage/scene/nineSnakeWar/btn/btn1.png")).scaled(0.76);
  badge.insertWithTag("imgCaption", newImage("assets/newImage/scene/servantPets/tip/cn_tip6.png"));
  badge.insertWithTag("_img_lock", newImage("assets/newImage/scene/krvWorld/image/img5.png")).scaled(0.7);
}

void addPetForm(Handle form, int number) {
  form.insertWithTag(Joined("_gPet", number), newGroup()).at(0, -130);
  form.insertWithTag("imgPlate", newImage(art::plate)).at(0, 100).height(100);
  form.insertWithTag(Joined("_gStar", number), newGroup()).at(0, 100);
  form.insertWithTag(Joined("_txtName", number), newText({.text = "petName", .color = color::yellow})).at(0, 68);
  form.insertWithTag(Joined("_txtMax", number), newText({.size = 22, .color = color::green})).at(0, 132);
}

/// A treasure with its skills and skins on two tabs; the origin is the title plate.
Prefab createQizhenDetailView() {
  constexpr Point kCarrier{-245, 455};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgPicture", newImage("assets/newImage/scene/servantQizhens/bg/bg2.jpg")).at(0, 59.3478, Top);
  root.insertWithTag("_gQizhen", newGroup()).at(0, 265);
  root.insertWithTag("_img14", newImage(kStarPlate)).at(0, 455).sized(169, 32).hidden();
  root.insertWithTag("_gStart", newGroup()).at(0, 455);
  root.insertWithTag("imgNameBg", newImage(kNamePlate)).at(0, 500);
  root.insertWithTag("_txtName", newText({.text = ""})).at(0, 500);
  root.insertWithTag("_gHead", newGroup()).at(kCarrier);
  addServantShadow(root, kCarrier, kLargeShadow);
  root.insertWithTag("imgStrip", newImage(kSourceStrip)).at(0, 570).width(668);
  root.insertWithTag("_txtApproach", newRichText({.width = 608.2731})).at(0, 570);

  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-250, 640);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(164, 0);
  root.insertWithTag("imgPanel", newPanel(668, 329.6678)).at(0, 997.9481, Bottom);
  addSkillTab(root);
  addSkinTab(root);
  root.insertWithTag("_txtRedTip",
                     newText({.text = "                                       ", .color = color::warning}))
      .at(344.09, 1147, Right);
  return root;
}

/// A treasure's skin; the origin is the bottom centre.
Prefab createSkinItem() {
  Prefab root;
  root.insertWithTag("imgBox", newImage("assets/image/scene/servantPF/box/box3.png")).anchor(Bottom);
  root.insertWithTag("_rect", newTouchArea(216.2913, 312.813)).anchor(Bottom);
  root.insertWithTag("_gIcon", newGroup()).at(0, -185).scaled(0.5);
  auto name = root.insertWithTag("_gName", newGroup());
  name.insertWithTag("imgNameBg", newImage("assets/image/scene/servantPF/box/box4.png")).anchor(Bottom);
  name.insertWithTag("_txtName", newText()).at(0, -14, Bottom);
  root.insertWithTag("_gMark", newGroup()).at(0, -75).scaled(0.74);
  root.insertWithTag("_imgLD", newImage("assets/newImage/scene/home/active/mark2/2.png")).at(72, -245, Bottom);
  return root;
}

/// Feeding a treasure with materials; the origin is the title plate.
Prefab createUpView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgPanel", newPanel(668, 319.7247)).at(0, 702.4994, Top);
  root.insertWithTag("_CusListView_6",
                     newGridList({.width = 703, .height = 265, .hAlign = 1, .columnCount = 3, .columnGap = -20}))
      .at(0, 1017, Bottom);
  root.insertWithTag("_gBtnUp", newGroup()).at(0, 1074.151);
  root.insertWithTag("_tipBox2", newImage(kTitleBox)).at(11, 728);
  root.insertWithTag("_txtTip2", newSectionTitle("")).at(11, 728);

  root.insertWithTag("imgPicture", newImage("assets/newImage/scene/servantQizhens/bg/bg5.jpg")).at(0, 369.1738);
  root.insertWithTag("_gProgress", newGroup()).at(0, 650);
  root.insertWithTag("_gSkill", newGroup()).at(0, 555);
  root.insertWithTag("_tipBox", newImage(kTitleBox)).at(0, 485);
  root.insertWithTag("_txtTip", newSectionTitle("")).at(0, 485);
  root.insertWithTag("_gQizhen", newGroup()).at(0, 220);
  root.insertWithTag("imgNameBg", newImage(kNamePlate)).at(0, 425);
  root.insertWithTag("_txtName", newText({.text = ""})).at(0, 425);
  root.insertWithTag("imgStarBg", newImage(kStarPlate)).at(0, 385);
  root.insertWithTag("_gStar", newGroup()).at(0, 385);
  return root;
}

/// A material, under a check box as large as its frame; the origin is the top-left corner.
Prefab createUpItem() {
  Prefab root;
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/servantQizhens/image/image17.png")).at(122, 163);
  root.insertWithTag("_gIcon", newGroup()).at(122, 120);
  root.insertWithTag("imgExpBg", newImage("assets/newImage/scene/servantQizhens/image/image30.png")).at(122, 225);
  root.insertWithTag("_txtExp", newText({.size = 20, .color = color::green})).at(122, 225);
  root.insertWithTag("_txtName", newText()).at(122, 268);
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/servantQizhens/image/image20.png")).anchor(TopLeft);
  root.insertWithTag("_checkBox", newOverCheckBox("assets/image/other/isOpen.png", "over"))
      .at(122, 163)
      .sized(200, 280);
  return root;
}

/// A pet's details, in two frames of which the controller keeps one; the origin is the title plate.
Prefab createPetDetailView() {
  Prefab root;
  root.insertWithTag("_gBox1166", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_gBox946", common::commonBox946::createCommonBox946());
  root.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("_txt_tip", newText({.text = "", .color = color::grey})).at(334.567, 925.2289, Right);
  addPetPicture(root);

  auto lower = root.insertWithTag("gBottom", newGroup()).at(0, 630.5467);
  lower.insertWithTag("_img_bottombg", newPanel(668, 460.3084)).anchor(Top);
  lower.insertWithTag("imgTitleBox", newImage(kTitleBox)).at(0, 28);
  lower.insertWithTag("_txtEffectTip", newSectionTitle("pet effect", 2)).at(0, 28);
  lower.insertWithTag("_richTextEffect", newRichText()).at(0, 78);
  addPetConditions(lower);
  auto upgrade = lower.insertWithTag("_g_up", newGroup()).at(0, 188.5918);
  upgrade.insertWithTag("_txt_need", newRichText()).at(0, -50.0969);
  upgrade.insertWithTag("_btn_up", common::newBtn_yellow::createBtn());
  return root;
}

/// The places of a pet's background and icon in the court office; the origin is the background's.
Prefab createPetYamenItem() {
  Prefab root;
  root.insertWithTag("_gBG", newGroup());
  root.insertWithTag("_gIcon", newGroup()).at(75, -5.3349);
  return root;
}

/// Where a pet drops; the origin is the title plate.
Prefab createPetDropDetail() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox426::createCommonBox426());
  root.insertWithTag("imgPanel", newPanel(668, 270)).at(0, 330, Bottom);
  auto view = root.insertWithTag("scrollView",
                                 newScrollView({.width = 668, .height = 270, .topPadding = 20, .bottomPadding = 20}))
                  .at(0, 330, Bottom);
  view.insertWithTag("_txtTip", newRichText({.size = 26, .width = 625, .yDis = "20"})).at(334, 2, Top);
  return root;
}

/// A pet's present and next form; the origin is the screen's top-left corner.
Prefab createPetUpView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(375, 338.4937);
  frame.insertWithTag("_bmTitle", newPopupTitle(40));
  auto forms = root.insertWithTag("gTop", newGroup()).at(375, 694.4817);
  forms.insertWithTag("imgPicture", newImage("assets/newImage/scene/servantPets/bg/5.jpg")).at(0, 70);
  addPetForm(forms.insertWithTag("_gPetCur", newGroup()).at(-165, 130), 1);
  addPetForm(forms.insertWithTag("_gPetNext", newGroup()).at(165, 130), 2);
  forms.insertWithTag("_imgArrow", newImage("assets/image/other/guide.png")).at(0, 20).rotated(-90);

  auto lower = root.insertWithTag("gBottom", newGroup()).at(375, 1192.4);
  lower.insertWithTag("_txtTip", newText({.size = 26, .color = color::green}));
  auto upgrade = lower.insertWithTag("_gUp", newGroup());
  upgrade.insertWithTag("_btnUp", common::newBtn_yellow::createBtn());
  auto cost = upgrade.insertWithTag("_gProp", newGroup()).at(0, -58);
  cost.insertWithTag("_imgProp", newImage(kUpgradeItem)).at(-45, 0).scaled(0.6);
  cost.insertWithTag("_rtxtProp", newRichText({.size = 26, .color = color::green})).at(-15, 0, Left);

  auto stock = root.insertWithTag("_gTopProp", newGroup()).at(675.1649, 397.2506);
  stock.insertWithTag("imgIcon", newImage(kUpgradeItem)).at(-140, 0).scaled(0.6);
  stock
      .insertWithTag("imgPlate",
                     newSprite9Image({"assets/newImage/scene/shop/box/box1.png", {10, 49, 7, 49}, 107.6123, 38}))
      .at(-65, 0);
  stock.insertWithTag("_txtPropNum", newText({.text = "10000", .size = 26})).at(-65, 0);
  stock.insertWithTag("_btnPropAdd", newSwapButton("assets/newImage/scene/home/btn4.png")).at(10, 0);
  return root;
}

/// A numbered condition; the origin is the number's centre.
Prefab createLockItem() {
  Prefab root;
  root.insertWithTag("imgBadge", newImage("assets/newImage/scene/sectBattle/image/tip_bg3.png")).scaled(0.7);
  root.insertWithTag("_txtIndex", newStrokeText({.text = "1", .strokeColor = {102, 40, 28}, .offset = 2}));
  root.insertWithTag("_rtxtLock", newRichText({.text = "aaaaaaaaaa", .width = 413.711, .valign = 0.5}))
      .at(20.0113, -10, TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createQizhenDetailView, createSkinItem, createUpView, createUpItem, createPetDetailView, createPetYamenItem,
            createPetDropDetail, createPetUpView, createLockItem);
// The skin cards go into the tab's card row `_gCenterGroup`; where the controller sets each is not given: a card stands
// at the row's origin until the controller places it. A card is "built upwards from its origin, which is the middle of
// its bottom edge", its touch area "216.2913 by 312.813" anchored there.
FABS_PLACE(in("createQizhenDetailView", "_gTab2/container/_gCenterGroup")
               .box(216.2913, 312.813, 108.14565, 312.813)
               .larger(edge::left, "a card waits on the card row's origin, its touch area past the left edge"),
           createSkinItem);
// The detail, drop and upgrade popups run down from their origin, the centre of their shared frame's title plate.
FABS_PLACE(centred, createPetDetailView, createPetDropDetail, createQizhenDetailView, createUpView);
// "A material cell whose content is centred on x 122 from an origin at its top left", "three a row": a cell 244 wide.
FABS_PLACE(in("createUpView", "_CusListView_6").box(244, 0).origin(0, 0), createUpItem);
// "The controller puts numbered condition lines from `createLockItem` into `_g_condi2`, one under the other", each line
// with "the index badge ... at the origin"; the first stands at the group's origin, as no point is given.
FABS_PLACE(in("createPetDetailView", "gBottom/_g_condition/scrollView/_g_condi2"), createLockItem);
// "Two empty groups: the background holder `_gBG` at the origin and the icon holder `_gIcon` 75 right of and 5.3349
// above it"; the controller "places `createPetYamenItem` cells where its court-office screens need them", which are
// not named.
FABS_PLACE(row, createPetYamenItem);
// "Laid out on the screen's own coordinates (centre line x 375)", its frame "at (375, 338.4937)".
FABS_PLACE(screen, createPetUpView);
}  // namespace assets::fabs::home::qizhenView::qizhenViewFabs
