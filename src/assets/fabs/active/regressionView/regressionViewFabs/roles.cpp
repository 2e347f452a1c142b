// A returning player's role: starting a new one, or moving to another by phone login.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/ornamentHeading.hpp"

namespace assets::fabs::active::regressionView::regressionViewFabs {
namespace {

constexpr std::string_view kBackground = "assets/newImage/scene/regression/bg/8.jpg";
constexpr std::string_view kPanel = "assets/newImage/scene/regression/image/7.png";

Owned newEmptyLine(Color fill = {}) { return newRichText({.text = "", .size = 22, .color = fill}); }

/// The top bar at `x`, `y` and the countdown under it.
void addHeader(Handle root, double x, double y, Num timeSize) {
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(x, y);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/regression/title/4.png"));
  root.insertWithTag("imgTimeBg", newImage("assets/image/bg/bg23.png")).at(x, y + 68).height(40);
  root.insertWithTag("_txtTime", newRichText({.text = "", .size = timeSize, .color = color::green})).at(x, y + 68);
}

/// Two titled panels of awards, 670 high together, that hang from `x`, `top`.
void addAwardPanels(Handle parent, double x, double top) {
  parent.insertWithTag("imgPanel1", newImage(kPanel)).at(x, top + 155);
  parent.insertWithTag("imgTitle1", newImage("assets/newImage/scene/regression/title/5.png")).at(x, top + 30);
  parent.insertWithTag("imgPanel2", newSprite9Image({kPanel, {91, 233, 91, 233}, natural, 340})).at(x, top + 330, Top);
  parent.insertWithTag("imgTitle2", newImage("assets/newImage/scene/regression/title/6.png")).at(x, top + 360);
  ScrollViewOptions awards{.width = 750, .height = 150, .horizontalScrollDisabled = true};
  parent.insertWithTag("_cusScrollView1", newCusScrollView(awards)).at(x, top + 215, Bottom);
  parent.insertWithTag("_cusScrollView2", newCusScrollView(awards)).at(x, top + 470);
  parent.insertWithTag("_txtTip2", newEmptyLine()).at(x, top + 238);
  parent.insertWithTag("_txtTip3", newEmptyLine()).at(x, top + 270);
  parent.insertWithTag("_txtTip5", newEmptyLine()).at(x, top + 562);
}

/// A page for the event's frame; its origin is the centre of the design canvas.
Prefab createNewRoleView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kBackground, {547, 247, 440, 247}, 750, getRelativeOffsetHeight(1334)}))
      .at(0, -667, Top);
  addHeader(root, 0, -629, 24);
  root.insertWithTag("imgBubble", newImage(art::bubble)).at(150, -420);
  root.insertWithTag("_txtTop", newRichText({.text = "", .size = 22, .width = 335})).at(-17, -470, TopLeft);
  addAwardPanels(root, 0, -215);
  auto go = root.insertWithTag("_gBtn", newGroup()).at(0, 410);
  go.insertWithTag("_btnGoto", common::newBtn_yellow::createBtn());
  go.insertWithTag("_txtTip6", newEmptyLine(color::warning)).at(0, 58);
  auto owned = root.insertWithTag("_gHave", newGroup()).at(0, 410);
  owned.insertWithTag("imgCaption", newImage("assets/newImage/scene/regression/image/cn_8.png")).at(0, -12);
  owned.insertWithTag("_txtArea", newEmptyLine()).at(-130, 28);
  owned.insertWithTag("_txtID", newEmptyLine()).at(130, 28);
  return root;
}

Owned newTransferTab(std::string_view caption) {
  return newButton({.default_ = {"assets/newImage/scene/regression/image/10.png", kButtonInsets},
                    .over = {"assets/newImage/scene/regression/image/11.png", kButtonInsets},
                    .text = caption,
                    .size = 32,
                    .defaultColor = {161, 169, 177},
                    .overColor = {238, 183, 87}});
}

void addDownloadPanel(Handle root) {
  auto download = root.insertWithTag("_gDownLoad", newGroup()).hidden();
  Sprite9Options panel{"assets/newImage/scene/regression/image/14.png", {309, 77, 309, 77}, 700};
  download.insertWithTag("imgPanel", newSprite9Image(panel)).at(375, 620, Top);
  download.insertWithTag("imgHeading", newImage("assets/newImage/scene/regression/image/13.png")).at(375, 652);
  download.insertWithTag("_txtTitle", newRichText({.size = 28, .color = color::amber})).at(375, 652);
  download.insertWithTag("_txtDetail", newBodyText({.width = 650, .yDis = "15"})).at(50, 690, TopLeft);
  download.insertWithTag("_btnDownLoad", common::newBtn_yellow::createBtn()).at(375, 1200);
}

/// Moving to another role, full screen.
Prefab createTransferRole() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kBackground, {666, 374, 666, 374}, 750, getRelativeOffsetHeight(1334)}))
      .at(375, 0, Top);
  addHeader(root, 375, 36, 22);
  root.insertWithTag("imgIntro", newImage("assets/newImage/scene/regression/image/15.png"))
      .at(375, 364, Top)
      .sized(750, 205);
  RichTextOptions intro{.size = 22, .width = 730, .color = color::body, .yDis = "8"};
  root.insertWithTag("_txtTip1", newRichText(intro)).at(10, 384, TopLeft);
  root.insertWithTag("imgTabStrip", newImage("assets/newImage/scene/regression/image/12.jpg"))
      .at(375, 585)
      .sized(750, 70);
  root.insertWithTag("_tab1", newTransferTab("tab1")).at(5, 585, Left);
  root.insertWithTag("_tab2", newTransferTab("tab2")).at(745, 585, Right);
  addDownloadPanel(root);
  auto go = root.insertWithTag("_gGoto", newGroup());
  addAwardPanels(go, 375, 630);
  go.insertWithTag("_txtTip6", newRichText({.size = 20, .color = color::warning})).at(375, 1312);
  go.insertWithTag("_btnGoto", common::newBtn_yellow::createBtn()).at(375, 1252);
  return root;
}

void addFieldPlate(Handle root, std::string_view name, std::string_view icon, Num y) {
  root.insertWithTag(Joined("img", name), newImage(icon)).at(-205, y);
  Sprite9Options plate{"assets/newImage/scene/regression/image/16.png", {28, 16, 28, 16}, 400};
  root.insertWithTag(Joined("img", name, "Bg"), newSprite9Image(plate)).at(30, y);
}

Owned newField(Num width) {
  return newInputField({.holder = "Text Field",
                        .size = 32,
                        .width = width,
                        .height = 50,
                        .holderColor = {118, 118, 118},
                        .align = "left"});
}

/// The phone login; the origin is its title plate.
Prefab createPhoneCode() {
  Prefab root;
  root.insertWithTag("_imgBox", common::commonBox546::createCommonBox546())
      .insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("imgPanel", newPanel(660, 320, {76, 76, 76, 76})).at(0, 220);
  auto heading = root.insertWithTag("gTip", newGroup()).at(0, 65);
  StrokeTextOptions caption{.size = 32, .color = {255, 225, 188}, .strokeColor = color::blackOutline};
  families::addOrnamentHeading(heading, {"imgBand", "imgLeft", "imgRight"}, "_txtTip", newStrokeText(caption));
  heading.child("imgLeft").at(-160, 27);
  heading.child("imgRight").at(160, 27);
  addFieldPlate(root, "Phone", "assets/newImage/scene/regression/image/17.png", 195);
  root.insertWithTag("_textFieldPhone", newField(390)).at(30, 195);
  addFieldPlate(root, "Code", "assets/newImage/scene/regression/image/18.png", 295);
  root.insertWithTag("_textFieldCode", newField(250)).at(-165, 295, Left);
  root.insertWithTag("_btnGet", common::newBtn_red::createBtn()).at(158, 295);
  root.insertWithTag("_btnLogin", common::newBtn_yellow::createBtn()).at(0, 442);
  return root;
}

/// The notice that the move has worked, centred on its origin.
Prefab createTransferSuccess() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/11.png")).sized(750, 298);
  root.insertWithTag("_txtTip1", newRichText({.width = 600, .align = 0.5, .yDis = "6"}));
  root.insertWithTag("_txtTip2", newRichText({.size = 20})).at(300, 165, Right);
  return root;
}

}  // namespace

FABS_MODULE(createNewRoleView, createTransferRole, createPhoneCode, createTransferSuccess);
// A full screen of its own, laid out from the top-left corner of the design canvas.
FABS_PLACE(screen, createTransferRole);
// "A page for the event frame's page group `_gView` ..., laid out around an origin at the screen's centre".
FABS_PLACE(in("createMainView", "_gView").centredOnOrigin(), createNewRoleView);
// The success notice is centred on its origin.
FABS_PLACE(popup, createTransferSuccess);
// The phone login dialog is called centred on its origin, but its 546-high shared frame stands at the origin, hung
// from it 38 above: shown by that frame.
FABS_PLACE(centred, createPhoneCode);
}  // namespace assets::fabs::active::regressionView::regressionViewFabs
