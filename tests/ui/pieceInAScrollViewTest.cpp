// A piece put into a scroll view stands with what it surely draws from the view's top-left corner, and with the whole
// line of each text that waits for its words: whatever a controller writes there takes a line of that height, so a
// name on the piece's top edge shows whole. A text that is hidden, has a height of its own or lies in a group that
// clips counts for no line; one in a group that is moved or scaled counts its line as that group shows it.
#include <gtest/gtest.h>

#include <functional>

#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "ui/cUI.hpp"
#include "ui/label.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace display;

TEST(APieceInAScrollView, StandsByTheWholeLineOfEachTextThatWaitsForItsWords) {
  // The demo's scroll view, 400 wide, has its top-left corner at (100, 300).
  const ui::Placement where = ui::placement::in("demo.placementTrial", "createScrollScreen", "gView/_scroll");
  struct Case {
    const char* what;
    /// Puts a text that waits for its words on the plate's top edge, 20 right of its corner, into the piece.
    std::function<Object&(ui::Prefab&)> put;
    /// How far below the view's top the plate stands, in lines of that text (each half a line above the edge).
    float lines;
  };
  const Case cases[] = {
      {"on the plate",
       [](ui::Prefab& piece) -> Object& { return piece.root().insertWithTag("_txtName", cUI::newText()); }, 0.5F},
      {"hidden",
       [](ui::Prefab& piece) -> Object& {
         Object& text = piece.root().insertWithTag("_txtName", cUI::newText());
         text.isVisible = false;
         return text;
       },
       0},
      {"hidden, in a group",
       [](ui::Prefab& piece) -> Object& {
         Object& text =
             piece.root().insertWithTag("group", cUI::newGroup()).as<Group>().insertWithTag("_txtName", cUI::newText());
         text.isVisible = false;
         return text;
       },
       0},
      {"of a height of its own, within the plate",
       [](ui::Prefab& piece) -> Object& {
         Object& text = piece.root().insertWithTag("_txtName", cUI::newText());
         text.setHeight(2);
         text.y = 1;
         return text;
       },
       0},
      {"in a group that clips",
       [](ui::Prefab& piece) -> Object& {
         auto& view = piece.root().insertWithTag("view", cUI::newScrollView({.width = 300, .height = 60}));
         view.anchorX = view.anchorY = 0;
         return view.as<ScrollView>().insertWithTag("_txtName", cUI::newText());
       },
       0},
      {"in a group scaled twice, 20 below the plate's top",
       [](ui::Prefab& piece) -> Object& {
         auto& group = piece.root().insertWithTag("group", cUI::newGroup());
         group.y = 20, group.yScale = 2;
         Object& text = group.as<Group>().insertWithTag("_txtName", cUI::newText());
         text.y = -10;
         return text;
       },
       1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    ui::Prefab piece;
    auto& plate = piece.root().insertWithTag("plate", cUI::newRect({.width = 300, .height = 60}));
    plate.anchorX = plate.anchorY = 0;
    Object& text = each.put(piece);
    text.x = 20;
    const float line = text.bounds().height();
    ASSERT_GT(line, 0);
    ui::PrefabRoot& tree = std::move(piece).insertInto(stage.root(), "piece");
    const ui::Stand stand = ui::standOf(tree, {"demo.trees", "piece"}, where, stage.size());
    EXPECT_EQ(stand.x, 100);
    EXPECT_FLOAT_EQ(stand.y, 300 + each.lines * line) << "a line of " << line;
  }
}

}  // namespace
