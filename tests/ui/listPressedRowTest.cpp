// A finger holds a row's button in the child choice's list while the controller takes the row out and puts rows back
// within one update: the element it pressed then shows another item, and the lift taps nothing, as of a control that
// no longer shows. A row that stays at its index showing what it showed keeps the press. Lists virtual and not, in
// holders upright, mirrored and turned; a handler that the cancel runs may free the list or the stage.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/freedMemory.hpp"
#include "ui/button.hpp"
#include "ui/cUI.hpp"
#include "ui/cusList.hpp"
#include "ui/label.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using display::Group;
using display::Stage;
using display::Touch;
using display::Vec;

constexpr std::string_view kModule = "assets.fabs.active.groomSearchView.groomSearchFabs";

/// The child choice popup in a holder that is upright, mirrored, or mirrored and turned, its list given a row of the
/// catalog for each name; a tap on a row's button notes the name that its row showed as it was filled.
struct ChildChoice {
  ChildChoice(int holder, bool isVirtual) {
    Group& layer = stage.root().insertWithTag("layer", cUI::newGroup()).as<Group>();
    if (holder == 1) layer.xScale = -1, layer.x = 750;
    if (holder == 2) layer.xScale = -1, layer.rotation = 180, layer.y = 1334;
    ui::Prefab made = catalog::create(kModule, "createSelectChildList");
    made.at(375, 667);
    screen = &std::move(made).insertInto(layer, "popup");
    list = &screen->field<ui::CusList>("_list");
    list->virtual_ = isVirtual;
    for (int each = 0; each < 40; ++each) names.push_back("child " + std::to_string(each));
    list->setRows(rows());
    frame();
  }

  /// Rows whose filler writes only what differs from what the row shows, as a controller that fills a row again
  /// with the item it showed leaves it as it was. The first row is of a kind of its own.
  ui::RowSource rows() {
    return {names.size(), [](std::size_t) { return catalog::create(kModule, "createMyChildItem"); },
            [this](ui::PrefabRoot& row, std::size_t index) {
              auto& name = row.field<ui::Label>("_rTxt1");
              if (name.text() != names[index]) name.setText(names[index]);
              if (auto& retract = row.field<Group>("_btnRetract"); retract.isVisible) retract.isVisible = false;
              dispatchOf(row).onTap = [this, shown = names[index]] { taps.push_back(shown); };
            },
            [this](std::size_t index) { return index == 0 ? firstKind : 0; }};
  }

  static ui::Button& dispatchOf(const display::Owned& row) { return dispatchOf(static_cast<ui::PrefabRoot&>(*row)); }
  static ui::Button& dispatchOf(ui::PrefabRoot& row) {
    return row.field<Group>("_btnDispatch").child<ui::Button>("btn");
  }
  /// The dispatch button of the row that the list holds first at the stage's point `at`.
  ui::Button* buttonAt(Vec at) {
    for (const display::Owned& row : list->children()) {
      if (display::isTouchable(dispatchOf(row), at)) return &dispatchOf(row);
    }
    return nullptr;
  }
  Vec centreOf(const ui::Button& button) const { return toStage(button)(button.box()).centre(); }

  void frame() {
    stage.frame(1 / 60.0F);
    EXPECT_EQ(stage.differenceFromAnew(), "");
  }

  Stage stage{{750, 1334}};
  ui::PrefabRoot* screen = nullptr;
  ui::CusList* list = nullptr;
  std::vector<std::string> names;
  std::size_t firstKind = 1;
  std::vector<std::string> taps;
};

/// A change that a controller makes to the list under a pressed row, and whether the row keeps the press.
struct Change {
  const char* what;
  std::function<void(ChildChoice&)> make;
  bool keepsInVirtual, keepsInOthers;
};

const Change kChanges[] = {
    {"an item before it removed",
     [](ChildChoice& on) {
       on.names.erase(on.names.begin());
       on.list->setRowCount(on.names.size());
     },
     false, false},
    {"its item replaced",
     [](ChildChoice& on) {
       on.names[1] = "another child";
       on.list->setRowCount(on.names.size());
     },
     false, false},
    {"an item added after the view",
     [](ChildChoice& on) {
       on.names.emplace_back("a late child");
       on.list->setRowCount(on.names.size());
     },
     false, true},  // a virtual list asked afresh makes the rows in its view anew
    {"the first row of another kind, the rows after it used again where they stood",
     [](ChildChoice& on) {
       on.firstKind = 2;
       on.list->setRowCount(on.names.size());
     },
     false, false},
    {"the rows set anew", [](ChildChoice& on) { on.list->setRows(on.rows()); }, false, false},
    {"scrolled to a far row, as a virtual list uses its element for another",
     [](ChildChoice& on) { on.list->scrollToRow(20); }, false, false},
    {"another row written",
     [](ChildChoice& on) {
       auto& row = static_cast<ui::PrefabRoot&>(*on.list->children()[2]);
       row.field<ui::Label>("_rTxt2").setText("a longer line\nof two");
     },
     true, true},
};

// The finger lifts two frames after the change, or the touch is cancelled one frame after it, before the frame that
// would let go of the press: either way, the next press is of the row then under the finger, and its lift taps.
TEST(APressedRowOfAList, IsLetGoOfOnceTheListUsesItAgainAndKeptWhileItStays) {
  for (int holder = 0; holder < 3; ++holder) {
    for (const bool isVirtual : {true, false}) {
      for (const Change& change : kChanges) {
        for (const bool isCancelled : {false, true}) {
          SCOPED_TRACE(testing::Message() << change.what << (isVirtual ? ", virtual" : ", not virtual") << ", holder "
                                          << holder << (isCancelled ? ", cancelled" : ", lifted"));
          support::FreedMemoryTrap trap("pressed row");
          ChildChoice on(holder, isVirtual);
          // The second row's, "child 1".
          ui::Button* pressed = &ChildChoice::dispatchOf(on.list->children()[1]);
          const Vec finger = on.centreOf(*pressed);
          ASSERT_EQ(on.buttonAt(finger), pressed);
          const display::WeakRef held(pressed);
          on.stage.touch(Touch::began, finger);
          on.frame();
          ASSERT_TRUE(pressed->isPressed());

          change.make(on);
          on.frame();  // the list uses the row again in its update, after the frame asked of the press
          if (isCancelled) {
            on.stage.touch(Touch::cancelled, finger);
            on.frame();
            EXPECT_EQ(on.taps, std::vector<std::string>{});
          } else {
            on.frame();
            const bool keeps = isVirtual ? change.keepsInVirtual : change.keepsInOthers;
            if (held) {
              EXPECT_EQ(pressed->isPressed(), keeps);
            } else {
              EXPECT_FALSE(keeps) << "the pressed row was freed";
            }
            on.stage.touch(Touch::ended, finger);
            on.frame();
            EXPECT_EQ(on.taps, keeps ? std::vector<std::string>{"child 1"} : std::vector<std::string>{});
          }

          // The row now under the finger taps as it shows.
          on.taps.clear();
          ui::Button* under = on.buttonAt(finger);
          ASSERT_NE(under, nullptr);
          const std::string shown(
              static_cast<ui::PrefabRoot&>(*under->parent()->parent()).field<ui::Label>("_rTxt1").text());
          on.stage.touch(Touch::began, finger);
          on.frame();
          EXPECT_TRUE(under->isPressed());
          on.stage.touch(Touch::ended, finger);
          EXPECT_EQ(on.taps, std::vector<std::string>{shown});
        }
      }
    }
  }
}

/// A button of the game's own that runs a handler as its press is cancelled.
class CancellingButton : public ui::Button {
 public:
  using Button::Button;
  std::function<void()> onCancel;
  void touched(Touch phase, Vec point) override {
    Button::touched(phase, point);
    if (phase == Touch::cancelled && onCancel) onCancel();  // it may free this
  }
};

TEST(APressedRowOfAList, WhoseCancelFreesTheListOrTheStageLeavesNothingBehind) {
  for (const bool isVirtual : {true, false}) {
    for (const bool freesStage : {false, true}) {
      SCOPED_TRACE(testing::Message() << (isVirtual ? "virtual, " : "not virtual, ")
                                      << (freesStage ? "stage" : "list"));
      support::FreedMemoryTrap trap("freed by a cancel");
      auto stage = std::make_unique<Stage>(Vec{750, 1334});
      auto* list =
          &stage->root()
               .insertWithTag(
                   "list",
                   cUI::newCusList(
                       {.width = 600, .height = 800, .itemHeight = 100, .x = 75, .y = 200, .virtual_ = isVirtual}))
               .as<ui::CusList>();
      int ran = 0;
      // What it frees holds the handler: it touches nothing of its own after.
      auto frees = [&] {
        if (ran++ > 0) return;
        if (freesStage) return stage.reset();
        std::exchange(list, nullptr)->removeSelf();
      };
      std::vector<std::string> items = {"a", "b", "c", "d"};
      list->setRows({items.size(),
                     [&](std::size_t) {
                       ui::Prefab row;
                       row.insertWithTag("_btn", display::makeOwned<CancellingButton>(
                                                     ui::ButtonOptions{.default_ = {"assets/btn.png", {}, 200, 80}}))
                           .at(300, 50);
                       return row;
                     },
                     [&](ui::PrefabRoot& row, std::size_t index) {
                       auto& button = row.field<CancellingButton>("_btn");
                       button.onCancel = frees;
                       button.setText(items[index]);
                     }});
      stage->frame();
      auto& first = static_cast<ui::PrefabRoot&>(*list->children()[1]).field<CancellingButton>("_btn");
      const Vec finger = toStage(first)(first.box()).centre();
      stage->touch(Touch::began, finger);
      stage->frame();
      ASSERT_TRUE(first.isPressed());
      items.erase(items.begin());
      list->setRowCount(items.size());
      stage->frame();
      if (stage) stage->frame();
      EXPECT_EQ(ran, 1);
      EXPECT_EQ(stage == nullptr, freesStage);
      if (stage) stage->touch(Touch::ended, finger);
    }
  }
}

}  // namespace
