// The rows of every list and grid of the catalog stand apart and inside their list, as drawn.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/image.hpp"
#include "display/log.hpp"
#include "display/rect.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "display/textLayout.hpp"
#include "support/trees.hpp"
#include "ui/bmText.hpp"
#include "ui/button.hpp"
#include "ui/cUI.hpp"
#include "ui/checkBox.hpp"
#include "ui/cusList.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/list.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/progress.hpp"
#include "ui/slider.hpp"

namespace {

using namespace display;
using ui::Placement;

constexpr float kSlack = 1;

/// What a row draws, part by part, on the stage: each present element below present groups that is not all but clear
/// (a touch plate), a view by its box, a text by its letters. A placeholder, which the controller's words replace, is
/// left out, and so is a stand-in's guess: only what surely shows is drawn where it stands.
struct Drawn {
  std::string path;
  Box box;
};

/// Whether an element's art sizes it along a side that was not given: the art isn't shipped, so its stand-in's size is
/// a guess.
bool isAGuess(const Object& element) {
  if (element.givenWidth().isGiven() && element.givenHeight().isGiven()) return false;
  return dynamic_cast<const Image*>(&element) || dynamic_cast<const ui::BMText*>(&element) ||
         dynamic_cast<const ui::Button*>(&element) || dynamic_cast<const ui::CheckBox*>(&element) ||
         dynamic_cast<const ui::Progress*>(&element) || dynamic_cast<const ui::Slider*>(&element);
}

void collect(const Object& element, const Transform& toStage, float opacity, const std::string& path,
             std::vector<Drawn>& out) {
  if (!element.isPresent()) return;
  const Transform own = toStage * element.transform();
  opacity *= element.alpha;
  if (const Group* group = element.asGroup()) {
    if (std::optional<Box> clip = group->clipBox()) {
      if (!clip->isEmpty()) out.push_back({path, own(*clip)});
      return;
    }
    const Transform inner = own * Transform::shift(group->childOrigin());
    for (const Owned& child : group->children()) {
      collect(*child, inner, opacity, path.empty() ? std::string(child->tag()) : path + "/" + std::string(child->tag()),
              out);
    }
    return;
  }
  if (const auto* rect = dynamic_cast<const Rect*>(&element); rect && !rect->strokeColor->isGiven) {
    opacity *= rect->fillColor->a / 255.0F;
  }
  if (opacity < 8.0F / 255) return;
  const auto* label = dynamic_cast<const ui::Label*>(&element);
  if (label && label->text() == ui::kPlaceholder) return;
  if (isAGuess(element)) return;
  Box box = element.bounds();
  if (label && element.givenWidth().isGiven()) {
    // A text of a given width sets its letters within it, as far as its widest line reaches.
    const float widest = label->layout()->widestLine();
    if (widest < box.width()) {
      box.left += label->align * (box.width() - widest);
      box.right = box.left + widest;
    }
  }
  if (!box.isEmpty()) out.push_back({path, own(box)});
}

/// From the coordinates of an element's parent to the stage's.
Transform parentOnStage(const Object& element) {
  Transform transform;
  for (const Group* parent = element.parent(); parent; parent = parent->parent()) {
    transform = parent->transform() * Transform::shift(parent->childOrigin()) * transform;
  }
  return transform;
}

std::vector<Drawn> drawnPartsOf(const Object& row) {
  std::vector<Drawn> parts;
  collect(row, parentOnStage(row), 1, "", parts);
  return parts;
}

/// The holder's tree alone in `parent`, built for the screen in scope. It isn't placed: rows and their list stand apart
/// as anywhere, and no holding is kept for the placing of other tests.
ui::PrefabRoot& holderOn(Group& parent, std::string_view module, std::string_view factory) {
  parent.removeChildren();
  ui::PrefabRoot& holder = catalog::create(module, factory).insertInto(parent, "holder");
  holder.update(0);
  return holder;
}

/// "a/b over c/d", the first two parts of neighbouring rows that overlap, or nothing.
std::string overlapOf(const std::vector<Drawn>& one, const std::vector<Drawn>& other) {
  for (const Drawn& a : one) {
    for (const Drawn& b : other) {
      const float across = std::min(a.box.right, b.box.right) - std::max(a.box.left, b.box.left);
      const float down = std::min(a.box.bottom, b.box.bottom) - std::max(a.box.top, b.box.top);
      if (across > kSlack && down > kSlack) {
        std::ostringstream says;
        says << a.path << " over " << b.path << " by " << across << " x " << down;
        return says.str();
      }
    }
  }
  return {};
}

/// The rows whose designs overlap their neighbours or reach past their list, with why. A row declared `.larger` says
/// why itself, and is not swept.
const std::map<std::string, std::string, std::less<>> kOverlapByDesign = {
    {"active.BWbattleView.BWbattleFabs1 createDebateDefenseAttrItem",
     "its plate, 646.59 wide at a scale of 1.0072, is 651.25 wide in a list of 651"},
    {"active.QNWulinBattleView.QNWulinBattleFabs2 createBoostDetailItem",
     "a detail row 656 wide from the 2 of the left padding of a 654-wide list, its corner tag 1.6 past its corner"},
    {"active.allianceMvpVote.allianceMvpVoteViewFabs createItemNotice",
     "a vote record's line stands on the view's centre line, and its time, anchored 320.2248 right of it, runs 4 past "
     "the view's right edge"},
    {"active.baoQingTianView.mainViewFabs createPlotItem", "the chapter list's line gap is -30"},
    {"active.bwDrawView.bwDrawFabs createCaseDetailItem", "the case list's line gap is -5"},
    {"active.bwEventNoteView.bwEventNoteFabs1 createRewardItem",
     "the stage picture, 712.78 by 316.64 at 0.9, is larger than its 165-high row"},
    {"active.bwShapeView.bwShapeViewFabs createBookItem1", "the book list's line gap is -2"},
    {"active.fjGeView.fjGeFabs createMissionItem", "the name plate, 229.36 wide, is wider than its 220-wide tile"},
    {"active.groomSearchView.groomSearchFabs createMorePlayItem",
     "its sample words, \"Text\\nLabel\" at 28 in a width of 45, break into four lines, 3 taller than its list"},
    {"active.lampView.mainViewFabs createFindItem", "the card is 644 wide, its list's room 640"},
    {"active.newYearCollectFuView.newYearCollectFuViewFabs createMissionItem",
     "the name plate is wider than its 220-wide tile"},
    {"active.openFundV2View.openFundV2Fabs createOfficeItem", "the shade is 693.72 wide, its list's room 689"},
    {"active.qyBeautyBidView.qyBeautyBidViewFabs createDispatchItem",
     "the light, 175 high from 5 above the row, is taller than its cells of `itemHeight` 165"},
    {"active.skinFastBuyView.skinFastBuyFabs createPropItem",
     "the frame, 129 wide, is wider than its cells of `itemWidth` 120"},
    {"active.skinFeastView.skinFeastFabs createPropItem", "the skin list's column gap is -17, its left padding -10"},
    {"active.wujBeautyView.wujBeautyFabs createProItem", "the container is 110 wide in cells 100 wide"},
    {"active.wujLoveView.wujLoveFabs createMissionItem",
     "the name plate, 229.36 wide, is wider than its 220-wide tile"},
    {"active.wujLoveView.wujLoveView createMissionItem",
     "the name plate, 229.36 wide, is wider than its 220-wide tile"},
    {"common.commonResetFabs createServantItem1", "the servant grid's column gap is -8"},
    {"common.noticeView createRaiseArmyItem", "the notice's container is 750 wide in a view 746 wide"},
    {"common.userInfoView createUserAchi1Item", "the selection frame, 313.03 by 93.66, lies round a cell of 308 by 86"},
    {"gamelib.gNewUIFabs2 createPropBatchUseItem", "the item list's line gap is -5"},
    {"home.childView.childViewFabs createMarryChooseItem",
     "the candidate row is 668 wide, its list's width, and stands 12 in by the list's left padding of 12"},
    {"home.qizhenView.qizhenViewFabs createListRowTitle", "the strip is 750 wide, its list 725"},
    {"home.servantView.juXianViewFabs createJuXianItem",
     "the task list's line gap is -2: neighbouring cards overlap by 2"},
};

/// Rows that the sweep finds drawing over their neighbours or past their list, where their designs don't, with what is
/// wrong: each waits for its module to be mended.
const std::map<std::string, std::string, std::less<>> kLeftToMend = {};

}  // namespace

// Every list of the catalog, filled with rows of a factory declared into it, at both heights: no part that surely
// shows of a row overlaps one of the row beside it in its line, or of the row below it in the next line, and none of
// the first line's parts reaches past the list's sides across its lines.
TEST(RowsApart, NeighbouringRowsOfEveryListDrawApartAndInsideTheirList) {
  constexpr std::size_t kRows = 12;
  LogSink quiet = setLogSink([](std::string_view) {});
  const char* only = std::getenv("FABS_PLACES");
  std::string faults;
  std::size_t lists = 0, count = 0;
  std::set<std::string, std::less<>> listedAndFound;
  for (double height : {support::kDesignHeight, support::kTallHeight}) {
    layout::ScopedScreen screen({750, height});
    Group holding;
    for (const catalog::Entry& entry : catalog::all()) {
      const Placement where = ui::placementOf(entry.module, entry.create);
      if (where.kind != Placement::kIn) continue;
      const std::string name =
          std::string(entry.module).substr(std::string_view("assets.fabs.").size()) + " " + std::string(entry.factory);
      if (only && name.find(only) == std::string::npos) continue;
      if (where.largerBecause) continue;
      std::string_view holderModule = *where.holderModule ? std::string_view(where.holderModule) : entry.module;
      ui::PrefabRoot& holder = holderOn(holding, holderModule, where.holderFactory);
      auto* list = dynamic_cast<ui::List*>(support::groupAt(holder, where.holderPath));
      if (!list) continue;
      list->setRows({kRows, [&](std::size_t) { return catalog::create(entry.module, entry.factory); }});
      list->update(0);
      auto rows = list->children();
      if (rows.empty()) continue;
      ++lists;
      const ui::ListLayout layout = list->rowLayout();
      const Axis side = across(layout.axis);
      const std::size_t perLine = std::max<std::size_t>(1, layout.firstLine(rows).count);
      std::vector<std::vector<Drawn>> drawn;
      for (const Owned& row : rows) drawn.push_back(drawnPartsOf(*row));
      std::ostringstream says;
      for (std::size_t row = 0; row < rows.size(); ++row) {
        std::string overlap;
        if (row + 1 < rows.size() && (row + 1) % perLine != 0) overlap = overlapOf(drawn[row], drawn[row + 1]);
        if (overlap.empty() && row + perLine < rows.size()) overlap = overlapOf(drawn[row], drawn[row + perLine]);
        if (!overlap.empty()) {
          says << "; row " << row << " overlaps its neighbour: " << overlap;
          break;
        }
      }
      const Box room = (parentOnStage(*list) * list->transform())(list->box());
      for (std::size_t row = 0; row < perLine && row < rows.size(); ++row) {
        for (const Drawn& part : drawn[row]) {
          const float before = side == kX ? room.left - part.box.left : room.top - part.box.top;
          const float after = side == kX ? part.box.right - room.right : part.box.bottom - room.bottom;
          if (std::max(before, after) <= kSlack) continue;
          says << "; row " << row << "'s " << part.path << " reaches " << std::max(before, after) << " past its list";
          row = perLine;
          break;
        }
      }
      if (says.tellp() == 0) continue;
      if (kOverlapByDesign.contains(name) || kLeftToMend.contains(name)) {
        listedAndFound.insert(name);
        continue;
      }
      ++count;
      faults += "  " + name + " in " + where.holderFactory + "/" + where.holderPath + " at 750x" +
                std::to_string(static_cast<int>(height)) + says.str() + "\n";
    }
  }
  setLogSink(std::move(quiet));
  if (!only) {
    EXPECT_GT(lists, 1000U);
    for (const auto* listed : {&kOverlapByDesign, &kLeftToMend}) {
      for (const auto& [name, why] : *listed) {
        if (listedAndFound.contains(name)) continue;
        ++count;
        faults += "  " + name + " draws apart and inside its list: take it from its list of exceptions\n";
      }
    }
  }
  EXPECT_EQ(count, 0U) << count << " of " << lists << " filled lists draw rows over each other or past their sides:\n"
                       << faults;
}

// Every grid of the catalog (a list of rows that wrap, or of columns) that states how many cells a line takes, by the
// count its layout names or else by the other, puts that many on a line wherever that many of its cells with their gaps
// fit its width, and the whole line within the list, its paddings giving way to a line they leave no room for. The
// adventure shop's grid, two cells of 262 a line with a gap of 44 in 652, used to read no `lineCount` for its rows that
// wrap and took its left padding of 170 out of its room, so that it showed one cell a line.
TEST(RowsApart, EveryGridPutsTheCellsALineThatItStatesWhereTheyFit) {
  constexpr std::size_t kRows = 12;
  LogSink quiet = setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t grids = 0;
  bool isTheShopSeen = false;
  for (double height : {support::kDesignHeight, support::kTallHeight}) {
    layout::ScopedScreen screen({750, height});
    Group holding;
    for (const catalog::Entry& entry : catalog::all()) {
      const Placement where = ui::placementOf(entry.module, entry.create);
      if (where.kind != Placement::kIn) continue;
      std::string_view holderModule = *where.holderModule ? std::string_view(where.holderModule) : entry.module;
      ui::PrefabRoot& holder = holderOn(holding, holderModule, where.holderFactory);
      auto* list = dynamic_cast<ui::CusList*>(support::groupAt(holder, where.holderPath));
      if (!list || list->layout < 2) continue;
      const int named = list->layout == 2 ? list->columnCount : list->lineCount;
      const int other = list->layout == 2 ? list->lineCount : list->columnCount;
      const auto stated = static_cast<std::size_t>(named > 0 ? named : other);
      if (stated < 2) continue;
      list->setRows({kRows, [&](std::size_t) { return catalog::create(entry.module, entry.factory); }});
      list->update(0);
      auto rows = list->children();
      if (rows.empty()) continue;
      const ui::ListLayout layout = list->rowLayout();
      const Axis side = across(layout.axis);
      const ui::ListLayout::Measure cell = layout.measure(*rows[0]);
      const float width = side == kX ? list->box().width() : list->box().height();
      const float full =
          static_cast<float>(stated) * cell.cell[side] + static_cast<float>(stated - 1) * layout.gap[side];
      if (full > width + kSlack) continue;
      ++grids;
      const std::string name = std::string(entry.module).substr(std::string_view("assets.fabs.").size()) + " " +
                               std::string(entry.factory) + " at 750x" + std::to_string(static_cast<int>(height));
      // The cells of the first line, as they stand: along the list, where the first does.
      const auto along = [&](const Owned& row) { return layout.axis == kX ? row->x : row->y; };
      std::size_t first = 1;
      while (first < rows.size() && std::abs(along(rows[first]) - along(rows[0])) <= kSlack) ++first;
      if (name.starts_with("active.bwShapeView.bwShapeViewFabs createAdventureItem")) {
        isTheShopSeen = true;
        // Two cells of 262 and their gap of 44, 568 in all, leave no room for the left padding of 170 in 652: centred
        // in the list, their middles stand 153 either side of its own, at 173 and 479, and the third starts the next
        // line, 290 below the first.
        auto middleOf = [&](const Owned& row) {
          return list->childOrigin() + Vec{row->x, row->y} + layout.measure(*row).middle;
        };
        const Vec start{list->box().left, middleOf(rows[0]).y};
        const Vec middles[] = {{173, 0}, {479, 0}, {173, 290}};
        for (std::size_t row = 0; row < std::size(middles) && row < rows.size(); ++row) {
          const Vec at = middleOf(rows[row]) - start;
          EXPECT_NEAR(at.x, middles[row].x, kSlack) << name << ", cell " << row;
          EXPECT_NEAR(at.y, middles[row].y, kSlack) << name << ", cell " << row;
        }
      }
      if (first != std::min(stated, kRows)) {
        faults += "  " + name + ": " + std::to_string(first) + " a line of " + std::to_string(stated) + "\n";
        continue;
      }
      // A negative padding starts the cells before the list's edge, as its design says.
      const Box box = list->box();
      const float before = side == kX ? list->leftPadding : list->topPadding;
      const float after = side == kX ? list->rightPadding : list->bottomPadding;
      const float from = (side == kX ? box.left : box.top) + std::min(0.0F, before);
      const float to = (side == kX ? box.right : box.bottom) - std::min(0.0F, after);
      for (std::size_t row = 0; row < first; ++row) {
        const ui::ListLayout::Measure each = layout.measure(*rows[row]);
        const float at = side == kX ? rows[row]->x : rows[row]->y;
        const float middle = list->childOrigin()[side] + at + each.middle[side];
        const float near = middle - each.cell[side] / 2, far = middle + each.cell[side] / 2;
        if (near >= from - kSlack && far <= to + kSlack) continue;
        faults += "  " + name + ": cell " + std::to_string(row) + " from " + std::to_string(near) + " to " +
                  std::to_string(far) + " in a list from " + std::to_string(from) + " to " + std::to_string(to) + "\n";
        break;
      }
    }
  }
  setLogSink(std::move(quiet));
  EXPECT_TRUE(isTheShopSeen);
  EXPECT_GT(grids, 20U);
  EXPECT_EQ(faults, "") << "of " << grids << " grids";
}

namespace {

/// A card drawn from its top-left corner: a slot and a name centred on a line at x `centre`, the name `nameAt` from the
/// slot when the parts are to stand apart.
ui::Prefab cardFromItsCorner(float centre, float nameAt = 0) {
  ui::Prefab card;
  card.insertWithTag("_gIcon", cUI::newGroup()).at(centre, 50);
  card.insertWithTag("_txtName", cUI::newText({.size = 22})).at(centre + nameAt, 110);
  return card;
}

}  // namespace

// A row declared from its corner with no width across its list stands by what its design gives it: the list's item
// size from that corner, or, where its parts are centred on one line, twice as far as that line from the corner; where
// its parts stand on no one line, what it shows, from its corner.
TEST(RowsApart, ARowFromItsCornerTakesTheWidthThatItsDesignGivesIt) {
  struct Case {
    const char* what;
    ui::Prefab (*make)();
    ui::StatedBox stated;
    ui::ListLayout layout;
    Transform turn;
    float width, middle;
  };
  const ui::StatedBox corner{0, 0, {0, 0}, true};
  const Case cases[] = {
      {"centred on x 50", [] { return cardFromItsCorner(50); }, corner, {}, {}, 100, 50},
      {"centred on x 62.5, from 5 left of the origin",
       [] { return cardFromItsCorner(62.5F); },
       {0, 0, {5, 0}, true},
       {},
       {},
       135,
       62.5F},
      // The slot, an empty group, shows nothing, and the name counts at its anchor.
      {"its parts on no one line", [] { return cardFromItsCorner(50, -30); }, corner, {}, {}, 20, 10},
      {"in cells of the list's item width",
       [] { return cardFromItsCorner(50, -30); },
       corner,
       {.itemWidth = 70},
       {},
       70,
       35},
      {"its width stated", [] { return cardFromItsCorner(50); }, {300, 0, {0, 0}, true}, {}, {}, 300, 150},
      {"doubled", [] { return cardFromItsCorner(50); }, corner, {}, Transform::zoom(2), 200, 100},
      {"sideways, centred on y 80", [] { return cardFromItsCorner(50); }, corner, {.axis = kX}, {}, 160, 80},
  };
  for (const Case& with : cases) {
    ui::Prefab row = with.make();
    if (with.layout.axis == kX) {
      // Along y its parts stand on one line too: the slot and the name at y 80.
      row.root().children()[0]->y = 80;
      row.root().children()[1]->y = 80;
    }
    row.root().update(0);
    const ui::ListLayout::Measure measure = with.layout.measure(row.root(), with.turn, with.stated);
    const Axis side = across(with.layout.axis);
    EXPECT_NEAR(measure.cell[side], with.width, 0.01) << with.what;
    EXPECT_NEAR(measure.middle[side], with.middle, 0.01) << with.what;
  }
}

// The grids and lists whose rows are sized by a centre line, a backing's art, an item size or the list's room stand
// their cells that far apart, and their first row where that puts it, at both heights.
TEST(RowsApart, RowsSizedByTheirDesignStandWhereItPutsThem) {
  struct Row {
    const char *module, *factory;
    float pitch;  ///< from one cell to the next across, 0 in a list of one column
    float inset;  ///< from the list's left end to the first row's corner or, for one about its origin, its origin
  };
  const Row rows[] = {
      {"active.bazhenFoodView.bazhenFoodFabs", "createMaterialItem", 110, 50},
      {"home.multiChat.multiChatFabs", "createBlessTypeItem", 131, 5},
      {"active.bwDrawView.bwDrawFabs", "createChooseItem", 212, 118},
      {"gamelib.gNewUIFabs2", "createVoucherItem", 212, 15},
      {"active.newRefuteView.refuteViewFabs", "createDrawItem", 160, 35},
      {"active.VTCakePunishView.VTCakePunishFabs", "createCostItem", 76, 0},
      {"common.activeShopFabs", "createShopItem", 0, 31.97F},
      {"home.shopView.shopViewFabs", "createOneGifItem", 0, 0},
      {"active.sectBattleView.sectInviteFabs", "createApplyViewItem1", 0, 0},
      {"active.strongestServantView.strongestServantMainViewFabs", "createAwardItem1", 0, 10.5F},
      {"home.qizhenView.servantViewQizhen", "createPetRepleaceItem", 0, 14},
      {"active.FJDungeonView.FJDungeonFabs", "createPreviewItem", 0, 6},
      {"active.wujBeautyView.wujBeautyFabs", "createPreviewItem", 0, 4.6828F},
      {"active.bazhenFoodView.bazhenFoodFabs", "createPreItem1", 0, 5.5F},
      {"active.threeWayView.threeWayFabs2", "createJZServantChooseItem", 0, 0},
      {"active.hundredLeader.leaderShareViewFab", "createItemEntry", 110, 0},
      {"active.sundryView.socialView", "createSocialItem", 0, 41.2936F},
  };
  LogSink quiet = setLogSink([](std::string_view) {});
  for (double height : {support::kDesignHeight, support::kTallHeight}) {
    layout::ScopedScreen screen({750, height});
    Group holding;
    for (const Row& with : rows) {
      const catalog::Entry& entry = catalog::entry(with.module, with.factory);
      const Placement where = ui::placementOf(entry.module, entry.create);
      std::string_view holderModule = *where.holderModule ? std::string_view(where.holderModule) : entry.module;
      ui::PrefabRoot& holder = holderOn(holding, holderModule, where.holderFactory);
      auto* list = dynamic_cast<ui::List*>(support::groupAt(holder, where.holderPath));
      ASSERT_NE(list, nullptr) << with.factory;
      // Enough rows for a full first line, which no alignment moves.
      list->setRows({12, [&](std::size_t) { return catalog::create(entry.module, entry.factory); }});
      list->update(0);
      auto placed = list->children();
      ASSERT_GE(placed.size(), 2U) << with.factory;
      const float left = (parentOnStage(*list) * list->transform())(list->box()).left;
      const Transform first = parentOnStage(*placed[0]) * placed[0]->transform();
      const Transform second = parentOnStage(*placed[1]) * placed[1]->transform();
      EXPECT_NEAR(first.origin.x - left, with.inset, 0.01) << with.factory << " at 750x" << height;
      EXPECT_NEAR(second.origin.x - first.origin.x, with.pitch, 0.01) << with.factory << " at 750x" << height;
    }
  }
  setLogSink(std::move(quiet));
}
