// A stand-in fitted to what lies around it draws from the tree and its writes as they stand, whenever the writes came:
// the picture that a fresh stage draws of the same tree and writes.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/commandWords.hpp"
#include "display/frameWay.hpp"
#include "display/log.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/label.hpp"
#include "ui/placement.hpp"

namespace {

using display::Object;

constexpr display::Vec kScreen{750, 1334};

/// Where two frames first differ, in words; "" where they are the same.
std::string whereTheyDiffer(const display::DrawList& written, const display::DrawList& fresh) {
  std::size_t at = 0;
  while (at < written.size() && at < fresh.size() && written[at] == fresh[at]) ++at;
  if (at == written.size() && at == fresh.size()) return "";
  const auto words = [at](const display::DrawList& list) {
    return at < list.size() ? display::inWords(list[at]) : std::string("nothing");
  };
  return "command " + std::to_string(at) + ": " + words(written) + " against " + words(fresh);
}

/// How the screen's parent turns it.
enum class Parent { upright, mirrored, turned };

/// A screen of the catalog on a stage, in a parent as `parent` says.
struct OnStage {
  OnStage(std::string_view module, std::string_view factory, Parent parent) : stage(kScreen) {
    Object& holder = stage.root().insertWithTag("holder", cUI::newGroup());
    if (parent == Parent::mirrored) holder.xScale = -1, holder.x = kScreen.x;
    if (parent == Parent::turned) holder.rotation = 90, holder.x = kScreen.x;
    screen = &ui::insertPlaced(holder.as<display::Group>(), {module, factory}, kScreen);
  }
  display::Stage stage;
  ui::PrefabRoot* screen;
};

// A controller fills a text or scales a picture before the screen's first frame or after it: the stand-ins fitted to
// them draw the same either way, upright, mirrored or turned, and as they follow the write.
TEST(StandInFit, AWriteBeforeTheFirstFrameOrAfterItDrawsTheSamePicture) {
  struct Case {
    std::string_view module, factory;
    std::function<void(ui::PrefabRoot&)> write;
  };
  const Case cases[] = {
      // The plate behind a name grows with the name filled in.
      {"active.BWbattleView.BWbattleFabs1", "createChaoticFight",
       [](ui::PrefabRoot& screen) { screen.field<ui::Label>("_bm_attr").setText("第四赛季的排行榜冠军玩家"); }},
      // A band fitted to the screen, scaled about its middle.
      {"active.BWbattleView.BWbattleFabs1", "createFightPreview",
       [](ui::PrefabRoot& screen) { screen.child("img_2").xScale = 0.5; }},
      {"active.BWbattleView.BWbattleFabs1", "createFightPreview",
       [](ui::PrefabRoot& screen) { screen.child("img_2").xScale = 2; }},
  };
  for (const Case& each : cases) {
    for (Parent parent : {Parent::upright, Parent::mirrored, Parent::turned}) {
      SCOPED_TRACE(std::string(each.factory) + " in parent " + std::to_string(static_cast<int>(parent)));
      OnStage before(each.module, each.factory, parent), after(each.module, each.factory, parent);
      each.write(*before.screen);
      const display::DrawList first = after.stage.frame();
      each.write(*after.screen);
      const display::DrawList written = after.stage.frame();
      EXPECT_EQ(whereTheyDiffer(written, before.stage.frame()), "");
      EXPECT_NE(whereTheyDiffer(first, written), "") << "the write changes what the screen draws";
      EXPECT_EQ(after.stage.differenceFromAnew(), "");
    }
  }
}

// Name plates fitted to their names, as a timer or a score refills them frame after frame: one name, or several at
// once, whatever ways the frames take past the plates, draw what a fresh stage draws of the same names.
TEST(StandInFit, PlatesFollowTheirNamesFrameAfterFrame) {
  const auto build = [](display::Stage& stage) {
    std::vector<ui::Label*> names;
    for (int row = 0; row < 3; ++row) {
      auto& group = stage.root().insertWithTag("row", cUI::newGroup()).as<display::Group>();
      group.x = 375, group.y = 200 + 150 * row;
      group.insertWithTag("imgNameBg", cUI::newImage("plate.png"));
      names.push_back(&group.insertWithTag("name", cUI::newText({.size = 24})).as<ui::Label>());
    }
    return names;
  };
  const std::string_view texts[] = {"7", "1:05", "第四赛季的排行榜冠军", "ok", "12345678901234567890", "", "排行"};
  for (std::size_t written : {1U, 2U, 3U}) {
    SCOPED_TRACE(std::to_string(written) + " names a frame");
    display::Stage stage(kScreen);
    const std::vector<ui::Label*> names = build(stage);
    stage.frame();
    std::size_t frame = 0;
    for (std::string_view text : texts) {
      for (std::size_t each = 0; each < written; ++each) names[each]->setText(text);
      const display::DrawList& drawn = stage.frame();
      display::Stage fresh(kScreen);
      const std::vector<ui::Label*> again = build(fresh);
      for (std::size_t each = 0; each < written; ++each) again[each]->setText(text);
      EXPECT_EQ(whereTheyDiffer(drawn, fresh.frame()), "") << "frame " << ++frame;
    }
  }
}

/// Writes of the kinds a controller makes (place, scale, turn, anchor, alpha, visibility, a text), at random.
struct Writer {
  std::mt19937 random;
  float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
  void write(Object& element) {
    static constexpr std::string_view kTexts[] = {
        "", "7", "Text Label", "排行榜第四赛季", "a\nb", "1234567890123456789"};
    switch (random() % 9) {
      case 0:
        element.x = element.x + between(-50, 50);
        break;
      case 1:
        element.y = element.y + between(-50, 50);
        break;
      case 2:
        element.xScale = between(-2, 2);
        break;
      case 3:
        element.yScale = between(0.2F, 2);
        break;
      case 4:
        element.rotation = between(-180, 180);
        break;
      case 5:
        element.anchorX = between(0, 1), element.anchorY = between(0, 1);
        break;
      case 6:
        element.isVisible = !element.isVisible;
        break;
      case 7:
        element.alpha = between(0, 1);
        break;
      default:
        break;
    }
    if (auto* label = dynamic_cast<ui::Label*>(&element); label && random() % 2 == 0) {
      label->setText(kTexts[random() % std::size(kTexts)]);
    }
  }
};

void walk(Object& element, std::vector<Object*>& into) {
  into.push_back(&element);
  if (display::Group* group = element.asGroup()) {
    for (const display::Owned& child : group->children()) walk(*child, into);
  }
}

/// Writes six elements of `screen` at random in each of `rounds`, drawing a frame after each round where `stage` is
/// given.
void writeRounds(ui::PrefabRoot& screen, unsigned seed, int rounds, display::Stage* stage) {
  std::vector<Object*> elements;
  walk(screen, elements);
  Writer writer{std::mt19937(seed)};
  for (int round = 0; round < rounds; ++round) {
    for (int each = 0; each < 6; ++each) writer.write(*elements[writer.random() % elements.size()]);
    if (stage) stage->frame(0);
  }
}

// Of every screen of the catalog, each written at random over several frames draws what a fresh stage draws of the
// same tree given the same writes at once.
TEST(StandInFit, AScreenWrittenOverFramesDrawsWhatAFreshStageDrawsOfTheSameWrites) {
  const display::LogSink previous = display::setLogSink([](std::string_view) {});
  constexpr int kRounds = 4;
  std::size_t tried = 0, differing = 0;
  std::string first;
  for (std::size_t index = 0; index < catalog::all().size(); ++index) {
    const catalog::Entry& entry = catalog::all()[index];
    const auto seed = static_cast<unsigned>(index);
    OnStage written(entry.module, entry.factory, Parent::upright), fresh(entry.module, entry.factory, Parent::upright);
    written.stage.frame();
    writeRounds(*written.screen, seed, kRounds, &written.stage);
    writeRounds(*fresh.screen, seed, kRounds, nullptr);
    ++tried;
    const std::string difference =
        whereTheyDiffer(display::placed(written.stage.frame()), display::placed(fresh.stage.frame()));
    if (difference.empty()) continue;
    if (++differing == 1) first = std::string(entry.module) + " " + std::string(entry.factory) + ": " + difference;
  }
  display::setLogSink(previous);
  EXPECT_GT(tried, 3000U);
  EXPECT_EQ(differing, 0U) << "first " << first;
}

/// Where the plates and their names lie: each pair in a row of its own, all in the stage's root, each pair in a site of
/// a layer in a scroll view's content, or all in that content itself.
enum class Plates { inRows, inTheRoot, inSitesOfAView, inAView };

/// Plates fitted to the names they carry, three of them, laid as `plates` says under a parent as `parent` turns it;
/// the view, where there is one, scrolled to and fro by 3 px as frames pass.
struct NamePlates {
  NamePlates(Plates plates, Parent parent) : stage(kScreen) {
    auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<display::Group>();
    if (parent == Parent::mirrored) holder.xScale = -1, holder.x = kScreen.x;
    if (parent == Parent::turned) holder.rotation = 90, holder.x = kScreen.x;
    display::Group* in = plates == Plates::inTheRoot ? &stage.root() : &holder;
    if (plates == Plates::inSitesOfAView || plates == Plates::inAView) {
      view = &holder.insertWithTag("view", cUI::newScrollView({.width = 600, .height = 300, .isBounceEnabled = false}))
                  .as<display::ScrollView>();
      view->x = 75, view->y = 300;
      in = view;
      if (plates == Plates::inSitesOfAView) in = &view->insertWithTag("layer", cUI::newGroup()).as<display::Group>();
    }
    for (int row = 0; row < 3; ++row) {
      display::Group* group = in;
      const float x = plates == Plates::inAView || plates == Plates::inTheRoot ? 375 : 0;
      const float y = 200 + 150.0F * static_cast<float>(row);
      if (plates != Plates::inAView && plates != Plates::inTheRoot) {
        group = &in->insertWithTag("row", cUI::newGroup()).as<display::Group>();
        group->x = 300, group->y = y;
      }
      Object& plate = group->insertWithTag("imgNameBg", cUI::newImage("plate.png"));
      auto& name = group->insertWithTag("name", cUI::newText({.size = 24})).as<ui::Label>();
      if (group == in) plate.x = name.x = x, plate.y = name.y = y;
      names.push_back(&name);
    }
  }
  /// What frame `frame` writes: the first two names refilled as timers are, or the first alone where they lie in the
  /// view; or, `atRandom`, each of them refilled, moved or widened now and then; and the view 3 px along in odd frames.
  void writeFor(int frame, bool atRandom) {
    static constexpr std::string_view kTexts[] = {"7",   "1:05", "第四赛季的排行榜冠军", "ok", "12345678901234567890",
                                                  "排行"};
    std::mt19937 random(static_cast<unsigned>(frame) * 7919U + 13);
    for (std::size_t each = 0; each < (view ? 1U : 2U); ++each) {
      ui::Label& name = *names[each];
      if (!atRandom) {
        name.setText(kTexts[(frame + 2 * each) % std::size(kTexts)]);
        continue;
      }
      if (random() % 2 == 0) name.setText(kTexts[random() % std::size(kTexts)]);
      if (random() % 3 == 0) name.x = static_cast<float>(random() % 40);
      if (random() % 5 == 0) name.xScale = random() % 2 == 0 ? 1.0F : 1.5F;
    }
    if (view) view->scrollTo(display::kY, frame % 2 == 0 ? 40 : 43);
  }
  display::Stage stage;
  display::ScrollView* view = nullptr;
  std::vector<ui::Label*> names;
};

// Names refilled, moved and widened frame after frame with their plates in rows, in the root, or in a scroll view's
// content that goes to and fro, in sites of its own or in itself, under any parent: whatever way a frame takes, drawn
// at its ends, drawn alone, patched or moving the content it kept, every plate follows its name as a fresh stage of the
// same writes draws it.
TEST(StandInFit, PlatesFollowTheirNamesInTheRootAndInAViewThatMoves) {
  const char* const kLaid[] = {"in rows", "in the root", "in sites of a view", "in a view"};
  for (const bool atRandom : {false, true}) {
    const int frames = atRandom ? 60 : 12;
    for (Plates plates : {Plates::inRows, Plates::inTheRoot, Plates::inSitesOfAView, Plates::inAView}) {
      for (Parent parent : {Parent::upright, Parent::mirrored, Parent::turned}) {
        SCOPED_TRACE(std::string(atRandom ? "at random, " : "as timers, ") + kLaid[static_cast<int>(plates)] +
                     " in parent " + std::to_string(static_cast<int>(parent)));
        // Each frame as a fresh stage draws it, all drawn before the stage written frame after frame is made: a stage
        // drawn between two frames of another on the same thread would leave the other's ways nothing kept of where
        // its writes lay, and the art's stand-ins are the thread's that asked for them first.
        std::vector<display::DrawList> fresh;
        for (int frame = 0; frame <= frames; ++frame) {
          NamePlates anew(plates, parent);
          for (int each = 0; each <= frame; ++each) anew.writeFor(each, atRandom);
          fresh.push_back(anew.stage.frame());
        }
        NamePlates written(plates, parent);
        written.writeFor(0, atRandom);
        written.stage.frame();
        const display::FrameWays before = written.stage.waysTaken();
        for (int frame = 1; frame <= frames; ++frame) {
          written.writeFor(frame, atRandom);
          ASSERT_EQ(whereTheyDiffer(written.stage.frame(1 / 60.0F), fresh[frame]), "") << "frame " << frame;
        }
        // The view's frames move the content it kept.
        if (written.view) {
          EXPECT_NE(written.stage.waysTaken().takenSince(before) & (1U << static_cast<int>(display::FrameWay::moved)),
                    0U);
        }
      }
    }
  }
}

display::Group& groupAt(Object& top, std::initializer_list<std::string_view> tags) {
  Object* element = &top;
  for (std::string_view tag : tags) element = &element->as<display::Group>().child(tag);
  return element->as<display::Group>();
}

// The controllers' own cases: a plate's sibling taken out after the plate was turned, a frame picture moved into the
// group beside it, and a red dot moved onto its screen's root: each frame after the change draws what a fresh stage
// draws of the same tree so changed.
TEST(StandInFit, APlateOrDotFollowsTheChangeOfItsGroup) {
  struct Case {
    std::string_view module, factory;
    std::function<void(ui::PrefabRoot&)> before, change;
  };
  const Case cases[] = {
      // The name plate of the servant repeat screen, fitted to the empty group beside it.
      {"gamelib.gNewUIFabs", "createRepeatView",
       [](ui::PrefabRoot& screen) { screen.children()[3]->as<display::Group>().children()[0]->rotation = 43.0678368F; },
       [](ui::PrefabRoot& screen) { screen.children()[3]->as<display::Group>().children()[1]->removeSelf(); }},
      // The pet poster row's frame, moved into the group that follows it.
      {"home.qizhenView.qizhenViewFabs", "createPosterItem", [](ui::PrefabRoot&) {},
       [](ui::PrefabRoot& screen) {
         display::Group& bg = screen.children()[0]->as<display::Group>();
         display::Owned frame = bg.children()[0]->detach();
         bg.children()[0]->as<display::Group>().insertWithTag("moved", std::move(frame));
       }},
      // A red dot on a button, put on the screen's root.
      {"active.BWbattleView.BWbattleFabs1", "createSupremeFightView", [](ui::PrefabRoot&) {},
       [](ui::PrefabRoot& screen) {
         screen.insertWithTag("moved", groupAt(screen, {"gBtns", "_gBtnLog"}).child("_imgRedLog").detach());
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.factory));
    OnStage kept(each.module, each.factory, Parent::upright), fresh(each.module, each.factory, Parent::upright);
    each.before(*kept.screen);
    kept.stage.frame();
    each.change(*kept.screen);
    const display::DrawList changed = display::placed(kept.stage.frame());
    each.before(*fresh.screen);
    each.change(*fresh.screen);
    EXPECT_EQ(whereTheyDiffer(changed, display::placed(fresh.stage.frame())), "");
    EXPECT_EQ(kept.stage.differenceFromAnew(), "");
  }
}

/// A change to a tree's shape that a controller makes after a screen's first frame, to the element at `path`.
enum class Reshape { remove, insertBeside, moveToRoot, moveIntoSibling };

using Path = std::vector<std::size_t>;

Object& at(Object& top, const Path& path) {
  Object* element = &top;
  for (std::size_t index : path) element = element->asGroup()->children()[index].get();
  return *element;
}

void pathsBelow(Object& element, Path& path, std::vector<Path>& into) {
  if (!path.empty()) into.push_back(path);
  if (display::Group* group = element.asGroup()) {
    for (std::size_t index = 0; index < group->children().size(); ++index) {
      path.push_back(index);
      pathsBelow(*group->children()[index], path, into);
      path.pop_back();
    }
  }
}

/// Makes `reshape` of the element at `path` of `screen`; whether there was one to make.
bool reshapeAt(ui::PrefabRoot& screen, const Path& path, Reshape reshape) {
  Object& element = at(screen, path);
  display::Group& parent = *element.parent();
  switch (reshape) {
    case Reshape::remove:
      element.removeSelf();
      return true;
    case Reshape::insertBeside: {
      // A line of text where the element stands, which what is fitted around it takes in.
      Object& added = parent.insertWithTag("added", cUI::newText({.text = "第四赛季 7", .size = 26}));
      added.x = element.x + 13.7F, added.y = element.y - 6.3F;
      return true;
    }
    case Reshape::moveToRoot:
      if (path.size() < 2) return false;
      screen.insertWithTag("moved", element.detach());
      return true;
    case Reshape::moveIntoSibling:
      for (const display::Owned& sibling : parent.children()) {
        if (sibling.get() != &element && sibling->asGroup()) {
          display::Group& into = *sibling->asGroup();
          into.insertWithTag("moved", element.detach());
          return true;
        }
      }
      return false;
  }
  return false;
}

// A child taken out, inserted or moved into another group after the first frame, the one fitted among them too: the
// frame that follows draws what a fresh stage draws of the same tree so changed. Over a fixed sample of the catalog's
// screens, a few elements of each at spread depths.
TEST(StandInFit, AChildTakenOutInsertedOrMovedDrawsWhatAFreshStageDraws) {
  const display::LogSink previous = display::setLogSink([](std::string_view) {});
  constexpr std::size_t kEveryNthScreen = 7, kElementsAScreen = 9;
  std::size_t tried = 0, differing = 0;
  std::string first;
  for (std::size_t index = 0; index < catalog::all().size(); index += kEveryNthScreen) {
    const catalog::Entry& entry = catalog::all()[index];
    std::vector<Path> paths;
    {
      OnStage probe(entry.module, entry.factory, Parent::upright);
      Path path;
      pathsBelow(*probe.screen, path, paths);
    }
    const std::size_t step = std::max<std::size_t>(1, paths.size() / kElementsAScreen);
    for (std::size_t each = index % step; each < paths.size(); each += step) {
      for (Reshape reshape : {Reshape::remove, Reshape::insertBeside, Reshape::moveToRoot, Reshape::moveIntoSibling}) {
        OnStage kept(entry.module, entry.factory, Parent::upright), fresh(entry.module, entry.factory, Parent::upright);
        kept.stage.frame();
        if (!reshapeAt(*kept.screen, paths[each], reshape)) continue;
        reshapeAt(*fresh.screen, paths[each], reshape);
        ++tried;
        const std::string difference =
            whereTheyDiffer(display::placed(kept.stage.frame()), display::placed(fresh.stage.frame()));
        if (difference.empty()) continue;
        if (++differing == 1) {
          first = std::string(entry.module) + " " + std::string(entry.factory) + " element " + std::to_string(each) +
                  " change " + std::to_string(static_cast<int>(reshape)) + ": " + difference;
        }
      }
    }
  }
  display::setLogSink(previous);
  EXPECT_GT(tried, 8000U);
  EXPECT_EQ(differing, 0U) << "of " << tried << "; first " << first;
}

}  // namespace
