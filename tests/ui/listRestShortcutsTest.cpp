// A catalog screen whose list rests, is flung, has a row refilled or something beside it shown or hidden, while a
// countdown writes its text in every frame: the frame skips what rested as the frame before left it, compares only what
// was written, and may move the kept content of the list whole. Each frame must be what the tree draws anew, and what a
// fresh stage, which keeps nothing from frame to frame, draws of a twin given the same steps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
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

/// The sect battle's damage ranks as its controller opens them, the list's rows made and filled by the catalog's own
/// row, virtual or held whole.
struct Screen {
  explicit Screen(bool isVirtual) : rows(isVirtual ? 10'000U : 200U) {
    const LogSink previous = setLogSink([](std::string_view) {});
    constexpr std::string_view kModule = "active.sectBattleView.sectBattleFabs";
    ui::Prefab view = catalog::create(kModule, "createDamageView");
    auto& damage = view.field<ui::CusList>("_cusListView");
    damage.virtual_ = isVirtual;
    list = &damage;
    list->setRows({rows, [kModule](std::size_t) { return catalog::create(kModule, "createDemageItem"); },
                   [this](ui::PrefabRoot& row, std::size_t index) {
                     row.field<ui::Text>("_txt1").setText(std::to_string(index + 1));
                     row.field<ui::Text>("_txt4").setText(std::to_string(3 * (1000 - index) + generation));
                   }});
    screen = &std::move(view).insertInto(stage.root(), "screen");
    ui::place(*screen, stage.size());
    setLogSink(previous);
  }
  ui::Text& beside() { return screen->field<ui::Text>("_txtNone"); }
  ui::Text* inRow(std::size_t at) {
    if (list->children().size() <= at) return nullptr;
    return &list->children()[at]->as<ui::PrefabRoot>().field<ui::Text>("_txt4");
  }
  Stage stage{{750, 1334}};
  ui::List* list = nullptr;
  ui::PrefabRoot* screen = nullptr;
  std::size_t rows;
  int generation = 0;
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

/// How the rows in `screen`'s view stand against a model that keeps nothing: the row of index `k`, all rows being of
/// one length, starts `k` pitches past the first's place at the start, less the offset, and the row at the middle of
/// the view is there; "" where they do. `origin` is where row 0 started with the list at its start.
std::string rowsAgainstTheOffset(Screen& screen, float origin) {
  ui::List& list = *screen.list;
  const Box view = toStage(list)(*list.clipBox());
  const double pitch = list.rowPitch(), offset = list.scrollOffset(kY);
  const auto middle = static_cast<std::size_t>(((view.top + view.bottom) / 2 - origin + offset) / pitch);
  bool isMiddleShown = false;
  for (const Owned& row : list.children()) {
    if (!row->isVisible) continue;
    const Box box = toStage(*row)(row->bounds());
    if (!box.overlaps(view)) continue;
    const std::size_t index = std::stoul(std::string(row->as<ui::PrefabRoot>().field<ui::Text>("_txt1").text())) - 1;
    const double wanted = origin + static_cast<double>(index) * pitch - offset;
    if (std::abs(box.top - wanted) > 0.5) {
      return "row " + std::to_string(index) + " at " + std::to_string(box.top) + ", not " + std::to_string(wanted) +
             " (offset " + std::to_string(offset) + ")";
    }
    isMiddleShown = isMiddleShown || index == middle;
  }
  return isMiddleShown ? "" : "row " + std::to_string(middle) + " in the middle of the view not shown";
}

std::string countdown(int i) { return "免战：" + std::to_string(59 - i % 60) + ":" + std::to_string(10 + i % 50); }

struct Case {
  const char* name;
  /// The steps of frame `i`, before it is drawn.
  std::function<void(Screen&, int)> step;
};

const Case kCases[] = {
    {"flung, coasting, a countdown beside it",
     [](Screen& s, int i) {
       s.beside().setText(countdown(i));
       if (i == 3) s.list->drag({0, -343.7F}), s.list->letGo();
     }},
    {"flung, coasting, a countdown in a row",
     [](Screen& s, int i) {
       if (ui::Text* text = s.inRow(1)) text->setText(countdown(i));
       if (i == 3) s.list->drag({0, -343.7F}), s.list->letGo();
     }},
    {"at rest, its rows refilled, a countdown beside it",
     [](Screen& s, int i) {
       s.beside().setText(countdown(i));
       if (i == 4) ++s.generation, s.list->setRowCount(s.rows);
     }},
    {"scrolled, a row's text written longer, a countdown in another row",
     [](Screen& s, int i) {
       if (ui::Text* text = s.inRow(2)) text->setText(countdown(i));
       if (i == 2) s.list->scrollTo(kY, 61.3);
       if (i == 5)
         if (ui::Text* text = s.inRow(3)) text->setText("一行写得比原来长得多的文字");
     }},
    {"scrolled, a countdown in a row, the text beside it hidden and shown",
     [](Screen& s, int i) {
       if (ui::Text* text = s.inRow(1)) text->setText(countdown(i));
       if (i == 2) s.list->scrollTo(kY, 7.25);
       if (i == 4 || i == 7) s.beside().isVisible = i == 7;
     }},
    {"to and fro a few pixels, a countdown in a row, a row hidden and shown",
     [](Screen& s, int i) {
       if (ui::Text* text = s.inRow(1)) text->setText(countdown(i));
       s.list->scrollTo(kY, i % 2 == 0 ? 3.0 : 6.0);
       if (i == 5 || i == 8) s.list->children().front()->isVisible = i == 8;
     }},
};

TEST(AListThatRests, DrawsAsAFreshStageDrawsTheSameTreeWhateverItsFrameSkips) {
  constexpr float kFrame = 1 / 60.0F;
  for (const Case& shape : kCases) {
    for (const bool isVirtual : {true, false}) {
      SCOPED_TRACE(std::string(shape.name) + (isVirtual ? ", virtual" : ", held whole"));
      Screen on(isVirtual), twin(isVirtual);
      float origin = 0;
      for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        shape.step(on, i);
        shape.step(twin, i);
        const DrawList& drawn = on.stage.frame(kFrame);
        ASSERT_EQ(difference(drawn, drawnAnew(on.stage)), "") << "drawn anew";
        ASSERT_EQ(difference(drawn, drawnOnAFreshStage(twin, kFrame)), "") << "on a fresh stage";
        ASSERT_FALSE(on.list->children().empty()) << "no rows made";
        if (i == 0)
          origin = toStage(*on.list->children().front())(on.list->children().front()->bounds()).top +
                   static_cast<float>(on.list->scrollOffset(kY));
        ASSERT_EQ(rowsAgainstTheOffset(on, origin), "");
      }
    }
  }
}

}  // namespace
