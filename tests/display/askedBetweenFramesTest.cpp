// A stage asked whether its frame is what its tree draws anew, between frames: where the tree changed since its last
// frame, the difference is the change that the next frame draws, which breaks no rule, and the answer says so; asked
// after that frame, it finds none. A write that no frame can see is still told with the rule it broke.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

/// A gauge of the game's own that says that it notes its writes, yet keeps its level a plain value, whose writes tell
/// no frame.
class UnnotedGauge : public Object {
 public:
  static constexpr KindTraits<UnnotedGauge> kTraits{.addsDrawnState = true, .notesWrites = true};
  float level = 40;
  std::string_view kind() const override { return "gauge"; }

 protected:
  void draw(const Canvas& canvas) const override { canvas.fill(Box::at({}, {level, 10}), {40, 200, 40}); }
  bool addDrawnState(DrawnState& state) const override {
    state.add(level, 0.0F);
    return true;
  }
};

constexpr std::string_view kChanged = "changed since its last frame";
constexpr std::string_view kNoRule = "No rule is broken";

/// The sect battle's damage row on a stage, as a controller fills it, drawn once.
struct Row {
  Row() {
    ui::PrefabRoot& made = catalog::entry("active.sectBattleView.sectBattleFabs", "createDemageItem")
                               .create()
                               .insertInto(stage.root(), "row");
    made.x = 60, made.y = 300;
    root = &made;
    for (std::string_view name : {"_txt1", "_txt2", "_txt3", "_txt4"}) made.field<ui::Text>(name).setText("12");
    stage.frame();
  }
  Stage stage{{750, 1334}};
  ui::PrefabRoot* root = nullptr;
};

TEST(AskedBetweenFrames, AChangeSinceTheLastFrameIsToldAsOneAndTheNextFrameDrawsIt) {
  struct Case {
    std::string_view name;
    std::function<void(Row&)> change;
  };
  const Case cases[] = {
      {"an element removed", [](Row& row) { row.root->child("imgLine").removeSelf(); }},
      {"a text written", [](Row& row) { row.root->field<ui::Text>("_txt4").setText("98,765"); }},
      {"a place written", [](Row& row) { row.root->field<ui::Text>("_txt2").x = 250; }},
      {"an element inserted",
       [](Row& row) {
         row.root->child<Group>("_gIndex").insertWithTag("_txtRank", cUI::newText({.text = "4", .size = 22}));
       }},
      {"an element hidden", [](Row& row) { row.root->field<ui::Text>("_txt1").isVisible = false; }},
      {"a hidden element shown",
       [](Row& row) {
         auto& text = row.root->field<ui::Text>("_txt3");
         text.isVisible = false;
         row.stage.frame();
         text.isVisible = true;
       }},
      {"the screen made too short for the row",
       [](Row& row) {
         row.stage.resize({750, 200});
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Row row;
    ASSERT_EQ(row.stage.differenceFromAnew(), "");
    test.change(row);
    // Before the next frame: the change, told as one, naming no element and no rule; asked again, the same.
    const std::string before = row.stage.differenceFromAnew();
    EXPECT_THAT(before, testing::HasSubstr(kChanged));
    EXPECT_THAT(before, testing::HasSubstr(kNoRule));
    EXPECT_THAT(before, testing::Not(testing::HasSubstr("drew:")));
    EXPECT_EQ(row.stage.differenceFromAnew(), before);
    // The next frame draws it, as a fresh drawing does, though it was asked before.
    row.stage.frame();
    EXPECT_EQ(row.stage.differenceFromAnew(), "");
    row.stage.frame();
    EXPECT_EQ(row.stage.differenceFromAnew(), "");
  }
}

TEST(AskedBetweenFrames, BeforeTheFirstFrameTheTreeIsToldAsChanged) {
  Stage stage({750, 1334});
  catalog::entry("active.sectBattleView.sectBattleFabs", "createDemageItem").create().insertInto(stage.root(), "row");
  EXPECT_THAT(stage.differenceFromAnew(), testing::HasSubstr(kNoRule));
  stage.frame();
  EXPECT_EQ(stage.differenceFromAnew(), "");
}

// A value written unseen changes nothing that a frame can know of: asked between frames, as after one, the frame is
// stale, and the answer names the element and the rule it broke.
TEST(AskedBetweenFrames, AWriteThatNoFrameSeesIsToldWithItsRule) {
  Row row;
  auto& gauge = row.root->insertWithTag("gauge", makeOwned<UnnotedGauge>()).as<UnnotedGauge>();
  row.stage.frame();
  gauge.level = 80;
  const std::string said = row.stage.differenceFromAnew();
  EXPECT_THAT(said, testing::HasSubstr("which a gauge of \"row/gauge\" drew"));
  EXPECT_THAT(said, testing::HasSubstr("yet no write to it was noted"));
  EXPECT_THAT(said, testing::Not(testing::HasSubstr(kNoRule)));
}

}  // namespace
