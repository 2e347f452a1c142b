// A group's table of children, held to a plain list of what it should hold over random insertions, removals and
// reorderings, with a stage's frames checked against a drawing anew throughout; trees built apart, on this thread or
// another, inserted into a shown tree; and a game's own kinds among the library's, freed through their own destructors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "display/group.hpp"
#include "display/image.hpp"
#include "display/rect.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/prefab.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace display;

/// A group whose own ways of reordering and taking out its children a test may call, as a list calls them.
class Reordered : public Group {
 public:
  using Group::sendToBack;
  using Group::takeChildren;
};

Owned newSquare(float x) {
  Owned square = cUI::newRect({.width = 10, .height = 10});
  square->x = x;
  return square;
}

TEST(ChildrenTable, HoldsWhatAPlainListWouldOverRandomChangesAndFramesStayAsDrawnAnew) {
  Stage stage({750, 1334});
  auto& group = stage.root().insertWithTag("group", makeOwned<Reordered>()).as<Reordered>();
  std::vector<Object*> model;
  std::vector<WeakRef> freed;
  std::mt19937 random(20270103);
  float nextX = 1.5F;
  // Holding back a child taken out, to insert it again elsewhere in the table, as a list's rows come back.
  Owned heldBack;
  for (int step = 0; step < 3000; ++step) {
    const std::size_t count = model.size();
    switch (random() % 8) {
      case 0:
      case 1:
      case 2: {
        model.push_back(&group.insertWithTag("square", newSquare(nextX += 3.25F)));
        break;
      }
      case 3: {
        if (count == 0) break;
        const std::size_t at = random() % count;
        freed.emplace_back(model[at]);
        model[at]->removeSelf();
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      }
      case 4: {
        if (count == 0) break;
        const std::size_t moved = random() % (count + 1);
        group.sendToBack(moved);
        std::rotate(model.begin(), model.end() - static_cast<std::ptrdiff_t>(moved), model.end());
        break;
      }
      case 5: {
        if (count == 0) break;
        const std::size_t first = random() % count, taken = random() % (count - first + 1);
        std::vector<Owned> out = group.takeChildren(first, taken);
        ASSERT_EQ(out.size(), taken);
        for (std::size_t i = 0; i < taken; ++i) ASSERT_EQ(out[i].get(), model[first + i]) << "taken in their order";
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(first),
                    model.begin() + static_cast<std::ptrdiff_t>(first + taken));
        if (!out.empty()) {
          heldBack = std::move(out.back());
          out.pop_back();
        }
        for (Owned& gone : out) freed.emplace_back(gone.get());
        break;
      }
      case 6: {
        if (!heldBack) break;
        model.push_back(&group.insertWithTag("back", std::exchange(heldBack, Owned())));
        break;
      }
      default: {
        if (random() % 20 != 0) break;
        for (Object* child : model) freed.emplace_back(child);
        group.removeChildren();
        model.clear();
        break;
      }
    }
    ASSERT_EQ(group.children().size(), model.size()) << "step " << step;
    for (std::size_t i = 0; i < model.size(); ++i) {
      ASSERT_EQ(group.children()[i].get(), model[i]) << "step " << step << ", child " << i;
      ASSERT_EQ(group.children()[i]->parent(), &group);
    }
    if (step % 7 == 0) {
      stage.frame();
      ASSERT_EQ(stage.differenceFromAnew(), "") << "step " << step;
    }
  }
  for (const WeakRef& gone : freed) EXPECT_FALSE(gone) << "each child taken out and let go of is freed";
}

/// A screen of a few groups and pictures, built apart from any stage, and the squares' places it gives.
ui::Prefab builtApart(float shift) {
  ui::Prefab tree;
  for (int row = 0; row < 7; ++row) {
    ui::Handle group = tree.insertWithTag("_row", cUI::newGroup()).at(20, 40.5 * row);
    for (int column = 0; column < 6; ++column) {
      group.insertWithTag("square", newSquare(shift + 17.25F * static_cast<float>(column)));
    }
  }
  return tree;
}

TEST(ChildrenTable, TreesBuiltApartHereOrOnAnotherThreadAreShownAsDrawnAnew) {
  Stage stage({750, 1334});
  stage.root().insertWithTag("first", newSquare(5));
  stage.frame();
  std::vector<ui::Prefab> fromAWorker;
  std::thread worker([&fromAWorker] {
    for (int i = 0; i < 3; ++i) fromAWorker.push_back(builtApart(3.5F * static_cast<float>(i)));
  });
  worker.join();
  builtApart(100).insertInto(stage.root(), "here");
  stage.frame();
  EXPECT_EQ(stage.differenceFromAnew(), "");
  for (ui::Prefab& tree : fromAWorker) {
    ui::PrefabRoot& shown = std::move(tree).insertInto(stage.root(), "fromAWorker");
    stage.frame();
    EXPECT_EQ(stage.differenceFromAnew(), "");
    // A square moved in it after it is shown is drawn where it went.
    shown.children()[2]->as<Group>().children()[4]->x = 311.75F;
    stage.frame();
    EXPECT_EQ(stage.differenceFromAnew(), "");
  }
  EXPECT_EQ(stage.root().children().size(), 5U);
}

/// Counts the elements of a game's own kinds freed, each through its own destructor.
int freedOfOwnKinds = 0;

/// A member of a game's own kind whose destruction is counted.
struct CountsItsEnd {
  CountsItsEnd() = default;
  CountsItsEnd(const CountsItsEnd&) = delete;
  CountsItsEnd& operator=(const CountsItsEnd&) = delete;
  ~CountsItsEnd() { ++freedOfOwnKinds; }
};

/// Kinds of a game's own, each deriving from one of the library's and adding a member.
struct OwnGroup : Group {
  CountsItsEnd counted;
};
struct OwnImage : Image {
  OwnImage() : Image("assets/own.png") {}
  CountsItsEnd counted;
};
struct OwnText : ui::Text {
  OwnText() : ui::Text({.text = "own"}) {}
  CountsItsEnd counted;
};

/// Fills `group` with 7 children of the library's kinds and a game's own in turn, and each group among them so, to
/// `depth` levels below it; gives a reference to each element, and counts those of a game's own kinds in `own`.
std::vector<WeakRef> filled(Group& group, int depth, int& own) {
  std::vector<WeakRef> refs;
  auto fill = [&](auto& self, Group& into, int level) -> void {
    for (int i = 0; i < 7; ++i) {
      const int kind = (i + level) % 5;
      Owned child = kind == 0   ? makeOwned<OwnGroup>()
                    : kind == 1 ? makeOwned<OwnImage>()
                    : kind == 2 ? makeOwned<OwnText>()
                    : kind == 3 ? cUI::newGroup()
                                : cUI::newImage("assets/library.png");
      own += kind < 3 ? 1 : 0;
      Object& inserted = into.insertWithTag(i % 2 == 0 ? "_own" : "plain", std::move(child));
      refs.emplace_back(&inserted);
      if (Group* below = Group::of(inserted); below && level < depth) self(self, *below, level + 1);
    }
  };
  fill(fill, group, 0);
  return refs;
}

// A tree frees each element through its kind's destructor, a game's own kinds among the library's in any order and
// nested in one another, with its blocks kept for the next elements or not: freed whole, and child by child.
TEST(ChildrenTable, AGamesOwnKindsAreFreedThroughTheirOwnDestructors) {
  const bool wasKeeping = keepsFreedElements();
  auto expectAllFreed = [](const std::vector<WeakRef>& refs, int own, const char* how) {
    EXPECT_EQ(freedOfOwnKinds, own) << how;
    EXPECT_TRUE(std::ranges::all_of(refs, [](const WeakRef& ref) { return ref.get() == nullptr; })) << how;
  };
  for (const bool keeps : {true, false}) {
    keepFreedElements(keeps);
    {
      int own = 0;
      std::optional<ui::Prefab> tree(std::in_place);
      const std::vector<WeakRef> refs = filled(tree->root(), 2, own);
      ASSERT_GT(own, 40);
      freedOfOwnKinds = 0;
      tree.reset();
      expectAllFreed(refs, own, "a tree freed whole");
    }
    {
      int own = 0;
      Stage stage({750, 1334});
      auto& shown = stage.root().insertWithTag("shown", cUI::newGroup()).as<Group>();
      const std::vector<WeakRef> refs = filled(shown, 2, own);
      stage.frame();
      freedOfOwnKinds = 0;
      // From either end in turn, each removing itself.
      for (bool last = false; !shown.children().empty(); last = !last) {
        (last ? shown.children().back() : shown.children().front())->removeSelf();
      }
      expectAllFreed(refs, own, "each child removing itself");
      stage.frame();
      EXPECT_EQ(stage.differenceFromAnew(), "");
    }
  }
  keepFreedElements(wasKeeping);
}

}  // namespace
