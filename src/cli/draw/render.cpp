#include "cli/draw/render.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <set>

#include "cli/draw/pictureFolder.hpp"
#include "cli/draw/workers.hpp"
#include "cli/exhibit.hpp"
#include "display/log.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "sdl/textureCache.hpp"
#include "ui/layout.hpp"
#include "ui/placement.hpp"

namespace cli {
namespace {

namespace fs = std::filesystem;

/// The number that follows `key` in a file, or that opens it if `key` is empty; 0 if there is none.
double numberIn(const fs::path& path, std::string_view key = {}) {
  std::ifstream file(path);
  for (std::string word; !key.empty() && file >> word && word != key;) {
  }
  double number = 0;
  return file >> number ? number : 0;
}

/// The least of what a control group and each group above it up to `top` leave of their limits, by the files that
/// `limit` and `usage` name, and of what `also` says a group leaves; 0 where none says.
double leftInGroups(const fs::path& top, const fs::path& group, const char* limit, const char* usage,
                    const std::function<double(const fs::path&)>& also = {}) {
  double least = 0;
  auto take = [&](double left) {
    if (left > 0) least = least > 0 ? std::min(least, left) : left;
  };
  // A group above the top of the process's mount (a container's) is passed over.
  for (fs::path at = top / group.relative_path();; at = at.parent_path()) {
    // At its limit, a group leaves nothing; a byte, so that it counts.
    if (double most = numberIn(at / limit); most > 0) take(std::max(1.0, most - numberIn(at / usage)));
    if (also) take(also(at));
    if (at == top || !at.has_relative_path() || at.parent_path() == at) break;
  }
  return least;
}

}  // namespace

double availableMemory(const fs::path& root) {
  double available = 1024 * numberIn(root / "proc/meminfo", "MemAvailable:");
  // A line of /proc/self/cgroup is "0::/path" for the unified hierarchy, and "N:a,memory,b:/path" where the memory
  // controller has a hierarchy of its own.
  std::ifstream groups(root / "proc/self/cgroup");
  double left = 0;
  auto take = [&](double inGroups) {
    if (inGroups > 0) left = left > 0 ? std::min(left, inGroups) : inGroups;
  };
  for (std::string line; std::getline(groups, line);) {
    std::size_t first = line.find(':'), second = line.find(':', first + 1);
    if (first == line.npos || second == line.npos) continue;
    std::string controllers = "," + line.substr(first + 1, second - first - 1) + ",";
    fs::path group = line.substr(second + 1);
    if (controllers == ",,") {
      // memory.max is "max" where there is no limit, which reads as none. Beside the hierarchies of controllers of
      // their own, the unified one is mounted at "unified".
      for (const char* mount : {"sys/fs/cgroup", "sys/fs/cgroup/unified"}) {
        take(leftInGroups(root / mount, group, "memory.max", "memory.current"));
      }
    } else if (controllers.find(",memory,") != controllers.npos) {
      // The least limit of a group and those above it shows as its hierarchical limit, against its own usage.
      take(leftInGroups(root / "sys/fs/cgroup/memory", group, "memory.limit_in_bytes", "memory.usage_in_bytes",
                        [](const fs::path& at) {
                          double most = numberIn(at / "memory.stat", "hierarchical_memory_limit");
                          return most > 0 ? std::max(1.0, most - numberIn(at / "memory.usage_in_bytes")) : 0;
                        }));
    }
  }
  if (left > 0) available = available > 0 ? std::min(available, left) : left;
  return available;
}

// The peak resident size of one worker, drawing a factory without art (GNU time's "maximum resident set size" of
// `fabs render common.topView7 createTopView`), came to 121 MiB at 750x1334, 157 MiB at 2048x2048, 303 MiB at
// 4096x4096 and 886 MiB at 8192x8192: about 110 MiB, taken here with a margin, and 12 bytes a pixel for the GPU's
// target, the pixels read back and the PNG. Art adds the pictures that a frame decodes, as much as the frame's budget
// for them: a screen whose every picture is as large as allowed took 417 MiB.
std::size_t workersThatFit(double available, double pixels, bool withArt) {
  constexpr double kWorker = 152.0 * (1 << 20), kPerPixel = 12;
  // Memory that can't be read, or that reads 0 as a control group at its limit does, leaves room for one.
  if (!(available > 0)) return 1;
  double art = withArt ? static_cast<double>(sdl::TextureCache::kFrameBudget) : 0;
  return static_cast<std::size_t>(std::max(1.0, available / (kWorker + art + kPerPixel * pixels)));
}

namespace {

/// Each picture needs buffers of a few MiB: the GPU's target, the pixels read back, the PNG. By default the allocator
/// maps each anew and hands it back when it is freed, so that every picture faults its pages in again; kept in the
/// heap, they are reused.
void keepFreedMemory() {
  constexpr int kLargestMapped = 32 << 20, kKeptFree = 256 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestMapped);
  mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

}  // namespace

RenderPlan planOf(std::span<const catalog::Entry> entries) {
  auto withoutPrefix = [](std::string_view module) {
    return module.starts_with(catalog::kModulePrefix) ? module.substr(catalog::kModulePrefix.size()) : module;
  };
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> byName;
  for (std::size_t i = 0; i < entries.size(); ++i)
    byName.emplace(std::pair(withoutPrefix(entries[i].module), entries[i].factory), i);
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> holderOf(entries.size(), kNone);
  std::vector<std::vector<std::size_t>> piecesOf(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ui::Placement where = ui::placementOf(entries[i].module, entries[i].create);
    if (where.kind != ui::Placement::kIn) continue;
    std::string_view module = *where.holderModule ? where.holderModule : entries[i].module;
    auto holder = byName.find(std::pair(withoutPrefix(module), std::string_view(where.holderFactory)));
    if (holder == byName.end()) continue;
    holderOf[i] = holder->second;
    piecesOf[holder->second].push_back(i);
  }

  std::vector<std::vector<std::size_t>> families;
  std::vector<bool> isTaken(entries.size());
  auto familyFrom = [&](std::size_t top) {
    std::vector<std::size_t>& family = families.emplace_back();
    for (std::vector<std::size_t> toTake{top}; !toTake.empty();) {
      std::size_t next = toTake.back();
      toTake.pop_back();
      if (isTaken[next]) continue;  // the top again, round a circle
      isTaken[next] = true;
      family.push_back(next);
      toTake.insert(toTake.end(), piecesOf[next].rbegin(), piecesOf[next].rend());
    }
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (holderOf[i] == kNone) familyFrom(i);
  }
  // What is left hangs from a circle: its family starts on the circle.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (isTaken[i]) continue;
    std::vector<bool> isClimbed(entries.size());
    std::size_t top = i;
    for (; !isClimbed[top]; top = holderOf[top]) isClimbed[top] = true;
    familyFrom(top);
  }

  std::ranges::stable_sort(families, std::greater{}, &std::vector<std::size_t>::size);
  RenderPlan plan;
  for (const std::vector<std::size_t>& family : families) {
    plan.order.insert(plan.order.end(), family.begin(), family.end());
    plan.familyEnds.push_back(plan.order.size());
  }
  return plan;
}

RenderWork renderWork(std::span<const catalog::Entry> entries, const RenderRequest& request,
                      std::function<RenderWork::Shoot()> shooter) {
  display::Vec screen{static_cast<float>(layout::W()), static_cast<float>(layout::H())};
  auto plan = std::make_shared<const RenderPlan>(planOf(entries));
  // What a worker holds serves all its pictures: a GPU context made anew after each failure soon wears the driver out.
  struct Worker {
    Worker(const fs::path& assets, const std::function<RenderWork::Shoot()>& shooter, display::Vec screen)
        : art(assets), shoot(shooter()), stage(screen) {}
    sdl::Assets art;
    RenderWork::Shoot shoot;
    display::Stage stage;
  };
  auto start = [entries, plan, screen, shooter = std::move(shooter), assets = request.assets,
                labels = request.labels]() -> Job {
    setenv("LP_NUM_THREADS", "0", 0);  // or Mesa's software driver starts a thread a core in every worker
    keepFreedMemory();
    auto worker = std::make_shared<Worker>(assets, shooter, screen);
    return [entries, plan, labels, worker](std::size_t job) {
      const catalog::Entry& entry = entries[plan->order[job]];
      exhibit(entry, worker->stage, labels, Waiting::kBroughtIn);
      worker->shoot(entry, worker->stage);
    };
  };
  return {start, plan->familyEnds, plan->order};
}

void render(std::span<const catalog::Entry> entries, const RenderRequest& request, std::ostream& err) {
  PictureFolder out(request.out);
  // What a render that was killed left; the entries come by module.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == 0 || entries[i].module != entries[i - 1].module) out.clearLeftovers(request.screen / entries[i].module);
  }

  RenderWork work = renderWork(entries, request, [&] {
    auto camera = std::make_shared<sdl::Camera>();
    return [&out, &request, camera](const catalog::Entry& entry, display::Stage& stage) {
      out.write(request.screen / entry.module, std::string(entry.factory) + ".png",
                sdl::encodePng(camera->shoot(stage)));
    };
  });
  // Each worker, and each screen, finds a missing file anew.
  std::set<std::string> ownSaid;
  std::set<std::string>& said = request.said ? *request.said : ownSaid;
  auto onLog = [&](std::string_view line) {
    if (said.emplace(line).second) err << line << '\n';
  };
  auto onProgress = [&](std::size_t done, std::size_t failed) {
    constexpr std::size_t kStep = 200;
    if (done % kStep != 0 && done != entries.size()) return;
    // Only the pictures written count as rendered; those that failed are named once all are done.
    // Counts in digits as the log writes them, whatever the locale of the stream.
    err << "rendered " + std::to_string(done - failed) + " of " + std::to_string(entries.size());
    if (failed > 0) err << ", " + std::to_string(failed) + " failed";
    err << std::endl;
  };
  auto entryOf = [&](std::size_t job) -> const catalog::Entry& { return entries[work.order[job]]; };
  // A picture not drawn leaves no picture of a render before in its place. One that a worker wrote as it was killed,
  // before it could say so, is drawn.
  auto onUndone = [&](std::span<const std::size_t> failed, std::vector<std::size_t>& lost) -> std::string {
    auto placeOf = [&](std::size_t job) {
      return std::pair(request.screen / entryOf(job).module, std::string(entryOf(job).factory) + ".png");
    };
    std::erase_if(lost, [&](std::size_t job) {
      auto [below, name] = placeOf(job);
      return out.isFresh(below, name);
    });
    // A render that drew nothing, as one whose workers could not start, leaves the folder as it was.
    bool hasDrawn = failed.size() + lost.size() < entries.size();
    std::size_t removed = 0;
    for (std::span<const std::size_t> jobs : {failed, std::span<const std::size_t>(lost)}) {
      for (std::size_t job : jobs) {
        auto [below, name] = placeOf(job);
        if (hasDrawn && out.removeStale(below, name)) ++removed;
      }
    }
    if (lost.empty()) return "";  // the last count was said as the last picture ended, or is said here
    err << "rendered " + std::to_string(entries.size() - failed.size() - lost.size()) + " of " +
               std::to_string(entries.size());
    if (!failed.empty()) err << ", " + std::to_string(failed.size()) + " failed";
    err << ", " + std::to_string(lost.size()) + " not drawn" << std::endl;
    if (!hasDrawn) return "None was drawn, and what was there is as it was.";
    if (removed == 0) return "";
    return "Where none was drawn, " + std::to_string(removed) + (removed == 1 ? " picture" : " pictures") +
           " of an earlier render " + (removed == 1 ? "was" : "were") + " removed, so that none stands for this one.";
  };
  auto nameOf = [&](std::size_t job) {
    return display::printable(
        (request.out / request.screen / entryOf(job).module / std::string(entryOf(job).factory)).native() + ".png");
  };
  std::size_t wanted = request.jobs > 0 ? request.jobs : usableCores();
  double pixels = layout::W() * layout::H();
  std::size_t most = std::min(wanted, workersThatFit(availableMemory(), pixels, !request.assets.empty()));
  Workers workers{work.start, onLog, onProgress, most, "pictures", nameOf, onUndone};
  workers.run(entries.size(), work.batchEnds);
}

}  // namespace cli
