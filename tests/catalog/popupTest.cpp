// Every popup shows where a player looks for it: its frame, or what it draws where it has none, at the middle of the
// screen, unless its declaration says why it stands elsewhere.
#include <gmock/gmock.h>

#include <cmath>
#include <sstream>
#include <string>

#include "catalog/catalog.hpp"
#include "cli/exhibit.hpp"
#include "display/log.hpp"
#include "sdl/assets.hpp"
#include "ui/placement.hpp"

namespace {

using display::Vec;
using ui::Placement;

/// How far a popup's middle may lie from the screen's.
constexpr float kOffMiddle = 40;

TEST(Popups, ShowTheirFrameOrWhatTheyDrawAtTheMiddleOfTheScreen) {
  sdl::Assets art;  // the stand-in font, in which the placeholders are measured
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t count = 0, popups = 0;
  for (float height : {1334.0F, 1624.0F}) {
    display::Stage stage({750, height});
    for (const catalog::Entry& entry : catalog::all()) {
      Placement where = ui::placementOf(entry.module, entry.create);
      if (where.kind != Placement::kPopup && where.kind != Placement::kCentred) continue;
      ++popups;
      cli::exhibit(entry, stage);
      const display::Object& tree = *stage.root().children().front();
      ui::DrawnPart part = ui::drawnPartOf(tree, stage.size());
      if (!part.drawn) continue;
      Vec off = tree.transform()((part.frame ? *part.frame : *part.drawn).centre()) - stage.size() * 0.5F;
      bool isOff = std::abs(off.x) > kOffMiddle || std::abs(off.y) > kOffMiddle;
      // A tree larger than the screen says why and where it reaches (the test of placements holds it to that).
      if (where.largerBecause || isOff == (where.offCentreBecause != nullptr)) continue;
      ++count;
      std::ostringstream line;
      line << "  " << entry.module << " " << entry.factory << " at 750x" << height << ", placed "
           << (where.kind == Placement::kCentred ? "centred" : "popup") << ": ";
      if (isOff) {
        line << (part.frame ? "its frame" : "what it draws") << " stands " << std::lround(off.x) << ", "
             << std::lround(off.y) << " off the middle\n";
      } else {
        line << "says it stands off the middle (\"" << where.offCentreBecause << "\"), but stands there\n";
      }
      faults += line.str();
    }
  }
  display::setLogSink(std::move(quiet));
  EXPECT_GT(popups, 0U);
  EXPECT_EQ(count, 0U) << count << " of " << popups
                       << " popup pictures stand off the middle of the screen (a frame that hangs from its origin is "
                          "`centred`; one whose controller puts it elsewhere says why with .offCentre(\"why\")):\n"
                       << faults;
}

}  // namespace
