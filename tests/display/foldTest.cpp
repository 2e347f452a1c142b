// Writes of several fields between two frames, whose changes the fold of an element's drawn state must never cancel:
// the frame after them is what a fresh stage draws of the same trees. First the pairs of round values that cancelled in
// a sum of 64-bit products, on every kind; then a search over pairs and triples of round values of every field that an
// element folds, on the fold itself and, for a sample, through real frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "display/object.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;
using support::frameChanges::frameUnlikeAFreshDrawing;

using Build = std::function<Object&(Group& root)>;
/// All the values of a field, in `everyStateNear`.
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

/// The kinds written to. Each is then placed at x 100 with a given width of 100, where the pairs below start.
const std::pair<const char*, Build> kKinds[] = {
    {"rect",
     [](Group& root) -> Object& {
       return root.insertWithTag("rect", cUI::newRect({.width = 100, .height = 60, .fillColor = {200, 40, 40}}));
     }},
    {"picture", [](Group& root) -> Object& { return root.insertWithTag("picture", cUI::newImage("a.png")); }},
    {"nine-slice picture",
     [](Group& root) -> Object& {
       return root.insertWithTag("plate", cUI::newSprite9Image({"plate.png", {8, 8, 8, 8}, 100, 50}));
     }},
    {"text", [](Group& root) -> Object& { return root.insertWithTag("text", cUI::newText({.text = "score 100"})); }},
    {"outlined text",
     [](Group& root) -> Object& { return root.insertWithTag("outlined", cUI::newStrokeText({.text = "rank"})); }},
    {"button",
     [](Group& root) -> Object& {
       return root.insertWithTag("button", cUI::newButton({.default_ = "btn.png", .text = "Go"}));
     }},
    {"group",
     [](Group& root) -> Object& {
       Object& group = root.insertWithTag("group", cUI::newGroup());
       group.as<Group>().insertWithTag("inside", cUI::newRect({.width = 40, .height = 40, .fillColor = {40, 200, 40}}));
       return group;
     }},
    {"scroll view",
     [](Group& root) -> Object& {
       auto& view = root.insertWithTag("view", cUI::newScrollView({.width = 100, .height = 100})).as<ScrollView>();
       view.insertWithTag("line", cUI::newRect({.width = 90, .height = 300, .fillColor = {40, 40, 200}}));
       return view;
     }},
};

using Write = std::function<void(Object& element)>;

/// Builds the kind at x 100, y 300 with a width of 100 on a stage, lets frames pass, makes the writes, and compares
/// the frame after them and the still frame after that with a fresh drawing, and with the frame before.
void expectDrawnAfter(const Build& build, const std::vector<Write>& writes) {
  support::frameChanges::Art art(1);  // outlives the stage
  Stage stage({750, 1334});
  Object& element = build(stage.root());
  element.x = 100, element.y = 300;
  element.setWidth(100);
  stage.frame();
  const DrawList before = stage.frame(1 / 60.0F);
  for (const Write& write : writes) write(element);
  const DrawList after = stage.frame(1 / 60.0F);
  EXPECT_EQ(difference(after, drawnAnew(stage)), "") << "the frame after the writes";
  EXPECT_TRUE(after != before) << "the writes change nothing that shows";
  EXPECT_EQ(frameUnlikeAFreshDrawing(stage, 1 / 60.0F), "") << "the still frame after";
}

TEST(WritesOfSeveralFields, ThatCancelledInASumOfProductsAreDrawnOnEveryKind) {
  const std::pair<const char*, std::vector<Write>> pairs[] = {
      {"x 100 to 211 and rotation 0 to 19.625",
       {[](Object& element) { element.x = 211; }, [](Object& element) { element.rotation = 19.625F; }}},
      {"x 57.5 and a width of 404",
       {[](Object& element) { element.x = 57.5F; }, [](Object& element) { element.setWidth(404); }}},
      {"x 12.25 and a width of 17.5",
       {[](Object& element) { element.x = 12.25F; }, [](Object& element) { element.setWidth(17.5); }}},
      {"rotation -322.375 and xScale 2.1103515625",
       {[](Object& element) { element.rotation = -322.375F; },
        [](Object& element) { element.xScale = 2.1103515625F; }}},
      {"x 0.06640625 and xScale 1.5",
       {[](Object& element) { element.x = 0.06640625F; }, [](Object& element) { element.xScale = 1.5F; }}},
  };
  for (const auto& [kind, build] : kKinds) {
    SCOPED_TRACE(kind);
    for (const auto& [what, writes] : pairs) {
      SCOPED_TRACE(what);
      expectDrawnAfter(build, writes);
    }
  }
}

// The fields that an element folds, each with round values of its sort; the first value of each is where it stands
// before the writes.
constexpr float kPlaces[] = {100, 211, 57.5F, 12.25F, 0.06640625F, 0, 375, -40, 7.5F, 150, 400, 1334};
constexpr float kTurns[] = {0, 19.625F, -322.375F, 5, 30, 45, 90, 180, -90.5F};
constexpr float kScales[] = {1, 2.1103515625F, 1.5F, 0.5F, -1, 2, 0.25F, 0, 1.25F};
constexpr float kAlphas[] = {1, 0.5F, 0, 0.25F, 0.75F, 0.02F};
constexpr float kAnchors[] = {0.5F, 0, 1, 0.25F, 0.75F, 2};
constexpr float kSides[] = {100, 404, 17.5F, 0, 50, 60, 300, 750, 12.5F};
constexpr float kShares[] = {200, 255, 0, 128, 40, 1, 254.5F};
constexpr float kOpacities[] = {255, 0, 128, 1, 254};

struct Field {
  const char* name;
  std::span<const float> values;
};
/// As a rectangle folds them: place, scale, turn and alpha, anchor and size in pairs; its fill and outline colours, and
/// the outline's width.
const Field kFields[] = {
    {"x", kPlaces},
    {"y", kPlaces},
    {"xScale", kScales},
    {"yScale", kScales},
    {"rotation", kTurns},
    {"alpha", kAlphas},
    {"anchorX", kAnchors},
    {"anchorY", kAnchors},
    {"width", kSides},
    {"height", kSides},
    {"fill red", kShares},
    {"fill green", kShares},
    {"fill blue", kShares},
    {"fill alpha", kOpacities},
    {"outline red", kShares},
    {"outline green", kShares},
    {"outline blue", kShares},
    {"outline alpha", kOpacities},
    {"outline width", kSides},
};
constexpr std::size_t kFieldCount = std::size(kFields);
using State = std::array<float, kFieldCount>;

Color colorOf(const State& state, std::size_t first) {
  Color color(state[first], state[first + 1], state[first + 2], static_cast<unsigned char>(state[first + 3]));
  return color;
}

/// The fold of a state, word by word as an element and a rectangle add them.
std::uint64_t folded(const State& state) {
  DrawnState fold;
  for (std::size_t field = 0; field < 10; field += 2) fold.add(state[field], state[field + 1]);
  fold.add(std::uint64_t{1} << 8U | std::uint64_t{1} << 2U | 3U);
  fold.add(colorOf(state, 10));
  fold.add(colorOf(state, 14));
  fold.add(state[18], 0);
  return fold.value();
}

/// Every state that differs from the first values in one, two or three fields, those that change in three taking the
/// first `mostInThree` of their other values.
template <class Visit>
void everyStateNear(const Visit& visit, std::size_t mostInThree) {
  State first;
  for (std::size_t field = 0; field < kFieldCount; ++field) first[field] = kFields[field].values[0];
  visit(first);
  State state = first;
  auto each = [&](std::size_t field, std::size_t most, const auto& then) {
    const std::span<const float> values = kFields[field].values;
    for (std::size_t at = 1; at < values.size() && at <= most; ++at) {
      state[field] = values[at];
      then(at);
    }
    state[field] = first[field];
  };
  for (std::size_t a = 0; a < kFieldCount; ++a) {
    each(a, kAll, [&](std::size_t atA) {
      visit(state);
      for (std::size_t b = a + 1; b < kFieldCount; ++b) {
        each(b, kAll, [&](std::size_t atB) {
          visit(state);
          if (atA > mostInThree || atB > mostInThree) return;
          for (std::size_t c = b + 1; c < kFieldCount; ++c) each(c, mostInThree, [&](std::size_t) { visit(state); });
        });
      }
    });
  }
}

/// The fields in which a state differs from the first values.
std::string describe(const State& state) {
  std::string said;
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    if (state[field] == kFields[field].values[0]) continue;
    said += std::string(said.empty() ? "" : ", ") + kFields[field].name + " " + std::to_string(state[field]);
  }
  return said.empty() ? "as first" : said;
}

/// Every state near the first values with its fold, in the order of the folds, so that states that fold alike, or
/// nearly, are neighbours.
std::vector<std::pair<std::uint64_t, State>> sortedFolds() {
  std::vector<std::pair<std::uint64_t, State>> folds;
  everyStateNear([&](const State& state) { folds.emplace_back(folded(state), state); }, kAll);
  std::sort(folds.begin(), folds.end(), [](const auto& one, const auto& other) { return one.first < other.first; });
  return folds;
}

// No two of the states fold alike, so that no writes from any of them to any other leave a frame unchanged: the fold
// itself, which is all that tells such frames apart, over some 300,000 states.
TEST(WritesOfSeveralFields, OfPairsAndTriplesOfRoundValuesOfEveryFieldNeverFoldAlike) {
  const std::vector<std::pair<std::uint64_t, State>> folds = sortedFolds();
  ASSERT_GT(folds.size(), 300'000U);
  int alike = 0;
  for (std::size_t at = 1; at < folds.size(); ++at) {
    if (folds[at].first != folds[at - 1].first || folds[at].second == folds[at - 1].second) continue;
    if (++alike <= 3) {
      ADD_FAILURE() << "fold alike:\n  " << describe(folds[at - 1].second) << "\n  " << describe(folds[at].second);
    }
  }
  EXPECT_EQ(alike, 0) << "pairs of states that fold alike, of " << folds.size();
}

/// A state written to a rectangle.
void write(Rect& rect, const State& state) {
  rect.x = state[0], rect.y = state[1], rect.xScale = state[2], rect.yScale = state[3];
  rect.rotation = state[4], rect.alpha = state[5], rect.anchorX = state[6], rect.anchorY = state[7];
  rect.setWidth(state[8]);
  rect.setHeight(state[9]);
  rect.fillColor = colorOf(state, 10);
  rect.strokeColor = colorOf(state, 14);
  rect.strokeWidth = state[18];
}

// A sample of the same states through real frames: of every pair of states that are neighbours in the order of their
// folds, one in a hundred, the first written to a rectangle, then the other, each followed by a frame that must be what
// a fresh stage draws. So the frames compare what the fold above gives, and where two states fold alike, so that a
// write from one to the other goes unseen, the sample takes some of them.
TEST(WritesOfSeveralFields, OfPairsAndTriplesOfRoundValuesOfEveryFieldAreDrawn) {
  const std::vector<std::pair<std::uint64_t, State>> folds = sortedFolds();
  Stage stage({750, 1334});
  Rect& beside = stage.root().insertWithTag("beside", cUI::newRect({.width = 50, .height = 50})).as<Rect>();
  beside.fillColor = Color{90, 90, 90};
  Rect& rect = stage.root().insertWithTag("rect", cUI::newRect({})).as<Rect>();
  stage.frame();
  int stale = 0, written = 0;
  for (std::size_t at = 1; at < folds.size(); at += 100) {
    for (const State* state : {&folds[at - 1].second, &folds[at].second}) {
      write(rect, *state);
      ++written;
      const std::string found = frameUnlikeAFreshDrawing(stage, 1 / 60.0F);
      if (!found.empty() && ++stale <= 3) ADD_FAILURE() << describe(*state) << ":\n" << found;
    }
  }
  EXPECT_EQ(stale, 0) << "stale frames of " << written;
}

}  // namespace
