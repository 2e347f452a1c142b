// A scroll view that moves in a frame in which something inside it was written moves what it kept of its content and
// draws anew only what was written, and what comes into sight or leaves it: every such frame is what the tree draws
// anew, in a plain view and in a list, however its parents turn or mirror it, whatever the writes change: a text that
// ticks, one that grows, a group that moves with all below it, an element hidden and shown.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/log.hpp"
#include "display/rect.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/countedDraws.hpp"
#include "support/frameChanges.hpp"
#include "support/searchMap.hpp"
#include "support/trees.hpp"
#include "ui/cusList.hpp"
#include "ui/label.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::CountedRect;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

struct Holder {
  const char* name;
  float rotation, xScale, yScale;
};
const Holder kHolders[] = {
    {"upright", 0, 1, 1}, {"mirrored", 0, -1, 1}, {"turned", 90, 1, 1}, {"tilted and scaled", 17.5F, 1.3F, -0.8F}};

/// The time left as a countdown writes it, a second a frame.
std::string countdown(int frame) {
  const int left = 3599 - frame;
  std::string text = "倒计时：00:00";
  const std::size_t at = text.size() - 5;
  text[at] = static_cast<char>('0' + left / 600), text[at + 1] = static_cast<char>('0' + left / 60 % 10);
  text[at + 3] = static_cast<char>('0' + left % 60 / 10), text[at + 4] = static_cast<char>('0' + left % 10);
  return text;
}

/// A view of 300 by 300 in a holder turned and scaled as `holder` says: 30 counted rects in a row 60 apart, and four
/// sites along it, each a group of a plate and a name, nested in a layer, as a map's buildings are; a line that its
/// edges cut, and a group of rects that its controller moves.
struct Scene {
  explicit Scene(const Holder& holder) {
    Group& parent = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    parent.x = 375, parent.y = 600, parent.rotation = holder.rotation;
    parent.xScale = holder.xScale, parent.yScale = holder.yScale;
    view =
        &parent
             .insertWithTag(
                 "view",
                 cUI::newScrollView({.width = 300, .height = 300, .hideBackground = false, .isBounceEnabled = false}))
             .as<ScrollView>();
    for (int each = 0; each < 30; ++each) {
      Object& rect = view->insertWithTag("rect", makeOwned<CountedRect>());
      rect.x = 30 + 60.0F * static_cast<float>(each), rect.y = 40;
    }
    Group& layer = view->insertWithTag("layer", cUI::newGroup()).as<Group>();
    layer.y = 120;
    for (int each = 0; each < 4; ++each) {
      Group& site = layer.insertWithTag("site", cUI::newGroup()).as<Group>();
      site.x = 150 + 420.0F * static_cast<float>(each);
      site.insertWithTag("plate", cUI::newRect({.width = 160, .height = 50, .fillColor = {40, 40, 200}}));
      names.push_back(&site.insertWithTag("name", cUI::newText({.text = countdown(0), .size = 22})).as<ui::Text>());
      sites.push_back(&site);
    }
    line = &view->insertWithTag(
                    "line", cUI::newText({.text = "a line long enough to run past both edges of the view as it scrolls",
                                          .size = 20}))
                .as<ui::Text>();
    line->x = 420, line->y = 200;
    moved = &view->insertWithTag("moved", cUI::newGroup()).as<Group>();
    moved->x = 500, moved->y = 260;
    for (int each = 0; each < 3; ++each) {
      moved->insertWithTag("rect", cUI::newRect({.width = 30, .height = 20})).x = 40.0F * static_cast<float>(each);
    }
  }

  Stage stage{{750, 1334}};
  ScrollView* view = nullptr;
  std::vector<ui::Text*> names;
  std::vector<Group*> sites;
  ui::Text* line = nullptr;
  Group* moved = nullptr;
};

/// What a controller writes in the frame in which the view moves, frame `frame`.
struct Writes {
  const char* what;
  std::function<void(Scene&, int frame)> write;
};

/// A scene drawn, and drawn again with its view scrolled to `offset`.
void drawnAt(Scene& scene, double offset) {
  scene.stage.frame();
  scene.view->scrollTo(kX, offset);
  scene.stage.frame();
}

/// How the next frame of the scene differs from what its tree draws anew: "" where it doesn't.
std::string nextFrameAgainstAFreshDrawing(Scene& scene) {
  const DrawList drawn = scene.stage.frame(1 / 60.0F);
  return difference(drawn, drawnAnew(scene.stage));
}

TEST(WrittenWhileScrolled, EachFrameOfAViewThatMovedWithWritesInsideIsWhatTheTreeDrawsAnew) {
  const Writes writes[] = {
      {"the name in sight ticks", [](Scene& scene, int frame) { scene.names[1]->setText(countdown(frame)); }},
      {"every name ticks",
       [](Scene& scene, int frame) {
         for (ui::Text* name : scene.names) name->setText(countdown(frame));
       }},
      {"the line cut by the edges grows and shrinks",
       [](Scene& scene, int frame) {
         scene.line->setText(std::string(frame % 3 == 0 ? "a short line"
                                                        : "a line long enough to run past both edges "
                                                          "of the view as it scrolls along, longer"));
       }},
      {"a group moves with all below it", [](Scene& scene, int frame) { scene.moved->x = 500 + 7.25F * frame; }},
      {"a site moves, its name ticking",
       [](Scene& scene, int frame) {
         scene.sites[1]->y = 3.5F * static_cast<float>(frame % 5);
         scene.names[1]->setText(countdown(frame));
       }},
      {"a site is hidden and shown", [](Scene& scene, int frame) { scene.sites[1]->isVisible = frame % 4 != 1; }},
  };
  // Steps of whole pixels and fractions, both ways, and a jump.
  const std::vector<double> steps = {3, 3, 3, 0.5, -1, -3, 6, 3, 7.125, 40, 3, -3, 3, 333.3, -3, 3, 1, 1, -120, 3};
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    for (const Writes& each : writes) {
      SCOPED_TRACE(each.what);
      Scene scene(holder);
      scene.stage.frame();
      double offset = 420;
      scene.view->scrollTo(kX, offset);
      scene.stage.frame();
      int frame = 0;
      for (double step : steps) {
        SCOPED_TRACE(++frame);
        offset += step;
        scene.view->scrollTo(kX, offset);
        each.write(scene, frame);
        const DrawList drawn = scene.stage.frame(1 / 60.0F);
        ASSERT_EQ(difference(drawn, drawnAnew(scene.stage)), "") << "at " << scene.view->scrollOffset(kX);
      }
    }
  }
}

TEST(WrittenWhileScrolled, AnElementWrittenAloneAsTheViewGoesToAndFroIsWhatTheTreeDrawsAnew) {
  // Where one element inside is written as the view moves, the frame may move the whole content at once and draw only
  // that element in its place: the view goes to and fro by 3 px as it walks its name across the left edge of the view
  // and back, and the element may grow or shrink, move, change its colour, or be written only every other frame, the
  // frames between moving alone.
  const Writes writes[] = {
      {"the name ticks", [](Scene& scene, int frame) { scene.names[1]->setText(countdown(frame)); }},
      {"the name grows and shrinks",
       [](Scene& scene, int frame) {
         scene.names[1]->setText(frame % 3 == 0 ? countdown(frame) + "秒" : frame % 3 == 1 ? "00" : countdown(frame));
       }},
      {"the name ticks every other frame",
       [](Scene& scene, int frame) {
         if (frame % 2 == 0) scene.names[1]->setText(countdown(frame));
       }},
      {"the name moves in its site as it ticks, every other frame",
       [](Scene& scene, int frame) {
         if (frame % 2 == 1) return;
         scene.names[1]->x = 11.5F * static_cast<float>(frame % 7);
         scene.names[1]->setText(countdown(frame));
       }},
      {"the name jumps along its site every fifth frame, left alone between",
       [](Scene& scene, int frame) {
         if (frame % 5 == 0) scene.names[1]->x = -4.0F * static_cast<float>(frame % 37);
       }},
      {"the name changes its colour",
       [](Scene& scene, int frame) { scene.names[1]->color = Color(static_cast<float>(frame * 7 % 256), 90, 200); }},
      // The way down to the name passes a group only where it changed in nothing of its own, nor beside the name.
      {"the name ticks, its site moving every fifth frame",
       [](Scene& scene, int frame) {
         scene.names[1]->setText(countdown(frame));
         if (frame % 5 == 0) scene.sites[1]->y = 2.5F * static_cast<float>(frame % 3);
       }},
      {"the name ticks, the site after its own jumping into sight and along every fifth frame",
       [](Scene& scene, int frame) {
         scene.names[1]->setText(countdown(frame));
         if (frame % 5 == 0) scene.sites[2]->x = 640 + 30.0F * static_cast<float>(frame % 3);
       }},
      {"a rect of the moved group jumps every fifth frame, left alone between",
       [](Scene& scene, int frame) {
         if (frame % 5 == 0) scene.moved->children()[1]->x = 40 - 9.5F * static_cast<float>(frame % 23);
       }},
      {"a rect of the moved group changes its colour",
       [](Scene& scene, int frame) {
         scene.moved->children()[1]->as<Rect>().fillColor = Color(static_cast<float>(frame * 11 % 256), 40, 60);
       }},
  };
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    for (const Writes& each : writes) {
      SCOPED_TRACE(each.what);
      Scene scene(holder);
      drawnAt(scene, 420);
      // To and fro between 3 and 6 px from where it walks, 4 px further each time it comes back.
      double walked = 420;
      for (int frame = 1; frame <= 160; ++frame) {
        SCOPED_TRACE(frame);
        if (frame % 2 == 0) walked += frame <= 80 ? 4 : -4;
        scene.view->scrollTo(kX, walked + (frame % 2 == 0 ? 3 : 6));
        each.write(scene, frame);
        ASSERT_EQ(nextFrameAgainstAFreshDrawing(scene), "") << "at " << scene.view->scrollOffset(kX);
      }
    }
  }
}

TEST(WrittenWhileScrolled, AViewScrolledAloneIsWhatTheTreeDrawsAnewWhateverIsWrittenAroundIt) {
  // A frame whose only write is the view's offset draws only the view, on the canvas that its holder gave it in the
  // frame before, its content moved: as rects near its edges it draws more or fewer commands, and what follows it in
  // the frame moves along, as do the runs of the groups above it. Around it, or inside, something is written now and
  // then, in the same frame or the next: each frame is what the tree draws anew, and a rect draws again only as it
  // nears an edge (a run left where it was would give the patch up, and all in sight would draw anew).
  struct Around {
    ui::Text* inHolder = nullptr;
    ui::Text* onStage = nullptr;
  };
  struct Case {
    const char* what;
    std::function<void(Scene&, Around&, int frame)> write;
    int draws;  ///< at most, of the rects, in 120 frames
  };
  const Case cases[] = {
      {"nothing else", [](Scene&, Around&, int) {}, 200},
      {"its holder moves every seventh frame",
       [](Scene& scene, Around&, int frame) {
         if (frame % 7 == 0) scene.view->parent()->x = 375 + 2.5F * static_cast<float>(frame % 3);
       },
       650},
      {"a text after it in its holder grows and shrinks every fifth frame",
       [](Scene&, Around& around, int frame) {
         if (frame % 5 == 0) around.inHolder->setText(frame % 10 == 0 ? "after" : "after the view, longer");
       },
       200},
      {"a text after its holder grows and shrinks every third frame",
       [](Scene&, Around& around, int frame) {
         if (frame % 3 == 0) around.onStage->setText(frame % 6 == 0 ? "below" : "below the holder, longer");
       },
       200},
      {"a name inside ticks every fourth frame",
       [](Scene& scene, Around&, int frame) {
         if (frame % 4 == 0) scene.names[1]->setText(countdown(frame));
       },
       200},
      {"the view is hidden and shown every ninth frame",
       [](Scene& scene, Around&, int frame) {
         if (frame % 9 == 0) scene.view->isVisible = !scene.view->isVisible;
       },
       300},
  };
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    for (const Case& each : cases) {
      SCOPED_TRACE(each.what);
      Scene scene(holder);
      Around around{
          &scene.view->parent()->insertWithTag("after", cUI::newText({.text = "after", .size = 20})).as<ui::Text>(),
          &scene.stage.root().insertWithTag("below", cUI::newText({.text = "below", .size = 20})).as<ui::Text>()};
      around.onStage->y = 1200;
      drawnAt(scene, 420);
      // To and fro between 3 and 6 px from where it walks, 9 px further each time it comes back, and at the end of
      // its range for a while.
      double walked = 420;
      CountedRect::draws = 0;
      for (int frame = 1; frame <= 120; ++frame) {
        SCOPED_TRACE(frame);
        if (frame % 2 == 0) walked += frame <= 60 ? 9 : -9;
        const bool isAtEnd = frame > 90 && frame <= 100;
        scene.view->scrollTo(kX, isAtEnd ? 1e6 : walked + (frame % 2 == 0 ? 3 : 6));
        each.write(scene, around, frame);
        const DrawList drawn = scene.stage.frame(1 / 60.0F);
        const int draws = CountedRect::draws;
        ASSERT_EQ(difference(drawn, drawnAnew(scene.stage)), "") << "at " << scene.view->scrollOffset(kX);
        CountedRect::draws = draws;  // the drawing to compare with counts for nothing
      }
      EXPECT_LE(CountedRect::draws, each.draws);
    }
  }
}

TEST(WrittenWhileScrolled, AnElementWrittenAloneNearAnEdgeIsDrawnAnewAsTheViewMovesOnWithNothingWritten) {
  // A name written alone as the view moves jumps to somewhere along its site, near an edge of the view or across one;
  // then the view moves on by 3 px a frame with nothing written: the groups above the name must hold how far it may
  // move now, not how far it might where it stood before.
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    for (int jump = 0; jump < 40; ++jump) {
      SCOPED_TRACE(jump);
      Scene scene(holder);
      drawnAt(scene, 420);
      for (int frame = 1; frame <= 10; ++frame) {
        SCOPED_TRACE(frame);
        scene.view->scrollTo(kX, 420 + 3.0 * frame);
        if (frame == 1) scene.names[1]->setText(countdown(frame));
        if (frame == 2) scene.names[1]->x = -7.5F * static_cast<float>(jump);
        ASSERT_EQ(nextFrameAgainstAFreshDrawing(scene), "") << "at " << scene.view->scrollOffset(kX);
      }
    }
  }
}

TEST(WrittenWhileScrolled, RandomWritesAsTheViewMovesGiveWhatTheTreeDrawsAnew) {
  // Each frame the view moves by a step of no round number, or jumps, along one axis or both, and a seeded draw of the
  // writes above is made in it, and of others: a rect's colour, one taken out or put back, a site turned.
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    for (unsigned seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(seed);
      std::mt19937 random(seed);
      auto chance = [&](unsigned percent) { return random() % 100 < percent; };
      Scene scene(holder);
      scene.stage.frame();
      double along[2] = {420, 0};
      Owned aside;
      for (int frame = 1; frame <= 150; ++frame) {
        SCOPED_TRACE(frame);
        for (Axis axis : {kX, kY}) {
          if (axis == kY && !chance(30)) continue;
          along[axis] += chance(5) ? static_cast<double>(random() % 900) - 450
                                   : (static_cast<double>(random() % 1300) - 650) / 97.0;
          along[axis] = std::max(along[axis], 0.0);
          scene.view->scrollTo(axis, along[axis]);
        }
        if (chance(60)) scene.names[random() % 4]->setText(countdown(frame));
        if (chance(15)) scene.line->setText(chance(50) ? "short" : "a line long enough to run past both edges, longer");
        if (chance(15)) scene.moved->x = static_cast<float>(300 + random() % 700);
        if (chance(10)) scene.sites[random() % 4]->isVisible = chance(70);
        if (chance(10)) scene.sites[random() % 4]->rotation = static_cast<float>(random() % 4) * 7.5F;
        if (auto* rect = dynamic_cast<Rect*>(scene.view->children()[random() % 30].get()); rect && chance(10)) {
          rect->fillColor = Color(static_cast<float>(random() % 256), 120, 60);
        }
        if (chance(5) && !aside) {
          aside = scene.view->children()[random() % 30]->detach();
        } else if (aside && chance(20)) {
          scene.view->insertWithTag("rect", std::move(aside));
        }
        const DrawList drawn = scene.stage.frame(1 / 60.0F);
        ASSERT_EQ(difference(drawn, drawnAnew(scene.stage)), "")
            << "at " << scene.view->scrollOffset(kX) << ", " << scene.view->scrollOffset(kY);
      }
    }
  }
}

TEST(WrittenWhileScrolled, OnlyWhatWasWrittenAndWhatNearsAnEdgeDrawsAnew) {
  // The name of a site ticks each frame as the view moves 3 px: the rects, which nothing writes, are moved, and drawn
  // again only as the view nears where one would come into sight or leave it.
  Scene scene(kHolders[0]);
  scene.stage.frame();
  scene.view->scrollTo(kX, 400);
  scene.stage.frame();
  CountedRect::draws = 0;
  constexpr int kFrames = 40;
  for (int frame = 1; frame <= kFrames; ++frame) {
    scene.view->scrollTo(kX, 400 + 3.0 * frame);
    scene.names[1]->setText(countdown(frame));
    const DrawList drawn = scene.stage.frame(1 / 60.0F);
    const int draws = CountedRect::draws;
    ASSERT_EQ(difference(drawn, drawnAnew(scene.stage)), "");
    CountedRect::draws = draws;  // the drawing to compare with counts for nothing
  }
  // Drawn anew with the content each frame, they would draw 1,200 times.
  EXPECT_LT(CountedRect::draws, kFrames);
  EXPECT_GT(CountedRect::draws, 0);
}

TEST(WrittenWhileScrolled, AViewsOwnOptionsWrittenAsItGoesToAndFroAreDrawnInThatFrameAndAfter) {
  // The catalog's search map goes to and fro between 3 and 6 px, a frame that knows the view's state from the one
  // before where only its offsets were written; in one frame an option of the view is also written, before its scroll
  // or after it, the scroll moving the view or leaving it where it was, and three frames on it is put back. Each frame
  // is what the tree draws anew.
  struct Option {
    const char* name;
    std::function<void(ScrollView&)> write, putBack;
  };
  const Option options[] = {
      {"its background", [](ScrollView& view) { view.hideBackground = !view.hideBackground; },
       [](ScrollView& view) { view.hideBackground = !view.hideBackground; }},
      {"its left padding", [](ScrollView& view) { view.leftPadding = view.leftPadding + 7.5F; },
       [](ScrollView& view) { view.leftPadding = view.leftPadding - 7.5F; }},
      {"its top padding", [](ScrollView& view) { view.topPadding = view.topPadding + 11; },
       [](ScrollView& view) { view.topPadding = view.topPadding - 11; }},
      {"its width", [](ScrollView& view) { view.setWidth(view.extent().x - 40); },
       [](ScrollView& view) { view.setWidth(view.extent().x + 40); }},
      {"its height", [](ScrollView& view) { view.setHeight(view.extent().y - 25.5F); },
       [](ScrollView& view) { view.setHeight(view.extent().y + 25.5F); }},
      {"its anchor", [](ScrollView& view) { view.anchorX = view.anchorX + 0.25F; },
       [](ScrollView& view) { view.anchorX = view.anchorX - 0.25F; }},
      {"its place", [](ScrollView& view) { view.x = view.x + 9; }, [](ScrollView& view) { view.x = view.x - 9; }},
      {"its alpha", [](ScrollView& view) { view.alpha = 0.5F; }, [](ScrollView& view) { view.alpha = 1; }},
      {"its visibility", [](ScrollView& view) { view.isVisible = false; },
       [](ScrollView& view) { view.isVisible = true; }},
      {"its horizontal scrolling", [](ScrollView& view) { view.horizontalScrollDisabled = true; },
       [](ScrollView& view) { view.horizontalScrollDisabled = false; }},
  };
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    for (const Option& option : options) {
      SCOPED_TRACE(option.name);
      for (const int way : {0, 1, 2}) {
        const bool isAfter = way != 0, staysPut = way == 2;
        SCOPED_TRACE(!isAfter ? "before the scroll" : staysPut ? "after a scroll that stays put" : "after the scroll");
        support::SearchMapUnderAParent map(holder.rotation, holder.xScale, holder.yScale);
        map.stage.frame();
        double offset = 3;
        for (int frame = 0; frame < 10; ++frame) {
          SCOPED_TRACE(frame);
          const std::function<void(ScrollView&)>* write = frame == 4   ? &option.write
                                                          : frame == 7 ? &option.putBack
                                                                       : nullptr;
          if (write && !isAfter) (*write)(*map.view);
          if (!write || !staysPut) offset = offset == 3 ? 6 : 3;
          map.view->scrollTo(kX, offset);
          if (write && isAfter) (*write)(*map.view);
          const DrawList drawn = map.stage.frame(1 / 60.0F);
          ASSERT_EQ(difference(drawn, drawnAnew(map.stage)), "") << "at " << map.view->scrollOffset(kX);
        }
      }
    }
  }
}

TEST(WrittenWhileScrolled, ANameThatTicksAsTheViewGoesToAndFroShowsItsOtherFieldsWrittenWithItsText) {
  // A countdown's text in the search map, written each frame as the view goes to and fro, is taken as written without
  // comparing the rest of it; in one frame another of its fields is written too, before its text or after, and three
  // frames on it is put back, alone in its frame. Each frame is what the tree draws anew.
  struct Written {
    const char* name;
    std::function<void(ui::Label&, bool isPutBack)> write;
  };
  const Written fields[] = {
      {"its colour", [](ui::Label& name, bool isPutBack) { name.color = isPutBack ? kWhite : Color(250, 40, 40); }},
      {"its alpha", [](ui::Label& name, bool isPutBack) { name.alpha = isPutBack ? 1 : 0.4F; }},
      {"its place", [](ui::Label& name, bool isPutBack) { name.x = name.x + (isPutBack ? -13.5F : 13.5F); }},
      {"its scale", [](ui::Label& name, bool isPutBack) { name.xScale = isPutBack ? 1 : 1.5F; }},
  };
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    for (const Written& field : fields) {
      SCOPED_TRACE(field.name);
      for (const bool isAfter : {false, true}) {
        SCOPED_TRACE(isAfter ? "after its text" : "before its text");
        support::SearchMapUnderAParent map(holder.rotation, holder.xScale, holder.yScale);
        // A name that the view shows, whose commands a stale frame would keep.
        ui::Label* name = nullptr;
        const Box view = toStage(*map.view)(map.view->box());
        for (const ui::Object* each : support::allElements(*map.view)) {
          if (auto* label = dynamic_cast<const ui::Label*>(each);
              label && !name && support::isShown(*label) && toStage(*label)(label->box()).overlaps(view)) {
            name = const_cast<ui::Label*>(label);
          }
        }
        ASSERT_NE(name, nullptr);
        map.stage.frame();
        for (int frame = 0; frame < 10; ++frame) {
          SCOPED_TRACE(frame);
          const bool writes = frame == 4 || frame == 7, isAlone = frame == 7;
          if (!isAlone) map.view->scrollTo(kX, frame % 2 == 0 ? 3 : 6);
          if (writes && !isAfter) field.write(*name, isAlone);
          if (!isAlone) name->setText(countdown(frame));
          if (writes && isAfter) field.write(*name, isAlone);
          const DrawList drawn = map.stage.frame(1 / 60.0F);
          ASSERT_EQ(difference(drawn, drawnAnew(map.stage)), "") << "at " << map.view->scrollOffset(kX);
        }
      }
    }
  }
}

TEST(WrittenWhileScrolled, ARankListDraggedAsItsRowsTickIsWhatItDrawsAnewUnderEveryParent) {
  // A list of timed rows dragged by 15 px a frame while the first row in sight writes its time, and, in a plain scroll
  // view beside it, the catalog's search map scrolled by 3 px as one of its names ticks.
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    support::SearchMapUnderAParent searchMap(holder.rotation, holder.xScale, holder.yScale);
    Stage& stage = searchMap.stage;
    Group& parent = searchMap.parent;
    ScrollView& view = *searchMap.view;
    ui::Label* name = searchMap.name;
    auto& list = parent.insertWithTag("list", cUI::newCusList({.width = 300, .height = 400, .x = -150, .y = -300}))
                     .as<ui::CusList>();
    auto make = [](std::size_t) {
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newRect({.width = 280, .height = 60}));
      row.insertWithTag("time", cUI::newText({.text = countdown(0)}));
      return row;
    };
    list.setRows({200, make, [](ui::PrefabRoot&, std::size_t) {}});
    ASSERT_NE(name, nullptr);
    stage.frame();
    const double middle = view.scrollRange(kX) / 2;
    for (int frame = 1; frame <= 40; ++frame) {
      SCOPED_TRACE(frame);
      view.scrollTo(kX, middle + 3.0 * (frame % 20 - 10));
      name->setText(countdown(frame));
      for (const Owned& row : list.children()) {
        if (auto* time = row->asGroup()->findChild<ui::Text>("time")) time->setText(countdown(frame));
      }
      list.scrollTo(kY, 15.0 * frame);
      const DrawList drawn = stage.frame(1 / 60.0F);
      ASSERT_EQ(difference(drawn, drawnAnew(stage)), "") << "at " << view.scrollOffset(kX);
    }
  }
}

}  // namespace
