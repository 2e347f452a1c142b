// A game's calls where memory runs out: each allocation that a call makes fails in turn, once, with std::bad_alloc,
// each time on a scene made afresh. The call throws it or completes; the frames after are what the tree draws anew;
// and, in the build with checks, nothing is leaked.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

/// The allocations left up to the one that fails; none fails while it is 0.
long allocationsToFailure = 0;
bool hasFailed = false;

void* allocate(std::size_t size) {
  if (allocationsToFailure > 0 && --allocationsToFailure == 0) {
    hasFailed = true;
    throw std::bad_alloc();
  }
  if (void* made = std::malloc(size == 0 ? 1 : size)) return made;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// Those that give null where memory runs out, as a stable sort's room asks, fail in their turn too.
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& unused) noexcept { return operator new(size, unused); }
void operator delete(void* made) noexcept { std::free(made); }
void operator delete[](void* made) noexcept { std::free(made); }
void operator delete(void* made, std::size_t /*size*/) noexcept { std::free(made); }
void operator delete[](void* made, std::size_t /*size*/) noexcept { std::free(made); }
void operator delete(void* made, const std::nothrow_t& /*unused*/) noexcept { std::free(made); }
void operator delete[](void* made, const std::nothrow_t& /*unused*/) noexcept { std::free(made); }

namespace {

constexpr float kFrame = 0.016F;
constexpr std::string_view kRanking = "active.slotsMasterView.slotsMasterFabs";
/// Far more than any call below makes: a walk that gets here has found a call that never completes.
constexpr long kMostAllocations = 100000;

/// The ranking popup on a phone's screen, its list of 100,000 rows three frames in.
struct Ranking {
  display::Stage stage{{750, 1334}};
  ui::List* list = nullptr;
  ui::Text* topName = nullptr;

  Ranking() {
    ui::Prefab view = catalog::create(kRanking, "createPlayerRank");
    view.field<ui::List>("_tableView")
        .setRows({100000, [](std::size_t) { return catalog::create(kRanking, "createPlayerItem"); },
                  [](ui::PrefabRoot& row, std::size_t index) {
                    row.field<ui::Text>("_txtIndex").setText(std::to_string(index + 1) + "名");
                  }});
    ui::PrefabRoot& shown = std::move(view).insertInto(stage.root(), "ranking");
    ui::place(shown, stage.size());
    list = &shown.field<ui::List>("_tableView");
    topName = &shown.field<ui::Text>("_txtTopName");
    for (int each = 0; each < 3; ++each) stage.frame(kFrame);
  }
  /// What is wrong two frames after the call: the difference from the tree drawn anew.
  std::string wrongAfter() {
    for (int each = 0; each < 2; ++each) stage.frame(kFrame);
    return stage.differenceFromAnew();
  }
};

/// Fails each allocation of `call` in turn, on a `Setup` made afresh each time, till `call` completes before the one
/// that would fail; `wrongAfter` says what is wrong once memory is back. Gives how many were wrong.
template <class Setup>
int walk(std::string_view name, const std::function<Setup*()>& setUp, const std::function<void(Setup&)>& call,
         const std::function<std::string(Setup&)>& wrongAfter) {
  int wrong = 0;
  long allocation = 1;
  for (; allocation <= kMostAllocations; ++allocation) {
    const std::unique_ptr<Setup> setup(setUp());
    hasFailed = false;
    allocationsToFailure = allocation;
    try {
      call(*setup);
    } catch (const std::bad_alloc&) {
    }
    const bool hasCompleted = !hasFailed;
    allocationsToFailure = 0;
    if (std::string what = wrongAfter(*setup); !what.empty() && ++wrong <= 3) {
      std::cerr << name << ", allocation " << allocation << " failing: " << what.substr(0, 400) << '\n';
    }
    if (hasCompleted) break;
  }
  std::cout << name << ": " << allocation - 1 << " allocations, each failed in turn, " << wrong << " wrong after\n";
  if (allocation > kMostAllocations) {
    std::cerr << name << " never completed\n";
    return wrong + 1;
  }
  return wrong;
}

int walkRanking(std::string_view name, const std::function<void(Ranking&)>& call) {
  return walk<Ranking>(
      name, [] { return new Ranking; }, call, [](Ranking& ranking) { return ranking.wrongAfter(); });
}

}  // namespace

int main() {
  int wrong = 0;
  wrong += walkRanking("a list's jump", [](Ranking& ranking) {
    ranking.list->scrollToRow(13);
    ranking.stage.frame(kFrame);
  });
  wrong += walkRanking("a far jump", [](Ranking& ranking) {
    ranking.list->scrollToRow(77777);
    ranking.stage.frame(kFrame);
  });
  wrong += walkRanking("a patched frame", [](Ranking& ranking) {
    ranking.topName->setText("名字 12");
    ranking.stage.frame(kFrame);
  });
  wrong += walkRanking("a field's edit",
                       [](Ranking& ranking) { ranking.topName->setText(std::string(40, 'x') + "汉字，标点"); });

  return wrong == 0 ? 0 : 1;
}
