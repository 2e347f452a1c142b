// How a tree that is built and placed in one call names its module and factory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "catalog/catalog.hpp"
#include "display/lookupError.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

using testing::HasSubstr;

/// What `run` throws, or "" if it throws nothing.
template <class Run>
std::string errorOf(Run run) {
  try {
    run();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

// insertPlaced names the module in full, as catalog::create does, however the caller spelt it: in the tree's origin, in
// what its elements say in the log, in the errors of placing it and of a factory that the module lacks. The names are
// the module table's own, so they stay when the caller's strings are gone.
TEST(PlacedNames, ATreeBuiltAndPlacedNamesItsModuleInFullAsTheCatalogDoes) {
  const std::string full = "assets.fabs.default.routeViewFabs";
  for (std::string module : {std::string("default.routeViewFabs"), full}) {
    SCOPED_TRACE(module);
    display::Stage stage({750, 1334});
    support::CapturedLog log;
    // The caller's strings, freed once the tree is built.
    auto spelt = std::make_unique<std::string>(module);
    auto factory = std::make_unique<std::string>("createNotice");
    ui::PrefabRoot& tree = ui::insertPlaced(stage.root(), {*spelt, *factory}, stage.size());
    spelt.reset(), factory.reset();
    ASSERT_NE(tree.origin(), nullptr);
    EXPECT_EQ(tree.origin()->module, full);
    EXPECT_EQ(tree.origin()->factory, "createNotice");
    tree.field<ui::Text>("_txtTitle").size = 1e30F;
    stage.frame();
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr(" in " + full + " createNotice draws nothing")));

    auto& shrunk = stage.root().insertWithTag("gGrowing", cUI::newGroup());
    shrunk.xScale = shrunk.yScale = 0;
    std::string placedInOneCall = errorOf([&] {
      ui::insertPlaced(*shrunk.asGroup(), {module, "createNotice"}, stage.size());
    });
    EXPECT_THAT(placedInOneCall, HasSubstr("can't place " + full + " createNotice among the children"));
    ui::PrefabRoot& created = catalog::create(module, "createNotice").insertInto(*shrunk.asGroup(), "notice");
    EXPECT_EQ(errorOf([&] { ui::place(created, stage.size()); }), placedInOneCall);

    EXPECT_THAT(errorOf([&] {
                  ui::insertPlaced(stage.root(), {module, "createNotise"}, stage.size());
                }),
                testing::AllOf(HasSubstr("unknown factory \"createNotise\" in " + full),
                               HasSubstr("did you mean \"createNotice\"")));
  }
}

// So is a holder, in the errors of placing a piece into it, whether the piece and the holder's module are spelt in full
// or not.
TEST(PlacedNames, AHolderIsNamedInFullAsItsPieceIs) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& piece =
      catalog::create("demo.placementTrial", "createSlotPiece").insertInto(stage.root(), "createSlotPiece");
  for (const char* module : {"demo.placementTrial", "assets.fabs.demo.placementTrial"}) {
    SCOPED_TRACE(module);
    const ui::Placement into = ui::placement::in(module, "createSlotPopup", "gTurned/_gNone");
    EXPECT_THAT(errorOf([&] {
                  (void)ui::standOf(piece, {module, "createSlotPiece"}, into, stage.size());
                }),
                HasSubstr("assets.fabs.demo.placementTrial createSlotPiece, put into \"gTurned/_gNone\" of "
                          "assets.fabs.demo.placementTrial createSlotPopup"));
  }
}

}  // namespace
