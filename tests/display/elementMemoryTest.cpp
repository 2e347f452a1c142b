#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "display/elementMemory.hpp"
#include "display/group.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

/// Keeps freed elements while it lives, as a game does; the suite frees them with `delete`.
struct Keeping {
  Keeping() { keepFreedElements(true); }
  Keeping(const Keeping&) = delete;
  Keeping& operator=(const Keeping&) = delete;
  ~Keeping() { keepFreedElements(false); }
};

TEST(KeptElements, AThreadGivesTheBlocksItFreedToItsNextElementsUpToItsBoundAndNoneWhileOff) {
  Keeping keeping;
  const std::size_t block = (sizeof(Group) + 15) / 16 * 16, bound = kElementBytesKept / block;
  // Freed at once, as a tree frees its elements: the first `bound` are kept, the others go to `delete`.
  std::vector<Group*> groups(bound + 50);
  for (Group*& group : groups) group = new Group;
  for (Group* group : groups) delete group;
  // The last kept is the first given out again.
  for (std::size_t i = 0; i < bound; ++i) {
    auto* again = new Group;
    ASSERT_EQ(again, groups[bound - 1 - i]) << "element " << i << " of " << bound;
    groups[bound - 1 - i] = again;
  }
  for (std::size_t i = 0; i < bound; ++i) delete groups[i];

  // Off, a new element is never one that is kept.
  keepFreedElements(false);
  std::vector<Owned> made;
  for (std::size_t i = 0; i < bound; ++i) {
    made.push_back(makeOwned<Group>());
    ASSERT_EQ(std::find(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(bound), made.back().get()),
              groups.begin() + static_cast<std::ptrdiff_t>(bound));
  }
}

TEST(KeptElements, TreesBuiltOnOneThreadAreFreedOnAnother) {
  Keeping keeping;
  // A worker builds screens and hands them over, and frees one that the main thread built; each thread then builds
  // from what it freed, and the worker gives back what it kept as it ends.
  std::vector<ui::Prefab> built;
  ui::Prefab fromMain;
  fromMain.insertWithTag("txt", cUI::newText({.text = "main"}));
  std::thread worker([&] {
    for (int i = 0; i < 200; ++i) {
      ui::Prefab tree;
      for (int element = 0; element < 20; ++element) tree.insertWithTag("img", cUI::newImage("a.png"));
      tree.insertWithTag("txt", cUI::newText({.text = "worker"}));
      built.push_back(std::move(tree));
    }
    { ui::Prefab freed = std::move(fromMain); }
    for (int i = 0; i < 100; ++i) built.pop_back();
  });
  worker.join();
  ASSERT_EQ(built.size(), 100U);
  EXPECT_EQ(built.front().root().children().size(), 21U);
  built.clear();
  for (int i = 0; i < 100; ++i) {
    ui::Prefab tree;
    tree.insertWithTag("img", cUI::newImage("b.png"));
    EXPECT_EQ(tree.root().children().size(), 1U);
  }
}

}  // namespace
