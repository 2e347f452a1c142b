// A list that rested for some frames and is then scrolled, as a finger or a controller moves it, draws what a fresh
// stage draws of the same tree, in that frame and in those after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cusList.hpp"
#include "ui/list.hpp"
#include "ui/placement.hpp"
#include "ui/prefab.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// A screen of the catalog as its controller opens it, its list's rows made and filled by the catalog's own row: the
/// ranking popup's table, always virtual, or the sect battle's damage ranks, virtual or held whole.
struct Screen {
  enum Which { ranking, damageVirtual, damageHeld };
  explicit Screen(Which which) {
    const LogSink previous = setLogSink([](std::string_view) {});
    const std::string_view module =
        which == ranking ? "active.slotsMasterView.slotsMasterFabs" : "active.sectBattleView.sectBattleFabs";
    ui::Prefab view = catalog::create(module, which == ranking ? "createPlayerRank" : "createDamageView");
    if (which == ranking) {
      list = &view.field<ui::List>("_tableView");
      list->setRows({100'000, [module](std::size_t) { return catalog::create(module, "createPlayerItem"); },
                     [](ui::PrefabRoot& row, std::size_t index) {
                       row.field<ui::Text>("_txtIndex").setText(std::to_string(index + 1));
                       row.field<ui::Text>("_txtScore").setText(std::to_string(3 * (100'000 - index)));
                     }});
    } else {
      auto& damage = view.field<ui::CusList>("_cusListView");
      damage.virtual_ = which == damageVirtual;
      list = &damage;
      list->setRows({which == damageVirtual ? 10'000U : 200U,
                     [module](std::size_t) { return catalog::create(module, "createDemageItem"); },
                     [](ui::PrefabRoot& row, std::size_t index) {
                       row.field<ui::Text>("_txt1").setText(std::to_string(index + 1));
                       row.field<ui::Text>("_txt4").setText(std::to_string(3 * (1000 - index)));
                     }});
    }
    besideText = which == ranking ? "_txtTopScore" : "_txtNone";
    rowText = which == ranking ? "_txtScore" : "_txt4";
    screen = &std::move(view).insertInto(stage.root(), "screen");
    ui::place(*screen, stage.size());
    setLogSink(previous);
  }
  /// A countdown's text for frame `i`: one beside the list, in its own group, or in the list's second row.
  void countDown(bool isInARow, int i) {
    const std::string left = "免战：" + std::to_string(59 - i % 60) + ":" + std::to_string(10 + i % 50);
    if (isInARow) {
      // The list makes its rows in its first frame.
      if (list->children().size() < 2) return;
      list->children()[1]->as<ui::PrefabRoot>().field<ui::Text>(rowText).setText(left);
    } else {
      screen->field<ui::Text>(besideText).setText(left);
    }
  }
  Stage stage{{750, 1334}};
  ui::List* list = nullptr;
  ui::PrefabRoot* screen = nullptr;
  std::string_view besideText, rowText;
};

/// What a fresh stage of the same size draws of `screen`'s tree in its first frame, the tree shown on it for that frame
/// and then put back where it was.
DrawList drawnOnAFreshStage(Screen& screen, float seconds) {
  Object& tree = *screen.stage.root().children().front();
  const std::string tag(tree.tag());
  Stage fresh(screen.stage.size());
  Object& shown = fresh.root().insertWithTag(tag, tree.detach());
  DrawList drawn = fresh.frame(seconds);
  screen.stage.root().insertWithTag(tag, shown.detach());
  return drawn;
}

// Each list rests for none to five frames, then is scrolled to an offset of no round number, or flung, and coasts.
// Each frame is what its tree draws anew, as the build with checks draws it beside the frame, and what a fresh stage
// draws of a twin given the same steps, which keeps nothing from frame to frame: a list's window kept across frames
// that a fresh stage would find otherwise shows in the second alone.
TEST(AListScrolledFromRest, DrawsAsAFreshStageDrawsTheSameTree) {
  constexpr float kFrame = 1 / 60.0F;
  for (const Screen::Which which : {Screen::ranking, Screen::damageVirtual, Screen::damageHeld}) {
    for (const double offset : {130.5, 7.25, 61.3, 1003.77, 4321.123}) {
      for (int atRest = 0; atRest <= 5; ++atRest) {
        for (const int countdown : {0, 1, 2}) {
          for (const bool isFling : {false, true}) {
            SCOPED_TRACE(std::string(which == Screen::ranking         ? "the ranking"
                                     : which == Screen::damageVirtual ? "the damage ranks, virtual"
                                                                      : "the damage ranks, held whole") +
                         ", offset " + std::to_string(offset) + ", frames at rest " + std::to_string(atRest) +
                         (isFling ? ", flung" : "") +
                         (countdown == 1   ? ", a countdown beside it"
                          : countdown == 2 ? ", a countdown in a row"
                                           : ""));
            Screen on(which), twin(which);
            // A frame of each, after the countdown's write; what differs of it, or nothing.
            auto frame = [&](int i) -> std::string {
              if (countdown != 0) {
                on.countDown(countdown == 2, i);
                twin.countDown(countdown == 2, i);
              }
              const DrawList& drawn = on.stage.frame(kFrame);
              if (std::string found = difference(drawn, drawnAnew(on.stage)); !found.empty())
                return "drawn anew: " + found;
              if (std::string found = difference(drawn, drawnOnAFreshStage(twin, kFrame)); !found.empty()) {
                return "on a fresh stage: " + found;
              }
              return {};
            };
            for (int i = 0; i <= atRest; ++i) ASSERT_EQ(frame(i), "") << "frame " << i << " at rest";
            for (Screen* screen : {&on, &twin}) {
              if (isFling) {
                screen->list->drag({0, static_cast<float>(-offset)});
                screen->list->letGo();
              } else {
                screen->list->scrollTo(kY, offset);
              }
            }
            for (int i = 0; i < 4; ++i) ASSERT_EQ(frame(atRest + 1 + i), "") << "frame " << i << " after the scroll";
          }
        }
      }
    }
  }
}

}  // namespace
