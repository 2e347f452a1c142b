// Editions of one feature that build the same tree, each in its own module, are declared alike: where their designs
// put them alike, so do their declarations. Those whose designs say otherwise are listed here, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/treeFormat.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using ui::Placement;

/// Whether a declaration says that a controller puts the tree somewhere: as a row, a cell or a panel, into a holder
/// that its screen's design names or into none.
bool isPlacedPiece(const Placement& where) { return where.kind == Placement::kRow || where.kind == Placement::kIn; }

/// What a declaration says of the tree itself, whatever the words of its reasons: its kind (a placed piece whether it
/// names a holder or not, unless `withHolder`), its point, its stated box and origin, and the edges that a larger tree
/// passes. The holder itself is left out: each edition's controller puts its piece into a screen of its own module.
std::string standingOf(const Placement& where, bool withHolder) {
  static constexpr const char* kKinds[] = {"nothing", "screen",     "popup", "centred",    "a row",
                                           "topLeft", "bottomLeft", "at",    "in a holder"};
  std::ostringstream said;
  said << (isPlacedPiece(where) && !withHolder ? "a placed piece" : kKinds[where.kind]);
  // At a point, (0, 0) too: into a scroll view that is not its corner.
  if (where.x != 0 || where.y != 0 || where.inScrollView == Placement::kAtPoint) {
    said << " at (" << where.x << ", " << where.y << (where.fromBottom ? " up)" : ")");
    if (where.isPointAboutMiddle) said << " about the middle";
  }
  if (where.isBoxed) {
    said << ", box " << where.boxWidth << " by " << where.boxHeight << " about (" << where.boxOriginX << ", "
         << where.boxOriginY << ")";
  }
  if (where.isOriginStated) said << ", origin (" << where.boxOriginX << ", " << where.boxOriginY << ")";
  if (where.isCentredOnOrigin[0] || where.isCentredOnOrigin[1]) {
    said << ", centred on its origin"
         << (!where.isCentredOnOrigin[1]   ? " across"
             : !where.isCentredOnOrigin[0] ? " up and down"
                                           : "");
  }
  if (where.largerBecause) said << ", larger past " << ui::writtenEdges(where.largerPast);
  if (where.offCentreBecause) said << ", off its centre towards " << ui::writtenEdges(where.offCentreTowards);
  if (where.inScrollView == Placement::kOnCentreLine) said << ", on the centre line";
  return said.str();
}

/// How a group of editions may differ: only in whether its design names a holder for the piece (the declarations then
/// agree in all else), or in all.
enum class Differs { kInHolder, kWhole };

/// The groups of editions whose designs put them differently, each by one of its factories ("module factory"), with
/// the words of the designs that differ.
struct Differing {
  std::string_view edition;
  Differs how;
  std::string_view why;
};
const Differing kDiffering[] = {
    {"assets.fabs.active.pawnSilverView.otherViewFabs createSelectAreaItem", Differs::kWhole,
     "the silver exchange's area buttons belong to its plain drop-down group `_gAreaScroll`, over a panel at (-69, 0); "
     "the team searches and the red packet's help check put theirs into the drop-down's delayed table view"},
    {"assets.fabs.active.vxDrawView.vxDrawFabs createChanceAwardIcon", Differs::kWhole,
     "the lucky-number draw's icons go into `_gIcon`, the left end of its chance-award panel's icon row, the first "
     "with its ribbon corner at that end; the clue draw leaves open on which page they show, and the spring land "
     "names no place"},
    {"assets.fabs.common.commonYamen2 createRankViewItem", Differs::kInHolder,
     "the dungeons, the island and the beauty contest fill their award popup's preview list with these rows; the "
     "other features name no list for them, or leave the list to the controller"},
    {"assets.fabs.active.waibangComeView.MainViewFabs createRankViewItem", Differs::kInHolder,
     "the envoy hall and the strongest-servant and yanwutan contests fill their rank popup's table with these rows; "
     "the others build no rank list of their own for them"},
    {"assets.fabs.active.happyReSugarView.happyReSugarViewFabs createEndView", Differs::kWhole,
     "the second sugar making's end strip is \"the end strip for `_gEnd`\", a group at its main screen's origin; the "
     "first edition's screen has an empty `_gEnd` too, but its design ties no factory to it"},
    {"assets.fabs.active.canal.canalMapViewFabs createCityView", Differs::kWhole,
     "both maps put their city cells on `_gCity`, whose origin is the canal map's top-left corner and lies 3106 down "
     "the water diversion's map, at its left edge: each cell waits there, past the edges that its map's corner or "
     "middle height lies past, until the controller places it"},
    {"assets.fabs.active.canal.canalMapViewFabs createPlayer", Differs::kWhole,
     "both maps put their player figures on `_gPeople`, whose origin is the canal map's top-left corner and lies 3106 "
     "down the water diversion's map, at its left edge: each figure waits there until the controller places it"},
    {"assets.fabs.active.znqPartyView.znqPartyFabs createMapItem", Differs::kWhole,
     "both maps take their items into the map group `_gAllMap`, which stands on the party map's left edge at the "
     "screen's middle line and at the New Year luck background's top-left corner, 266 above the top edge"},
    {"assets.fabs.active.newStrongestServantView.mainViewFabs createBattleDefendItem", Differs::kInHolder,
     "the new contest's main module has no report popup of its own to hold the row; the others' reports hold it"},
    {"assets.fabs.active.bwDrawView.bwDrawFabs createPreItem1", Differs::kInHolder,
     "the search line's preview cards are the rows of its reward list; the draw's design says only that its cards "
     "fit the 667-wide pages, and names no list"},
    {"assets.fabs.active.bwDrawView.bwDrawFabs createPreItem2", Differs::kInHolder,
     "the search line's preview cards are the rows of its reward list; the draw's design says only that its cards "
     "fit the 667-wide pages, and names no list"},
    {"assets.fabs.active.newOolongYardView.oolongYardViewFabs createMapView", Differs::kWhole,
     "the second yard's dimming layer keeps the screen's height but moves down with the bottom edge, so on a tall "
     "screen it reaches below it; the first's stays centred on the screen"},
    {"assets.fabs.active.southToNorthView.southToNorthViewFabs createTopRankView", Differs::kWhole,
     "the water diversion's channel map has `_gTopRank`, a holder for the top-rank panel at the screen's top-left "
     "corner, past which the waiting panel reaches; the slot machine names no holder for its panel"},
    {"assets.fabs.active.trialView.trialViewFabs createNoActiveTime", Differs::kInHolder,
     "the sea trade puts its closed-hours panel into `_gNotActiveTime`; the trial's panels are placed where the "
     "controller likes"},
    {"assets.fabs.active.fjGeView.fjGeFabs createNameItem", Differs::kInHolder,
     "the progress-reward event names the main view's `_gName` and the card's `_gName` as the groups that can take "
     "its name plates; the New Year collection leaves where they are shown to the controller"},
};

std::string nameOf(const catalog::Entry& entry) { return std::string(entry.module) + " " + std::string(entry.factory); }

TEST(Editions, ThoseThatBuildTheSameTreeAreDeclaredAlikeOrSayWhyNot) {
  std::map<std::string, std::vector<const catalog::Entry*>> byTree;
  for (const catalog::Entry& entry : catalog::all()) {
    ui::Prefab tree = catalog::create(entry.module, entry.factory);
    // An empty group is no layout of a feature: many unrelated factories return one.
    if (tree.root().children().empty()) continue;
    byTree[cli::toJson(tree.root())].push_back(&entry);
  }
  std::size_t groups = 0, unlisted = 0;
  std::string faults;
  std::vector<std::string_view> stillDiffering;
  for (const auto& group : byTree) {
    const std::vector<const catalog::Entry*>& editions = group.second;
    // Editions are factories of more than one module; a module's own look-alikes may stand as it likes.
    if (std::ranges::all_of(
            editions, [&](const catalog::Entry* edition) { return edition->module == editions.front()->module; })) {
      continue;
    }
    ++groups;
    auto differ = [&](bool withHolder) {
      return std::ranges::any_of(editions, [&](const catalog::Entry* edition) {
        return standingOf(ui::placementOf(edition->module, edition->create), withHolder) !=
               standingOf(ui::placementOf(editions.front()->module, editions.front()->create), withHolder);
      });
    };
    if (!differ(true)) continue;
    const Differing* listed = nullptr;
    for (const Differing& differing : kDiffering) {
      if (std::ranges::any_of(editions, [&](const auto* edition) { return nameOf(*edition) == differing.edition; })) {
        listed = &differing;
      }
    }
    if (listed) stillDiffering.push_back(listed->edition);
    if (listed && (listed->how == Differs::kWhole || !differ(false))) continue;
    ++unlisted;
    faults += "  " + std::string(editions.front()->factory) +
              (listed ? ", listed as differing only in its holder" : "") + ":\n";
    for (const catalog::Entry* edition : editions) {
      faults +=
          "    " + nameOf(*edition) + ": " + standingOf(ui::placementOf(edition->module, edition->create), true) + "\n";
    }
  }
  EXPECT_GT(groups, 100U);
  EXPECT_EQ(unlisted, 0U) << unlisted << " of " << groups
                          << " groups of editions build the same tree but are declared differently: declare them "
                             "alike where their designs say the same, or list the group here with the words that "
                             "differ:\n"
                          << faults;
  for (const Differing& differing : kDiffering) {
    EXPECT_TRUE(std::ranges::find(stillDiffering, differing.edition) != stillDiffering.end())
        << differing.edition << " is listed as differing from its other editions, but they are declared alike now, "
        << "or it builds a tree of its own: take it off the list";
  }
}

}  // namespace
