// A view at either end of what it scrolls: the wheel stops there, and a finger pulls a bouncing view past either end
// against the same resistance.
#include <functional>
#include <string>

#include "display/stage.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

/// A column 200 high on a stage of its size: a plain scroll view over 2,000 of content, or a list of 50 rows of 40.
struct Column {
  std::string what;
  std::function<Owned(bool bounces)> make;
};

const Column kColumns[] = {
    {"a scroll view",
     [](bool bounces) {
       Owned view = cUI::newScrollView(
           {.width = 200, .height = 200, .horizontalScrollDisabled = true, .isBounceEnabled = bounces});
       view->asGroup()->insertWithTag("content", cUI::newRect({200, 2000})).y = 1000;
       return view;
     }},
    {"a list",
     [](bool bounces) {
       Owned list = cUI::newCusList({.width = 200, .height = 200, .isBounceEnabled = bounces});
       dynamic_cast<ui::CusList&>(*list).setRows({50, [](std::size_t) {
                                                    ui::Prefab row;
                                                    row.insertWithTag("plate", cUI::newRect({200, 40}));
                                                    return row;
                                                  }});
       return list;
     }},
};

constexpr Vec kMiddle{100, 100};

ScrollView& onStage(Stage& stage, const Column& column, bool bounces) {
  Object& view = stage.root().insertWithTag("view", column.make(bounces));
  view.x = view.y = 100;
  stage.frame();
  return view.as<ScrollView>();
}

TEST(ScrollEnds, TheWheelStopsAtEitherEnd) {
  for (const Column& column : kColumns) {
    for (bool bounces : {false, true}) {
      SCOPED_TRACE(column.what + (bounces ? ", bouncing" : ""));
      Stage stage({200, 200});
      ScrollView& view = onStage(stage, column, bounces);
      const double range = view.scrollRange(kY);
      ASSERT_EQ(range, 1800);
      stage.wheel(kMiddle, kY, -80);  // towards the start, at the start
      EXPECT_EQ(view.scrollOffset(kY), 0);
      stage.wheel(kMiddle, kY, 50);
      stage.wheel(kMiddle, kY, -80);
      EXPECT_EQ(view.scrollOffset(kY), 0);
      view.scrollTo(kY, range);
      stage.wheel(kMiddle, kY, 80);
      EXPECT_EQ(view.scrollOffset(kY), range);
      stage.wheel(kMiddle, kY, -50);
      stage.wheel(kMiddle, kY, 80);
      EXPECT_EQ(view.scrollOffset(kY), range);
    }
  }
}

TEST(ScrollEnds, AFingerPullsABouncingViewPastEitherEndAgainstTheSameResistance) {
  // The finger moves 120 in steps of 6, from the end inwards: past the slop, the view follows a third of the way.
  auto pull = [](Stage& stage, Vec from, float by) {
    stage.touch(Touch::began, from);
    for (int step = 1; step <= 20; ++step) {
      stage.touch(Touch::moved, from + Vec{0, by * static_cast<float>(step) / 20});
      stage.frame(1 / 60.0F);
    }
  };
  for (const Column& column : kColumns) {
    SCOPED_TRACE(column.what);
    Stage stage({200, 200});
    ScrollView& view = onStage(stage, column, true);
    const double range = view.scrollRange(kY);
    pull(stage, {100, 40}, 120);  // down, past the start
    const double pastTheStart = -view.scrollOffset(kY);
    stage.touch(Touch::ended, {100, 160});
    EXPECT_GT(pastTheStart, 20);
    EXPECT_LT(pastTheStart, 60) << "resisting";

    view.scrollTo(kY, range);
    pull(stage, {100, 160}, -120);  // up, past the end
    EXPECT_NEAR(view.scrollOffset(kY) - range, pastTheStart, 0.01);
    stage.touch(Touch::ended, {100, 40});
  }
}

}  // namespace
