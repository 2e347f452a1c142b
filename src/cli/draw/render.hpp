#pragma once

#include <cstddef>
#include <iosfwd>
#include <span>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/command.hpp"
#include "cli/draw/workers.hpp"
#include "display/stage.hpp"

namespace cli {

/// What the system, or the control groups that hold this process, can still give without swapping, in bytes, the
/// least of them; 0 if none says. The groups are this process's own (by /proc/self/cgroup) and those above it, of the
/// unified hierarchy (memory.max) or of the memory controller's own (memory.limit_in_bytes, and the limit of the
/// hierarchy above a group). `root` stands for "/", for a test's tree.
double availableMemory(const std::filesystem::path& root = "/");

/// How many workers `available` bytes of memory hold, drawing pictures of `pixels` with art or without: at least 1,
/// and 1 where the memory is unknown or 0.
std::size_t workersThatFit(double available, double pixels, bool withArt);

/// The order in which a render draws its entries: in families, a holder and every piece declared into it (`in`), and
/// into those in turn, each holder before its pieces. A family goes whole to one worker, so that the holder's tree, as
/// drawn, gives its pieces their stands and none is built again. Pieces whose holders hold each other round a circle
/// make a family too. The largest families come first.
struct RenderPlan {
  std::vector<std::size_t> order;       ///< indices into the entries
  std::vector<std::size_t> familyEnds;  ///< where each family ends in `order`
};
RenderPlan planOf(std::span<const catalog::Entry> entries);

/// What a render does, apart from the processes that do it and the pictures that they make. `start` runs once in each
/// worker, makes the art (sdl::Assets of `request.assets`), then calls `shooter` and makes a stage of the current
/// screen, all kept for every job of the worker; a job puts its entry's tree alone on the stage, standing as `exhibit`
/// puts it, and hands both to what `shooter` gave. The jobs go to the workers in the plan's families (`batchEnds`),
/// each whole to one worker, so that the pieces find their holders' stands as the holders were drawn.
struct RenderWork {
  using Shoot = std::function<void(const catalog::Entry& entry, display::Stage& stage)>;
  std::function<Job()> start;
  std::vector<std::size_t> batchEnds;
  std::vector<std::size_t> order;  ///< the entry that each job draws
};
RenderWork renderWork(std::span<const catalog::Entry> entries, const RenderRequest& request,
                      std::function<RenderWork::Shoot()> shooter);

/// Draws each factory for the current screen as `request.out`/<module>/<factory>.png, with progress and warnings on
/// `err`. Where a picture is not drawn (it failed, or its worker died first), what a render before left in its place
/// is removed, so that every picture in the folder is of this render, unless it drew none at all (its workers could
/// not start): then the folder stays as it was. Those that no worker lived to draw are counted and named, as those
/// that failed are.
void render(std::span<const catalog::Entry> entries, const RenderRequest& request, std::ostream& err);

}  // namespace cli
