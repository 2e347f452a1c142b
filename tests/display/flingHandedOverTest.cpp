// A screen whose list is flinging, handed between two frames to a new stage as a game's next scene takes its trees
// over: the list coasts on as it would have on the stage it left, frame for frame, upright, mirrored and turned. A
// finger still down on the stage it left gives it no fling.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/elements.hpp"
#include "ui/list.hpp"

namespace {

using namespace display;

constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";

/// The route popup, its server list filled with forty servers, in a parent that may mirror or turn it.
struct Scene {
  Scene(float xScale, float rotation) {
    Group& parent = stage->root().insertWithTag("scene", cUI::newGroup()).as<Group>();
    parent.x = 375, parent.y = 667, parent.xScale = xScale, parent.rotation = rotation;
    ui::Prefab popup = catalog::create(kRoute, "createRoute");
    popup.field("_gPreCreate").isVisible = false;
    servers = &popup.field<ui::List>("_cusList2");
    servers->setRows({40, [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); }});
    std::move(popup).insertInto(parent, "route");
    stage->frame();
  }
  /// A point of the list, `up` above its centre along its own axis, where the screen shows it.
  Vec onTheList(float up) const { return toStage(*servers)(servers->box().centre() - Vec{0, up}); }
  /// A finger that comes down on the list and pulls its rows up by 300 in five frames, and stays down.
  void pull() {
    stage->touch(Touch::began, onTheList(0));
    for (int step = 1; step <= 5; ++step) {
      stage->touch(Touch::moved, onTheList(60.0F * static_cast<float>(step)));
      stage->frame(1 / 60.0F);
    }
  }
  /// The trees go to a new stage of the same size, in their order, and the stage they leave is freed.
  void handOver() {
    auto next = std::make_unique<Stage>(stage->size());
    while (!stage->root().children().empty()) {
      Object& layer = *stage->root().children().front();
      const std::string tag(layer.tag());
      next->root().insertWithTag(tag, layer.detach());
    }
    stage = std::move(next);
  }

  std::unique_ptr<Stage> stage = std::make_unique<Stage>(Vec{750, 1334});
  ui::List* servers = nullptr;
};

struct Parent {
  const char* what;
  float xScale, rotation;
};
constexpr Parent kParents[] = {{"upright", 1, 0}, {"mirrored", -1, 0}, {"turned", 1, 90}};

TEST(AFlingHandedToANewStage, CoastsOnFrameForFrameAsOnTheStageItLeft) {
  for (const Parent& parent : kParents) {
    SCOPED_TRACE(parent.what);
    Scene kept(parent.xScale, parent.rotation), handed(parent.xScale, parent.rotation);
    for (Scene* each : {&kept, &handed}) {
      each->pull();
      each->stage->touch(Touch::ended, each->onTheList(300));
      for (int frame = 0; frame < 3; ++frame) each->stage->frame(1 / 60.0F);
    }
    ASSERT_TRUE(handed.servers->isCoasting());
    const double handedAt = handed.servers->scrollOffset(kY);
    handed.handOver();
    int frames = 0;
    for (; frames < 300 && kept.servers->isCoasting(); ++frames) {
      const DrawList& frame = kept.stage->frame(1 / 60.0F);
      ASSERT_EQ(support::frameChanges::difference(handed.stage->frame(1 / 60.0F), frame), "")
          << "frame " << frames << " after the hand-over";
      ASSERT_EQ(handed.servers->scrollOffset(kY), kept.servers->scrollOffset(kY)) << "frame " << frames;
    }
    EXPECT_GT(frames, 10);
    EXPECT_GT(handed.servers->scrollOffset(kY), handedAt + 100) << "it coasted on";
  }
}

// The finger that flung the list is still down on the stage it left, which a game frees: the new stage's list is
// pulled by no finger and flung by none, but stops where the finger left it, as a touch that the system takes.
TEST(AFlingHandedToANewStage, StopsWhereItIsWhileTheFingerIsStillDown) {
  for (const Parent& parent : kParents) {
    SCOPED_TRACE(parent.what);
    Scene scene(parent.xScale, parent.rotation);
    scene.pull();
    const double at = scene.servers->scrollOffset(kY);
    ASSERT_GT(at, 200);
    scene.handOver();
    for (int frame = 0; frame < 60; ++frame) scene.stage->frame(1 / 60.0F);
    EXPECT_FALSE(scene.servers->isCoasting());
    EXPECT_NEAR(scene.servers->scrollOffset(kY), at, 0.01);
  }
}

}  // namespace
