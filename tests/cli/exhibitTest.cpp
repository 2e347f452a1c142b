#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/exhibit.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "ui/placement.hpp"

namespace {

using display::Box;

/// What the tree on the stage shows, in the stage's coordinates.
Box drawnOn(display::Stage& stage) {
  const display::Object& tree = *stage.root().children().front();
  return tree.transform()(tree.bounds());
}

/// The log lines that exhibiting says.
struct Said {
  Said() {
    before = display::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  Said(const Said&) = delete;
  Said& operator=(const Said&) = delete;
  ~Said() { display::setLogSink(std::move(before)); }
  /// Those that speak of where a tree is drawn, not the factories' own.
  std::vector<std::string> ofPlaces() const {
    std::vector<std::string> placed;
    for (const std::string& line : lines) {
      if (line.find("waits off the screen") != line.npos) placed.push_back(line);
    }
    return placed;
  }
  std::vector<std::string> lines;
  display::LogSink before;
};

// The pieces whose holders wait off the screen draw nothing where they wait. Brought in for a picture, each shows
// whole on the screen, moved as its holder comes in: as far as its design slides the holder, where it says, or else
// as far as shows the piece; and the log says so, and which. Where it waits, it still stands off the screen, as its
// controller puts it.
TEST(Exhibit, APieceWhoseHolderWaitsOffTheScreenIsBroughtInAndSaysSo) {
  struct Case {
    std::string_view module, factory;
    display::Vec move;  ///< on a 1334 screen
    bool isAsDesigned = false;
  };
  const Case cases[] = {
      // The leader's figure at the celebration page's top-left corner, and the block above and left of it, which
      // wait there until the controller places them.
      {"active.QNWulinBattleView.QNWulinBattleFabs2", "createPlayerItem", {36, 231}},
      {"active.QNWulinBattleView.QNWulinBattleFabs2", "createPlayerInfoItem", {100.703F, 196.5F}},
      // The rank row of the drawer parked right of the right edge at x 1138, which slides in until its right end
      // meets the edge.
      {"active.plaiIslandView.plaiIslandFabs1", "createRankItem", {-388, 0}, true},
      // The army's message rows, in the panel that waits one screen width left of its shown place.
      {"active.raiseArmyView.raiseArmyViewFabs", "createArmyMsgItem", {750, 0}, true},
      // The home activity icon, in its layer at the top-left corner.
      {"home.homeView.homeViewFabs", "createActiveIcon", {0, 46}},
  };
  sdl::Assets art;  // the stand-in font, as the pictures use it
  display::Stage stage({750, 1334});
  const Box screen = Box::at({}, stage.size());
  for (const Case& each : cases) {
    const std::string name =
        std::string(catalog::kModulePrefix) + std::string(each.module) + " " + std::string(each.factory);
    SCOPED_TRACE(name);
    const catalog::Entry& entry = catalog::entry(each.module, each.factory);
    Said said;
    cli::exhibit(entry, stage);
    const Box waiting = drawnOn(stage);
    EXPECT_FALSE(waiting.isEmpty());
    EXPECT_FALSE(waiting.overlaps(screen));
    EXPECT_TRUE(said.ofPlaces().empty());

    cli::exhibit(entry, stage, false, cli::Waiting::kBroughtIn);
    const Box shown = drawnOn(stage);
    EXPECT_TRUE(screen.grown(0.01F).contains(shown.corner())) << shown.left << ", " << shown.top;
    EXPECT_TRUE(screen.grown(0.01F).contains({shown.right, shown.bottom})) << shown.right << ", " << shown.bottom;
    EXPECT_NEAR(shown.left - waiting.left, each.move.x, 0.01);
    EXPECT_NEAR(shown.top - waiting.top, each.move.y, 0.01);
    ASSERT_EQ(said.ofPlaces().size(), 1U);
    EXPECT_EQ(said.ofPlaces()[0], name + ": its holder waits off the screen, so it is drawn moved by (" +
                                      display::logNumber(each.move.x) + ", " + display::logNumber(each.move.y) +
                                      "), as the holder shows it once " +
                                      (each.isAsDesigned ? "it comes in as its design says" : "brought in"));
  }
}

// Brought in, no picture of a piece in a holder is blank, on either phone; and a piece that shows where its controller
// puts it is drawn there, unmoved and unannounced.
TEST(Exhibit, EveryPieceBroughtInShowsOnTheScreenAndNoneElseMoves) {
  sdl::Assets art;
  Said said;
  std::string blank, moved;
  int pieces = 0;
  for (float height : {1334.0F, 1624.0F}) {
    display::Stage stage({750, height});
    const Box screen = Box::at({}, stage.size());
    for (const catalog::Entry& entry : catalog::all()) {
      if (ui::placementOf(entry.module, entry.create).kind != ui::Placement::kIn) continue;
      ++pieces;
      cli::exhibit(entry, stage);
      const Box waiting = drawnOn(stage);
      cli::exhibit(entry, stage, false, cli::Waiting::kBroughtIn);
      const Box shown = drawnOn(stage);
      const std::string name = std::string(entry.module) + " " + std::string(entry.factory);
      if (!shown.isEmpty() && !shown.overlaps(screen)) blank += "  " + name + "\n";
      if (waiting.overlaps(screen) && (shown.left != waiting.left || shown.top != waiting.top)) moved += name + "\n";
    }
  }
  EXPECT_GT(pieces, 2000);
  EXPECT_EQ(blank, "") << "pieces whose pictures show nothing of them:\n" << blank;
  EXPECT_EQ(moved, "") << "pieces moved though they show where they stand:\n" << moved;
}

}  // namespace
