// A render draws each holder before its pieces, in the worker that drew it, so that it builds every factory once a
// screen, and every tree stands as the rule, building the holders itself, puts it. The render's work runs here as its
// workers run it, but in this process and without the pictures.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/draw/render.hpp"
#include "cli/exhibit.hpp"
#include "display/log.hpp"
#include "display/lookupError.hpp"
#include "display/resources.hpp"
#include "sdl/assets.hpp"
#include "ui/layout.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace {

ui::Stand standOf(const ui::PrefabRoot& tree) { return {tree.x, tree.y, tree.xScale, tree.yScale, tree.rotation}; }

TEST(RenderPlan, EachFactoryIsBuiltOnceAScreenAndStandsAsTheRuleSays) {
  std::span<const catalog::Entry> entries = catalog::all();
  auto indexOf = [&](const catalog::Entry& entry) { return static_cast<std::size_t>(&entry - entries.data()); };
  // Each piece's holder, as its module declares it, where the catalog has it.
  std::vector<std::optional<std::size_t>> holderOf(entries.size());
  std::size_t pieces = 0;
  for (const catalog::Entry& entry : entries) {
    const ui::Placement where = ui::placementOf(entry.module, entry.create);
    if (where.kind != ui::Placement::kIn) continue;
    try {
      holderOf[indexOf(entry)] =
          indexOf(catalog::entry(*where.holderModule ? where.holderModule : entry.module, where.holderFactory));
      ++pieces;
    } catch (const display::LookupError&) {
    }
  }
  ASSERT_GT(pieces, 100U);

  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  constexpr double kHeights[] = {1334, 1624};
  // The render's own work, its workers in this process one after another, each taking every third batch in turn as
  // the workers do, and each picture the stand of the tree on the stage.
  constexpr std::size_t kWorkers = 3;
  std::vector<std::vector<ui::Stand>> stood(std::size(kHeights), std::vector<ui::Stand>(entries.size()));
  std::size_t builtBefore = ui::holderTreesBuilt();
  for (std::size_t height = 0; height < std::size(kHeights); ++height) {
    SCOPED_TRACE(kHeights[height]);
    layout::ScopedScreen screen({750, kHeights[height]});
    // For each entry drawn: the worker, the batch and the time that drew it.
    struct Drawn {
      std::size_t worker, batch, when;
    };
    std::vector<std::vector<Drawn>> drawn(entries.size());
    std::size_t worker = 0, batch = 0, when = 0;
    cli::RenderWork work = cli::renderWork(entries, {}, [&] {
      return [&](const catalog::Entry& entry, display::Stage& stage) {
        ASSERT_EQ(stage.root().children().size(), 1U);
        stood[height][indexOf(entry)] = standOf(stage.root().children().front()->as<ui::PrefabRoot>());
        drawn[indexOf(entry)].push_back({worker, batch, when++});
      };
    });
    ASSERT_FALSE(work.batchEnds.empty());
    ASSERT_EQ(work.batchEnds.back(), entries.size()) << "every job is in a batch";
    for (worker = 0; worker < kWorkers; ++worker) {
      cli::Job job = work.start();
      for (batch = worker; batch < work.batchEnds.size(); batch += kWorkers) {
        for (std::size_t each = batch == 0 ? 0 : work.batchEnds[batch - 1]; each < work.batchEnds[batch]; ++each) {
          job(each);
        }
      }
    }
    // Each entry drawn once, and each piece after its holder, in the batch that drew the holder.
    std::size_t wrong = 0;
    std::string named;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const char* fault = nullptr;
      if (drawn[i].size() != 1) {
        fault = drawn[i].empty() ? "not drawn" : "drawn more than once";
      } else if (holderOf[i] && drawn[*holderOf[i]].size() == 1) {
        const Drawn &piece = drawn[i].front(), &holder = drawn[*holderOf[i]].front();
        if (holder.batch != piece.batch) fault = "drawn in another batch than its holder";
        if (holder.when > piece.when) fault = "drawn before its holder";
      }
      if (fault && ++wrong <= 5) {
        named.append("\n  ")
            .append(entries[i].module)
            .append(" ")
            .append(entries[i].factory)
            .append(": ")
            .append(fault);
      }
    }
    EXPECT_EQ(wrong, 0U) << "the first:" << named;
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
      // A piece whose holder waits off the screen is drawn brought in, as far as shows it.
      ui::Stand drawnAt = standOf(tree);
      const display::Vec broughtIn = cli::broughtInBy(entries[i], tree, stage.size());
      drawnAt.x += broughtIn.x;
      drawnAt.y += broughtIn.y;
      if (drawnAt != stood[height][i] && ++differ <= 5) {
        named.append("\n  ").append(entries[i].module).append(" ").append(entries[i].factory);
      }
    }
  }
  display::setLogSink(std::move(quiet));
  EXPECT_EQ(differ, 0U) << "trees that stand otherwise than alone, the first:" << named;
}

}  // namespace
