/*
 * Checks the small shared controls: caption buttons, popup frames and top bars. Each is built
 * through its module's factory and then read by child tag, because these parts are mostly not
 * registered as fields. The order of the tags matters, since a later child is drawn over an
 * earlier one. Tables and name lists run the same expectations over several modules that should
 * differ only in the values given.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

TEST(CaptionButtons, OfferTheButtonUnderItsCaptionAndNoFields) {
  for (const char* name : {"newBtn_yellow", "newBtn_red", "newBtn_blue", "btn_yellow", "btn_red", "summitBtn",
                           "commonBtn.btn_pruple", "commonBtn.btn_yellowBox"}) {
    SCOPED_TRACE(name);
    // The name may itself contain a dot: commonBtn.btn_pruple becomes common.commonBtn.btn_pruple.
    // The std::string is needed because two character pointers cannot be joined with +.
    ui::Prefab button = build(std::string("common.") + name, "createBtn");
    EXPECT_THAT(childTags(button.root()), ElementsAre("btn", "tip"));
    EXPECT_EQ(button.root().child<ui::StrokeText>("tip").text(), "按钮文本");
    // With no field names, code that uses such a button has to reach its parts through the tags
    // btn and tip.
    EXPECT_TRUE(button.root().fieldNames().empty());
  }
}

TEST(CaptionButtons, ShowAPressByTheirOverArtOrByATint) {
  ui::Prefab red = build("common.newBtn_red", "createBtn");
  EXPECT_EQ(red.root().child<ui::Button>("btn").over.path.view(), "assets/newImage/common/button/btn3_over.png");

  ui::Prefab box = build("common.commonBtn.btn_yellowBox", "createBtn");
  auto& tinted = box.root().child<ui::Button>("btn");
  // Both states use the same picture, so the press can only show through the tint checked next: a
  // red channel of 178.5 out of 255 gives 0.7.
  EXPECT_EQ(tinted.over.path.view(), tinted.default_.path.view());
  EXPECT_FLOAT_EQ(tinted.overFillColor->r / 255, 0.7F);
}

TEST(PopupFrames, TakeTheirHeightFromTheModule) {
  const struct {
    const char* module;
    const char* factory;
    float height;
    bool hasSizedTrim;
  } frames[] = {
      {"common.commonBox426", "createCommonBox426", 426, true},
      {"common.commonBox546", "createCommonBox546", 546, false},
      {"common.commonBox736", "createCommonBox736", 736, false},
      {"common.commonBox946", "createCommonBox946", 946, true},
      {"common.commonBox1166", "createCommonBox946", 1166, true},
  };
  // The module decides the height, not the name of the factory: common.commonBox1166 also offers
  // createCommonBox946, yet its frame must be 1166 high.
  for (const auto& [module, factory, height, hasSizedTrim] : frames) {
    SCOPED_TRACE(module);
    ui::Prefab frame = build(module, factory);
    EXPECT_THAT(childTags(frame.root()), ElementsAre("imgBg", "gTop", "btnClose"));
    EXPECT_EQ(find(frame, "imgBg").givenHeight().value(), height);
    // Only whether a width was set is compared, not its value, so frames may size their title trim
    // differently.
    EXPECT_EQ(find(frame, "gTop/imgTitleBg").givenWidth().isGiven(), hasSizedTrim);
  }
}

TEST(TopBars, DifferInWhatTheyShowAtFirst) {
  // The temporary prefab lives until the end of the full expression, so the part found in it may
  // be read here but must not be kept for later lines.
  EXPECT_FALSE(find(build("common.topView7", "createTopView"), "imgTopBg2").isVisible);
  EXPECT_TRUE(find(build("common.topView10", "createTopView"), "imgTopBg2").isVisible);
  EXPECT_THAT(childTags(build("common.topView10", "createTopView").root()), ElementsAre("imgTopBg2", "gRule"));
  EXPECT_THAT(childTags(build("common.topView8", "createTopView").root()),
              ElementsAre("imgTopBg", "_gTitle", "btnBack", "btnOut"));
  EXPECT_THAT(hiddenFields(build("common.activeTitle", "createTitle")), ElementsAre("_btnRule"));
}

}  // namespace
