// A row of a list at rest that is not virtual, written every frame and then onto more lines, while a countdown beside
// the list writes every frame too: the list measures and places its rows again, and the rows after it stand as in a
// new list given the same words, under a parent upright, mirrored or turned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/cusList.hpp"
#include "ui/prefab.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// A countdown above a chat of lines that wrap at 560 units, in a list that is not virtual and holds them all in view.
struct Chat {
  Chat(std::vector<std::string> lines, float rotation, float xScale) : said(std::move(lines)) {
    Group& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 667, holder.rotation = rotation, holder.xScale = xScale;
    timer = &holder.insertWithTag("timer", cUI::newText({.text = "59:59"})).as<ui::Text>();
    timer->y = -600;
    list =
        &holder.insertWithTag("chat", cUI::newCusList({.width = 600, .height = 1000, .lineGap = 10, .virtual_ = false}))
             .as<ui::CusList>();
    list->setRows(
        {said.size(),
         [](std::size_t) {
           ui::Prefab line;
           line.insertWithTag("_txtSaid", cUI::newText({.size = 24, .width = 560}));
           return line;
         },
         [this](ui::PrefabRoot& line, std::size_t index) { line.field<ui::Text>("_txtSaid").setText(said[index]); }});
    stage.frame();  // makes the rows
  }
  ui::Text& line(std::size_t index) {
    return list->children()[index]->as<ui::PrefabRoot>().field<ui::Text>("_txtSaid");
  }

  std::vector<std::string> said;
  Stage stage{{750, 1334}};
  ui::Text* timer = nullptr;
  ui::CusList* list = nullptr;
};

TEST(ListRowGrowsAtRest, TheRowsAfterItStandAsInANewListGivenTheSameWords) {
  // A line that wraps onto three.
  const std::string written = std::string(30, 'a') + " " + std::string(30, 'b') + " " + std::string(30, 'c');
  struct Case {
    const char* what;
    float rotation, xScale;
  };
  const Case cases[] = {{"upright", 0, 1}, {"mirrored", 0, -1}, {"turned", 90, 1}};
  const std::vector<std::string> lines{"你好", "第二行", "第三行", "第四行", "第五行"};
  auto timeAt = [](int frame) { return "59:" + std::to_string(50 - frame); };
  /// Where each row stands, and the frame.
  struct Shown {
    std::vector<Vec> rows;
    DrawList frame;
  };
  auto shownBy = [](const Chat& chat, const DrawList& frame) {
    Shown shown{{}, frame};
    for (const Owned& row : chat.list->children()) shown.rows.push_back({row->x, row->y});
    return shown;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // The frames first, and only then the new lists: building a tree writes too.
    std::vector<Shown> shown;
    constexpr int kFrames = 8, kWrittenAt = 5;
    {
      Chat chat(lines, each.rotation, each.xScale);
      for (int i = 0; i < kFrames; ++i) {
        chat.timer->setText(timeAt(i));
        // The row is written in every frame, as a count that goes up, so that the frame's search knows where.
        chat.line(1).setText(i < kWrittenAt ? "第二行" + std::to_string(i) : written);
        const DrawList& frame = chat.stage.frame(1 / 60.0F);
        EXPECT_EQ(difference(frame, drawnAnew(chat.stage)), "") << "frame " << i;
        shown.push_back(shownBy(chat, frame));
      }
    }
    std::vector<std::string> given = lines;
    given[1] = written;
    for (int i = kWrittenAt; i < kFrames; ++i) {
      Chat fresh(given, each.rotation, each.xScale);
      fresh.timer->setText(timeAt(i));
      const Shown& then = shown[static_cast<std::size_t>(i)];
      const Shown now = shownBy(fresh, fresh.stage.frame(1 / 60.0F));
      EXPECT_EQ(then.rows, now.rows) << "frame " << i;
      EXPECT_EQ(difference(then.frame, now.frame), "") << "frame " << i;
    }
  }
}

}  // namespace
