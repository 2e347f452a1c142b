#include <gtest/gtest.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "display/elementMemory.hpp"
#include "display/group.hpp"
#include "display/rect.hpp"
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

// A block is the least of 16 n + 8 bytes that holds what is asked, 16 n being what the C library takes for it.
TEST(KeptElements, ABlockIsTheLeastOfSixteenTimesNPlusEightBytesThatHoldsIt) {
  struct Case {
    std::size_t asked, block;
  };
  const Case cases[] = {{1, 8},     {8, 8},     {9, 24},    {24, 24},   {25, 40},   {136, 136},
                        {137, 152}, {160, 168}, {168, 168}, {169, 184}, {583, 584}, {584, 584}};
  for (const auto [asked, block] : cases) {
    EXPECT_EQ(keptBlocks::blockBytes(keptBlocks::sizeIndex(asked)), block) << asked << " bytes asked";
  }
}

TEST(KeptElements, AThreadGivesTheBlocksItFreedToItsNextElementsUpToItsBoundAndNoneWhileOff) {
  Keeping keeping;
  // Freed at once, as a tree frees its elements: the first are kept, up to the bound of blocks of a group's size, and
  // the others go to `delete`.
  std::vector<Group*> groups(1000);
  for (Group*& group : groups) group = new Group;
  for (Group* group : groups) delete group;
  // The last kept is the first given out again, and the first freed the last: how many come back so is the bound.
  std::vector<Group*> again;
  again.push_back(new Group);
  const auto last = std::find(groups.begin(), groups.end(), again.front());
  ASSERT_NE(last, groups.end()) << "the first group made after is one just freed";
  const auto bound = static_cast<std::size_t>(last - groups.begin()) + 1;
  for (std::size_t i = 1; i < bound; ++i) {
    again.push_back(new Group);
    ASSERT_EQ(again.back(), groups[bound - 1 - i]) << "group " << i << " of " << bound;
  }
  // As many as the bound that the header states holds, each a group and its block's rounding, less than a step of 16.
  EXPECT_LE(bound * sizeof(Group), kElementBytesKept) << bound << " kept";
  EXPECT_GT((bound + 1) * (sizeof(Group) + 16), kElementBytesKept) << bound << " kept";
  for (Group* group : again) delete group;

  // Off, a new element is never one that is kept.
  keepFreedElements(false);
  std::vector<Owned> made;
  for (std::size_t i = 0; i < bound; ++i) {
    made.push_back(makeOwned<Group>());
    ASSERT_EQ(std::find(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(bound), made.back().get()),
              groups.begin() + static_cast<std::ptrdiff_t>(bound));
  }

#ifdef __GLIBC__
  // However many a game frees at once, the memory in use stays where the bound leaves it: with the thread's blocks
  // kept up to their bound, a tree of 200,000 groups made and freed again gives all but those back.
  keepFreedElements(true);
  {
    std::vector<Owned> filling;
    for (std::size_t i = 0; i <= bound; ++i) filling.push_back(makeOwned<Group>());
  }
  auto inUse = [] {
    const struct mallinfo2 memory = mallinfo2();
    return memory.uordblks + memory.hblkhd;  // a large block is mapped apart
  };
  const std::size_t before = inUse();
  {
    std::vector<Owned> tree;
    tree.reserve(200'000);
    for (int i = 0; i < 200'000; ++i) tree.push_back(makeOwned<Group>());
  }
  EXPECT_LE(inUse(), before + 4096) << "200,000 groups freed";
#endif
}

// A kept block still holds the element that was freed in it: a new element made in it without arguments must start
// as a fresh one, not as what the block held.
TEST(KeptElements, AnElementMadeInAKeptBlockStartsFresh) {
  Keeping keeping;
  auto spoil = [](Object& element) {
    element.x = element.y = 123;
    element.xScale = element.yScale = element.rotation = element.alpha = element.anchorX = element.anchorY = 7;
    element.isVisible = false;
    element.passesTouch = true;
    element.setWidth(50);
    element.setHeight(60);
    element.onTap = [] {};
    element.gestures().onPress = [](Vec /*point*/) {};
  };
  std::vector<Object*> freed;
  {
    ui::Prefab tree;
    spoil(tree.root());
    for (int i = 0; i < 20; ++i) {
      auto group = tree.insertWithTag("_gSpoiled" + std::to_string(i) + " longer than a tag holds", cUI::newGroup());
      spoil(*group.element());
      freed.push_back(group.insertWithTag("_inner", cUI::newGroup()).element());
      freed.push_back(group.element());
    }
    freed.push_back(&tree.root());
  }
  // Kept alive, so that each is made in another of the blocks just freed, the last first.
  std::vector<ui::Prefab> trees(1);
  std::vector<Owned> groups;
  for (std::size_t i = 0; i < 40; ++i) groups.push_back(cUI::newGroup());
  for (const Object* element : {static_cast<Object*>(&trees[0].root()), groups[0].get(), groups[39].get()}) {
    SCOPED_TRACE(element->kind());
    EXPECT_NE(std::find(freed.begin(), freed.end(), element), freed.end());
    EXPECT_EQ(element->x, 0);
    EXPECT_EQ(element->y, 0);
    EXPECT_EQ(element->xScale, 1);
    EXPECT_EQ(element->yScale, 1);
    EXPECT_EQ(element->rotation, 0);
    EXPECT_EQ(element->alpha, 1);
    EXPECT_EQ(element->anchorX, 0.5F);
    EXPECT_EQ(element->anchorY, 0.5F);
    EXPECT_TRUE(element->isVisible);
    EXPECT_FALSE(element->passesTouch);
    EXPECT_FALSE(element->givenWidth().isGiven());
    EXPECT_FALSE(element->givenHeight().isGiven());
    EXPECT_FALSE(element->onTap);
    EXPECT_EQ(element->findGestures(), nullptr);
    EXPECT_TRUE(element->tag().empty());
    EXPECT_EQ(element->parent(), nullptr);
    EXPECT_EQ(element->timesInserted(), 0U);
    EXPECT_TRUE(element->asGroup()->children().empty());
    EXPECT_FALSE(element->listens());
  }
  EXPECT_TRUE(trees[0].root().fieldNames().empty());
  EXPECT_EQ(trees[0].root().origin(), nullptr);
}

// A group's table of children is a kept block, as a prefab's table of fields is: the table of twenty children, with
// room for 23, fills the block of a rectangle's size, which the next rectangle takes.
TEST(KeptElements, ATableOfChildrenIsAKeptBlockThatAnElementOfItsSizeMayTake) {
  Keeping keeping;
  static_assert(keptBlocks::sizeIndex(sizeof(display::Rect)) == keptBlocks::sizeIndex(23 * sizeof(Owned)));
  auto newRect = [] { return cUI::newRect({}); };
  const void* table = nullptr;
  {
    Group group;
    for (int i = 0; i < 20; ++i) group.insertWithTag("rect", newRect());
    table = group.children().data();
  }
  Owned rect = newRect();
  EXPECT_EQ(rect.get(), table);
}

// A table of children grows to the whole of the block it takes, which holds at least what was asked and is no larger
// than the block of that: a group of 5 children or of 11 grows no more than one of 4 or of 10.
TEST(KeptElements, ATableHasRoomForAllThatItsBlockHolds) {
  for (std::size_t asked = 1; asked * sizeof(Owned) <= kLargestKeptElement; ++asked) {
    const std::size_t room = keptBlocks::roomInBlock<Owned>(asked);
    EXPECT_GE(room, asked);
    EXPECT_EQ(keptBlocks::sizeIndex(room * sizeof(Owned)), keptBlocks::sizeIndex(asked * sizeof(Owned))) << asked;
    EXPECT_LT(keptBlocks::blockBytes(keptBlocks::sizeIndex(asked * sizeof(Owned))), (room + 1) * sizeof(Owned))
        << asked << " asked: room is left over in the block";
  }
  // Past the blocks kept, as asked.
  EXPECT_EQ(keptBlocks::roomInBlock<Owned>(1000), 1000U);
}

/// What a thread keeps of its freed blocks once it has given them back as it ends: made before the thread first frees
/// an element, it is destroyed after the kept blocks are given back.
struct KeptAtTheEnd {
  KeptAtTheEnd() = default;
  KeptAtTheEnd(const KeptAtTheEnd&) = delete;
  KeptAtTheEnd& operator=(const KeptAtTheEnd&) = delete;
  ~KeptAtTheEnd() {
    if (!blocks) return;
    *blocks = 0;
    for (std::size_t size = 0; size < keptBlocks::kSizes; ++size) {
      *blocks += (keptBlocks::lists.first[size] != nullptr) + keptBlocks::lists.kept[size];
    }
  }
  std::size_t* blocks = nullptr;  ///< set to the lists that are not empty and what they count
};
thread_local KeptAtTheEnd keptAtTheEnd;

TEST(KeptElements, TreesBuiltOnOneThreadAreFreedOnAnother) {
  Keeping keeping;
  // A worker builds screens and hands them over, and frees one that the main thread built; each thread then builds
  // from what it freed, whichever thread allocated it, and the worker gives back what it kept as it ends.
  std::vector<ui::Prefab> built;
  ui::Prefab fromMain;
  const Object* mainsText = fromMain.insertWithTag("txt", cUI::newText({.text = "main"})).element();
  std::size_t keptAfterTheWorker = SIZE_MAX;
  std::thread worker([&] {
    keptAtTheEnd.blocks = &keptAfterTheWorker;
    for (int i = 0; i < 200; ++i) {
      ui::Prefab tree;
      // Fifteen and a text, so that the table of children, of room for 16, is not of an image's size.
      for (int element = 0; element < 15; ++element) tree.insertWithTag("img", cUI::newImage("a.png"));
      tree.insertWithTag("txt", cUI::newText({.text = "worker"}));
      built.push_back(std::move(tree));
    }
    { ui::Prefab freed = std::move(fromMain); }
    ui::Prefab again;
    const Object* workersText = again.insertWithTag("txt", cUI::newText({.text = "worker"})).element();
    EXPECT_EQ(workersText, mainsText) << "the worker's next text takes the block of the main thread's that it freed";
    for (int i = 0; i < 100; ++i) built.pop_back();
  });
  worker.join();
  EXPECT_EQ(keptAfterTheWorker, 0U) << "the worker gave back all that it kept as it ended";
  ASSERT_EQ(built.size(), 100U);
  EXPECT_EQ(built.front().root().children().size(), 16U);
  // The worker's images, freed here, give the main thread its next.
  std::vector<const Object*> workersImages;
  for (const ui::Prefab& tree : built) {
    for (const Owned& child : tree.root().children()) {
      if (child->kind() == "image") workersImages.push_back(child.get());
    }
  }
  built.clear();
  std::vector<ui::Prefab> rebuilt(100);
  for (ui::Prefab& tree : rebuilt) {
    const Object* image = tree.insertWithTag("img", cUI::newImage("b.png")).element();
    ASSERT_NE(std::ranges::find(workersImages, image), workersImages.end()) << "an image in a block of the worker's";
    EXPECT_EQ(tree.root().children().size(), 1U);
  }
}

}  // namespace
