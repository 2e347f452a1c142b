// Texts whose size a controller has set too large to draw (above 10,000, or not finite): they take no room and no
// touch, as a game finds when a tip or a row computes its size from a measure that came out wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "catalog/catalog.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// A size, and whether a text of it is drawn: up to 10,000 it is, above it or where it is not finite it isn't.
struct Size {
  float size;
  bool isDrawn;
};
constexpr Size kSizes[] = {{24, true},     {9999.9F, true}, {10000, true}, {10000.01F, false}, {10001, false},
                           {12000, false}, {1e30F, false},  {NAN, false},  {kInfinity, false}};

// A tip layer whose only text is drawn over a button swallows the tap meant for the button beneath it, wherever the
// text shows; one too large to draw shows nowhere, so the tap goes through to the button, and the text says once that
// it draws nothing. Each kind of text, in a tip of the catalog whose only element it is, by its own size and with a box
// that the controller gave it.
TEST(TextsTooLargeToDraw, TakeNoTouchSoThatATapGoesToTheButtonBeneath) {
  struct Tip {
    const char* module;
    const char* factory;
    const char* text;
  };
  const Tip tips[] = {
      {"assets.fabs.active.diceFightView.diceFightFabs", "createGetText2", "_txtGet1"},
      {"assets.fabs.active.bwEventNoteView.bwEventNoteFabs2", "createSpComp", "_txt_sp"},
      {"assets.fabs.active.FJDungeonView.FJDungeonFabs", "createGetText", "_txtGet1"},
      {"assets.fabs.active.KRVChefView.KRVChefFabs1", "createCuisineTag", "_bm_name"},
  };
  for (const Tip& each : tips) {
    for (auto [size, isDrawn] : kSizes) {
      for (bool isBoxed : {false, true}) {
        SCOPED_TRACE(std::string(each.factory) + " at size " + std::to_string(size) + (isBoxed ? " in a box" : ""));
        support::CapturedLog log;
        Stage stage({750, 1334});
        int taps = 0;
        Object& button = stage.root().insertWithTag("_btnGet", cUI::newButton({.default_ = "btn.png"}));
        button.x = 375, button.y = 667;
        button.onTap = [&] { ++taps; };
        ui::PrefabRoot& tip = catalog::create(each.module, each.factory).insertInto(stage.root(), "tip");
        tip.x = 345, tip.y = 567;  // a size-24 text of it stands clear of the button's middle
        auto& text = tip.field<ui::Label>(each.text);
        text.setText("+100");
        text.size = size;
        if (isBoxed) text.setWidth(300), text.setHeight(300);
        for (int frame = 0; frame < 2; ++frame) stage.frame(1 / 60.0F);

        for (Touch phase : {Touch::began, Touch::ended}) stage.touch(phase, {375, 667});
        const bool covers = isDrawn && (isBoxed || size > 24);
        EXPECT_EQ(taps, covers ? 0 : 1);
        if (!isDrawn) {
          EXPECT_EQ(text.naturalSize(), Vec());
        }
        if (isDrawn) {
          EXPECT_THAT(log.lines, testing::IsEmpty());
        } else {
          EXPECT_THAT(log.lines, testing::ElementsAre(testing::AllOf(
                                     testing::HasSubstr(std::string("\"") + each.text + "\" "),
                                     testing::HasSubstr("draws nothing: its text's size is " + logNumber(size)))));
        }
      }
    }
  }
}

// A field given no box is as large as its text's size makes it; one whose text lays out nothing takes no room, and so
// neither the keyboard nor the tap meant for the button beneath it.
TEST(TextsTooLargeToDraw, AFieldOfNoGivenBoxTakesNoTouchWhereItsTextLaysOutNothing) {
  for (auto [size, isDrawn] : kSizes) {
    SCOPED_TRACE(size);
    support::CapturedLog quiet;
    Stage stage({750, 1334});
    int taps = 0;
    Object& button = stage.root().insertWithTag("_btnSend", cUI::newButton({.default_ = "btn.png"}));
    button.x = 375, button.y = 667;
    button.onTap = [&] { ++taps; };
    auto& field = stage.root().insertWithTag("_inputName", cUI::newInputField({})).as<ui::InputField>();
    field.x = 345, field.y = 567;
    field.size = size;
    stage.frame(1 / 60.0F);
    for (Touch phase : {Touch::began, Touch::ended}) stage.touch(phase, {375, 667});
    const bool covers = isDrawn && size > 24;
    EXPECT_EQ(taps, covers ? 0 : 1);
    EXPECT_EQ(stage.focus() != nullptr, covers);
    const Vec natural = isDrawn ? Vec{10 * size, 1.5F * size} : Vec();
    EXPECT_EQ(field.naturalSize(), natural);
  }
}

// In a list of the catalog's mission rows, the strip behind a row's condition grows with the text. A condition too
// large to draw leaves the strip as the row was made, so that it and the rows after it stand where they do with a text
// of one line, rather than millions or 4.67e30 units further down, where nothing of them can be seen or touched.
TEST(TextsTooLargeToDraw, MakeNoBoxGrowSoThatLaterRowsOfAListStandWhereTheyBelong) {
  constexpr std::string_view kModule = "assets.fabs.active.krvCookStreetTastView.krvCookStreetTastFabs1";
  struct Shown {
    std::map<std::size_t, float> rowTops;
    float stripHeight = 0, madeHeight = NAN;  ///< the strip's, after the frames and as its row was made
  };
  auto shown = [&](float size) {
    support::CapturedLog quiet;
    Stage stage({750, 1334});
    ui::PrefabRoot& preview = catalog::create(kModule, "createAwardPreview").insertInto(stage.root(), "preview");
    preview.x = 375, preview.y = 667;
    auto& list = preview.field<ui::CusList>("_CusListView_6");
    std::map<const Object*, std::size_t> made;
    Object* strip = nullptr;
    float madeHeight = NAN;
    list.setRows({6, [&](std::size_t index) {
                    ui::Prefab row = catalog::create(kModule, "createMissionItem3");
                    made[&row.root()] = index;
                    if (index == 1) {
                      row.field<ui::RichText>("_rtxtNeed").size = size;
                      strip = &row.field("_img_needBg");
                      madeHeight = strip->extent().y;
                    }
                    return row;
                  }});
    for (int frame = 0; frame < 3; ++frame) stage.frame(1 / 60.0F);
    Shown seen;
    for (const Owned& row : list.children()) {
      if (auto found = made.find(row.get()); found != made.end()) {
        seen.rowTops[found->second] = row->transform()(row->bounds()).top;
      }
    }
    if (strip) seen.stripHeight = strip->extent().y;
    seen.madeHeight = madeHeight;
    return seen;
  };
  const Shown oneLine = shown(24);
  ASSERT_THAT(oneLine.rowTops, testing::SizeIs(6));
  for (auto [size, isDrawn] : kSizes) {
    if (isDrawn) continue;
    SCOPED_TRACE(size);
    const Shown seen = shown(size);
    EXPECT_GT(seen.madeHeight, 0);
    EXPECT_EQ(seen.stripHeight, seen.madeHeight) << "the strip as its row was made";
    EXPECT_THAT(seen.rowTops, testing::SizeIs(6));
    for (auto [index, top] : seen.rowTops) EXPECT_NEAR(top, oneLine.rowTops.at(index), 30) << "row " << index;
  }
}

}  // namespace
