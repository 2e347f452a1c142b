// A render draws each holder before its pieces, in the worker that drew it, so that it builds every factory once a
// screen, and every tree stands as the rule, building the holders itself, puts it. The render's work runs here as its
// workers run it, but in this process and without the pictures.
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/draw/render.hpp"
#include "display/log.hpp"
#include "display/resources.hpp"
#include "sdl/assets.hpp"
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
  // The render's own work, its workers in this process one after another, each taking every third family in turn as
  // the workers do, and each picture the stand of the tree on the stage.
  constexpr std::size_t kWorkers = 3;
  std::vector<std::vector<ui::Stand>> stood(std::size(kHeights), std::vector<ui::Stand>(entries.size()));
  std::size_t builtBefore = ui::holderTreesBuilt();
  for (std::size_t height = 0; height < std::size(kHeights); ++height) {
    layout::ScopedScreen screen({750, kHeights[height]});
    cli::RenderWork work = cli::renderWork(entries, {}, [&] {
      return [&](const catalog::Entry& entry, display::Stage& stage) {
        ASSERT_EQ(stage.root().children().size(), 1U);
        stood[height][static_cast<std::size_t>(&entry - entries.data())] =
            standOf(stage.root().children().front()->as<ui::PrefabRoot>());
      };
    });
    ASSERT_EQ(work.batchEnds, plan.familyEnds);
    for (std::size_t worker = 0; worker < kWorkers; ++worker) {
      cli::Job job = work.start();
      for (std::size_t family = worker; family < work.batchEnds.size(); family += kWorkers) {
        for (std::size_t each = family == 0 ? 0 : work.batchEnds[family - 1]; each < work.batchEnds[family]; ++each) {
          job(each);
        }
      }
    }
  }
  EXPECT_EQ(ui::holderTreesBuilt() - builtBefore, 0U) << "a piece's holder was built again";

  // Each alone, the rule building its holders, the taller screen first, with art as the workers have it.
  sdl::Assets alone;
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
