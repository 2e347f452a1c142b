// The event in which an alliance's members take a common nickname.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::warlordsView::warlordsViewFabs {
namespace {

// Builds the node trees for the nickname event: the main screen, a reward tier, the member list
// and its rows, a message card, and the popups for a claimed reward and for writing a message.
// Each create function starts an empty Prefab, inserts tagged children and returns it. The tags
// are how a controller reaches the nodes, so a renamed tag must change there too. The texts are
// starting values, and parts that depend on the player's state begin hidden. Child positions count
// from the parent's origin, with y growing downwards.
constexpr Color kInk{97, 84, 56};
constexpr std::string_view kLeaderPrompt = "请盟主设置联盟专属昵称";
constexpr std::string_view kInputPlate = "assets/image/scene2/warlords/box/box1.png";
constexpr std::string_view kChangedStamp = "assets/image/scene2/warlords/tip/tip1.png";
constexpr std::string_view kHeadFrame = "assets/image/headBg/headBg1.png";

// Both name forms take their field from here, so they differ in hint and width but share height,
// colours and centring. The caller gets an owned node and has to insert it.
Owned newNameInput(std::string_view holder, Num width) {
  return newInputField({.holder = holder,
                        .width = width,
                        .height = 42.31,
                        .textColor = kInk,
                        .holderColor = {64, 58, 48},
                        .align = "center"});
}

Owned newCounter(std::string_view text) { return newText({.text = text, .size = 22, .color = color::green}); }

// The texts hang from a group at (375, 176.12), so their offsets are mostly negative: the rule
// lands at y 91.12, the date at 120.12 and the countdown at 150.12. The strip behind them is a
// child of the root, not of that group, and has to be moved separately.
void addEventInfo(Handle root) {
  constexpr Color kGrey{156, 156, 154};
  constexpr std::string_view kRule = "活动期间，联盟成员修改统一联盟昵称即可获得丰厚奖励";
  root.insertWithTag("img_17",
                     newSprite9Image({"assets/newImage/common/image9/img3.png", {19, 247, 19, 247}, 750, 100.14}))
      .at(375, 121.36);
  auto info = root.insertWithTag("gActiveInfo", newGroup()).at(375, 176.12);
  info.insertWithTag("txt_42", newText({.text = kRule, .size = 20, .color = kGrey})).at(0, -85);
  info.insertWithTag("_txtDate", newRichText({.text = "活动日期", .size = 20, .color = kGrey})).at(-174.76, -56, Left);
  info.insertWithTag("_txtTime", newRichText({.text = "活动倒计时", .size = 20, .color = kGrey}))
      .at(-174.76, -26, Left);
  // This picture belongs to the same group but stands far below the texts: 176.12 + 330 puts its
  // centre at y 506.12 on the screen.
  info.insertWithTag("img_3", newImage("assets/image/scene/allianceMass/box/box1.png")).at(0, 330).sized(750, 94);
}

// Stands within about a unit of the member form's place, so the two can't be read together. It
// starts hidden; showing it means hiding `_gChangeName`.
void addLeaderForm(Handle root) {
  auto form = root.insertWithTag("_gPrefixName", newGroup()).at(375, 255.92).hidden();
  form.insertWithTag("img_84", newImage(kInputPlate)).at(0, 49);
  form.insertWithTag("_txtPrefixTip", newText({.text = kLeaderPrompt, .color = kInk})).at(0, -10);
  // The field is centred on x -35.35, so it runs from -147.54 to 76.84 and leaves the right end of
  // the plate to the length counter at 114.63.
  form.insertWithTag("_inputPrefix", newNameInput("请输入专属昵称", 224.38)).at(-35.35, 49.46);
  form.insertWithTag("_txtPrefixLen", newCounter("5/5")).at(114.63, 47.82);
  form.insertWithTag("_btnPrefix", common::newBtn_yellow::createBtn()).at(0, 125);
}

// Of the three alternative groups this is the one that starts visible, so it is what shows until
// something switches them.
void addMemberForm(Handle root) {
  constexpr std::string_view kCondition = "（修改包含专属字符的昵称后，方可领取奖励）";
  auto form = root.insertWithTag("_gChangeName", newGroup()).at(375, 254.81);
  // Starts with the same prompt as the leader's form; being rich text, it can later take a message
  // with mixed styles.
  form.insertWithTag("_txtNameTip", newRichText({.text = kLeaderPrompt, .size = 26, .color = kInk})).at(0, -26);
  form.insertWithTag("img_85", newImage(kInputPlate)).at(36.98, 26.72);
  form.insertWithTag("txt_1", newText({.text = "我的昵称：", .color = kInk})).at(-172.82, 25.65);
  form.insertWithTag("_inputName", newNameInput("请输入昵称", 226.82)).at(2.31, 26.64);
  form.insertWithTag("_txtNameLen", newCounter("0/0")).at(156.49, 26.78);
  form.insertWithTag("_txtProp", newText({.size = 22, .color = kInk})).at(0, 62);
  // The stamp shares the point (0, 106) with `_btnChange` and starts hidden while the button
  // shows. Swap the two together, or they overlap. The scale applies on top of the size: 172 by 84
  // at 0.65 is about 112 by 55.
  form.insertWithTag("_imgIsChange", newImage(kChangedStamp)).at(0, 106).sized(172, 84).scaled(0.65).hidden();
  form.insertWithTag("_btnChange", common::newBtn_yellow::createBtn()).at(0, 106);
  form.insertWithTag("txt_49", newText({.text = kCondition, .size = 18, .color = kInk})).at(0, 148);
}

// Also starts hidden and overlaps the area of the two name forms, so both must be hidden when it
// is shown. The plate and the first text sit on the group's origin, and the second line comes 57
// below.
void addNoAllianceNotice(Handle root) {
  auto notice = root.insertWithTag("_gNoAlli", newGroup()).at(365.92, 288.03).hidden();
  notice.insertWithTag("img_86", newImage("assets/image/scene2/warlords/box/box2.png"));
  notice.insertWithTag("txtNoAlli", newText({.text = "大人暂无联盟，加入联盟方可领取相应奖励", .size = 20}));
  notice.insertWithTag("_txtGoto", newText({.text = "前往加入联盟", .color = color::warning})).at(0, 57);
}

/// Main screen: one of three forms over the chain of reward tiers.
Prefab createMainView() {
  Prefab root;
  // The backdrop's height and the lower parts of the screen go through the getRelativeOffset
  // helpers, while the event information and the forms keep fixed positions near the top.
  root.insertWithTag("img_16", newBackdrop("assets/image/scene2/warlords/bg/bg2.jpg"))
      .height(getRelativeOffsetHeight(1334));
  root.insertWithTag("img_83", newImage("assets/image/scene2/warlords/bg/bg1.png")).at(375, 319.97).width(749);
  addEventInfo(root);
  addLeaderForm(root);
  addMemberForm(root);
  addNoAllianceNotice(root);

  auto awards = root.insertWithTag("gAward", newGroup()).at(375, 1334);
  auto chain = awards.insertWithTag("_scrollReward", newScrollView({.horizontalScrollDisabled = true}));
  // Anchored at its bottom edge, so a change of height moves the top edge. If the helpers return
  // their arguments unchanged, the bottom lies at 1334 - 65 = 1269 and the top at 529.
  chain.at(0, getRelativeOffsetY(-65), Bottom).sized(750, getRelativeOffsetY(740));
  // Inside the view x counts from its left edge, so 375 is the middle of the 750 width, whereas
  // the view itself is centred with x 0 in `gAward`.
  chain.insertWithTag("_gContent", newGroup()).at(375, -26.85);
  root.insertWithTag("_btnLeaveMsg", newOverButton("assets/image/scene2/warlords/button/btn1.png"))
      .at(658.64, getRelativeOffsetY(1171.928))
      .hidden();
  root.insertWithTag("img_221", newImage("assets/image/scene/battleRank/image/image12.png"))
      .at(375, getRelativeOffsetY(1308.234))
      .sized(750, 47);
  root.insertWithTag("_gChat", newGroup()).at(0, 107.44);
  // The title picture goes into the inserted bar and not into the root, so it moves and hides with
  // the bar.
  auto bar = root.insertWithTag("_gTopTitle", common::topView6::createTopView()).at(375, 38.02);
  bar.insertWithTag("img_7", newImage("assets/newImage/scene/warlords/cn_title1.png"));
  return root;
}

// Puts a claim button and its stamp on one point, both hidden. With neither shown, the state text
// at nearly the same height stays readable; a controller has to show at most one of the three.
void addClaim(Handle column, std::string_view buttonTag, std::string_view stampTag, Num y) {
  column.insertWithTag(buttonTag, common::newBtn_yellow::createBtn()).at(0, y).scaled(0.7).hidden();
  column.insertWithTag(stampTag, newImage("assets/image/tip/tip22.png")).at(0, y).scaled(0.6).hidden();
}

/// A reward tier: its node on the origin, between the leader's and the members' reward.
Prefab createRewardItem() {
  constexpr Color kStateGrey{208, 208, 208};
  constexpr Sprite9Options kChain{"assets/image/scene/allianceMass/box/line1.png", {5, 3, 5, 3}};
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  // The leader's column at x -210 mirrors the members' at 210, leaving the middle to the tier's
  // node.
  auto leader = root.insertWithTag("gLeader", newGroup()).at(-210, 57);
  leader.insertWithTag("txt_105", newText({.text = "盟主", .color = {252, 235, 88}})).at(0, -122);
  leader.insertWithTag("_txtStateL", newText({.text = "1111", .size = 22, .color = kStateGrey})).at(0, 13);
  addClaim(leader, "_btnLeader", "_haveGetL", 15);
  auto members = root.insertWithTag("gMember", newGroup()).at(210, 57);
  members.insertWithTag("txt_106", newText({.text = "成员", .color = {255, 251, 179}})).at(0, -124);
  members.insertWithTag("_txtStateR", newText({.size = 22, .color = kStateGrey})).at(0, 11);
  // The spelling `_btnMenber` is part of the tag, so a lookup must use it exactly.
  addClaim(members, "_btnMenber", "_haveGetR", 7);

  // Hiding this group hides the lit node and both pieces of chain together; their own visibility
  // need not be touched.
  auto lit = root.insertWithTag("_gLight", newGroup()).at(0, -7.39).hidden();
  lit.insertWithTag("_gFullLight", newGroup())
      .insertWithTag("img_8", newImage("assets/image/scene/allianceMass/box/box5.png"));
  // The two lines are anchored at the ends next to the node, so a new height stretches them away
  // from it. Within the group this one covers y -112 to -62, and the lower one 58 to 115.74.
  lit.insertWithTag("_imgTopLine", newSprite9Image(kChain)).at(0, -62, Bottom).height(50);
  lit.insertWithTag("_imgDownLine", newSprite9Image(kChain)).at(0, 58, Top).height(57.74);
  // Outside `_gLight`, so it stays visible whether or not the tier is lit.
  root.insertWithTag("_imgAperture", newImage("assets/image/scene/allianceMass/box/box7.png")).at(0, -7.55);
  root.insertWithTag("_txtAlreadyChange",
                     newText({.text = "昵称修改人数1/1", .size = 22, .width = 101.67, .align = "center"}))
      .at(0, -34.17, Top);
  root.insertWithTag("_txtCheck", newText({.text = "点击查看", .size = 20, .color = color::warning}))
      .at(0, 26)
      .hidden();
  // Covers x -50 to 50 and y -56 to 44, which takes in the anchor points of both the count and the
  // hint above, so a tap on the node need not hit a text.
  root.insertWithTag("_btnCheck", newTouchArea(100, 100, color::white)).at(0, -6);
  return root;
}

/// A member, centred on the origin.
Prefab createMenberItem() {
  // Pairs a tag with its starting text. The order here is the order of the rows from top to
  // bottom.
  constexpr std::pair<std::string_view, std::string_view> kLines[] = {
      {"_txtInfluence", "Influence"},
      {"_txtOffice", "Office"},
      {"_txtContri", "Contribution"},
      {"_txtDate", "date"},
  };
  Prefab root;
  root.insertWithTag("img_87", newSprite9Image({"assets/newImage/common/box/13.png", {82, 203, 82, 203}, 645.07}));
  root.insertWithTag("_txtName", newText({.text = "name", .color = {126, 186, 232}})).at(-282.02, -91.18, Left);
  // The rows fall at y -24.64, 8.75, 42.14 and 75.53. A further entry in the table would land at
  // 108.92, so check it against the plate's height, which isn't set here.
  double y = -24.64;
  for (const auto& [tag, text] : kLines) {
    root.insertWithTag(tag, newRichText({.text = text, .color = {233, 245, 254}})).at(-124.46, y, Left);
    y += 33.39;
  }
  root.insertWithTag("_imgChange", newImage(kChangedStamp)).at(224.89, 14.07).sized(172, 84).scaled(0.7).hidden();
  // The head group carries the position and the frame sits on its origin. Whatever is added to
  // `_gHead` is therefore centred in the frame without an offset.
  root.insertWithTag("_gHead", newGroup()).at(-213.77, 21.34).insertWithTag("img_89", newImage(kHeadFrame));
  return root;
}

/// The list of members, centred on its origin.
Prefab createMemberView() {
  Prefab root;
  root.insertWithTag("img_73_0", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 1166})).at(0, 10);
  root.insertWithTag("img_80_0", newImage(art::titlePlate)).at(0, -533.21);
  root.insertWithTag("img_81_0", newImage("assets/newImage/scene/alliance/title12.png")).at(0, -533.21);
  root.insertWithTag("img_90_0", newPanel(667, 1001.11)).at(0, 71.4);
  root.insertWithTag("_btnClose", newOverButton(art::closeButton)).at(296, -535.01);
  root.insertWithTag("_txtCurNum", newText({.color = {205, 188, 168}})).at(0, -464.62);
  // The view hangs from y -412.92 to 556.08. The panel spans -429.16 to 571.96, which leaves about
  // 16 at either end; resize the two together.
  root.insertWithTag("_scrollMember", newDelayScrollView({665, 969})).at(0, -412.92, Top);
  return root;
}

/// A message under its writer's head, around the origin.
Prefab createMessageView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/common/bg/20.png", {200, 142, 24, 142}}))
      .at(0, -256.6, Top);
  root.insertWithTag("img_91", newImage("assets/newImage/scene/warlords/cn_title3.png")).at(0, -181.68);
  root.insertWithTag("_gHead", newGroup()).at(0, -64.15).insertWithTag("img_13", newImage(kHeadFrame));
  root.insertWithTag("img_14", newImage(art::plate)).at(0, 4.79);
  root.insertWithTag("_txtName", newText({.text = "name", .size = 32, .color = color::green})).at(0, 4.79);
  // Anchored at its top, so a longer message grows downwards, away from the name plate.
  root.insertWithTag("_txtMessage",
                     newText({.text = "message", .width = 461.68, .color = color::body, .align = "center"}))
      .at(0, 36.76, Top);
  return root;
}

/// A claimed reward. The origin is the screen's bottom-left corner.
Prefab createAwardView() {
  Prefab root;
  // Heights are negative because the origin is at the bottom of the screen. The plate reaches from
  // -838.52 to -479.37, which puts the title at -839.36 on its upper edge.
  root.insertWithTag("_imgBg", newSprite9Image({"assets/image/bg/bg57.png", {97, 247, 97, 247}, 690, 359.15}))
      .at(375, -658.94)
      .hidden();
  root.insertWithTag("_imgTitle", newImage("assets/image/title/title50.png")).at(375, -839.36);
  root.insertWithTag("_imgTipBg", newImage("assets/image/box/box18.png")).at(375, -711.71).hidden();
  // The tip and its plate `_imgTipBg` are siblings hidden separately, so both have to be shown.
  root.insertWithTag("_txtTip", newText({.text = "恭喜大人成功领取奖励", .size = 26, .color = {255, 246, 190}}))
      .at(375, -711.71)
      .hidden();
  root.insertWithTag("_gIcon", newGroup()).at(375, -593.16);
  return root;
}

/// The popup for writing a message, centred on its origin.
Prefab createLeaveMsgView() {
  Prefab root;
  root.insertWithTag("img_73", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 546}));
  root.insertWithTag("img_80", newImage(art::titlePlate)).at(0, -234.33);
  root.insertWithTag("img_81", newImage("assets/newImage/scene/warlords/cn_title2.png")).at(0, -234.33);
  root.insertWithTag("img_90", newPanel(667, 298.06)).at(0, -8);
  root.insertWithTag("_btnClose", newOverButton(art::closeButton)).at(296.79, -235.13);
  auto input =
      newInputField({.holder = "Text Field", .holderColor = {127, 127, 127}, .align = "center", .isMultiText = true});
  // The move hands the field over to the tree, so `input` must not be used afterwards; the
  // position and size are set through the returned handle.
  root.insertWithTag("_inputMsg", std::move(input)).at(0, -19.64).sized(592.28, 211.73);
  // The x anchor of 1 fixes the right end at 316.96, so a longer count grows to the left and stays
  // inside the panel, whose edge is at 333.5.
  root.insertWithTag("_txtWordNum", newText({.size = 22})).at(316.96, 119.04, {1, 0.5415});
  root.insertWithTag("_btnIssue", common::newBtn_yellow::createBtn()).at(0, 204.31);
  return root;
}

}  // namespace

// The builders have internal linkage in the unnamed namespace, and this list names those that
// return a Prefab. The add and new helpers are left out.
FABS_MODULE(createMainView, createRewardItem, createMenberItem, createMemberView, createMessageView, createAwardView,
            createLeaveMsgView);
// The alliance nickname event's main screen, under its top bar.
FABS_PLACE(screen, createMainView);
// The "message card; origin on its centre line", its background "at its natural size ... anchored at its top centre
// at (0, −256.60)"; no holder is named for it, so it is shown alone.
FABS_PLACE(row.centredOnOrigin(display::kX), createMessageView);
// The member list and the leave-message popup have their origin at their centre.
FABS_PLACE(popup, createMemberView, createLeaveMsgView);
// The claimed-reward popup: "all its parts lie above the root's origin on the line x 375", upward from the screen's
// bottom-left corner.
FABS_PLACE(bottomLeft, createAwardView);
// "The controller fills it with member rows (`createMenberItem`)", each with its "origin at the plate's centre", the
// plate "645.07 wide".
FABS_PLACE(in("createMemberView", "_scrollMember").box(645.07, 0).centredOnOrigin(), createMenberItem);
// `_gContent`, "into which the controller stacks the reward tiers (`createRewardItem`)": "each tier's node lies on the
// centre line", the group's origin, 26.85 above the view's top; how the controller stacks them down it is not given:
// a tier's node stands at the group's origin until the controller places it.
FABS_PLACE(in("createMainView", "_gContent"), createRewardItem);
}  // namespace assets::fabs::active::warlordsView::warlordsViewFabs
