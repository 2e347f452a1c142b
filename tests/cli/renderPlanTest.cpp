// A render draws each holder before its pieces, in the worker that drew it, so that it builds every factory once a
// screen, and every tree stands as the rule, building the holders itself, puts it.
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/draw/render.hpp"
#include "cli/exhibit.hpp"
#include "display/log.hpp"
#include "display/resources.hpp"
#include "ui/layout.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace {

ui::Stand standOf(const ui::PrefabRoot& tree) { return {tree.x, tree.y, tree.xScale, tree.yScale, tree.rotation}; }

TEST(RenderPlan, EachFactoryIsBuiltOnceAScreenAndStandsAsTheRuleSays) {
  std::span<const catalog::Entry> entries = catalog::all();
  cli::RenderPlan plan = cli::planOf(entries);
  std::vector<std::size_t> drawn = plan.order;
  std::ranges::sort(drawn);
  std::vector<std::size_t> each(entries.size());
  std::iota(each.begin(), each.end(), 0);
  ASSERT_EQ(drawn, each) << "each entry once";
  ASSERT_TRUE(std::ranges::is_sorted(plan.familyEnds));
  ASSERT_EQ(plan.familyEnds.back(), entries.size());
  EXPECT_LT(plan.familyEnds.size(), entries.size() - 500) << "the holders' families";

  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  constexpr double kHeights[] = {1334, 1624};
  // As the render draws them: each family in a worker of its own, whose holders nothing has built before.
  std::vector<std::vector<ui::Stand>> stood(std::size(kHeights), std::vector<ui::Stand>(entries.size()));
  std::size_t builtBefore = ui::holderTreesBuilt();
  for (std::size_t height = 0; height < std::size(kHeights); ++height) {
    layout::ScopedScreen screen({750, kHeights[height]});
    display::Stage stage({750, static_cast<float>(kHeights[height])});
    for (std::size_t family = 0, start = 0; family < plan.familyEnds.size(); start = plan.familyEnds[family++]) {
      display::Resources worker;
      for (std::size_t job = start; job < plan.familyEnds[family]; ++job) {
        cli::exhibit(entries[plan.order[job]], stage);
        stood[height][plan.order[job]] = standOf(stage.root().children().front()->as<ui::PrefabRoot>());
      }
    }
  }
  EXPECT_EQ(ui::holderTreesBuilt() - builtBefore, 0U) << "a piece's holder was built again";

  // Each alone, the rule building its holders, the taller screen first.
  display::Resources alone;
  std::size_t differ = 0;
  std::string named;
  for (std::size_t height = std::size(kHeights); height-- > 0;) {
    layout::ScopedScreen screen({750, kHeights[height]});
    display::Stage stage({750, static_cast<float>(kHeights[height])});
    for (std::size_t i = 0; i < entries.size(); ++i) {
      stage.root().removeChildren();
      ui::PrefabRoot& tree =
          catalog::create(entries[i].module, entries[i].factory).insertInto(stage.root(), entries[i].factory);
      tree.update(0);
      ui::place(tree, stage.size());
      if (standOf(tree) != stood[height][i] && ++differ <= 5) {
        named.append("\n  ").append(entries[i].module).append(" ").append(entries[i].factory);
      }
    }
  }
  display::setLogSink(std::move(quiet));
  EXPECT_EQ(differ, 0U) << "trees that stand otherwise than alone, the first:" << named;
}

}  // namespace
