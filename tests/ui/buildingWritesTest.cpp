// What building a tree writes and frees: a factory's handle used again on a tree that is shown, and a kind that places
// itself again once shown, are drawn as a drawing anew draws them; an element freed frees all that it holds.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "display/rect.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/prefab.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace display;

TEST(BuildingWrites, AHandlesSettersOnAShownTreeAreDrawnInTheNextFrame) {
  Stage stage({750, 1334});
  ui::Prefab tree;
  ui::Handle square = tree.insertWithTag("square", cUI::newRect({.width = 10, .height = 10})).at(100, 200);
  ui::Handle panel = tree.insertWithTag("_gPanel", cUI::newGroup()).at(300, 400);
  ui::Handle inPanel = panel.insertWithTag("_rectIn", cUI::newRect({.width = 30, .height = 20}));
  std::move(tree).insertInto(stage.root(), "tree");
  stage.frame();
  const std::function<void()> setters[] = {
      [&] { square.at(40.5, 12.25); },     [&] { inPanel.at(-3.75, 4.5, ui::BottomRight); },
      [&] { square.anchor(ui::TopLeft); }, [&] { inPanel.anchor(0.3, 0.6); },
      [&] { panel.scaled(1.5, -2); },      [&] { inPanel.rotated(33); },
      [&] { square.alpha(0.5); },          [&] { panel.hidden(); },
      [&] { panel.hidden(false); },        [&] { inPanel.at({7.125, 9}); },
  };
  for (std::size_t i = 0; i < std::size(setters); ++i) {
    setters[i]();
    stage.frame();
    EXPECT_EQ(stage.differenceFromAnew(), "") << "after setter " << i;
  }
}

/// What a mark takes its place from.
struct MarkOptions {
  Num width, height;
  Num x, y;
  Num anchorX, anchorY;
};

/// A game's kind that takes its place from an option record as it is made, and again whenever it is told.
class Mark : public Rect {
 public:
  explicit Mark(const MarkOptions& options) : Rect({.width = 8, .height = 8}) { place(options); }
  static constexpr KindTraits<Mark> kTraits{.addsDrawnState = true, .notesWrites = true};
  void placeAgain(const MarkOptions& options) { place(options); }
};

TEST(BuildingWrites, AKindThatPlacesItselfAgainOnceShownIsDrawnWhereItWent) {
  Stage stage({750, 1334});
  auto& group = stage.root().insertWithTag("group", cUI::newGroup()).as<Group>();
  auto& mark = group.insertWithTag("mark", makeOwned<Mark>(MarkOptions{.x = 10, .y = 20})).as<Mark>();
  stage.frame();
  EXPECT_EQ(stage.differenceFromAnew(), "");
  const MarkOptions places[] = {
      {.x = 33.5, .y = 71.25},
      {.width = 40, .height = 12},
      {.x = 5, .y = 6, .anchorX = 0, .anchorY = 1},
  };
  for (const MarkOptions& options : places) {
    mark.placeAgain(options);
    stage.frame();
    EXPECT_EQ(stage.differenceFromAnew(), "") << "placed at " << options.x.value() << ", " << options.y.value();
  }
}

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
