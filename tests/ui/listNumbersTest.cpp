// Lists under numbers that a game gets wrong: a clock that reads infinity, NaN or a step back, offsets that are not
// finite, and options or fields set by hand beyond what they can mean.
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/inspector.hpp"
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

/// Writes down what an element says of itself.
class Described : public Inspector {
 public:
  explicit Described(const Object& element) { element.describe(*this); }

  void flag(std::string_view name, bool value) override { text(name, value ? "yes" : "no"); }
  void number(std::string_view name, float value) override { text(name, std::to_string(value)); }
  void text(std::string_view name, std::string_view value) override { words.append(name).append("=").append(value); }
  void none(std::string_view name) override { words += name; }
  void beginRecord(std::string_view name) override { words += name; }
  void beginList(std::string_view name) override { words += name; }
  void end() override {}

  std::string words;
};

bool isFinite(const DrawList& frame) {
  auto finite = [](const Transform& turn) {
    return isFinite(turn.origin) && isFinite(turn.xAxis) && isFinite(turn.yAxis);
  };
  return std::ranges::all_of(frame, [&](const DrawCommand& command) {
    if (const auto* quad = std::get_if<DrawQuad>(&command)) {
      return finite(quad->transform) && isFinite(quad->area.corner()) && isFinite(quad->area.size());
    }
    if (const auto* glyph = std::get_if<DrawGlyph>(&command)) return finite(glyph->transform) && isFinite(glyph->pen);
    return true;
  });
}

/// An element of a catalog screen whose numbers a controller sets by hand, with the rows that it holds.
struct Held {
  enum Rows { kRowSource, kAllMade, kInserted, kNone };
  const char* what;
  std::string_view module, factory, field;
  Vec at;
  Rows rows;
  std::string_view row;  ///< the factory of the rows that a row source makes
};

/// What the screen shows and says once the number is set, the rows are flung and a row that shows is tapped.
struct Outcome {
  DrawList frame;
  std::string described;
  int tapped = -1;
  std::vector<std::string> said;  ///< of what it takes its numbers as
};

Outcome outcomeOf(const Held& held, const std::function<void(Object&)>& set) {
  CapturedLog log;
  Stage stage({750, 1334});
  ui::Prefab made = catalog::create(held.module, held.factory);
  made.at(held.at.x, held.at.y);
  if (auto* panel = made.findField<Object>("_gPreCreate")) panel->isVisible = false;  // the servers take its place
  Object& element = made.field<Object>(held.field);
  std::move(made).insertInto(stage.root(), "screen");
  Outcome outcome;
  if (held.rows == Held::kRowSource || held.rows == Held::kAllMade) {
    if (auto* list = dynamic_cast<ui::CusList*>(&element)) list->virtual_ = held.rows == Held::kRowSource;
    element.as<ui::List>().setRows({40, [&](std::size_t) { return catalog::create(held.module, held.row); },
                                    [&](ui::PrefabRoot& row, std::size_t index) {
                                      Object* button = row.findField<Object>("_btn1");  // a server's
                                      (button ? *button : row).onTap = [&outcome, index] {
                                        outcome.tapped = static_cast<int>(index);
                                      };
                                    }});
  } else if (held.rows == Held::kInserted) {
    for (int index = 0; index < 12; ++index) {
      auto& row = element.asGroup()->insertWithTag("row", cUI::newRect({600, 80}));
      row.x = 315;
      row.y = 40 + 90.0F * static_cast<float>(index);
      row.onTap = [&outcome, index] { outcome.tapped = index; };
    }
  }
  set(element);
  for (int each = 0; each < 3; ++each) stage.frame(1 / 60.0F);
  const Vec middle = toStage(element)(element.box().centre());
  if (held.rows != Held::kNone) {  // a fling up, and a tap once it has come to rest
    stage.touch(Touch::began, middle);
    for (int step = 1; step <= 3; ++step) {
      stage.touch(Touch::moved, middle - Vec{0, 40.0F * static_cast<float>(step)});
      stage.frame(1 / 60.0F);
    }
    stage.touch(Touch::ended, middle - Vec{0, 120});
    for (int each = 0; each < 240; ++each) stage.frame(1 / 60.0F);
    const Box view = toStage(element)(element.box());
    Vec at = middle;  // the middle of the first row that shows whole, or of its button
    for (const Owned& row : element.asGroup()->children()) {
      const Box place = toStage(*row)(row->bounds());
      if (!view.contains(place.corner()) || !view.contains({place.right, place.bottom})) continue;
      const auto* made = dynamic_cast<const ui::PrefabRoot*>(row.get());
      const Object* button = made ? made->findField<Object>("_btn1") : nullptr;
      at = button ? toStage(*button)(button->bounds()).centre() : place.centre();
      break;
    }
    stage.touch(Touch::began, at);
    stage.touch(Touch::ended, at);
  }
  outcome.described = Described(element).words;
  outcome.frame = stage.frame(1 / 60.0F);
  for (const std::string& line : log.lines) {
    if (line.find(" takes its ") != std::string::npos) outcome.said.push_back(line);
  }
  return outcome;
}

ScrollView& view(Object& element) { return element.as<ScrollView>(); }
ui::CusList& list(Object& element) { return element.as<ui::CusList>(); }
ui::Progress& bar(Object& element) { return element.as<ui::Progress>(); }

// Every number of a list, scroll view, progress bar or slider that a controller sets by hand is taken as its option
// is, the nearest that it can mean, and the element says so once: the screen draws and describes it, scrolls and takes
// taps as if it were set to that. They used to be read raw: a NaN `topPadding` left a list no rows, a NaN `leftPadding`
// rows at no finite place, an infinite `bottomPadding` an infinite range, a NaN `lineGap` a range of 0, and a NaN,
// infinite or negative `iProgressWidth` no fill, all without a word.
TEST(FieldsSetByHand, AreTakenAsTheirOptionsAreAndSaidOnce) {
  constexpr float kHuge = 1e30F;
  const float longest = ScrollView::kLongest;
  using Set = void (*)(Object&, ui::Num);
  struct Number {
    const char* field;
    Set set;
    float given;
    std::optional<float> same;  ///< nothing for left out
    bool isSaid = true;
  };
  const std::vector<Number> scrolling = {
      {"topPadding", [](Object& on, ui::Num to) { view(on).topPadding = to.value(); }, NAN, 0},
      {"topPadding", [](Object& on, ui::Num to) { view(on).topPadding = to.value(); }, kInfinity, longest},
      {"topPadding", [](Object& on, ui::Num to) { view(on).topPadding = to.value(); }, -kHuge, -longest},
      {"bottomPadding", [](Object& on, ui::Num to) { view(on).bottomPadding = to.value(); }, kInfinity, longest},
      {"bottomPadding", [](Object& on, ui::Num to) { view(on).bottomPadding = to.value(); }, NAN, 0},
      {"bottomPadding", [](Object& on, ui::Num to) { view(on).bottomPadding = to.value(); }, -kInfinity, -longest},
      {"leftPadding", [](Object& on, ui::Num to) { view(on).leftPadding = to.value(); }, NAN, 0},
      {"leftPadding", [](Object& on, ui::Num to) { view(on).leftPadding = to.value(); }, kHuge, longest},
      {"rightPadding", [](Object& on, ui::Num to) { view(on).rightPadding = to.value(); }, NAN, 0},
      {"rightPadding", [](Object& on, ui::Num to) { view(on).rightPadding = to.value(); }, -kInfinity, -longest},
      {"Friction", [](Object& on, ui::Num to) { view(on).Friction = to.value(); }, NAN, 0},
      {"Friction", [](Object& on, ui::Num to) { view(on).Friction = to.value(); }, kInfinity, 1},
      {"Friction", [](Object& on, ui::Num to) { view(on).Friction = to.value(); }, -kHuge, 0},
  };
  std::vector<Number> listing = scrolling;
  const std::vector<Number> ownToLists = {
      {"itemWidth", [](Object& on, ui::Num to) { list(on).itemWidth = to; }, NAN, {}},
      {"itemWidth", [](Object& on, ui::Num to) { list(on).itemWidth = to; }, -kHuge, 0},
      {"itemWidth", [](Object& on, ui::Num to) { list(on).itemWidth = to; }, kInfinity, longest},
      {"itemHeight", [](Object& on, ui::Num to) { list(on).itemHeight = to; }, NAN, {}},
      {"itemHeight", [](Object& on, ui::Num to) { list(on).itemHeight = to; }, -5, 0},
      {"itemHeight", [](Object& on, ui::Num to) { list(on).itemHeight = to; }, kHuge, longest},
      {"layout", [](Object& on, ui::Num to) { list(on).layout = static_cast<int>(to.value()); }, 1e9F, 3},
      {"layout", [](Object& on, ui::Num to) { list(on).layout = static_cast<int>(to.value()); }, -1e9F, 0},
      {"scrollType", [](Object& on, ui::Num to) { list(on).scrollType = static_cast<int>(to.value()); }, 5, 1},
      {"scrollType", [](Object& on, ui::Num to) { list(on).scrollType = static_cast<int>(to.value()); }, -1e9F, 1},
      {"hAlign", [](Object& on, ui::Num to) { list(on).hAlign = static_cast<int>(to.value()); }, 1e9F, 2},
      {"hAlign", [](Object& on, ui::Num to) { list(on).hAlign = static_cast<int>(to.value()); }, -1e9F, 0},
      {"vAlign", [](Object& on, ui::Num to) { list(on).vAlign = static_cast<int>(to.value()); }, 1e9F, 2},
      {"vAlign", [](Object& on, ui::Num to) { list(on).vAlign = static_cast<int>(to.value()); }, -5, 0},
      {"lineCount", [](Object& on, ui::Num to) { list(on).lineCount = static_cast<int>(to.value()); }, -5, 0},
      {"columnCount", [](Object& on, ui::Num to) { list(on).columnCount = static_cast<int>(to.value()); }, -1e9F, 0},
      {"lineGap", [](Object& on, ui::Num to) { list(on).lineGap = to.value(); }, NAN, 0},
      {"lineGap", [](Object& on, ui::Num to) { list(on).lineGap = to.value(); }, kInfinity, longest},
      {"lineGap", [](Object& on, ui::Num to) { list(on).lineGap = to.value(); }, -kHuge, -longest},
      {"columnGap", [](Object& on, ui::Num to) { list(on).columnGap = to.value(); }, NAN, 0},
      {"columnGap", [](Object& on, ui::Num to) { list(on).columnGap = to.value(); }, -kInfinity, -longest},
      {"columnGap", [](Object& on, ui::Num to) { list(on).columnGap = to.value(); }, kHuge, longest},
      // The game's own, which the list doesn't read.
      {"sortType", [](Object& on, ui::Num to) { list(on).sortType = to; }, NAN, NAN, false},
  };
  listing.insert(listing.end(), ownToLists.begin(), ownToLists.end());
  const std::vector<Number> progressing = {
      {"iBgWidth", [](Object& on, ui::Num to) { bar(on).iBgWidth = to; }, NAN, {}},
      {"iBgWidth", [](Object& on, ui::Num to) { bar(on).iBgWidth = to; }, kInfinity, longest},
      {"iBgWidth", [](Object& on, ui::Num to) { bar(on).iBgWidth = to; }, -5, 0},
      {"iProgressWidth", [](Object& on, ui::Num to) { bar(on).iProgressWidth = to; }, NAN, {}},
      {"iProgressWidth", [](Object& on, ui::Num to) { bar(on).iProgressWidth = to; }, kInfinity, 750},
      {"iProgressWidth", [](Object& on, ui::Num to) { bar(on).iProgressWidth = to; }, kHuge, 750},
      {"iProgressWidth", [](Object& on, ui::Num to) { bar(on).iProgressWidth = to; }, -300, 0},
      {"tBgEdge",
       [](Object& on, ui::Num to) {
         bar(on).tBgEdge = {to, to, to, to};
       },
       NAN, 0},
      {"tBgEdge",
       [](Object& on, ui::Num to) {
         bar(on).tBgEdge = {to, to, to, to};
       },
       -kHuge, 0},
      {"tBgEdge",
       [](Object& on, ui::Num to) {
         bar(on).tBgEdge = {to, to, to, to};
       },
       kInfinity, longest},
  };
  const std::vector<Number> sliding = {
      {"shutSetAnchor",
       [](Object& on, ui::Num to) { on.as<ui::Slider>().shutSetAnchor = static_cast<int>(to.value()); }, 5, 1},
      {"shutSetAnchor",
       [](Object& on, ui::Num to) { on.as<ui::Slider>().shutSetAnchor = static_cast<int>(to.value()); }, -3, 0},
  };
  constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";
  const std::pair<Held, const std::vector<Number>*> elements[] = {
      {{"the servers", kRoute, "createRoute", "_cusList2", {375, 667}, Held::kRowSource, "createRouteItem2"}, &listing},
      {{"the servers, all made", kRoute, "createRoute", "_cusList2", {375, 667}, Held::kAllMade, "createRouteItem2"},
       &listing},
      {{"the trade rank",
        "assets.fabs.active.tradeView.tradeViewFabs",
        "createRankPersonal",
        "_tableView",
        {375, 667},
        Held::kRowSource,
        "createPersonalItem"},
       &scrolling},
      {{"the customers who left",
        "assets.fabs.active.dqFactoryView.mapViewFabs",
        "createLeaveNpcView",
        "_csView",
        {375, 667},
        Held::kInserted,
        ""},
       &scrolling},
      {{"the own blood",
        "assets.fabs.active.groomSearchView.groomSearchFabs",
        "createBattleView",
        "_myProessBlood",
        {},
        Held::kNone,
        ""},
       &progressing},
      {{"the amount to use",
        "assets.fabs.gamelib.gNewUIFabs",
        "createPropMultiUse",
        "_slider",
        {375, 667},
        Held::kNone,
        ""},
       &sliding},
  };
  for (const auto& [held, numbers] : elements) {
    const Outcome untouched = outcomeOf(held, [](Object&) {});
    if (held.rows != Held::kNone) {
      EXPECT_GE(untouched.tapped, 0) << held.what << " takes a tap on a row";
    }
    for (const Number& each : *numbers) {
      SCOPED_TRACE(testing::Message() << held.what << ": " << each.field << " " << each.given);
      const Outcome given = outcomeOf(held, [&](Object& on) { each.set(on, each.given); });
      const Outcome same =
          outcomeOf(held, [&](Object& on) { each.set(on, each.same ? ui::Num(*each.same) : ui::Num()); });
      EXPECT_TRUE(isFinite(given.frame));
      EXPECT_EQ(given.frame, same.frame);
      EXPECT_EQ(given.described, same.described);
      EXPECT_EQ(given.tapped, same.tapped);
      EXPECT_THAT(same.said, testing::IsEmpty());
      if (each.isSaid) {
        EXPECT_THAT(given.said, testing::ElementsAre(testing::HasSubstr(std::string("takes its ") + each.field)));
      } else {
        EXPECT_THAT(given.said, testing::IsEmpty());
      }
    }
  }
}

}  // namespace
