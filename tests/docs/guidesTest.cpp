// What the guides answer a game's programmer, run as they show it: their blocks of code are excerpts of these tests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

constexpr std::string_view kModule = "active.slotsMasterView.slotsMasterFabs";

/// A tap at a point of the stage.
void tap(display::Stage& stage, display::Vec at) {
  stage.touch(display::Touch::began, at);
  stage.touch(display::Touch::ended, at);
}

// A controller's test needs no window: a stage, its frames and its touches, with stand-ins for the art.
TEST(AnsweredInTheGuides, AControllerIsTestedOnAStageWithoutAWindow) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  auto& close = ranking.field<ui::Group>("_gBox").child("btnClose");
  close.onTap = [&] { ranking.removeSelf(); };
  stage.frame();  // lays the trees out, as a window does before it draws

  display::Box box = display::toStage(close)(close.bounds());  // where the button stands on the stage
  // A finger comes down and lifts: a tap.
  stage.touch(display::Touch::began, box.centre());
  stage.touch(display::Touch::ended, box.centre());
  EXPECT_EQ(stage.root().findChild("createPlayerRank"), nullptr);
}

// A button made with a caption alone is 0 x 0, and takes no tap, until it has a face or a size.
TEST(AnsweredInTheGuides, AButtonWithOnlyACaptionTakesATapOnceItHasAFaceOrASize) {
  struct Case {
    const char* what;
    ui::ButtonOptions options;
    bool isSized, takesTheTap;
  };
  const Case cases[] = {
      {"a caption alone", {.text = "购买"}, false, false},
      {"a caption and a size", {.text = "购买"}, true, true},
      {"a caption on a face", {.default_ = {"assets/newImage/common/button/btn8.png"}, .text = "购买"}, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    display::Stage stage({750, 1334});
    display::Object& buy = stage.root().insertWithTag("buy", cUI::newButton(each.options));
    buy.x = 375, buy.y = 667;
    if (each.isSized) {
      buy.setWidth(200);
      buy.setHeight(70);
    }
    bool tapped = false;
    buy.onTap = [&] { tapped = true; };
    stage.frame();
    tap(stage, {375, 667});
    EXPECT_EQ(tapped, each.takesTheTap);
    EXPECT_EQ(buy.extent().x > 0, each.takesTheTap);
  }
}

// Rows are filled from the game's data as they show; after the data changes, the same count asked again fills the rows
// in view anew, where the list stays.
TEST(AnsweredInTheGuides, TheSameRowCountAskedAgainFillsTheRowsInViewAnew) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  std::vector<std::string> names(500, "玩家");
  auto& players = ranking.field<ui::List>("_tableView");
  auto makeRow = [](std::size_t) { return catalog::create(kModule, "createPlayerItem"); };
  auto fillRow = [&names](ui::PrefabRoot& row, std::size_t index) {
    row.field<ui::Text>("_txtName").setText(names[index]);
  };
  players.setRows({names.size(), makeRow, fillRow});
  stage.frame();
  players.scrollToRow(100);
  stage.frame();
  names.assign(500, "改名");  // the game's data changes
  auto shownNames = [&] {
    std::vector<std::string> shown;
    for (const display::Owned& row : players.children()) {
      shown.emplace_back(row->as<ui::PrefabRoot>().field<ui::Text>("_txtName").text());
    }
    return shown;
  };
  stage.frame();
  EXPECT_EQ(shownNames(), std::vector<std::string>(players.children().size(), "玩家"));

  players.setRowCount(names.size());  // the same count: the rows in view are filled again
  stage.frame();
  EXPECT_EQ(shownNames(), std::vector<std::string>(players.children().size(), "改名"));
  EXPECT_EQ(players.scrollOffset(display::kY), 100 * players.rowPitch());
}

// A list opens at a row with `scrollToRow`, as it is given its rows or later: the row stands where the first stood.
TEST(AnsweredInTheGuides, AListOpensAtARow) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  std::map<const display::Object*, std::size_t> indexOf;
  auto& players = ranking.field<ui::List>("_tableView");
  auto makeRow = [](std::size_t) { return catalog::create(kModule, "createPlayerItem"); };
  auto fillRow = [&indexOf](ui::PrefabRoot& row, std::size_t index) { indexOf[&row] = index; };
  players.setRows({500, makeRow, fillRow});
  stage.frame();
  const display::Owned& first = players.children().front();
  ASSERT_EQ(indexOf.at(first.get()), 0U);
  const float start = display::toStage(*first)(first->bounds()).top;
  // The index of the row whose top stands at `top` on the stage.
  auto rowAt = [&](float top) {
    for (const display::Owned& row : players.children()) {
      if (std::abs(display::toStage(*row)(row->bounds()).top - top) < 0.5F) {
        return static_cast<int>(indexOf.at(row.get()));
      }
    }
    return -1;
  };

  players.setRows({500, makeRow, fillRow});
  players.scrollToRow(250);  // the player's own row, as the list is given its rows
  stage.frame();
  EXPECT_EQ(rowAt(start), 250);
  for (int row : {1, 400}) {
    SCOPED_TRACE(row);
    players.scrollToRow(row);  // at once, once the rows are measured
    stage.frame();
    EXPECT_EQ(rowAt(start), row);
  }
  EXPECT_EQ(players.rowPitch(), 65);  // the row's stated height, and no line gap
  EXPECT_EQ(players.scrollOffset(display::kY) / players.rowPitch(), 400);
}

// Text is pasted as the player types it: at the caret of the field that has the keyboard.
TEST(AnsweredInTheGuides, TextIsPastedAtTheCaretOfTheFieldThatHasTheKeyboard) {
  display::Stage stage({750, 1334});
  display::Object& made = stage.root().insertWithTag("name", cUI::newInputField({.text = "玩家", .width = 300}));
  made.x = 375, made.y = 667;
  auto& name = made.as<ui::InputField>();
  int changes = 0;
  name.onChange = [&] { ++changes; };
  name.type("粘贴");  // no keyboard: nothing happens
  EXPECT_EQ(name.text(), "玩家");

  stage.focusOn(name);
  name.type("一号\n");  // as a paste: at the caret, and a field of one line drops the line break
  EXPECT_EQ(name.text(), "玩家一号");
  EXPECT_EQ(changes, 1);
}

}  // namespace
