// Lists under numbers that a game gets wrong: a clock that reads infinity, NaN or a step back, offsets that are not
// finite, and options beyond what they can mean.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;
using support::CapturedLog;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool isFinite(Vec point) { return std::isfinite(point.x) && std::isfinite(point.y); }

/// The glyphs of a frame, if all of them stand at finite places.
std::size_t finiteGlyphsIn(const DrawList& frame) {
  std::size_t count = 0;
  for (const DrawCommand& command : frame) {
    const auto* glyph = std::get_if<DrawGlyph>(&command);
    if (glyph && isFinite(glyph->transform.origin) && isFinite(glyph->pen)) ++count;
  }
  return count;
}

/// The route popup's forty servers, on a stage as its controller shows them.
struct Servers {
  static constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";

  Servers() {
    ui::Prefab popup = catalog::create(kRoute, "createRoute");
    popup.at(375, 667);
    popup.field("_gPreCreate").isVisible = false;  // the servers take its place
    list = &popup.field<ui::List>("_cusList2");
    list->setRows({40, [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); },
                   [](ui::PrefabRoot& row, std::size_t index) {
                     row.field<ui::Text>("_txtArea").setText(std::to_string(index + 1) + "服");
                   }});
    std::move(popup).insertInto(stage.root(), "route");
    stage.frame();
  }
  /// A finger that goes up the list by 210 in three frames and stays down.
  void dragUp() {
    stage.touch(Touch::began, {460, 1000});
    for (int step = 1; step <= 3; ++step) {
      stage.touch(Touch::moved, {460, 1000 - 70.0F * static_cast<float>(step)});
      stage.frame(1 / 60.0F);
    }
  }
  bool isAtFinitePlaces() const {
    return std::isfinite(list->scrollOffset(kX)) && std::isfinite(list->scrollOffset(kY)) &&
           std::ranges::all_of(list->children(), [](const Owned& row) {
             return isFinite({row->x, row->y});
           });
  }

  Stage stage{{750, 1334}};
  ui::List* list = nullptr;
};

// One frame of a time that is no time, while the finger drags, as it lifts or while the list coasts, given to the stage
// or to the list itself, moves nothing and empties nothing: the rows stay where they stood and are drawn, a field's
// caret blinks on, the stage says so once, and the list scrolls on as before. It used to put the axis that doesn't
// scroll at NaN (no speed for infinite seconds), and every row with it, for good.
TEST(ListsUnderBadNumbers, AFrameOfTimeThatIsNotFiniteOrRunsBackCountsAsNoTime) {
  enum When { kWhileHeld, kAtTheLift, kWhileCoasting };
  for (When when : {kWhileHeld, kAtTheLift, kWhileCoasting}) {
    for (float seconds : {kInfinity, -kInfinity, NAN, -1.0F / 60}) {
      SCOPED_TRACE(std::to_string(when) + ", " + std::to_string(seconds));
      CapturedLog log;
      Servers servers;
      auto& field = servers.stage.root().insertWithTag("name", cUI::newInputField({.width = 300, .height = 40}));
      servers.dragUp();
      if (when != kWhileHeld) servers.stage.touch(Touch::ended, {460, 790});
      if (when == kWhileCoasting) servers.stage.frame(1 / 60.0F);
      ASSERT_TRUE(servers.stage.focusOn(field));
      const double before = servers.list->scrollOffset(kY);
      const std::size_t glyphsBefore = finiteGlyphsIn(servers.stage.frame(0));

      servers.list->update(seconds);  // as a game may update it itself
      const DrawList& frame = servers.stage.frame(seconds);
      EXPECT_TRUE(servers.isAtFinitePlaces());
      EXPECT_EQ(servers.list->scrollOffset(kY), before);
      EXPECT_EQ(servers.list->scrollOffset(kX), 0);
      EXPECT_EQ(finiteGlyphsIn(frame), glyphsBefore);
      EXPECT_TRUE(std::isfinite(field.as<ui::InputField>().untilBlink())) << "the caret blinks on";
      EXPECT_GT(glyphsBefore, 20U);
      EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("lets no time pass")));

      if (when == kWhileHeld) servers.stage.touch(Touch::ended, {460, 790});
      for (int each = 0; each < 120; ++each) servers.stage.frame(1 / 60.0F);
      EXPECT_GT(servers.list->scrollOffset(kY), before) << "it coasts on";
      servers.list->scrollTo(kY, 300);
      EXPECT_EQ(servers.list->scrollOffset(kY), 300);
      EXPECT_GT(finiteGlyphsIn(servers.stage.frame(1 / 60.0F)), 20U);
      EXPECT_TRUE(servers.isAtFinitePlaces());
    }
  }
}

// An offset, a wheel's distance or a drag that is not finite is refused where it is given: the list stays where it
// was, says so once, however often it is told, and scrolls on as before. std::clamp used to keep the NaN.
TEST(ListsUnderBadNumbers, AnOffsetThatIsNotFiniteIsRefusedAndSaidOnce) {
  for (float bad : {NAN, kInfinity, -kInfinity}) {
    SCOPED_TRACE(bad);
    CapturedLog log;
    Servers servers;
    servers.list->scrollTo(kY, 300);
    servers.list->scrollTo(kY, bad);
    servers.list->scrollTo(kX, bad);
    servers.stage.wheel({460, 700}, kY, bad);
    servers.list->drag({0, bad});
    servers.list->letGo();
    servers.stage.frame(1 / 60.0F);
    EXPECT_EQ(servers.list->scrollOffset(kY), 300);
    EXPECT_TRUE(servers.isAtFinitePlaces());
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::AllOf(testing::HasSubstr("cusList of \"_cusList2\""),
                                                               testing::HasSubstr(std::isnan(bad) ? "nan" : "inf"))));
    servers.stage.wheel({460, 700}, kY, 40);
    EXPECT_EQ(servers.list->scrollOffset(kY), 340);
    EXPECT_GT(finiteGlyphsIn(servers.stage.frame(1 / 60.0F)), 20U);
  }
}

// A friction beyond what slows a fling, none to all, is the nearest that does, and a NaN stops it at once: the list
// comes to rest within its range, where it used to stand at NaN, or to shake about its place for good.
TEST(ListsUnderBadNumbers, AFrictionBeyondNoneToAllIsTheNearestWithin) {
  for (float friction : {NAN, 2.0F, kInfinity, -1.0F}) {
    SCOPED_TRACE(friction);
    Servers servers;
    servers.list->Friction = friction;
    servers.dragUp();
    servers.stage.touch(Touch::ended, {460, 790});
    for (int each = 0; each < 300; ++each) servers.stage.frame(1 / 60.0F);
    EXPECT_TRUE(servers.isAtFinitePlaces());
    EXPECT_FALSE(servers.list->isCoasting());
    EXPECT_GE(servers.list->scrollOffset(kY), 0);
    EXPECT_LE(servers.list->scrollOffset(kY), servers.list->scrollRange(kY));
  }
}

/// A list of five rows of 40 by 40, as the options make it, with the rows where it sets them. A virtual list is given
/// them by a row source.
std::vector<Vec> rowPlaces(const ui::CusListOptions& options) {
  Owned made = cUI::newCusList(options);
  auto& list = made->as<ui::CusList>();
  if (options.virtual_) {
    list.setRows({5, [](std::size_t) {
                    ui::Prefab row;
                    row.insertWithTag("plate", cUI::newRect({40, 40}));
                    return row;
                  }});
  } else {
    for (int row = 0; row < 5; ++row) list.insertWithTag("row", cUI::newRect({40, 40}));
  }
  list.update(0);
  std::vector<Vec> places;
  for (const Owned& row : list.children()) places.push_back(list.childOrigin() + Vec{row->x, row->y});
  return places;
}

// Each option beyond what it can mean is taken as the nearest that it can, before any of it is cast to a whole
// number, so that every processor sets the rows alike (UBSan, which the suite runs under, sees a cast left out): a
// number that is NaN as if it were left out. No row stands at a NaN place, whatever the numbers.
TEST(ListOptions, NumbersBeyondTheirRangeAreTakenAsTheNearestThatTheyCanMean) {
  using Set = void (*)(ui::CusListOptions&, ui::Num);
  struct Case {
    const char* what;
    Set set;
    float given;
    std::optional<float> same;  ///< nothing for left out
  };
  constexpr float kHuge = 1e10F, kFar = 1.7e38F;
  const float longest = ScrollView::kLongest;
  const Case cases[] = {
      {"hAlign", [](auto& list, ui::Num to) { list.hAlign = to; }, kHuge, 2},
      {"hAlign", [](auto& list, ui::Num to) { list.hAlign = to; }, -kHuge, 0},
      {"hAlign", [](auto& list, ui::Num to) { list.hAlign = to; }, NAN, {}},
      {"vAlign", [](auto& list, ui::Num to) { list.vAlign = to; }, kHuge, 2},
      {"vAlign", [](auto& list, ui::Num to) { list.vAlign = to; }, -kInfinity, 0},
      {"layout", [](auto& list, ui::Num to) { list.layout = to; }, kHuge, 3},
      {"layout", [](auto& list, ui::Num to) { list.layout = to; }, -kHuge, 0},
      {"layout", [](auto& list, ui::Num to) { list.layout = to; }, NAN, {}},
      {"scrollType", [](auto& list, ui::Num to) { list.scrollType = to; }, kHuge, 1},
      {"scrollType", [](auto& list, ui::Num to) { list.scrollType = to; }, -kHuge, 1},
      {"scrollType", [](auto& list, ui::Num to) { list.scrollType = to; }, 0.5F, 1},
      {"scrollType", [](auto& list, ui::Num to) { list.scrollType = to; }, NAN, {}},
      {"columnCount", [](auto& list, ui::Num to) { list.columnCount = to; }, kHuge, 1000},
      {"columnCount", [](auto& list, ui::Num to) { list.columnCount = to; }, -kHuge, 0},
      {"columnCount", [](auto& list, ui::Num to) { list.columnCount = to; }, NAN, {}},
      {"lineCount", [](auto& list, ui::Num to) { list.layout = 3, list.scrollType = 0, list.lineCount = to; }, kHuge,
       1000},
      {"itemWidth", [](auto& list, ui::Num to) { list.itemWidth = to; }, -kFar, 0},
      {"itemWidth", [](auto& list, ui::Num to) { list.itemWidth = to; }, kFar, longest},
      {"itemWidth", [](auto& list, ui::Num to) { list.itemWidth = to; }, NAN, {}},
      {"itemHeight", [](auto& list, ui::Num to) { list.itemHeight = to; }, -kFar, 0},
      {"itemHeight", [](auto& list, ui::Num to) { list.itemHeight = to; }, kInfinity, longest},
      {"columnGap", [](auto& list, ui::Num to) { list.columnGap = to; }, -kFar, -longest},
      {"lineGap", [](auto& list, ui::Num to) { list.lineGap = to; }, kFar, longest},
      {"lineGap", [](auto& list, ui::Num to) { list.lineGap = to; }, NAN, {}},
      {"leftPadding", [](auto& list, ui::Num to) { list.leftPadding = to; }, -kFar, -longest},
      {"topPadding", [](auto& list, ui::Num to) { list.topPadding = to; }, kInfinity, longest},
      {"rightPadding", [](auto& list, ui::Num to) { list.rightPadding = to; }, NAN, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.what) + " " + std::to_string(each.given));
    ui::CusListOptions given{.width = 200, .height = 200, .layout = 2, .hAlign = 1, .vAlign = 1, .columnCount = 3};
    ui::CusListOptions same = given;
    each.set(given, each.given);
    each.set(same, each.same ? ui::Num(*each.same) : ui::Num());
    const std::vector<Vec> places = rowPlaces(given);
    EXPECT_TRUE(std::ranges::all_of(places, [](Vec place) { return isFinite(place); }));
    EXPECT_EQ(places, rowPlaces(same));
  }

  // A room of more rows than any count holds, where a virtual list counts how many a line takes.
  EXPECT_TRUE(std::ranges::all_of(rowPlaces({.width = 1e30F, .height = 200, .virtual_ = true}),
                                  [](Vec place) { return isFinite(place); }));

  for (auto [given, same] : {std::pair{kHuge, 1}, {-kHuge, 0}, {NAN, 0}}) {
    SCOPED_TRACE(given);
    EXPECT_EQ(cUI::newSlider({.shutSetAnchor = given})->as<ui::Slider>().shutSetAnchor, same);
  }
}

}  // namespace
