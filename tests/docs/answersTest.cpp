// More of what the guides answer a game's programmer, run as they show it: their blocks of code are excerpts of these
// tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/hitTest.hpp"
#include "display/owned.hpp"
#include "display/planner.hpp"
#include "display/stage.hpp"
#include "sdl/camera.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

constexpr std::string_view kModule = "active.slotsMasterView.slotsMasterFabs";

/// A tap at a point of the stage.
void tap(display::Stage& stage, display::Vec at) {
  stage.touch(display::Touch::began, at);
  stage.touch(display::Touch::ended, at);
}

// `Stage::waysTaken` counts the frames that took each way: a frame that writes a countdown takes one, named by
// `nameOf`, and a frame with nothing written since is the frame before, `still`.
TEST(AnsweredInTheGuides, AStageCountsTheWayEachFrameTook) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  auto& rank = ranking.field<ui::Text>("_txtTopRank");
  stage.frame();
  const display::FrameWays before = stage.waysTaken();
  rank.setText("第1名");
  stage.frame(1);
  const std::uint32_t taken = stage.waysTaken().takenSince(before);  // a bit for each way taken since `before`
  std::string ways;
  for (std::size_t way = 0; way < display::kFrameWays; ++way) {
    if (taken & (std::uint32_t{1} << way))
      ways.append(display::nameOf(static_cast<display::FrameWay>(way))).append(";");
  }
  EXPECT_NE(ways, "") << "the frame took a way";
  EXPECT_FALSE(taken & display::bitOf(display::FrameWay::still)) << ways;
  const std::uint64_t stillBefore = stage.waysTaken()[display::FrameWay::still];
  stage.frame(1);  // nothing written since
  EXPECT_EQ(stage.waysTaken()[display::FrameWay::still], stillBefore + 1);
}

// A row mirrored by its filler stands in its cell as the others do, mirrored within it, and a tap lands where its parts
// show: a row of the catalog, whose module states its box about its origin, and one built by hand from its corner.
TEST(AnsweredInTheGuides, AMirroredRowStandsInItsCellAndTakesTapsWhereItsPartsShow) {
  struct Case {
    const char* what;
    bool isCatalogs;
  };
  for (const Case& each : {Case{"a row of the catalog", true}, Case{"a row from its corner", false}}) {
    SCOPED_TRACE(each.what);
    display::Stage stage({750, 1334});
    auto& list = stage.root()
                     .insertWithTag("list", cUI::newCusList({.width = 630, .height = 800, .lineGap = 10}))
                     .as<ui::List>();
    list.x = 375, list.y = 667;
    std::vector<std::size_t> tapped;
    auto makeRow = [&each](std::size_t) {
      if (each.isCatalogs) return catalog::create(kModule, "createPlayerItem");
      ui::Prefab row;
      row.insertWithTag("_txtIndex", cUI::newText({.text = "1"})).at(20, 25, ui::Left);
      row.insertWithTag("plate", cUI::newRect({.width = 300, .height = 50})).anchor(0, 0).alpha(0.2);
      return row;
    };
    auto fillRow = [&tapped](ui::PrefabRoot& row, std::size_t index) {
      row.xScale = index == 1 ? -1.0F : 1.0F;  // set for every index: the row is filled again for others
      row.field("_txtIndex").onTap = [&tapped, index] { tapped.push_back(index); };
    };
    list.setRows({5, makeRow, fillRow});
    stage.frame();
    auto shown = [&](std::size_t index) {
      const display::Object& row = *list.children()[index];
      return display::toStage(row)(row.bounds());
    };
    EXPECT_FLOAT_EQ(shown(1).left, shown(0).left);
    EXPECT_FLOAT_EQ(shown(1).right, shown(0).right);
    auto& index = list.children()[1]->as<ui::PrefabRoot>().field("_txtIndex");
    const display::Box text = display::toStage(index)(index.bounds());
    EXPECT_GT(text.centre().x, shown(1).centre().x) << "its index shows at the far end of its cell";
    tap(stage, text.centre());
    EXPECT_EQ(tapped, std::vector<std::size_t>{1});
  }
}

// A chat that keeps its 20 newest lines trims the oldest as each comes: held at its end, it stays there; scrolled back,
// it keeps the line that showed at its top by scrolling back by the lines trimmed, in a list virtual or not.
TEST(AnsweredInTheGuides, AChatTrimmedOfItsOldestLinesStaysAtItsEndOrWhereThePlayerRead) {
  for (bool isVirtual : {false, true}) {
    SCOPED_TRACE(isVirtual ? "virtual" : "not virtual");
    display::Stage stage({750, 1334});
    auto& chat =
        stage.root()
            .insertWithTag("chat", cUI::newCusList({.width = 600, .height = 400, .lineGap = 10, .virtual_ = isVirtual}))
            .as<ui::List>();
    chat.x = 375, chat.y = 667;
    std::vector<std::string> said;
    for (int line = 1; line <= 20; ++line) said.push_back("第" + std::to_string(line) + "行");
    auto makeLine = [](std::size_t) {
      ui::Prefab line;
      line.insertWithTag("_txtSaid", cUI::newText({.size = 24, .width = 560}));
      return line;
    };
    auto fillLine = [&said](ui::PrefabRoot& line, std::size_t index) {
      line.field<ui::Text>("_txtSaid").setText(said[index]);
    };
    chat.setRows({said.size(), makeLine, fillLine});
    chat.scrollToRow(said.size() - 1);
    stage.frame();
    // A line comes and the oldest goes: held at the end, or kept where the player reads.
    constexpr std::size_t kKept = 20;
    auto say = [&](std::string words) {
      const bool isAtTheEnd = chat.scrollOffset(display::kY) >= chat.scrollRange(display::kY) - 1;
      said.push_back(std::move(words));
      const std::size_t trimmed = said.size() > kKept ? said.size() - kKept : 0;
      said.erase(said.begin(), said.begin() + static_cast<std::ptrdiff_t>(trimmed));
      chat.setRowCount(said.size());  // the same count: every row is filled again for its new index
      if (isAtTheEnd) {
        chat.scrollToRow(said.size() - 1);  // the list's end
      } else {
        const double pitch = chat.rowPitch() * static_cast<double>(trimmed);  // lines alike: each trimmed one's line
        chat.scrollTo(display::kY, chat.scrollOffset(display::kY) - pitch);
      }
    };
    // The text of the row that shows at `depth` into the view.
    auto showsAt = [&](double depth) {
      const double at = chat.scrollOffset(display::kY) + depth;
      for (const display::Owned& line : chat.children()) {
        const display::Box box = line->transform()(line->bounds());
        if (line->isVisible && box.top <= at && at < box.bottom + 10) {
          return std::string(line->as<ui::PrefabRoot>().field<ui::Text>("_txtSaid").text());
        }
      }
      return std::string();
    };
    for (int line = 21; line <= 30; ++line) {
      say("第" + std::to_string(line) + "行");
      stage.frame();
      EXPECT_EQ(chat.scrollOffset(display::kY), chat.scrollRange(display::kY)) << line;
      EXPECT_EQ(showsAt(395), said.back()) << line;
    }
    chat.scrollTo(display::kY, chat.scrollRange(display::kY) - 60);  // the player scrolls back to read
    stage.frame();
    const std::string read = showsAt(1);
    ASSERT_NE(read, "");
    for (int line = 31; line <= 35; ++line) {
      say("第" + std::to_string(line) + "行");
      stage.frame();
      EXPECT_EQ(showsAt(1), read) << line;
    }
    EXPECT_EQ(said.size(), kKept);
  }
}

/// Shapes that are not boxes, drawn with the canvas's boxes: a disc and a ring of one strip a unit high for each row of
/// pixels, each as wide as the shape is there, and a line as a thin box on a turned canvas.
class Target : public display::Object {
 public:
  static constexpr std::string_view kKind = "target";
  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<Target> kTraits{.addsDrawnState = true, .notesWrites = true};

  /// The line's turn, in degrees, clockwise from the right.
  display::Field<float> degrees = 30;

 protected:
  display::Vec naturalSize() const override { return {200, 100}; }
  void draw(const display::Canvas& canvas) const override {
    const display::Color gold{240, 200, 40}, red{220, 40, 40};
    // A disc of radius 40 about (-50, 0), and a ring from 30 to 40 about (50, 0).
    for (float top = -40; top < 40; ++top) {
      const float y = top + 0.5F, outer = std::sqrt(40 * 40 - y * y);
      const float inner = std::abs(y) < 30 ? std::sqrt(30 * 30 - y * y) : 0;
      canvas.fill({-50 - outer, top, -50 + outer, top + 1}, gold);
      canvas.fill({50 - outer, top, 50 - inner, top + 1}, red);
      canvas.fill({50 + inner, top, 50 + outer, top + 1}, red);
    }
    // A line 4 wide and 90 long from the disc's middle: a box on a canvas turned about that point.
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const display::Transform turned{{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, {-50, 0}};
    canvas.through(turned).fill({0, -2, 90, 2}, red);
  }
  bool addDrawnState(display::DrawnState& state) const override {
    state.add(degrees, 0.0F);
    return true;
  }
};

// A kind of the game's own draws a disc, a ring and a line at an angle with the canvas's boxes, as the camera shows.
TEST(AnsweredInTheGuides, AKindDrawsADiscARingAndALineAtAnAngleWithBoxes) {
  if (__lsan_disable) __lsan_disable();
  display::Stage stage({750, 1334});
  auto& target = stage.root().insertWithTag("target", display::makeOwned<Target>()).as<Target>();
  target.x = 375, target.y = 667;
  sdl::Camera camera;
  const display::Bitmap& picture = camera.shoot(stage);
  auto pixel = [&picture](display::Vec at) { return picture.at(static_cast<int>(at.x), static_cast<int>(at.y)); };
  const display::Rgba gold{240, 200, 40, 255}, red{220, 40, 40, 255};
  const display::Vec disc{325, 667}, ring{425, 667};
  EXPECT_EQ(pixel(disc + display::Vec{-30, -20}), gold) << "inside the disc";
  EXPECT_NE(pixel(disc + display::Vec{-36, -36}), gold) << "in its box's corner, outside it";
  EXPECT_EQ(pixel(ring + display::Vec{0, -35}), red) << "on the ring";
  EXPECT_NE(pixel(ring), red) << "in its hole";
  EXPECT_NE(pixel(ring + display::Vec{-36, -36}), red) << "outside it";
  // 60 along the line, at 30 degrees, down to the right: on it, and 6 beside it.
  const display::Vec along{60 * std::cos(std::numbers::pi_v<float> / 6), 60 * std::sin(std::numbers::pi_v<float> / 6)};
  EXPECT_EQ(pixel(disc + along), red);
  EXPECT_NE(pixel(disc + along + display::Vec{3, -6}), red);

  target.degrees = -30;  // a write that the next frame draws
  camera.shoot(stage);
  EXPECT_EQ(pixel(disc + display::Vec{along.x, -along.y}), red);
  EXPECT_NE(pixel(disc + along), red);
}

}  // namespace
