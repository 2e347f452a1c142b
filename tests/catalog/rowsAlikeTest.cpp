// Rows of several factories that one list takes stand alike across it, where their design calls them one row: the
// editions of a row, a row and its copy with another badge, rank rows that differ only by their art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/exhibit.hpp"
#include "display/log.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/list.hpp"
#include "ui/listLayout.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace display;
using ui::Placement;

/// Lists whose rows are not all one row, and the rows among them that stand apart from the others, each a thing of its
/// own or, once, a row that can't stand with its like: "module factory holder" of the list, its rows that stand apart,
/// and why.
struct Apart {
  std::string_view list;
  std::vector<std::string_view> rows;
  std::string_view why;
};
const std::vector<Apart> kApart{
    {"assets.fabs.active.FJDungeonView.FJDungeonFabs createAwardView _CusListPre",
     {"createPreviewItem", "createRankViewItem"},
     "the award popup's one list takes an achievement row, an NPC preview card and a rank row, each on its tab"},
    {"assets.fabs.active.QNDungeonsView.QNDungeonsFabs createAwardView _CusListPre",
     {"createRankViewItem"},
     "a rank row and an NPC preview card, each on its tab"},
    {"assets.fabs.active.plaiIslandView.plaiIslandFabs2 createAwardView _CusListPre",
     {"createRankViewItem"},
     "a rank row beside the preview cards, the boss's and the others'"},
    {"assets.fabs.active.wujBeautyView.wujBeautyFabs createAwardView _CusListPre",
     {"createRankViewItem"},
     "a rank row and a preview card, each on its tab"},
    {"assets.fabs.active.wujDungeonView.wujDungeonFabs createAwardView _CusListPre",
     {"createRankViewItem"},
     "a rank row and a preview card, each on its tab"},
    {"assets.fabs.active.FJDungeonView.FJDungeonFabs createVisitList _CusListView_5",
     {"createVisitItem1", "createVisitItem4"},
     "a box row about its centre line and an effect row beside the two message rows, each its own form"},
    {"assets.fabs.active.QNDungeonsView.QNDungeonsFabs createVisitList _CusListView_5",
     {"createVisitItem1"},
     "the box row about its centre line beside the two message rows"},
    {"assets.fabs.active.prayFortune.mainViewFabs createReedemView _scrollView1",
     {"createChangeItem2"},
     "the small redeem card, hung from its top centre, beside the large card"},
    {"assets.fabs.active.tradeView.businessViewFabs createGoodScro _scrollViewGood",
     {"createGoodItem2"},
     "the two goods cards, centred on their origin, share a card image whose size is its art's, no design's: the first "
     "surely draws as far as its tag slot, 120.64 right of its centre, the second as far as its arrows, 121.97 left of "
     "it, so shown from the view's corner their centres stand 1.33 apart"},
    {"assets.fabs.active.raiseArmyView.raiseArmyViewFabs createArmyFightShowView _scrollView",
     {"createArmyOneFightRes"},
     "the large card of one attack, which the view takes in place of the small cards of a multi attack"},
    {"assets.fabs.active.bazhenFoodView.bazhenFoodFabs createAwardView _CusListPre",
     {"createPreItem2"},
     "a skin card with its picture beside the award cards"},
    {"assets.fabs.active.bwEventNoteView.bwEventNoteFabs1 createRewardList _cl_list",
     {"createPreviewItem"},
     "an NPC's preview row beside the award row"},
    {"assets.fabs.active.strongestServantView.strongestServantMainViewFabs createDetailView _cusList",
     {"createAwardItem2"},
     "the claimable award row, 557 wide, beside the rank award rows"},
    {"assets.fabs.common.activeShopFabs createShopList _cusListView",
     {"createRechargeItem"},
     "a recharge-reward row, 723.71 wide from its cell's corner, beside the shop rows of 696.06, each a kind of entry"},
    {"assets.fabs.common.activeMainViewFabs createRankDetailView _cl_list",
     {"createRankViewItem1out"},
     "the cut-off line marker, centred on the rank rows' middle, among them"},
    {"assets.fabs.demo.placementTrial createListScreen _list",
     {"createStatedRow"},
     "a row with a stated box beside one measured, to show both"},
    {"assets.fabs.demo.placementTrial createScrollScreen gView/_scroll",
     {"createStandingTab"},
     "the trial's tab and map, placed apart to show two kinds of piece in one view"},
    {"assets.fabs.gamelib.gNewUIFabs createUpdateFhView _CusListView3",
     {"createUpdateFhViewItem1"},
     "the upgrade cards beside the note lines under them"},
    {"assets.fabs.home.qizhenView.servantViewQizhen createQizhenUserView _CusListView",
     {"createQizhenUserItemTitle"},
     "the title line over the user rows"},
    {"assets.fabs.home.shopView.shopViewFabs createShopView gMainGroup/_list",
     {"createGoldGifItem"},
     "a gold gift card beside the gift rows"},
};

using support::groupAt;

/// Where a list's first row stands across it, in the list's content: its origin, the near and far edges of the box
/// that the list lays it out by, and those of what has a size of its own in it, the box that it states left aside.
struct Across {
  float origin, from, to, drawnFrom, drawnTo;
};

/// Rows stand alike with their origins at one place, or with their boxes' edges and their own parts at one place: rows
/// drawn about other origins in one box, whose parts line up.
bool isAlike(const Across& a, const Across& b) {
  constexpr float kWithin = 0.05F;
  auto near = [](float x, float y) { return std::abs(x - y) <= kWithin; };
  return near(a.origin, b.origin) ||
         (near(a.from, b.from) && near(a.to, b.to) && near(a.drawnFrom, b.drawnFrom) && near(a.drawnTo, b.drawnTo));
}

std::string said(const Across& where) {
  std::ostringstream line;
  line << "its origin at " << where.origin;
  if (where.from == where.origin && where.to == where.origin) return line.str();
  line << ", its box from " << where.from << " to " << where.to << ", its own parts from " << where.drawnFrom << " to "
       << where.drawnTo;
  return line.str();
}

/// The rows that the catalog declares into one holder, and the holder.
struct Held {
  const catalog::Entry* holder = nullptr;
  std::string_view path;
  std::vector<const catalog::Entry*> rows;
};

std::map<std::string, Held> holdersOfSeveralRows() {
  std::map<std::string, Held> held;
  for (const catalog::Entry& entry : catalog::all()) {
    const Placement where = ui::placementOf(entry.module, entry.create);
    if (where.kind != Placement::kIn) continue;
    const catalog::Entry& holder =
        catalog::entry(*where.holderModule ? std::string_view(where.holderModule) : entry.module, where.holderFactory);
    Held& into = held[std::string(holder.module) + " " + std::string(holder.factory) + " " + where.holderPath];
    into.holder = &holder;
    into.path = where.holderPath;
    into.rows.push_back(&entry);
  }
  std::erase_if(held, [](const auto& each) { return each.second.rows.size() < 2; });
  return held;
}

// Every list of the catalog that takes rows of several factories, filled by its controller with rows of each, stands
// their first rows alike across it, at both heights: their origins at one place across, or their boxes' edges and own
// parts; and every scroll view that takes pieces of several factories shows them with their origins at one place
// across. The rows that stand apart are named in kApart, each with why, and an entry that no longer stands apart fails.
TEST(RowsAlike, RowsOfSeveralFactoriesThatAreOneRowStandAlikeAcrossTheirList) {
  LogSink quiet = setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t lists = 0;
  std::map<std::string, bool> apartSeen;  // "list row" of kApart: whether it stood apart at either height
  for (const Apart& apart : kApart) {
    for (std::string_view row : apart.rows) apartSeen[std::string(apart.list) + " " + std::string(row)] = false;
  }
  std::map<std::string, bool> listsSeen;
  for (const auto& [name, held] : holdersOfSeveralRows()) {
    const Apart* apart = nullptr;
    for (const Apart& each : kApart) {
      if (each.list == name) apart = &each;
    }
    auto isApart = [&](std::string_view factory) {
      return apart && std::ranges::find(apart->rows, factory) != apart->rows.end();
    };
    bool isList = false;
    for (double height : {support::kDesignHeight, support::kTallHeight}) {
      Stage holding({750, static_cast<float>(height)});
      std::vector<std::pair<const catalog::Entry*, Across>> firsts;
      for (const catalog::Entry* row : held.rows) {
        cli::exhibit(*held.holder, holding);
        auto& holder = holding.root().children().front()->as<ui::PrefabRoot>();
        Group* group = groupAt(holder, held.path);
        auto* list = dynamic_cast<ui::List*>(group);
        if (auto* view = dynamic_cast<ScrollView*>(group); view && !list) {
          // A scroll view shows each piece where its module declares it: it stands by its origin.
          isList = true;
          const Axis side = view->scrolls(kY) ? kX : kY;
          cli::exhibit(*row, holding);
          const float origin = holding.root().children().front()->transform().origin[side];
          firsts.push_back({row, {origin, origin, origin, origin, origin}});
          continue;
        }
        if (!list) break;
        isList = true;
        list->setRows({3, [&](std::size_t) { return catalog::create(row->module, row->factory); }});
        list->update(0);
        if (list->children().empty()) continue;
        const Object& first = *list->children().front();
        const Axis side = across(list->rowLayout().axis);
        const ui::ListLayout::Measure measure = list->rowLayout().measure(first);
        Transform turn = first.transform();
        turn.origin = {};
        const ui::ListLayout::Measure drawn = list->rowLayout().measure(first, turn, ui::StatedBox{});
        const float origin = side == kX ? first.x : first.y;
        const float middle = origin + measure.middle[side], drawnMiddle = origin + drawn.middle[side];
        firsts.push_back({row,
                          {origin, middle - measure.shown[side] / 2, middle + measure.shown[side] / 2,
                           drawnMiddle - drawn.shown[side] / 2, drawnMiddle + drawn.shown[side] / 2}});
      }
      // The rows that are one row, against the first of them; those that stand apart, against it too.
      auto one = std::ranges::find_if(firsts, [&](const auto& each) { return !isApart(each.first->factory); });
      if (one == firsts.end()) continue;
      for (const auto& [row, where] : firsts) {
        const bool alike = isAlike(where, one->second);
        if (isApart(row->factory)) {
          if (!alike) apartSeen[name + " " + std::string(row->factory)] = true;
          continue;
        }
        if (alike) continue;
        std::ostringstream line;
        line << "  " << name << " at 750x" << height << ": " << row->factory << " stands with " << said(where) << ", "
             << one->first->factory << " with " << said(one->second) << "\n";
        faults += line.str();
      }
    }
    if (isList) ++lists;
    listsSeen[name] = isList;
  }
  setLogSink(std::move(quiet));
  for (const Apart& apart : kApart) {
    if (!listsSeen[std::string(apart.list)]) {
      faults += "  " + std::string(apart.list) + " is no list of several factories' rows: take it from kApart\n";
    }
  }
  for (const auto& [row, stood] : apartSeen) {
    if (!stood) faults += "  " + row + " stands alike with its list's other rows: take it from kApart\n";
  }
  EXPECT_GT(lists, 40U);
  EXPECT_TRUE(faults.empty()) << "of " << lists << " lists of several factories' rows:\n" << faults;
}

}  // namespace
