// A popup laid out about its origin shows with that origin at the middle of the screen, whatever it draws to one
// side. One declared `centred` is shown by its frame, which hangs from its origin: so it has one.
#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "catalog/catalog.hpp"
#include "cli/exhibit.hpp"
#include "display/log.hpp"
#include "sdl/assets.hpp"
#include "ui/placement.hpp"

namespace {

using ui::Placement;

TEST(Popups, ThoseShownByTheirFrameHaveOne) {
  sdl::Assets art;  // the stand-in font, in which the placeholders are measured
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t count = 0, centred = 0;
  for (float height : {1334.0F, 1624.0F}) {
    display::Stage stage({750, height});
    for (const catalog::Entry& entry : catalog::all()) {
      if (ui::placementOf(entry.module, entry.create).kind != Placement::kCentred) continue;
      ++centred;
      cli::exhibit(entry, stage);
      if (ui::drawnPartOf(*stage.root().children().front(), stage.size()).frame) continue;
      ++count;
      std::ostringstream line;
      line << "  " << entry.module << " " << entry.factory << " at 750x" << height << "\n";
      faults += line.str();
    }
  }
  display::setLogSink(std::move(quiet));
  EXPECT_GT(centred, 0U);
  EXPECT_EQ(count, 0U) << count << " of " << centred
                       << " pictures of popups declared `centred` have no frame to centre (a popup laid out about its "
                          "origin is a `popup`):\n"
                       << faults;
}

}  // namespace
