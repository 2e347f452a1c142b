// A write made while a group above the element written is hidden, that group shown again before the frame or a frame
// later, or left hidden: each frame draws what the tree draws anew, and a list that holds the element measures its row
// again, so that a new stage that takes the trees over draws them as the stage they leave did. The list once took the
// write for one outside it, where the search of writes, which no longer reached its rows or what a hidden row holds,
// took it to lie, and rested as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/placeOwners.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

// The sanitizer's heap keeps elements of different sizes in regions apart, so that no dot lies just before a button:
// there the rows' buttons are any that the list made, and the cases only check the frames.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepsSizesApart = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepsSizesApart = true;
#else
constexpr bool kKeepsSizesApart = false;
#endif
#else
constexpr bool kKeepsSizesApart = false;
#endif

/// Where `later` begins after `earlier`, in bytes; 0 where it begins before.
std::uintptr_t bytesAfter(const void* earlier, const void* later) {
  const auto from = reinterpret_cast<std::uintptr_t>(earlier), to = reinterpret_cast<std::uintptr_t>(later);
  return to > from ? to - from : 0;
}
/// Whether a place at `place` lies near enough after an element at `element` to be taken to lie in it, where the
/// search doesn't reach what lies between.
bool isWithinReach(const void* element, const void* place) {
  const std::uintptr_t after = bytesAfter(element, place);
  return after > 0 && after + heldPlaces::Owners::kGrain < heldPlaces::Owners::kReach;
}

/// A screen with a panel under a holder that may be turned or mirrored, beside a bar of dots: in the holder, a virtual
/// list of rows of a plate and a button, and a button in a group of its own. Blocks that the rows' buttons take are
/// each made just after a dot, as a game's heap may put an element of another screen just before a row's button: the
/// search of writes keeps the dots where it no longer reaches the rows.
struct Screen {
  Stage stage{{750, 1334}};
  Group* dots = nullptr;
  Group* panel = nullptr;
  ui::List* list = nullptr;
  Object* loose = nullptr;
  /// The buttons made that lay too far from their dots, freed with the screen, so that the rows take the others.
  std::vector<Owned> farSpares;

  Screen(float rotation, float xScale) {
    dots = &stage.root().insertWithTag("dots", cUI::newGroup()).as<Group>();
    // A heap that a long run has left full of holes of a dot's or a button's size gives each new one out of another:
    // those are filled first, with elements held till the screen goes, until each new one lies just after the last.
    auto fillHoles = [this](auto make) {
      const void* last = nullptr;
      for (int made = 0, inARow = 0; made < 100000 && inARow < 16; ++made) {
        Owned spare = make();
        const std::uintptr_t after = bytesAfter(last, spare.get());
        inARow = after > 0 && after < 4096 ? inARow + 1 : 0;
        last = spare.get();
        farSpares.push_back(std::move(spare));
      }
    };
    fillHoles([] { return cUI::newImage("dot.png"); });
    fillHoles([] { return cUI::newButton({.default_ = "row_btn.png", .text = "Get"}); });
    // Made in turn till some buttons lie just after their dots, as where the heap has no block of their sizes kept.
    std::vector<Owned> nearSpares;
    std::vector<Object*> farDots;
    for (int made = 0; made < 4000 && nearSpares.size() < 16; ++made) {
      Object& dot = dots->insertWithTag("dot", cUI::newImage("dot.png"));
      dot.x = static_cast<float>(made % 50) * 15;
      Owned spare = cUI::newButton({.default_ = "row_btn.png", .text = "Get"});
      const bool isNear = isWithinReach(&dot, &spare->y);
      (isNear ? nearSpares : farSpares).push_back(std::move(spare));
      if (!isNear) farDots.push_back(&dot);
    }
    for (Object* dot : farDots) dot->removeSelf();
    // Freed last, the first that the rows' buttons take.
    nearSpares.clear();
    panel = &stage.root().insertWithTag("panel", cUI::newGroup()).as<Group>();
    panel->x = 100, panel->y = 150;
    Group& holder = panel->insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 500, holder.y = 250, holder.rotation = rotation, holder.xScale = xScale;
    list = &holder.insertWithTag("list", cUI::newCusList({.width = 200, .height = 150, .y = 160, .virtual_ = true}))
                .as<ui::List>();
    auto make = [](std::size_t index) {
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newImage("plate.png")).sized(280, 50 + static_cast<float>(index % 3) * 20);
      row.insertWithTag("_btn", cUI::newButton({.default_ = "row_btn.png", .text = "Get"})).at(100, 0);
      return row;
    };
    list->setRows({12, make, [](ui::PrefabRoot&, std::size_t) {}});
    Group& box = holder.insertWithTag("box", cUI::newGroup()).as<Group>();
    Object& plate = box.insertWithTag("plate", cUI::newImage("plate.png"));
    plate.setWidth(120);
    plate.setHeight(40);
    loose = &box.insertWithTag("_btn", cUI::newButton({.default_ = "row_btn.png", .text = "Go"}));
    loose->y = -90;
  }

  /// A row's button whose `y` lies just after a dot, where the search takes a write of it to lie once it no longer
  /// reaches the button.
  Object* rowButtonJustAfterADot() const {
    for (const Owned& row : list->children()) {
      Object& button = *row->asGroup()->children().back();
      for (const Owned& dot : dots->children()) {
        if (isWithinReach(dot.get(), &button.y)) return &button;
      }
    }
    return nullptr;
  }

  /// A frame, and where it differs from the trees drawn anew.
  std::string framed() {
    const DrawList& drawn = stage.frame(1 / 60.0F);
    if (std::string differs = difference(drawn, drawnAnew(stage)); !differs.empty()) return differs;
    return stage.differenceFromAnew();
  }

  /// A frame, then the trees moved to a new stage, whose first frame is compared with it.
  std::string framedOnANewStage() {
    const DrawList last = stage.frame(1 / 60.0F);
    Stage next(stage.size());
    while (!stage.root().children().empty()) {
      Object& layer = *stage.root().children().front();
      const std::string tag(layer.tag());
      next.root().insertWithTag(tag, layer.detach());
    }
    return difference(next.frame(0), last);
  }
};

TEST(AWriteWhileAGroupAboveIsHidden, DrawsAndMeasuresAsTheTreeOnceItShows) {
  struct Holder {
    const char* what;
    float rotation, xScale;
  };
  const Holder holders[] = {{"upright", 0, 1}, {"turned", 90, 1}, {"turned and mirrored", 90, -1}};
  struct Way {
    const char* what;
    /// Each step writes `y` of the button to the value it is given, shows or hides the group above it, or both; a frame
    /// follows each.
    std::vector<std::function<void(Object& button, Group& hidden, float y)>> steps;
  };
  const auto write = [](Object& button, Group&, float y) { button.y = y; };
  const auto hide = [](Object&, Group& group, float) { group.isVisible = false; };
  const auto writeThenShow = [](Object& button, Group& group, float y) {
    button.y = y;
    group.isVisible = true;
  };
  const auto writeThenHide = [](Object& button, Group& group, float y) {
    button.y = y;
    group.isVisible = false;
  };
  const auto hideWriteShow = [](Object& button, Group& group, float y) {
    group.isVisible = false;
    button.y = y;
    group.isVisible = true;
  };
  const Way ways[] = {
      {"written while hidden, shown before the frame", {hide, writeThenShow}},
      {"written in a frame while hidden, shown in the next", {hide, write, writeThenShow}},
      {"hidden, written and shown in one frame", {hideWriteShow}},
      {"written in frames while hidden, and left hidden", {hide, write, write}},
      {"written and hidden, then written and shown, in turn",
       {writeThenHide, writeThenShow, writeThenHide, writeThenShow, writeThenHide, writeThenShow}},
  };
  for (const Holder& holder : holders) {
    for (const bool inARow : {true, false}) {
      for (const bool isOwnGroupHidden : {false, true}) {
        for (const Way& way : ways) {
          SCOPED_TRACE(std::string(holder.what) + (inARow ? ", in a list's row, " : ", outside a list, ") +
                       (isOwnGroupHidden ? "its own group hidden, " : "the panel hidden, ") + way.what);
          // A heap left otherwise by what ran before may give no row's button just after a dot: the screen is
          // made again, those before it kept till the case ends, so that each takes blocks the others don't hold.
          std::vector<std::unique_ptr<Screen>> made;
          Object* button = nullptr;
          while (!button && made.size() < 8) {
            Screen& screen = *made.emplace_back(std::make_unique<Screen>(holder.rotation, holder.xScale));
            ASSERT_EQ(screen.framed(), "");
            ASSERT_EQ(screen.framed(), "");
            button = inARow ? screen.rowButtonJustAfterADot() : screen.loose;
            if (!button && kKeepsSizesApart) {
              button = screen.list->children().front()->asGroup()->children().back().get();
            }
          }
          ASSERT_NE(button, nullptr) << "no row's button lies just after a dot";
          Screen& screen = *made.back();
          // The group hidden for a frame and shown again, so that the search lets go of what lies below it and takes
          // it back.
          Group& group = isOwnGroupHidden ? *button->parent() : *screen.panel;
          group.isVisible = false;
          ASSERT_EQ(screen.framed(), "");
          group.isVisible = true;
          ASSERT_EQ(screen.framed(), "");
          // Values of no round number, each moving the button along the list, which its row's measure follows.
          float y = 12.25F;
          for (const auto& step : way.steps) {
            step(*button, group, y);
            y += 23.75F;
            EXPECT_EQ(screen.framed(), "") << "at y " << y;
          }
          EXPECT_EQ(screen.framedOnANewStage(), "");
        }
      }
    }
  }
}

}  // namespace
