// The chat's blessings: choosing, wording and showing one, and picking the player for a visit message.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::multiChat::multiChatFabs {
namespace {

constexpr Color kHintGrey{118, 118, 118};
constexpr Color kHeadingTan{205, 188, 168};
constexpr Color kOptionLilac{248, 239, 255};

Prefab titledPopup(Prefab&& frame) {
  Prefab root;
  root.insertWithTag("_gBox", std::move(frame));
  root.insertWithTag("_bmTitle", newPopupTitle(40));
  return root;
}

Owned newEntryField(Num width, Num height) {
  return newInputField({.holder = "Enter",
                        .size = 26,
                        .width = width,
                        .height = height,
                        .holderColor = {161, 161, 160},
                        .align = "center"});
}

void addTypeHeading(Handle root) {
  constexpr std::string_view kCloud = "assets/newImage/common/other/cloud.png";
  auto heading = root.insertWithTag("gTop", newGroup()).at(0, 62);
  heading.insertWithTag("_img_type1", newImage(kCloud)).at(-90, 0, Right);
  heading.insertWithTag("_txt_blessType", newText({.text = "NoMsg", .size = 28}));
  heading.insertWithTag("_img_type2", newImage(kCloud)).at(90, 0, Right).mirrored();
}

void addTypeAndPreviewPages(Handle root) {
  auto types = root.insertWithTag("_g_blessType", newGroup()).at(0, 280);
  types.insertWithTag("imgPanel", newPanel(662.7, 386.3)).at(0, -193, Top);
  types.insertWithTag("_cl_blessType", newGridList({.width = 653, .height = 375, .topPadding = 5, .leftPadding = 5}))
      .at(0, -188, Top);
  auto preview = root.insertWithTag("_g_preview", newGroup()).at(0, 280);
  preview.insertWithTag("imgBg", newImage("assets/newImage/scene/chat/bg/blessBg.png")).at(325, 0, Right);
  auto window = preview.insertWithTag("container", newContainer(649.3, 378.2)).at(0, -189, Top);
  auto masked = window.insertWithTag("gMask", cui::newGroup()).mask("assets/image/other/mask3.jpg");
  masked.insertWithTag("_g_effect", newGroup()).scaled(1.1);
}

void addLinkLine(Handle line, std::string_view textTag, std::string_view linkTag) {
  line.insertWithTag("imgBar", newPanel(656, 60, {3, 3, 3, 3}));
  line.insertWithTag(textTag, newText({.text = "NoMsg", .size = 26, .color = kHintGrey})).at(-312, 0, Left);
  line.insertWithTag(linkTag, newRichText({.size = 26, .color = color::green})).at(312, 0, Right);
}

/// The popup that sends a blessing. The origin is the title plate.
Prefab createBlessView() {
  Prefab root = titledPopup(common::commonBox946::createCommonBox946());
  addTypeHeading(root);
  addTypeAndPreviewPages(root);
  root.insertWithTag("_btn_preview", common::newBtn_blue::createBtn()).at(0, 522);
  root.insertWithTag("_btn_quitPreview", common::newBtn_red::createBtn()).at(0, 522);
  addLinkLine(root.insertWithTag("_g_blessUser", newGroup()).at(0, 605), "_txt_blessUser", "_txt_linkUser");
  addLinkLine(root.insertWithTag("_g_blessMsg", newGroup()).at(0, 680), "_txt_blessMsg", "_txt_linkMsg");
  root.insertWithTag("_btn_sendBless", common::newBtn_yellow::createBtn()).at(0, 775);
  root.insertWithTag("imgStrip", newImage("assets/image/bg/bg24.png")).at(0, 834, Top).height(31.76);
  auto cost = root.insertWithTag("gProp", newGroup()).at(0, 850);
  cost.insertWithTag("_img_prop", newImage("assets/image/other/chatBless.png")).at(-80, 0, Left);
  cost.insertWithTag("_txt_propNum", newText({.text = "NoMsg", .size = 30, .color = color::green})).at(0, 0, Left);
  root.insertWithTag("_txt_hint", newText({.color = kHintGrey})).at(345, 928, Right);
  return root;
}

void addFieldFrame(Handle picker, Num width, Num height) {
  picker
      .insertWithTag("imgField",
                     newSprite9Image({"assets/newImage/common/image9/img21.png", {15, 63, 15, 63}, width, height}))
      .anchor(TopLeft);
}

void addDropDown(Handle picker, std::string_view name, Num width, Num height) {
  auto dropDown = picker.insertWithTag(Joined("_g", name), newGroup()).at(0, 44).hidden();
  dropDown.insertWithTag(Joined("_img", name), newDropDownPlate(width, height)).anchor(TopLeft);
  dropDown.insertWithTag("gItem", newGroup());
}

void addPickers(Handle root) {
  constexpr std::string_view kUnfold = "assets/newImage/common/button/btn40.png";
  auto server = root.insertWithTag("gSelectArea", newGroup()).at(-315, 130);
  addDropDown(server, "AreaScroll", 160.3, 119.3);
  addFieldFrame(server, 188.8, natural);
  server.insertWithTag("_ip_areaType", newEntryField(153.7, 33.9)).at(4, 4, TopLeft);
  server.insertWithTag("_btn_AreaDown", newButton({kUnfold})).at(175, 21);

  auto player = root.insertWithTag("gSelectPlayer", newGroup()).at(-105, 130);
  addFieldFrame(player, 235.4, 43);
  addDropDown(player, "PlayerScroll", 198, 123.2);
  player.insertWithTag("_ip_userID", newEntryField(191.9, 35.1)).at(4, 4, TopLeft);
  player.insertWithTag("_btn_PlayerDown", newButton({kUnfold})).at(218, 21);
}

/// The popup that finds the player for a visit message. The origin is the title plate.
Prefab createVisitMsgView() {
  Prefab root = titledPopup(common::commonBox946::createCommonBox946());
  root.insertWithTag("imgSearchPanel", newPanel(658.6, 147.5)).at(0, 60, Top);
  root.insertWithTag("_txt_req", newText({.size = 26, .color = kHeadingTan})).at(-312, 92, Left);
  root.insertWithTag("_btn_check", common::commonBtn::btn_pruple::createBtn()).at(240, 151);
  root.insertWithTag("imgPlayerPanel", newPanel(658.6, 531.5)).at(0, 225, Top);
  root.insertWithTag("_txt_playerInfo", newText({.size = 26, .color = kHeadingTan})).at(-312, 257, Left);
  root.insertWithTag("_gImgTop", newGroup()).at(226, 330);
  root.insertWithTag("imgRoleBg", newImage("assets/image/bg/bg122.png")).at(0, 520);
  auto window = root.insertWithTag("container", newContainer(614, 517.1)).at(0, 232, Top);
  window.insertWithTag("_gRole", newGroup()).at(0, 140).scaled(1.1);
  addPickers(root);
  auto name = root.insertWithTag("_g_nameAlliance", newGroup()).at(0, 705);
  name.insertWithTag("imgPlate", newSprite9Image({art::plate, {7, 23, 7, 29}, 400, 75}));
  name.insertWithTag("_rtxtName", newRichText({.width = 450, .color = color::name, .align = 0.5, .yDis = "5"}));
  root.insertWithTag("_btn_sure", common::newBtn_yellow::createBtn()).at(0, 828);
  return root;
}

/// The popup that takes a blessing's wording. The origin is the title plate.
Prefab createBlessWord() {
  Prefab root = titledPopup(common::commonBox546::createCommonBox546());
  root.insertWithTag("imgPanel", newPanel(658.6, 298.8)).at(0, 65, Top);
  root.insertWithTag("_ip_bless", newEntryField(635.8, 268.2)).at(-318, 80, TopLeft);
  root.insertWithTag("_btn_check", common::commonBtn::btn_pruple::createBtn()).at(150, 432);
  root.insertWithTag("_btn_sure", common::newBtn_yellow::createBtn()).at(-150, 432);
  return root;
}

/// A row of the player drop-down, from its bottom left corner.
Prefab createUserItem() {
  Prefab root;
  root.insertWithTag("imgBg", newDropDownPlate(195.8, 61)).at(0, -30.5, Left);
  root.insertWithTag("_txtName", newRichText({.text = "nickName", .color = kOptionLilac})).at(14, -44, Left);
  root.insertWithTag("_txtID", newRichText({.text = "ID: 123456789", .color = kOptionLilac})).at(14, -17, Left);
  return root;
}

/// A row of the server drop-down, from its bottom left corner.
Prefab createAreaItem() {
  Prefab root;
  root.insertWithTag("imgBg", newDropDownPlate(157.4, 30)).at(0, -15, Left);
  root.insertWithTag("_txtName", newRichText({.text = "nickName", .color = kOptionLilac}))
      .at(78.7, -15, {0.49, 0.5016});
  return root;
}

/// A count of blessings under its icon, whose left middle is the origin.
Prefab createBlessNumItem() {
  constexpr Point kCountPlace{36, 42};
  Prefab root;
  root.insertWithTag("imgBase", newImage("assets/newImage/scene/chat/other/bless2.png")).anchor(Left);
  root.insertWithTag("imgIcon", newImage("assets/newImage/scene/ovuCoinPush/image/img36.png")).anchor(Left);
  root.insertWithTag("imgPlate", newImage(art::plate)).at(kCountPlace).sized(71.7, 24.4);
  root.insertWithTag("_txt_blessNum", newRichText({.text = "888", .color = color::lemon})).at(kCountPlace);
  return root;
}

/// A cell of the grid of blessing types, from its top left corner.
Prefab createBlessTypeItem() {
  Prefab root;
  root.insertWithTag("_g_blessType", newGroup()).at(62.5, 62.5);
  root.insertWithTag("_img_selected", newImage("assets/newImage/common/box/box53.png")).anchor(TopLeft);
  auto badge = root.insertWithTag("_g_hold", newGroup()).hidden();
  badge.insertWithTag("imgBadge", newImage("assets/newImage/scene/chat/other/bless5.png")).anchor(TopLeft);
  badge.insertWithTag("_txt_hold", newRichText({.text = "888", .color = color::detail})).at(62.5, 62.5);
  return root;
}

void addGiftNames(Handle centre) {
  constexpr int kNameX = -285;
  auto sender = centre.insertWithTag("_g_name1", newGroup()).at(0, 150);
  sender.insertWithTag("_img_nameBg1", newImage("assets/newImage/scene/chat/other/bless1.png")).at(-320, 0, Left);
  sender.insertWithTag("_txt_sendName", newRichText({.size = 28, .color = color::highlight})).at(kNameX, 0, Left);
  sender.insertWithTag("_g_aniName1", newGroup()).at(-150, 0);
  constexpr StrokeTextOptions kBlessing{
      .size = 28, .width = 574.9, .color = color::highlight, .strokeColor = {37, 34, 33}, .offset = 2};
  auto blessing = centre.insertWithTag("_g_name2", newGroup()).at(0, 215);
  blessing.insertWithTag("_txt_blessName", newStrokeText(kBlessing)).at(kNameX, 0, Left);
  blessing.insertWithTag("_g_aniName2", newGroup()).at(-150, 0);
}

/// A gift shown over the whole screen.
Prefab createChatGiftView() {
  Prefab root;
  root.insertWithTag("_g_ani", newGroup()).at(375, getRelativeOffsetMiddleY(507.54)).scaled(2);
  auto centre = root.insertWithTag("g_Center", newGroup()).at(375, getRelativeOffsetMiddleY(694.54));
  auto caption = centre.insertWithTag("_g_btnGift", newGroup());
  caption.insertWithTag("imgPlate", newImage("assets/newImage/scene/wujDungeon/btn/btn2.png"));
  caption.insertWithTag("_bm_gift", newBMText({.text = "Text", .size = 86, .font = font::title}));
  addGiftNames(centre);
  auto check = centre.insertWithTag("g_check", newGroup()).at(340, 400);
  check.insertWithTag("_cb_check", newTickBox("over")).at(-130, 0);
  check.insertWithTag("_txt_check", newBodyText({.size = 22})).anchor(Right);
  root.insertWithTag("_g_danmu", newGroup());
  return root;
}

}  // namespace

FABS_MODULE(createBlessView, createVisitMsgView, createBlessWord, createUserItem, createAreaItem, createBlessNumItem,
            createBlessTypeItem, createChatGiftView);
// Each drop-down holds "at its top, an empty plain group `gItem`": "the player drop-down is 198.0 wide, room for the
// 195.8-wide rows of `createUserItem`", "the server drop-down is 160.3 wide, room for the 157.4-wide rows of
// `createAreaItem`". A row's "origin is its bottom left corner", its background 61 (or 30) high: the first row, on the
// group at the drop-down's top-left corner, has its origin that far down. Where across the drop-down the controller
// sets the rows is not given, so they stand from its left edge.
FABS_PLACE(in("createVisitMsgView", "gSelectPlayer/_gPlayerScroll/gItem").at(0, 61), createUserItem);
FABS_PLACE(in("createVisitMsgView", "gSelectArea/_gAreaScroll/gItem").at(0, 30), createAreaItem);
// "A small cell" of two icons and a count on a plate, with no frame or container; no holder or place is given.
FABS_PLACE(row, createBlessNumItem);
// The bless, word and visit popups have their shared frame (946 or 546 high) at their origin, hanging from it.
FABS_PLACE(centred, createBlessView, createBlessWord, createVisitMsgView);
// "A cell of the type grid whose origin is its top left corner", its slot "62.5 right of and 62.5 below the origin".
FABS_PLACE(in("createBlessView", "_g_blessType/_cl_blessType").box(125, 0).origin(0, 0), createBlessTypeItem);
// The full-screen gift overlay, laid out on the design canvas.
FABS_PLACE(screen, createChatGiftView);
}  // namespace assets::fabs::home::multiChat::multiChatFabs
