#include "support/trees.hpp"

namespace {

using namespace cUI;
using namespace support;
using namespace ui;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Prefab, UnderscoreTagsAreFieldsAtAnyDepth) {
  Prefab root;
  auto panel = root.insertWithTag("gPanel", newContainer(10, 10));
  auto deep = panel.insertWithTag("g", cui::newGroup()).insertWithTag("_imgBg  ", newImage("a.png"));

  EXPECT_THAT(root.root().fieldNames(), ElementsAre("_imgBg"));
  EXPECT_EQ(&root.field<Image>("_imgBg"), deep.element());
  EXPECT_EQ(root.findField("gPanel"), nullptr);
}

TEST(Prefab, ARepeatedTagKeepsEveryChildAndNamesTheLast) {
  Prefab root;
  auto first = root.insertWithTag("g", newGroup());
  first.insertWithTag("_txt", newText({"first"}));
  root.insertWithTag("g", newGroup()).insertWithTag("_txt", newText({"last"}));

  EXPECT_THAT(childTags(root.root()), ElementsAre("g", "g"));
  EXPECT_EQ(root.field<Text>("_txt").text(), "last");
  EXPECT_EQ(first.element()->as<Group>().child<Text>("_txt").text(), "first");
}

TEST(Prefab, AnEmbeddedPrefabKeepsItsOwnFields) {
  Prefab screen;
  auto bar = screen.insertWithTag("_gTop", build("common.activeTitle", "createTitle"));
  bar.insertWithTag("_bmTitle", newBMText());
  build("common.topView8", "createTopView").insertInto(screen.root(), "_row");

  EXPECT_THAT(screen.root().fieldNames(), ElementsAre("_gTop", "_bmTitle"));
  EXPECT_THAT(screen.field<PrefabRoot>("_gTop").fieldNames(), ElementsAre("_btnClose", "_btnRule", "_txtTitle"));
}

TEST(Prefab, AFieldIsGoneOnceItsElementHasLeft) {
  Prefab root;
  root.insertWithTag("_g", newGroup()).insertWithTag("_txt", newText());
  root.insertWithTag("_img", newImage("a.png"));

  root.field("_g").removeSelf();
  Owned kept = root.field("_img").detach();

  EXPECT_THAT(root.root().fieldNames(), testing::IsEmpty());
  EXPECT_EQ(root.findField("_txt"), nullptr);
  EXPECT_THROW(root.field("_img"), LookupError);
}

TEST(Prefab, LookupErrorsNameWhatWasWanted) {
  Prefab bar = build("common.activeTitle", "createTitle");
  EXPECT_THAT([&] { bar.field("_btnClos"); }, ThrowsMessage<LookupError>(HasSubstr("\"_btnClose\"")));
  EXPECT_THAT([&] { bar.root().child("imgbg"); }, ThrowsMessage<LookupError>(HasSubstr("\"imgBg\"")));
  EXPECT_THAT([&] { bar.field<Image>("_btnRule"); },
              ThrowsMessage<LookupError>(AllOf(HasSubstr("_btnRule"), HasSubstr("button"), HasSubstr("image"))));
  EXPECT_EQ(bar.findField<Image>("_btnRule"), nullptr);
  EXPECT_THROW(bar.exposed("_txtTitle").insertWithTag("g", newGroup()), LookupError);
}

TEST(Prefab, ATreeCannotBeInsertedIntoItself) {
  Prefab root;
  auto inner = root.insertWithTag("g", newGroup());
  EXPECT_THROW(std::move(root).insertInto(inner.element()->as<Group>(), "loop"), std::invalid_argument);
}

TEST(Prefab, AnEmptyFactorySaysSoInTheLog) {
  CapturedLog log;
  EXPECT_TRUE(emptyPrefab("MainView").root().children().empty());
  EXPECT_THAT(log.lines, ElementsAre("MainView里面无内容"));
}

TEST(Elements, ATextOwnsItsStringAtAnyLength) {
  Prefab root;
  root.insertWithTag("_txt", newText({""}));
  auto& text = root.field<Text>("_txt");
  EXPECT_EQ(text.text(), "");

  text.setText(std::string(500, 'a') + "end");
  text.setText(text.text().substr(499));
  EXPECT_EQ(text.text(), "aend");
}

TEST(Elements, ValuesStayInRangeAndBadOptionsAreRefused) {
  Prefab root;
  root.insertWithTag("_bar", newProgress({})).setValue(140);
  root.insertWithTag("_slider", newSlider({.value = -1}));
  EXPECT_EQ(root.field<Progress>("_bar").value(), 100);
  EXPECT_EQ(root.field<Slider>("_slider").value(), 0);

  EXPECT_THROW((void)newText({.align = "middle"}), std::invalid_argument);
  EXPECT_THROW((void)newRichText({.yDis = "5px"}), std::invalid_argument);
}

TEST(Layout, FollowsTheBottomTheMiddleAndTheHeightOfTheScreen) {
  for (double height : {1334, 1624, 1200}) {
    layout::ScopedScreen screen({750, height});
    EXPECT_EQ(layout::getRelativeOffsetY(1300), height - 34);
    EXPECT_EQ(layout::getRelativeOffsetMiddleY(600), height / 2 - 67);
    EXPECT_EQ(layout::getRelativeOffsetHeight(1000), height - 334);
  }
  EXPECT_EQ(layout::H(), 1334);
  EXPECT_THROW(layout::setScreen({750, 0}), std::invalid_argument);
}

}  // namespace
