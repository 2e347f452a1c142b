// The cumulative task reward.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::cumulativeView::CumulativeViewFabs {
namespace {

/// The screen, centred on its origin; it keeps its design size.
Prefab createCumulative() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/bg/bg13.jpg")).sized(750, 1334);
  root.insertWithTag("txtRule", newText({.text = "活动期间，满足任务条件即可领取丰厚奖励", .size = 20}))
      .at(0, -529.0433);
  root.insertWithTag("_gTopTitle", common::topView6::createTopView()).at(-0.0078, -621.8242);
  // Anchored at its bottom-left corner, the list runs from y 649.5 up to 649.5 - 1126 = -476.5,
  // which keeps it below the rule text at -529.
  root.insertWithTag("_cusListView", newColumnList({.width = 750, .height = 1126})).at(-372.865, 649.5048, BottomLeft);
  return root;
}

// The figure's group goes in first, so the name plate and its texts cover whatever part of the
// figure reaches down to them.
void addShowcase(Handle card) {
  auto showcase = card.insertWithTag("_gTop", newGroup()).at(361.4978, 625.85);
  showcase.insertWithTag("_gRole", newGroup()).at(0, -83.6998);
  showcase.insertWithTag("imgPlate",
                         newSprite9Image({"assets/image/image9/image38.png", {37, 224, 37, 224}, 451.2742, 98.3373}));
  showcase.insertWithTag("imgBadge", newImage("assets/image/other/taijiButtom.png"))
      .at(-175, 0)
      .sized(70.6949, 70.2236);
  showcase.insertWithTag("_txtAwardType", newText({.text = "皮肤", .size = 20})).at(-175, 0);
  showcase.insertWithTag("_rTxtAwardName", newRichText({.text = "林下仙姿 西施", .size = 20})).at(0, -18);
  showcase.insertWithTag("_rTxtEffect", newRichText({.text = "亲密度：600", .size = 20})).at(0, 18);
}

void addCondition(Handle card) {
  auto bottom = card.insertWithTag("_gDown", newGroup()).at(373.7463, 932.8767);
  // It ends 50 below the group's origin: 932.88 + 50 = 982.88 on the card, just inside the card's
  // height of 985.96.
  bottom.insertWithTag("rect_3", newTouchArea(750, 146.384)).at(0, 50, Bottom);
  Sprite9Options plate{art::plate, {14, 86, 14, 86}, 748.4066, 73.0869};
  bottom.insertWithTag("imgPlate", newSprite9Image(plate)).at(0, -56.4139);
  bottom.insertWithTag("imgStrip", newImage("assets/image/box/box172.png")).at(0, 17.5505).sized(747.0472, 66.2482);
  // The bar's value and the text over it are separate samples, 0.5 and 500/9999; nothing here
  // links them, so both have to be set when a card is filled.
  SliderOptions bar{.progressBgPath = "assets/newImage/common/progress/3_bg.png",
                    .progressPath = "assets/newImage/common/progress/3.png",
                    .circlePath = "",
                    .value = 0.5,
                    .width = 722.3597,
                    .isMove = 0};
  bottom.insertWithTag("_gProgress", newSlider(bar)).at(0, -37.8474);
  bottom.insertWithTag("_rTxtGressnum", newRichText({.text = "500/9999", .size = 20})).at(0, -37.8474);
  bottom.insertWithTag("_rTxtCondition", newRichText({.text = "再消耗{num}{taskType}即可领奖", .size = 20}))
      .at(-211.236, -65.8991);
  RichTextOptions time{.text = "距离结束时间：17天04:10:30", .size = 20, .color = color::green};
  // Anchored by its right end, at 373.75 + 353.37 = 727.12 on the card, so a longer countdown
  // grows to the left and stays on the card.
  bottom.insertWithTag("_rTxtTime", newRichText(time)).at(353.3729, -65.8991).anchor(1, 0.4765);
  bottom.insertWithTag("_btnGetAward", common::btn_yellow::createBtn()).at(0, 20.9517);
}

/// A reward's card, from its top-left corner.
Prefab createAwardShowItem() {
  Prefab root;
  // Spans the whole card and goes in first, behind the rest. Its size is repeated as the list's
  // cell in the placement below, so the two must change together.
  root.insertWithTag("rect_2", newTouchArea(750, 985.9636)).at(371.9803, 493.4877);
  addShowcase(root);
  auto awards = root.insertWithTag("_gMiddle", newGroup()).at(365.0703, 838.1542);
  Sprite9Options backdrop{"assets/newImage/common/bg/20.png", {152, 139, 60, 114}, natural, 267.8194};
  awards.insertWithTag("_imgAwardBg", newSprite9Image(backdrop)).anchor(Bottom);
  awards.insertWithTag("_gAwardIcon", newGroup()).at(0, -30.1357);
  addCondition(root);
  return root;
}

}  // namespace

// The functions are local to this file's unnamed namespace and are handed out here. The placement
// of the card names the screen and its list as strings, so renaming either means changing it there
// too.
FABS_MODULE(createCumulative, createAwardShowItem);
// Laid out around its origin, the screen's centre, with fixed sizes.
FABS_PLACE(popup, createCumulative);
// A reward card "laid out from its top-left corner, 750 wide and, by its first rectangle, 985.9636 high".
FABS_PLACE(in("createCumulative", "_cusListView").box(750, 985.9636), createAwardShowItem);
}  // namespace assets::fabs::active::cumulativeView::CumulativeViewFabs
