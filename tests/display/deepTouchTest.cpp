// Touches in a tree far deeper than a screen's, each element turned, mirrored or scaled, one in a dozen a scroll view
// that clips and scrolls: what a tap goes to, whether a press holds, which view a drag takes, and each element's way to
// the stage, against a model that composes each element's transform from nothing, as asking the way of each did.
#include <map>
#include <random>
#include <vector>

#include "display/finger.hpp"
#include "display/hitTest.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

/// The model: each element's transform to the stage composed from the root anew, for itself and for each it asks of.
namespace model {

Transform toStage(const Object& object) {
  const Group* parent = object.parent();
  return parent ? model::toStage(*parent) * Transform::shift(parent->childOrigin()) * object.transform()
                : object.transform();
}

bool isTouchable(const Object& object, Vec point) {
  for (const Group* above = object.parent(); above; above = above->parent()) {
    std::optional<Vec> own = model::toStage(*above).undo(point);
    if (!above->isPresent() || !own || !above->showsChildrenAt(*own)) return false;
  }
  std::optional<Vec> own = model::toStage(object).undo(point);
  return object.isPresent() && own && object.covers(*own);
}

Axis mainAxisOf(Vec way) { return std::abs(way.x) > std::abs(way.y) ? kX : kY; }

Vec wayIn(const Object& object, Vec way) {
  Transform turn = model::toStage(object);
  turn.origin = {};
  return turn.undo(way).value_or(Vec());
}

ScrollView* viewAlong(Object* object, Axis axis, bool needsRange) {
  Vec way;
  way[axis] = 1;
  for (; object; object = object->parent()) {
    auto* view = dynamic_cast<ScrollView*>(object);
    if (!view) continue;
    Axis own = mainAxisOf(wayIn(*view, way));
    if (needsRange ? view->scrollRange(own) > 0 : view->scrolls(own) && view->isBounceEnabled) return view;
  }
  return nullptr;
}

ScrollView* scrollerOf(Object* object, Axis axis) {
  ScrollView* view = viewAlong(object, axis, true);
  return view ? view : viewAlong(object, axis, false);
}

/// The view that a drag along `axis` from `touched`, which nothing above handles, takes.
ScrollView* draggedFrom(Object* touched, Axis axis) {
  if (ScrollView* along = viewAlong(touched, axis, true)) return along;
  for (bool needsRange : {true, false}) {
    for (Axis wanted : {axis, across(axis)}) {
      if (ScrollView* view = viewAlong(touched, wanted, needsRange)) return view;
    }
  }
  return nullptr;
}

}  // namespace model

/// A chain of `depth` elements down from the middle of the screen, each at a step of no round number from its
/// parent's origin, turned by any angle or a right one, mirrored either way or scaled a little, one in a dozen a scroll
/// view of its own axes, paddings and bounce, scrolled part of its way, the last few under a group that shows nothing;
/// beside each, a plate that takes taps, one in ten of them hidden.
struct DeepTree {
  explicit DeepTree(int depth, unsigned seed) : random(seed) {
    Group* parent = &stage.root().insertWithTag("screen", cUI::newGroup()).as<Group>();
    parent->x = 375, parent->y = 667;
    std::uniform_real_distribution<float> step(-23.7F, 23.7F), angle(-180, 180), scale(0.93F, 1.07F);
    for (int level = 0; level < depth; ++level) {
      const bool isView = level % 12 == 5;
      Object& made =
          parent->insertWithTag("level", isView ? cUI::newScrollView({.width = 640 + level,
                                                                      .height = 700 - level,
                                                                      .topPadding = step(random),
                                                                      .leftPadding = step(random),
                                                                      .horizontalScrollDisabled = random() % 3 == 0,
                                                                      .verticalScrollDisabled = random() % 3 == 1,
                                                                      .isBounceEnabled = random() % 2 == 0})
                                                : cUI::newGroup());
      made.x = step(random) - parent->childOrigin().x, made.y = step(random) - parent->childOrigin().y;
      switch (random() % 5) {
        case 0:
          made.rotation = angle(random);
          break;
        case 1:
          made.rotation = 90.0F * static_cast<float>(random() % 4);
          break;
        case 2:
          made.xScale = -1;
          break;
        case 3:
          made.yScale = -scale(random), made.rotation = angle(random);
          break;
        default:
          made.xScale = scale(random), made.yScale = scale(random);
      }
      if (level == depth - 12) made.alpha = 0;
      if (isView) {
        // What it scrolls over, either way, beside the rest of the chain.
        for (auto [across, down] : {std::pair{1'500, 20}, std::pair{20, 1'500}}) {
          made.as<Group>().insertWithTag("strip", cUI::newImage("strip.png")).setWidth(across);
          made.as<Group>().children().back()->setHeight(down);
        }
      }
      Object& plate = parent->insertWithTag("plate", cUI::newImage("plate.png"));
      plate.x = step(random) * 12 - parent->childOrigin().x, plate.y = step(random) * 12 - parent->childOrigin().y;
      plate.setWidth(30), plate.setHeight(24);
      plate.onTap = [this, &plate] { tapped.push_back(&plate); };
      if (random() % 10 == 0) plate.isVisible = false;
      plates.push_back(&plate);
      parent = &made.as<Group>();
      if (isView) views.push_back(&made.as<ScrollView>());
    }
    stage.frame();
    for (ScrollView* view : views) {
      for (Axis axis : {kX, kY}) view->scrollTo(axis, 0.37 * view->scrollRange(axis));
    }
    stage.frame();
  }
  /// Every element of the chain and beside it, the deepest first.
  std::vector<const Object*> elements() const {
    std::vector<const Object*> all;
    for (const Object* each = plates.back(); each; each = each->parent()) {
      all.push_back(each);
      if (const Group* group = each->asGroup()) {
        for (const Owned& child : group->children()) all.push_back(child.get());
      }
    }
    return all;
  }
  /// A point of the screen near the chain, or the middle of a plate.
  Vec somePoint() {
    if (random() % 2 == 0) {
      const Object& plate = *plates[random() % plates.size()];
      return model::toStage(plate)(plate.bounds()).centre();
    }
    std::uniform_real_distribution<float> across(0, 750), down(0, 1334);
    return {across(random), down(random)};
  }

  std::mt19937 random;
  Stage stage{{750, 1334}};
  std::vector<Object*> plates;
  std::vector<ScrollView*> views;
  std::vector<Object*> tapped;
};

TEST(DeepTrees, GiveEachElementTheWayToTheStageThatAModelComposingItAnewGives) {
  for (unsigned seed : {3U, 17U, 40U}) {
    DeepTree tree(150, seed);
    std::size_t steps = 0;
    for (const Object* element : tree.elements()) {
      withWayToStage(*element, [&](const WayStep& way) {
        const Object* expected = element;
        for (const WayStep* step = &way; step; step = step->above, expected = expected->parent()) {
          ASSERT_EQ(step->element, expected);
          ASSERT_EQ(step->toStage, model::toStage(*expected)) << "at " << steps << " steps";
          ++steps;
        }
        EXPECT_EQ(expected, nullptr);
      });
    }
    EXPECT_GT(steps, 150U * 150U / 2);
  }
}

TEST(DeepTrees, TakeTapsPressesAndDragsAsAModelComposingEachTransformAnewWould) {
  for (unsigned seed : {5U, 11U, 23U, 61U}) {
    SCOPED_TRACE(testing::Message() << "tree of seed " << seed);
    DeepTree tree(120, seed);
    int touchable = 0, scrollers = 0, dragged = 0;
    for (int each = 0; each < 160; ++each) {
      const Vec point = tree.somePoint();
      SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
      // The plate the point was chosen on, if any, those that their parent clips or hides, and others at random.
      std::vector<const Object*> asked = {touchedAt(tree.stage.root(), point)};
      for (const Object* plate : tree.plates) {
        if (plate->parent()->clipBox() || !plate->parent()->isPresent()) asked.push_back(plate);
      }
      for (int other = 0; other < 12; ++other) asked.push_back(tree.plates[tree.random() % tree.plates.size()]);
      for (const Object* plate : asked) {
        if (!plate) continue;
        const bool expected = model::isTouchable(*plate, point);
        ASSERT_EQ(isTouchable(*plate, point), expected);
        touchable += expected;
      }
      Object* touched = touchedAt(tree.stage.root(), point);
      for (Axis axis : {kX, kY}) {
        ScrollView* expected = model::scrollerOf(touched, axis);
        ASSERT_EQ(Finger::scrollerOf(touched, axis), expected);
        scrollers += expected != nullptr;
      }
      // A tap reaches the plate the finger came down on while it is touchable where the finger lifts.
      tree.tapped.clear();
      tree.stage.touch(Touch::began, point);
      tree.stage.touch(Touch::ended, point);
      const bool isPlate = std::ranges::find(tree.plates, touched) != tree.plates.end();
      EXPECT_EQ(tree.tapped, isPlate && model::isTouchable(*touched, point) ? std::vector<Object*>{touched}
                                                                            : std::vector<Object*>{});
      // A drag moves no view but the one the model takes.
      const Vec way = each % 2 == 0 ? Vec{3, 40} : Vec{-40, 3};
      ScrollView* expected = model::draggedFrom(touched, model::mainAxisOf(way));
      std::map<ScrollView*, std::pair<double, double>> before;
      for (ScrollView* view : tree.views) before[view] = {view->scrollOffset(kX), view->scrollOffset(kY)};
      tree.stage.touch(Touch::began, point);
      tree.stage.touch(Touch::moved, point + way);
      for (ScrollView* view : tree.views) {
        const bool moved = before[view] != std::pair{view->scrollOffset(kX), view->scrollOffset(kY)};
        if (moved) {
          EXPECT_EQ(view, expected);
        }
        dragged += moved;
      }
      tree.stage.touch(Touch::cancelled, point + way);
    }
    // Each way is taken often enough to tell.
    EXPECT_GT(touchable, 25);
    EXPECT_GT(scrollers, 40);
    EXPECT_GT(dragged, 20);
  }
}

}  // namespace
