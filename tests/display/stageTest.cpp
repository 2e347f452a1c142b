#include "display/stage.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

struct OnStage : testing::Test {
  template <class T>
  T& add(Owned element) {
    Object& added = stage.root().insertWithTag("element", std::move(element));
    added.x = added.y = 100;
    return added.as<T>();
  }
  void tap(Vec point) {
    stage.touch(Touch::began, point);
    stage.touch(Touch::ended, point);
  }

  Stage stage{{200, 200}};
};

TEST_F(OnStage, AButtonCancelsWhenTheFingerLeavesAndMayRemoveItself) {
  auto& button = add<ui::Button>(cUI::newButton({.default_ = {"b.png", {}, 50, 50}}));
  button.onTap = [&] { button.removeSelf(); };
  stage.touch(Touch::began, {100, 100});
  EXPECT_TRUE(button.isPressed());
  stage.touch(Touch::ended, {10, 10});
  ASSERT_EQ(stage.root().children().size(), 1U);
  EXPECT_FALSE(button.isPressed());
  tap({100, 100});
  EXPECT_TRUE(stage.root().children().empty());
}

TEST_F(OnStage, AVirtualListOfUnevenRowsEndsAtItsEdgeWithFewRowsAlive) {
  auto& list = add<ui::CusList>(cUI::newCusList({.width = 200, .height = 200, .virtual_ = true}));
  list.setRows({1'000'000, [](std::size_t index) {
                  ui::Prefab row;
                  row.insertWithTag("plate", cUI::newRect({200, 40 + index % 2 * 20}));
                  return row;
                }});
  for (int i = 0; i < 5; ++i) {
    stage.wheel({100, 100}, kY, 1e9);
    stage.frame();
  }
  EXPECT_LT(list.children().size(), 9U);
  EXPECT_FLOAT_EQ(list.childBounds().bottom, 200);
}

TEST_F(OnStage, AFieldDeletesWholeCharactersAndMayTakeOnlyDigits) {
  auto& field = add<ui::InputField>(cUI::newInputField({.text = "大人"}));
  tap({100, 100});
  stage.focus()->press(Key::backspace);
  field.inputType = "number";
  stage.focus()->type("a7");
  stage.focus()->compose("ni");
  stage.frame();
  EXPECT_EQ(field.text(), "大7");
}

}  // namespace
