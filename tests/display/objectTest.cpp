#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "display/inlineString.hpp"
#include "display/rect.hpp"
#include "display/stage.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace display;

TEST(InlineString, AMoveKeepsTheTextAtAnyLengthAndEmptiesTheSource) {
  for (std::string text : {std::string(), std::string("imgBg"), std::string(20, 'a'), std::string(200, 'b')}) {
    Tag source(text);
    Tag moved(std::move(source));
    EXPECT_EQ(moved.view(), text);
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): what a move leaves is part of the promise
    Tag assigned("an earlier name that is longer than a tag holds");
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), text);
    Tag& same = assigned;
    assigned = std::move(same);
    EXPECT_EQ(assigned.view(), text);
  }
}

// A long string's pointer lies in the buffer that a short one fills: going from one to the other, even from its own
// text, must read the pointer before it writes the buffer. A long text over one of about its length, or over part of
// itself, takes that one's room.
TEST(InlineString, AnAssignmentKeepsTheTextAtAnyLengthEvenFromItself) {
  const std::string lengths[] = {std::string(),        std::string("imgBg"),          std::string(20, 'a'),
                                 std::string(21, 'c'), std::string(150, 'd') + "end", std::string(200, 'b') + "end"};
  for (const std::string& before : lengths) {
    for (const std::string& after : lengths) {
      Tag tag(before);
      Tag copied(tag);
      EXPECT_EQ(copied.view(), before);
      Tag other(after);
      copied = other;
      EXPECT_EQ(copied.view(), after);
      const Tag& same = copied;
      copied = same;
      EXPECT_EQ(copied.view(), after);
      tag = tag.view().substr(before.size() / 2);
      EXPECT_EQ(tag.view(), before.substr(before.size() / 2));
    }
  }
}

// Short copies move overlapping words: every length, into a separate buffer and over itself shifted either way, must
// come out as memmove leaves it.
TEST(InlineString, ItsCopyOfBytesIsMemmoveAtEveryLengthAndOverlap) {
  for (std::size_t size = 0; size <= 80; ++size) {
    for (std::ptrdiff_t shift : {-9, -1, 0, 1, 9, 100}) {
      std::string expected(300, '.'), actual;
      for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<char>('A' + i % 53);
      actual = expected;
      const std::size_t from = 50, to = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(from) + shift);
      std::memmove(expected.data() + to, expected.data() + from, size);
      copyBytes(actual.data() + to, actual.data() + from, size);
      ASSERT_EQ(actual, expected) << size << " bytes shifted by " << shift;
    }
  }
}

TEST(WeakRef, AMovedReferenceFollowsTheObjectAndTheSourceIsNull) {
  std::vector<WeakRef> refs;
  {
    Rect rect({.width = 10, .height = 10});
    for (int i = 0; i < 100; ++i) refs.emplace_back(&rect);  // grows, moving those already there
    WeakRef moved(std::move(refs.back()));
    EXPECT_FALSE(refs.back());  // NOLINT(bugprone-use-after-move)
    refs.back() = std::move(moved);
    EXPECT_FALSE(moved);  // NOLINT(bugprone-use-after-move)
    for (const WeakRef& ref : refs) EXPECT_EQ(ref.get(), &rect);
  }
  for (const WeakRef& ref : refs) EXPECT_FALSE(ref);
}

// A group is never inserted below itself, however deep: the insertion is refused, and the trees stay as they were.
TEST(Group, RefusesToInsertAGroupIntoItselfOrBelowItself) {
  for (int depth : {0, 1, 2, 3}) {
    Owned top = makeOwned<Group>();
    Group* below = top->asGroup();
    for (int level = 0; level < depth; ++level) below = below->insertWithTag("g", makeOwned<Group>()).asGroup();
    EXPECT_THROW(below->insertWithTag("top", std::move(top)), std::invalid_argument) << depth;
    ASSERT_TRUE(top) << "the refused element stays with its owner";  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(below->children().size(), 0U) << depth;
  }
  // Elements that can't hold the group, a childless group among them, go in.
  Group parent;
  parent.insertWithTag("empty", makeOwned<Group>());
  parent.insertWithTag("rect", makeOwned<Rect>(RectOptions{}));
  Owned full = makeOwned<Group>();
  full->asGroup()->insertWithTag("inner", makeOwned<Group>());
  parent.insertWithTag("full", std::move(full));
  EXPECT_EQ(parent.children().size(), 3U);
}

// A group that has held children, even one that holds none now, is still looked for above its new parent; and its
// insertions are counted one by one as before.
TEST(Group, AGroupThatHasHeldChildrenIsCheckedAndCountedLikeAnyOther) {
  Group tree;
  Object& outer = tree.insertWithTag("outer", makeOwned<Group>());
  Object& inner = outer.asGroup()->insertWithTag("inner", makeOwned<Group>());
  Group& innermost = inner.asGroup()->insertWithTag("innermost", makeOwned<Group>()).as<Group>();
  Owned moved = outer.detach();
  EXPECT_THROW(innermost.insertWithTag("outer", std::move(moved)), std::invalid_argument);
  ASSERT_TRUE(moved);  // NOLINT(bugprone-use-after-move)

  Owned emptied = inner.detach();
  emptied->asGroup()->removeChildren();
  for (std::uint32_t times = 2; times <= 4; ++times) {
    tree.insertWithTag("again", std::move(emptied));
    EXPECT_EQ(inner.timesInserted(), times);
    emptied = inner.detach();
  }
  EXPECT_EQ(tree.timesInserted(), 0U) << "a root is never inserted, however much it holds";
}

}  // namespace

namespace {

template <class Found>
constexpr bool isConst = std::is_const_v<std::remove_pointer_t<std::remove_reference_t<Found>>>;

// A tree reached through const hands out only const elements; reached otherwise, elements that may be changed.
TEST(Lookups, AConstTreeHandsOutConstElements) {
  using display::Group, display::Object, display::Stage, ui::Prefab;
  static_assert(isConst<decltype(std::declval<const Group&>().child(""))>);
  static_assert(isConst<decltype(std::declval<const Group&>().findChild(""))>);
  static_assert(isConst<decltype(std::declval<const Object&>().parent())>);
  static_assert(isConst<decltype(std::declval<const Object&>().as<Group>())>);
  static_assert(isConst<decltype(std::declval<const Stage&>().root())>);
  static_assert(isConst<decltype(std::declval<const Prefab&>().root())>);
  static_assert(isConst<decltype(std::declval<const Prefab&>().field(""))>);
  static_assert(isConst<decltype(std::declval<const Prefab&>().findField(""))>);
  static_assert(isConst<decltype(std::declval<const ui::PrefabRoot&>().field(""))>);
  static_assert(isConst<decltype(std::declval<const ui::PrefabRoot&>().findField(""))>);
  static_assert(!isConst<decltype(std::declval<Group&>().child(""))>);
  static_assert(!isConst<decltype(std::declval<Prefab&>().field(""))>);
  static_assert(!isConst<decltype(std::declval<Stage&>().root())>);
}

}  // namespace
