// A scroll view whose content is written at a few places, frame after frame, measures again only what lies on the way
// down to them; yet its range, its offsets and every frame are those of a fresh stage that measures it all.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "support/countedBounds.hpp"
#include "support/trees.hpp"
#include "ui/cUI.hpp"
#include "ui/label.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using Counted = support::CountedBounds;

/// A view of 200 on a stage of 300, without bouncing, so that its offsets stay within its range: rows of its own, and
/// a map nested three groups deep, whose plate reaches 700 across and 600 down, with a name at the bottom of the way.
struct Content {
  explicit Content(Stage& stage) {
    view = &stage.root()
                .insertWithTag("view", cUI::newScrollView(
                                           {.width = 200, .height = 200, .x = 150, .y = 150, .isBounceEnabled = false}))
                .as<ScrollView>();
    for (int each = 0; each < 3; ++each) {
      Object& row = view->insertWithTag("row", cUI::newRect({120, 40}));
      row.x = 60, row.y = 20 + 50.0F * static_cast<float>(each);
      rows[each] = &row;
    }
    map = &view->insertWithTag("map", cUI::newGroup()).as<Group>();
    map->x = 10, map->y = 160;
    Object& plate = map->insertWithTag("plate", cUI::newRect({700, 440}));
    plate.anchorX = plate.anchorY = 0;
    layer = &map->insertWithTag("layer", cUI::newGroup()).as<Group>();
    layer->x = 40;
    site = &layer->insertWithTag("site", cUI::newGroup()).as<Group>();
    site->x = 300, site->y = 200;
    site->insertWithTag("house", cUI::newRect({80, 60}));
    name = &site->insertWithTag("name", cUI::newRect({60, 20}));
    name->y = 40;
    other = &layer->insertWithTag("other", cUI::newRect({50, 50}));
    other->x = 100, other->y = 100;
  }

  ScrollView* view;
  Object* rows[3];
  Group *map, *layer, *site;
  Object *name, *other;
};

/// What a controller sets before frame `frame`, from 1 on.
struct Change {
  std::string what;
  std::function<void(Content& content, int frame)> make;
};

float wave(int frame, float low, float high) {
  const int step = frame % 8;
  return low + (high - low) * static_cast<float>(step < 4 ? step : 8 - step) / 4;
}

const Change kChanges[] = {
    {"the name, written as a countdown, stays within the plate",
     [](Content& content, int frame) { content.name->setWidth(wave(frame, 30, 90)); }},
    {"the name grows past the plate's far edges and shrinks back from them",
     [](Content& content, int frame) {
       content.name->x = wave(frame, 0, 700);
       content.name->y = wave(frame, 0, 500);
     }},
    {"the name, grown past the far edges, shrinks back to within, and stays there",
     [](Content& content, int frame) { content.name->setWidth(frame < 6 ? 1400 : 30); }},
    {"the name moves past the near edges",
     [](Content& content, int frame) {
       content.name->x = wave(frame, 0, -800);
       content.name->y = wave(frame, 40, -700);
     }},
    {"the name is mirrored, turned, squeezed to nothing and hidden",
     [](Content& content, int frame) {
       Object& name = *content.name;
       name.x = 500;
       name.xScale = frame % 4 == 1 ? -1.0F : frame % 4 == 2 ? 0.0F : 1.0F;
       name.rotation = frame % 3 == 0 ? 90.0F : 0.0F;
       name.isVisible = frame % 5 != 4;
     }},
    {"the name, and the site and the layer above it, written in turn",
     [](Content& content, int frame) {
       if (frame % 4 == 0) content.name->x = wave(frame, 0, 600);
       if (frame % 4 == 1) content.site->x = wave(frame, -100, 500);
       if (frame % 4 == 2) content.site->isVisible = frame % 8 == 6;
       if (frame % 4 == 3) content.layer->yScale = frame % 8 == 3 ? 2.0F : 1.0F;
     }},
    {"the name and the site it lies in, in one frame",
     [](Content& content, int frame) {
       content.name->x = wave(frame, 0, 600);
       content.site->x = wave(frame + 3, -100, 500);
       content.site->isVisible = frame % 6 != 5;
     }},
    {"the name stands far out, where a box of floats loses its last bits",
     [](Content& content, int frame) {
       content.name->x = frame % 2 == 0 ? -1e9F : 3e7F + static_cast<float>(frame);
       content.name->setWidth(frame % 3 == 0 ? 2e9F : 60);
     }},
    {"the site is taken out, another put in its place, and its name written",
     [](Content& content, int frame) {
       if (frame % 8 == 6) {
         content.site->removeSelf();
         content.site = &content.layer->insertWithTag("site", cUI::newGroup()).as<Group>();
         content.site->x = static_cast<float>(100 * (frame % 5));
         content.name = &content.site->insertWithTag("name", cUI::newRect({60, 20}));
       }
       content.name->x = wave(frame, 0, 700);
     }},
    {"the plate, the farthest, shrinks and grows past the name",
     [](Content& content, int frame) {
       content.name->x = 380;
       content.map->child("plate").setWidth(wave(frame, 100, 800));
     }},
    {"a row of the view's own, and then the name, written in turn",
     [](Content& content, int frame) {
       if (frame % 2 == 0) content.rows[1]->setWidth(wave(frame, 120, 1200));
       if (frame % 2 == 1) content.name->x = wave(frame, 0, 900);
     }},
    {"the name and a rect beside its site, in one frame",
     [](Content& content, int frame) {
       content.name->x = wave(frame, 0, 800);
       content.other->y = wave(frame + 2, 0, 900);
     }},
    {"the last row, the view's child that reaches farthest down, shrinks and grows",
     [](Content& content, int frame) {
       content.name->y = 40;
       content.rows[2]->y = wave(frame, 100, 1000);
     }},
};

using Bits = std::array<std::uint64_t, 4>;
Bits rangeAndOffsets(const ScrollView& view) {
  return {std::bit_cast<std::uint64_t>(view.scrollRange(kX)), std::bit_cast<std::uint64_t>(view.scrollRange(kY)),
          std::bit_cast<std::uint64_t>(view.scrollOffset(kX)), std::bit_cast<std::uint64_t>(view.scrollOffset(kY))};
}

/// What a view showed after a frame: its range and offsets, to the bit, and the frame.
struct Shown {
  Bits bits;
  DrawList frame;
};

TEST(ScrollContent, AViewWrittenOnTheWayToOneElementScrollsAndDrawsAsAFreshOne) {
  constexpr int kFrames = 24;
  for (const Change& change : kChanges) {
    for (bool isAtTheEnd : {false, true}) {
      SCOPED_TRACE(change.what + (isAtTheEnd ? ", scrolled to the end" : ", scrolled to the middle"));
      // The frames first, with nothing else written between them, as a game's are.
      std::vector<Shown> shown;
      {
        Stage kept({300, 300});
        Content content(kept);
        kept.frame();
        for (Axis axis : {kX, kY}) {
          content.view->scrollTo(axis, isAtTheEnd ? 1e9 : content.view->scrollRange(axis) / 2);
        }
        kept.frame(1 / 60.0F);
        for (int frame = 1; frame <= kFrames; ++frame) {
          change.make(content, frame);
          const DrawList& drawn = kept.frame(1 / 60.0F);
          shown.push_back({rangeAndOffsets(*content.view), drawn});
        }
      }
      // Then, for each, a fresh stage of the same tree, set as every frame so far set it, and scrolled to where the
      // view stood, which its own range would take back were that past its end.
      for (int frame = 1; frame <= kFrames && !testing::Test::HasFailure(); ++frame) {
        const Shown& then = shown[static_cast<std::size_t>(frame - 1)];
        Stage fresh({300, 300});
        Content same(fresh);
        for (int each = 1; each <= frame; ++each) change.make(same, each);
        for (Axis axis : {kX, kY}) same.view->scrollTo(axis, std::bit_cast<double>(then.bits[2 + axis]));
        EXPECT_EQ(then.bits, rangeAndOffsets(*same.view)) << "frame " << frame;
        EXPECT_TRUE(then.frame == fresh.frame(1 / 60.0F)) << "frame " << frame;
      }
    }
  }
}

/// The building-map search, its map scrolled, with the first text that shows in it, as the bench's countdown writes it.
struct SearchMap {
  explicit SearchMap(Stage& stage) {
    const LogSink previous = setLogSink([](std::string_view) {});
    ui::PrefabRoot& screen = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                                 .create()
                                 .insertInto(stage.root(), "screen");
    setLogSink(previous);
    view = &screen.field<ScrollView>("_cusScrollView");
    for (const ui::Object* each : support::allElements(*view)) {
      if (auto* label = dynamic_cast<const ui::Label*>(each); label && !text && support::isShown(*label)) {
        text = const_cast<ui::Label*>(label);
      }
    }
  }

  ScrollView* view = nullptr;
  ui::Label* text = nullptr;
};

TEST(ScrollContent, ACountdownInTheSearchMapKeepsItsRangeAsAFreshScreensWhereverItStands) {
  // The text is written each frame; now and then it is moved past the map's far edge, or out of the way, and back.
  constexpr int kFrames = 40;
  const std::string texts[] = {"12", "13", "A name much longer than any building's", ""};
  auto write = [&texts](const SearchMap& map, float x, int frame) {
    map.text->setText(texts[frame % 4]);
    map.text->x = frame % 10 == 7 ? x + 2500 : frame % 10 == 8 ? x - 3000 : x;
  };
  for (double part : {0.5, 1.0}) {
    SCOPED_TRACE(part == 1 ? "scrolled to the end" : "scrolled to the middle");
    std::vector<Shown> shown;
    float x = 0;
    {
      Stage kept({750, 1334});
      SearchMap map(kept);
      ASSERT_NE(map.text, nullptr);
      kept.frame();
      map.view->scrollTo(kX, map.view->scrollRange(kX) * part);
      kept.frame(1 / 60.0F);
      x = map.text->x;
      for (int frame = 1; frame <= kFrames; ++frame) {
        write(map, x, frame);
        const DrawList& drawn = kept.frame(1 / 60.0F);
        shown.push_back({rangeAndOffsets(*map.view), drawn});
      }
    }
    for (int frame = 1; frame <= kFrames && !testing::Test::HasFailure(); ++frame) {
      const Shown& then = shown[static_cast<std::size_t>(frame - 1)];
      Stage fresh({750, 1334});
      SearchMap same(fresh);
      write(same, x, frame);
      same.view->scrollTo(kX, std::bit_cast<double>(then.bits[2]));
      EXPECT_EQ(then.bits, rangeAndOffsets(*same.view)) << "frame " << frame;
      EXPECT_TRUE(then.frame == fresh.frame(1 / 60.0F)) << "frame " << frame;
    }
  }
}

/// 40 sites of two counted rects and a text in a map, in a view scrolled past its start.
struct CountedSites {
  explicit CountedSites(Stage& stage) {
    view = &stage.root()
                .insertWithTag("view", cUI::newScrollView({.width = 200, .height = 200, .x = 150, .y = 150}))
                .as<ScrollView>();
    auto& map = view->insertWithTag("map", cUI::newGroup()).as<Group>();
    for (int each = 0; each < kSites; ++each) {
      auto& site = map.insertWithTag("site", cUI::newGroup()).as<Group>();
      const int column = each % 8, row = each / 8;
      site.x = 30.0F * static_cast<float>(column), site.y = 90.0F * static_cast<float>(row);
      sites[each] = &site;
      houses[each] = &site.insertWithTag("house", makeOwned<Counted>());
      names[each] = &site.insertWithTag("name", makeOwned<Counted>());
      texts[each] = &site.insertWithTag("text", cUI::newText({.text = "12", .size = 20})).as<ui::Text>();
      texts[each]->y = 30;
    }
    stage.frame();
    view->scrollTo(kY, 100);
  }

  static constexpr int kSites = 40;
  ScrollView* view;
  Group* sites[kSites];
  Object *houses[kSites], *names[kSites];
  ui::Text* texts[kSites];
};

TEST(ScrollContent, AWrittenElementIsAllThatIsMeasuredAgain) {
  // The first frame that writes a site's name may measure each counted rect once, and learns the way to it; each frame
  // after that writes it again measures no more than its own box. Every frame's range, offsets and draw list are
  // those of a fresh stage of the same tree, built once the frames are done: building notes writes of its own.
  struct Step {
    std::string what;
    int name;
    bool isAgain;
  };
  const Step steps[] = {
      {"the first write", 7, false}, {"the next", 7, true}, {"again", 7, true},
      {"another name", 30, false},   {"again", 30, true},   {"the first again", 7, false},
  };
  constexpr int kAll = 2 * CountedSites::kSites;
  std::vector<Shown> shown;
  {
    Stage stage({300, 300});
    CountedSites sites(stage);
    stage.frame(1 / 60.0F);
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      sites.names[step.name]->x += 1;
      Counted::taken = 0;
      const DrawList& drawn = stage.frame(1 / 60.0F);
      EXPECT_LE(Counted::taken, step.isAgain ? 1 : kAll) << "boxes taken, of the " << kAll << " in the map";
      shown.push_back({rangeAndOffsets(*sites.view), drawn});
    }
  }
  for (std::size_t done = 0; done < std::size(steps); ++done) {
    SCOPED_TRACE(steps[done].what);
    Stage fresh({300, 300});
    CountedSites same(fresh);
    for (std::size_t each = 0; each <= done; ++each) same.names[steps[each].name]->x += 1;
    for (Axis axis : {kX, kY}) same.view->scrollTo(axis, std::bit_cast<double>(shown[done].bits[2 + axis]));
    EXPECT_EQ(shown[done].bits, rangeAndOffsets(*same.view));
    EXPECT_TRUE(shown[done].frame == fresh.frame(1 / 60.0F));
  }
}

TEST(ScrollContent, WritesToSomeSitesMeasureOnlyThoseAndFindTheBoxAFreshViewDoes) {
  // Each frame writes two sites of the map, one of them set out past the others, where it alone reaches farthest, so
  // that the way ends at the map: the sites' boxes are kept, and only what a write may have moved or sized is measured
  // again, a site's own rects counted where they are. The first frame measures all, and so does one whose writes the
  // way doesn't know, and the next, as one that writes a place for the first time.
  constexpr int kNear = 5, kFar = 39, kFrames = 12, kAll = 2 * CountedSites::kSites;
  struct Case {
    std::string what;
    std::function<void(CountedSites& sites, int frame)> write;
    /// The most rects measured in a frame after the first, and frames that may measure all: the first to write a
    /// place, and the one after a write that the way doesn't know.
    int most;
    std::vector<int> wholeAt;
  };
  auto countdown = [](int frame) { return std::to_string(10 + frame % 90); };
  auto setOut = [](CountedSites& sites) {
    sites.sites[kFar]->x = 420;
    sites.sites[kFar]->y = 520;
  };
  const Case cases[] = {
      {"an alpha",
       [](CountedSites& sites, int frame) {
         sites.names[kNear]->alpha = frame % 2 == 0 ? 0.5F : 1.0F;
         sites.sites[kFar]->alpha = frame % 3 == 0 ? 0.25F : 1.0F;
       },
       0,
       {}},
      {"a text as wide as it was",
       [&](CountedSites& sites, int frame) {
         sites.texts[kNear]->setText(countdown(frame));
         sites.texts[kFar]->setText(countdown(frame + 7));
       },
       0,
       {}},
      {"a text that grows and shrinks past the far edge",
       [&](CountedSites& sites, int frame) {
         sites.texts[kNear]->setText(countdown(frame));
         sites.texts[kFar]->setText(std::string(static_cast<std::size_t>(1 + 7 * (frame % 4)), '8'));
       },
       0,
       {}},
      {"a rect moved to and fro past the far edges, or another of its site sized, and one of another site moved",
       [](CountedSites& sites, int frame) {
         if (frame % 3 != 2) {
           sites.names[kFar]->x = wave(frame, 0, 400);
           sites.names[kFar]->y = wave(frame + 1, 0, 300);
         } else {
           sites.houses[kFar]->setWidth(wave(frame, 40, 900));
         }
         sites.names[kNear]->x = wave(frame, 0, -400);
       },
       1,
       {2}},
      {"a site moved, turned and scaled, and a rect of another",
       [](CountedSites& sites, int frame) {
         sites.sites[kFar]->x = wave(frame, 420, 900);
         sites.sites[kFar]->rotation = frame % 3 == 1 ? 30.0F : 0.0F;
         sites.sites[kFar]->yScale = frame % 4 == 2 ? 3.0F : 1.0F;
         sites.houses[kNear]->xScale = wave(frame, 1, 12);
       },
       0,
       {}},
      {"a site and a rect hidden and shown",
       [](CountedSites& sites, int frame) {
         sites.sites[kFar]->isVisible = frame % 3 != 1;
         sites.names[kNear]->isVisible = frame % 2 == 0;
         sites.names[kNear]->x = wave(frame, 0, -200);
       },
       3,
       {}},
      {"a rect inserted between a site's own, which then moves",
       [](CountedSites& sites, int frame) {
         if (frame == 4) {
           Group& site = *sites.sites[kFar];
           Owned text = sites.texts[kFar]->detach();
           site.insertWithTag("porch", makeOwned<Counted>(Vec{30, 600})).x = 40;
           site.insertWithTag("text", std::move(text));
         }
         sites.names[kFar]->x = wave(frame, 0, 300);
         sites.names[kNear]->x = wave(frame, 0, -100);
       },
       0,
       {4, 5}},
      {"a site written alone between, whose way the view learns, and then the two again",
       [](CountedSites& sites, int frame) {
         if (frame == 6) {
           sites.sites[9]->x += 400;
           return;
         }
         sites.names[kFar]->x = wave(frame, 0, 300);
         sites.names[kNear]->y = wave(frame, 0, -100);
       },
       0,
       {6, 7}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<Shown> shown;
    {
      Stage stage({300, 300});
      CountedSites sites(stage);
      setOut(sites);
      stage.frame(1 / 60.0F);
      for (int frame = 1; frame <= kFrames; ++frame) {
        each.write(sites, frame);
        Counted::taken = 0;
        const DrawList& drawn = stage.frame(1 / 60.0F);
        const bool isWhole = frame == 1 || std::ranges::find(each.wholeAt, frame) != each.wholeAt.end();
        EXPECT_LE(Counted::taken, isWhole ? kAll + 1 : each.most) << "rects measured in frame " << frame;
        shown.push_back({rangeAndOffsets(*sites.view), drawn});
      }
    }
    for (int frame = 1; frame <= kFrames && !testing::Test::HasFailure(); ++frame) {
      const Shown& then = shown[static_cast<std::size_t>(frame - 1)];
      Stage fresh({300, 300});
      CountedSites same(fresh);
      setOut(same);
      for (int done = 1; done <= frame; ++done) each.write(same, done);
      for (Axis axis : {kX, kY}) same.view->scrollTo(axis, std::bit_cast<double>(then.bits[2 + axis]));
      EXPECT_EQ(then.bits, rangeAndOffsets(*same.view)) << "frame " << frame;
      EXPECT_TRUE(then.frame == fresh.frame(1 / 60.0F)) << "frame " << frame;
    }
  }
}

/// Sites as CountedSites sets them out, as many as asked, eight a line, in the map of a view scrolled down by 100.
struct ManySites {
  ManySites(Stage& stage, int count) {
    view = &stage.root()
                .insertWithTag("view", cUI::newScrollView({.width = 200, .height = 200, .x = 150, .y = 150}))
                .as<ScrollView>();
    auto& map = view->insertWithTag("map", cUI::newGroup()).as<Group>();
    for (int each = 0; each < count; ++each) {
      auto& site = map.insertWithTag("site", cUI::newGroup()).as<Group>();
      const int column = each % 8, row = each / 8;
      site.x = 30.0F * static_cast<float>(column), site.y = 90.0F * static_cast<float>(row);
      sites.push_back(&site);
      houses.push_back(&site.insertWithTag("house", makeOwned<Counted>()));
      names.push_back(&site.insertWithTag("name", makeOwned<Counted>()));
      texts.push_back(&site.insertWithTag("text", cUI::newText({.text = "12", .size = 20})).as<ui::Text>());
      texts.back()->y = 30;
    }
    stage.frame();
    view->scrollTo(kY, 100);
  }

  /// Writes the `kind`th of a site's fields with `value`: its text, as wide as so many eights; its name's place; its
  /// house's width; its alpha; its place.
  void write(std::size_t site, int kind, float value) {
    switch (kind) {
      case 0:
        texts[site]->setText(std::string(1 + static_cast<std::size_t>(value) % 9, '8'));
        break;
      case 1:
        names[site]->x = value;
        break;
      case 2:
        houses[site]->setWidth(value);
        break;
      case 3:
        sites[site]->alpha = value / 500;
        break;
      default:
        sites[site]->x = value;
    }
  }

  ScrollView* view;
  std::vector<Group*> sites;
  std::vector<Object*> houses, names;
  std::vector<ui::Text*> texts;
};

TEST(ScrollContent, ManyPlacesWrittenInAFrameFindTheRangeAndFrameAFreshViewDoes) {
  // Frames that write from a few to hundreds of the sites' places each, some the same place twice, among 40 sites and
  // among 400, each set of places written in several frames in turn, the view scrolled now and then: where the view
  // finds what each place lies in, among more places or more children than it walks, its range, offsets and every frame
  // are those of a fresh stage set alike.
  struct Write {
    std::size_t site;
    int kind;
    float value;
  };
  constexpr int kFrames = 24;
  for (const int count : {40, 400}) {
    SCOPED_TRACE(std::to_string(count) + " sites");
    std::mt19937 random(static_cast<unsigned>(count));
    std::vector<std::vector<Write>> writes(kFrames + 1);
    std::vector<Shown> shown;
    {
      Stage stage({300, 300});
      ManySites sites(stage, count);
      stage.frame(1 / 60.0F);
      std::vector<std::pair<std::size_t, int>> places;
      std::size_t far = 0;
      for (int frame = 1; frame <= kFrames; ++frame) {
        // Every fourth frame takes other places, a run of sites' fields from a few to hundreds, which the frames
        // after it write again in another order, so that each is found where the view found it.
        if (frame % 4 == 1) {
          places.clear();
          const std::size_t many = std::array<std::size_t, 4>{3, 40, 150, 600}[random() % 4];
          const std::size_t first = random() % sites.sites.size(), spread = 1 + random() % sites.sites.size();
          for (std::size_t each = 0; each < many; ++each) {
            places.emplace_back((first + random() % spread) % sites.sites.size(), static_cast<int>(random() % 5));
          }
          far = places.front().first;
          places.emplace_back(far, 4);
        }
        std::shuffle(places.begin(), places.end(), random);
        for (const auto& [site, kind] : places) {
          // One site of the set moves past all others, so that the range is where it stands.
          const bool isFar = site == far && kind == 4;
          const Write write{site, kind, static_cast<float>(isFar ? 400 + random() % 1'000 : random() % 60) + 0.37F};
          writes[static_cast<std::size_t>(frame)].push_back(write);
          sites.write(write.site, write.kind, write.value);
        }
        if (random() % 4 == 0) sites.view->scrollTo(kY, static_cast<double>(random() % 600) + 0.5);
        const DrawList& drawn = stage.frame(1 / 60.0F);
        shown.push_back({rangeAndOffsets(*sites.view), drawn});
      }
    }
    for (int frame = 1; frame <= kFrames && !testing::Test::HasFailure(); ++frame) {
      const Shown& then = shown[static_cast<std::size_t>(frame - 1)];
      Stage fresh({300, 300});
      ManySites same(fresh, count);
      for (int done = 1; done <= frame; ++done) {
        for (const Write& write : writes[static_cast<std::size_t>(done)])
          same.write(write.site, write.kind, write.value);
      }
      for (Axis axis : {kX, kY}) same.view->scrollTo(axis, std::bit_cast<double>(then.bits[2 + axis]));
      EXPECT_EQ(then.bits, rangeAndOffsets(*same.view)) << "frame " << frame;
      EXPECT_TRUE(then.frame == fresh.frame(1 / 60.0F)) << "frame " << frame;
    }
  }
}

}  // namespace
