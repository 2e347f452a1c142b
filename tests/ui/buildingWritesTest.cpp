// What building a tree writes and frees: an element freed frees all that it holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/elements.hpp"
#include "ui/prefab.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace display;

// What an element holds beyond itself, each alone and all together: a handler, gestures, a tag too long to be held
// inline (which a build with checks sees leak, where it would).
TEST(BuildingWrites, AnElementFreedFreesItsHandlerItsGesturesAndALongTag) {
  struct Holds {
    bool handler, gestures, longTag;
  };
  for (const Holds holds :
       {Holds{true, false, false}, Holds{false, true, false}, Holds{false, false, true}, Holds{true, true, true}}) {
    auto captured = std::make_shared<int>(1);
    const std::weak_ptr<int> watched = captured;
    {
      ui::Prefab tree;
      const std::string tag = holds.longTag ? "_aTagOfMoreThanTwentyCharacters" : "_short";
      Object& element = *tree.insertWithTag(tag, cUI::newGroup()).element();
      if (holds.handler) element.onTap = [captured] {};
      if (holds.gestures) element.gestures().onPress = [captured](Vec) {};
      captured.reset();
      EXPECT_EQ(&tree.field(tag), &element);
    }
    EXPECT_TRUE(watched.expired()) << "a handler " << holds.handler << ", gestures " << holds.gestures
                                   << ", a long tag " << holds.longTag;
  }
}

}  // namespace
