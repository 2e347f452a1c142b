// Casting the summer palace's bronzes.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/palaceExploration.hpp"

namespace assets::fabs::active::summerPalaceView::MainViewFabs {
namespace {

constexpr std::string_view kShadow = "assets/newImage/scene/summerPalace/other/shadow.png";

void addCurrentPart(Handle root) {
  auto panel = root.insertWithTag("_gCurPro", newGroup()).at(445, 150);
  panel.insertWithTag("imgBg", newImage(art::shade)).height(140);
  panel.insertWithTag("imgPlate", newImage("assets/newImage/scene/summerPalace/image9/img1.png")).at(-200, -14);
  panel.insertWithTag("_gtxtBronze", newGroup()).at(-200, -32);
  panel.insertWithTag("_gtxtPart", newGroup()).at(-200, 4);
  panel.insertWithTag("_txtNeedTip", newText({.text = "needTip"})).at(-130, -35, Left);
  panel.insertWithTag("_gStar", newGroup()).at(-200, 50);
}

void addArrowsAndDetail(Handle root) {
  auto move = root.insertWithTag("_gMove", newGroup()).at(375, getRelativeOffsetY(1334));
  move.insertWithTag("_rightArrow", newImage(art::arrowRight)).at(330, -850);
  move.insertWithTag("_rightRed", newImage(art::redDot)).at(340, -890);
  move.insertWithTag("_leftArrow", newImage(art::arrowRight)).at(-330, -850).rotated(180);
  move.insertWithTag("_leftRed", newImage(art::redDot)).at(-340, -890);
  move.insertWithTag("imgDetailBg", newSprite9Image({"assets/image/image9/image200.png", {20, 20, 20, 20}, 574, 75}))
      .at(0, -545);
  move.insertWithTag("_txtDetail", newText({.size = 22, .width = 407})).at(0, -545);
}

/// One bronze on its stand, over the materials and the team's contributions; full screen.
Prefab createBronzeView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/summerPalace/bg/bg3.jpg"))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1001));
  root.insertWithTag("_imgShadow", newImage(kShadow)).at(375, 715);
  root.insertWithTag("_imgHammer", newImage("assets/newImage/scene/summerPalace/other/hammer.png"))
      .at(585, getRelativeOffsetY(640));
  root.insertWithTag("_btnAtlas", newTintButton("assets/newImage/scene/summerPalace/button/btn10.png")).at(80, 150);
  addCurrentPart(root);
  auto stand = root.insertWithTag("gStand", newGroup()).at(375, getRelativeOffsetY(1334));
  stand.insertWithTag("_gBronze", newGroup()).at(0, -850);
  stand.insertWithTag("_btnCasting", common::newBtn_yellow::createBtn()).at(0, -462);
  addArrowsAndDetail(root);
  root.insertWithTag("_gMaterial", newGroup()).at(375, getRelativeOffsetY(965));

  auto contributions = families::palace::addFootPanel(root, "gContribution");
  contributions.insertWithTag("txtHeading", newText({"铸造贡献"})).at(0, families::palace::kFootHeadingY);
  contributions
      .insertWithTag("imgNoticeBg",
                     newSprite9Image({"assets/newImage/common/image9/img19.png", {20, 20, 20, 20}, 735, 254}))
      .anchor(Bottom);
  contributions.insertWithTag("_gNotice", newGroup());
  contributions.insertWithTag("_txtTip", newText({.size = 22})).at(0, -127);

  auto bar = root.insertWithTag("_gTop", common::topView3::createTopView()).at(375, 32);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/summerPalace/title/title7.png"));
  return root;
}

/// A material; its icon lies on the origin.
Prefab createMaterialItem() {
  Prefab root;
  root.insertWithTag("imgPlate", newImage("assets/image/scene2/chouheung/img3.png")).at(86, 0).width(132);
  root.insertWithTag("_btnBg", newButton({{"assets/newImage/scene/summerPalace/image9/img7.png", kButtonInsets},
                                          {"assets/newImage/scene/summerPalace/image9/img10.png", kButtonInsets}}));
  root.insertWithTag("_gImgMal", newGroup()).scaled(0.7);
  root.insertWithTag("_rtxtMaterial", newRichText()).at(98, 0);
  return root;
}

/// The bronzes' rewards under two tabs; full screen, about the screen's centre.
Prefab createBronzeAtlas() {
  const double top = -0.5 * H();
  Prefab root;
  root.insertWithTag("imgBg", newImage(art::page)).sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("imgContentBg",
                     newSprite9Image({art::pagePanel, {20, 20, 20, 20}, 700, getRelativeOffsetHeight(1144)}))
      .at(0, top + 162, Top);
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-250, top + 134);
  tabs.insertWithTag("_btn1", newTabButton("兽首奖励", 28));
  tabs.insertWithTag("_btn2", newTabButton("铸造奖励", 28)).at(164, 0);
  auto bar = root.insertWithTag("_gTop", common::topView3::createTopView()).at(0, top + 32);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/summerPalace/title/title4.png"));
  return root;
}

/// What casting a bronze brings; the origin is the title plate.
Prefab createPreAwardView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/scene/mission/title/cn_title2.png"));
  root.insertWithTag("imgStage", newImage("assets/newImage/scene/summerPalace/bg/bg6.jpg")).at(0, 275).sized(652, 440);
  root.insertWithTag("imgShadow", newImage(kShadow)).at(0, 440).scaled(0.75);
  root.insertWithTag("imgPanel", newPanel(652, 371)).at(0, 505, Top);
  root.insertWithTag("txtProgress", newText({"当前进度："})).at(-300, 545, Left);
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line2.png")).at(0, 582);
  root.insertWithTag("txtAward", newText({"铸造奖励："})).at(-300, 615, Left);
  root.insertWithTag("_gAward", newGroup()).at(-300, 650);
  auto collected = root.insertWithTag("_gGet", newGroup()).at(0, 825);
  collected.insertWithTag("imgBar", newImage("assets/image/image9/image89.png")).width(601);
  collected.insertWithTag("imgStamp", newImage("assets/newImage/common/tip/tip2.png"));
  return root;
}

}  // namespace

FABS_MODULE(createBronzeView, createMaterialItem, createBronzeAtlas, createPreAwardView);
// The bronze casting view, "a full-screen page with no frame, shown at the screen's origin".
FABS_PLACE(screen, createBronzeView);
// The atlas is a full-screen page laid out around its origin, the screen's centre.
FABS_PLACE(popup, createBronzeAtlas);
// The controller puts "one material item per material into `_gMaterial`", each "built around its origin: a plate ...
// 132 wide, right of the origin"; no place is given for the first.
FABS_PLACE(in("createBronzeView", "_gMaterial"), createMaterialItem);
// The casting award preview stands in the 946-high shared frame at its origin, its title plate there.
FABS_PLACE(centred, createPreAwardView);
}  // namespace assets::fabs::active::summerPalaceView::MainViewFabs
