// The VIP missions that reward a month's recharges.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::rechargeView::vipMonthMissionFabs {
namespace {

constexpr int kPictureY = 660;

void addTabStrip(Handle view) {
  auto strip = view.insertWithTag("_cs_cusScrollViewTab", newHorizontalScrollView(640, 160)).at(55, 400, BottomLeft);
  auto bar = strip.insertWithTag("gProgress", newGroup()).at(0, 135);
  bar.insertWithTag("_progress", newProgress({.sBgPath = "assets/newImage/common/progress/20.png",
                                              .sProgressPath = "assets/newImage/common/progress/20_green.png",
                                              .iBgWidth = 560,
                                              .tBgEdge = {5, 5, 5, 5}}))
      .at(40, 0, Left)
      .setValue(25);
  strip.insertWithTag("_g_tab", newGroup()).at(0, 45);
}

void addAward(Handle view) {
  auto clip = view.insertWithTag("_container", newContainer(670, 530)).at(375, 405, Top);
  clip.insertWithTag("rectTouch", newTouchArea(610, 510)).at(0, -265, Top);
  clip.insertWithTag("_g_content75", newGroup()).at(0, -55).scaled(0.75);
  clip.insertWithTag("_g_name", newGroup()).at(0, 143);
  clip.insertWithTag("_img_expired", newImage("assets/newImage/common/tip/cn_tip_sxxs.png")).at(230, -190);
  auto large = view.insertWithTag("_cs_cusScrollViewMid", newHorizontalScrollView(610, 435)).at(375, 865, Bottom);
  large.insertWithTag("_g_content100", newGroup()).at(305, 218);

  auto ribbon = view.insertWithTag("_g_vipTag", newGroup()).at(100, 465);
  ribbon.insertWithTag("imgTag", newImage("assets/newImage/common/image9/tag_redbg.png"));
  auto slant = ribbon.insertWithTag("gText", newGroup()).at(-10, -10).rotated(-45);
  slant.insertWithTag("_txt_showVip", newStrokeText({.size = 22, .offset = 2}));
  view.insertWithTag("_g_awardTag", newGroup()).at(125, 575);
  view.insertWithTag("_img_arrowL", newImage(art::arrowRight)).at(45, kPictureY).rotated(180);
  view.insertWithTag("_img_arrowR", newImage(art::arrowRight)).at(705, kPictureY);
  view.insertWithTag("_img_get", newImage("assets/newImage/common/tip/tip4.png")).at(375, kPictureY);
}

void addClaim(Handle view) {
  constexpr std::string_view kOrnament = "assets/newImage/common/other/arrow2.png";
  view.insertWithTag("imgHeading", newImage("assets/newImage/scene/recharge/bg/17.png")).at(375, 915).height(93);
  view.insertWithTag("_img_lineL", newImage(kOrnament)).at(375 - 155, 895);
  view.insertWithTag("_bm_tip1", newBMText({.size = 30, .font = font::activeTip, .charSpace = 5})).at(375, 895);
  view.insertWithTag("_img_lineR", newImage(kOrnament)).at(375 + 154, 895).rotated(180);
  view.insertWithTag("_txt_cur", newRichText({.size = 22, .width = 610, .align = 0.5, .yDis = "3"})).at(375, 937);
  view.insertWithTag("_txt_tip2", newRichText({.yDis = "2"})).at(55, 1200, TopLeft);
  auto icons = view.insertWithTag("_cs_cusScrollViewIcon", newHorizontalScrollView(615, 120)).at(375, 1070, {0.5, 0.8});
  icons.insertWithTag("_g_rewardIcon", newGroup()).at(0, 60).scaled(0.9);
  view.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(375, 1142);
}

/// The notice that the missions have opened, in the middle of the screen.
Prefab createUnlockView() {
  Prefab root;
  root.insertWithTag("_g_light", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  auto notice = root.insertWithTag("_g_content", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  notice.insertWithTag("imgBg", newImage("assets/newImage/scene/recharge/bg/12.png")).sized(750, 745);
  notice.insertWithTag("imgTitle", newImage("assets/newImage/scene/recharge/cn/cn_tip1.png")).at(75, -140);
  notice.insertWithTag("imgTipBg1", newImage("assets/newImage/scene/recharge/bg/16.png")).at(75, 80);
  notice.insertWithTag("_img_tipBg2", newImage("assets/newImage/scene/recharge/bg/13.png")).at(75, -15);
  notice.insertWithTag("_txt_tip1", newRichText({.size = 28, .width = 500, .align = 0.5, .yDis = "15"})).at(75, 80);
  notice.insertWithTag("_txt_tip2", newStrokeText({.size = 28, .offset = 2})).at(75, -15);
  notice.insertWithTag("_txt_tip3", newRichText({.size = 28, .color = color::grey})).at(345, 260, Right);
  return root;
}

/// The amounts along a progress bar, over the chosen award; it keeps to the middle of the screen.
Prefab createVipMissionView() {
  Prefab root;
  auto view = root.insertWithTag("gView", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  view.insertWithTag("imgBg", newImage("assets/newImage/scene/recharge/bg/14.png")).at(375, 667).sized(750, 1265);
  view.insertWithTag("_img_box1", newImage("assets/newImage/scene/recharge/bg/18.png")).at(375, 670).sized(669, 527);
  view.insertWithTag("_img_box2", newImage("assets/newImage/scene/recharge/bg/19.png")).at(375, 670);
  view.insertWithTag("_img_box3", newImage("assets/newImage/scene/recharge/bg/20.png")).at(375, 670).alpha255(211);
  addTabStrip(view);
  addAward(view);
  addClaim(view);
  view.insertWithTag("imgTitle", newImage("assets/newImage/scene/recharge/cn/cn_tip3.png")).at(375, 150);
  view.insertWithTag("_img_close", newImage("assets/newImage/common/button/btn49.png")).at(695, 150);
  return root;
}

/// The tab of one amount, centred on the origin; its marker lies on the progress bar.
Prefab createRmbTab() {
  Prefab root;
  root.insertWithTag("_btn_tab", newOverButton("assets/newImage/scene/recharge/btn/btn1.png"));
  root.insertWithTag("_btn_tabVip", newOverButton("assets/newImage/scene/recharge/btn/btn2.png"));
  root.insertWithTag("_g_tabIcon", newGroup()).scaled(0.5);
  auto collected = root.insertWithTag("_g_tabGet", newGroup());
  collected.insertWithTag("imgCircle", newImage("assets/newImage/scene/dqFactory/img2.png")).scaled(0.82);
  collected.insertWithTag("imgTick", newImage("assets/newImage/common/other/tick.png")).scaled(1.5);
  root.insertWithTag("_img_tabRed", newImage(art::redCount)).at(30, -28);
  root.insertWithTag("_txt_rmb", newText()).at(0, 63);
  root.insertWithTag("imgMarker", newImage("assets/newImage/scene/recharge/bg/24.png")).at(0, 86);
  return root;
}

}  // namespace

FABS_MODULE(createUnlockView, createVipMissionView, createRmbTab);
// The unlock notice at the centre line and the screen's middle, and the month mission view, kept relative to the
// screen's middle.
FABS_PLACE(screen, createUnlockView, createVipMissionView);
// The amount tabs, each "the tab of one recharge amount, centred on its origin", stand side by side along the progress
// bar, which begins 40 in from the tab strip's left; where the controller sets each is left to it: a tab stands on the
// tab group's origin until the controller places it.
FABS_PLACE(in("createVipMissionView", "gView/_cs_cusScrollViewTab/_g_tab").centredOnOrigin(), createRmbTab);
}  // namespace assets::fabs::home::rechargeView::vipMonthMissionFabs
