/*
 * Checks that a box tied to a text through change_comp follows the text's size. The catalog test
 * finds such pairs by itself: followersIn picks the texts and their boxes out of each entry's
 * tree, and drawnMargin writes words and measures how much of the box is left around them. The
 * other tests work on known trees: a named view, two elements made in place, and a demo on a
 * stage, where whole frames are compared. The pointers taken into a tree or stage last only as
 * long as it does.
 */
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/treeFormat.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/label.hpp"
#include "ui/placement.hpp"

namespace {

using namespace display;

/// A self-sizing text and the box that follows it.
struct Follower {
  ui::Label* text;
  Object* box;
  // Whether the text drives the box along that axis; the margin is compared only where it does.
  bool width, height;
};

std::vector<Follower> followersIn(const ui::Prefab& tree) {
  std::vector<Follower> found;
  for (const ui::Object* element : support::allElements(tree.root())) {
    auto* text = const_cast<ui::Label*>(dynamic_cast<const ui::Label*>(element));
    if (!text) continue;
    // The options are read back from the text's JSON form, where change_comp is a list that starts
    // with the box's tag.
    nlohmann::json options = nlohmann::json::parse(cli::toJson(*text));
    if (!options.contains("change_comp")) continue;
    Object* box = nullptr;
    // Only siblings before the text are tried, and the search runs on after a match, so of two
    // with the same tag the one nearer the text wins. With no match the box stays null.
    for (const Owned& sibling : text->parent()->children()) {
      if (sibling.get() == text) break;
      if (sibling->tag() == options["change_comp"][0].get<std::string>()) box = sibling.get();
    }
    found.push_back({text, box, options.value("change_w", 0.0) == 1, options.value("change_h", 0.0) == 1});
  }
  return found;
}

/// How much more of the box shows than of the text, along each axis, once it has followed `words`.
Vec drawnMargin(const Follower& follower, std::string_view words) {
  follower.text->setText(words);
  follower.text->update(0);
  // Both sizes are taken before scaling, so each is multiplied by its own scale. The sign is
  // dropped because mirroring leaves the width as it is: 100 at a scale of -0.5 draws 50.
  Vec box = follower.box->extent(), text = follower.text->naturalSize();
  return {box.x * std::abs(follower.box->xScale) - text.x * std::abs(follower.text->xScale),
          box.y * std::abs(follower.box->yScale) - text.y * std::abs(follower.text->yScale)};
}

TEST(SelfSizing, EveryBoxOfTheCatalogKeepsItsDrawnMarginsAsItsTextGrows) {
  support::CapturedLog quiet;
  layout::ScopedScreen screen({750, support::kDesignHeight});
  int checked = 0;
  for (const catalog::Entry& entry : catalog::all()) {
    ui::Prefab tree = entry.create();
    for (const Follower& follower : followersIn(tree)) {
      SCOPED_TRACE(std::string(entry.module) + " " + std::string(entry.factory) + " " +
                   std::string(follower.text->tag()));
      // drawnMargin reads through the box, so a null one has to end the test here.
      ASSERT_NE(follower.box, nullptr);
      Vec shorter = drawnMargin(follower, "大人大人大人");
      Vec longer = drawnMargin(follower, "大人大人大人大人大人大人大人\n大人\n大人");
      if (follower.width) {
        EXPECT_NEAR(longer.x, shorter.x, 0.01);
      }
      if (follower.height) {
        EXPECT_NEAR(longer.y, shorter.y, 0.01);
      }
      ++checked;
    }
  }
  // Had no pairs been found, the loops would have passed without checking anything.
  EXPECT_GT(checked, 100);
}

TEST(SelfSizing, TheFightViewsWidenedPlateKeepsItsMarginAroundTheAutoFightLabel) {
  ui::Prefab fight = support::build("assets.fabs.active.addChessView.addChessViewFabs", "createFightView");
  auto& plate = support::find(fight, "_gFight/gAuto/img_68");
  auto& label = fight.field<ui::RichText>("_txtAuto");
  fight.root().update(0);
  // The plate's width before the words are set. The plate must then grow by just the label's
  // width: from 40, a label of 96 has to make it 136.
  const float bare = plate.extent().x * plate.xScale;
  label.setText("自动战斗");
  fight.root().update(0);
  EXPECT_NEAR(plate.extent().x * plate.xScale - label.naturalSize().x, bare, 0.01);
  EXPECT_GT(label.naturalSize().x, 0);
}

TEST(SelfSizing, TheBoxFollowsWhenTheTextIsSet) {
  ui::Prefab root;
  auto box = root.insertWithTag("_box", cUI::newRect({100, 50}));
  root.insertWithTag("_text", cUI::newText({.change_comp = box, .change_h = 1, .change_oh = 28}));
  root.field<ui::Text>("_text").setText("a\nb");
  // Read with no update or frame after setText. The width stays 100, as change_w is not given; the
  // height goes from 50 to 78, 28 of it from change_oh.
  EXPECT_EQ(root.field("_box").extent(), (Vec{100, 78}));
}

/// The demo of texts that size their boxes on a stage, in a parent that leaves it upright, mirrors it or turns it.
struct BoxesOnStage {
  enum Parent { upright, mirrored, turned };
  explicit BoxesOnStage(Parent parent) : stage({750, 1334}) {
    Object& holder = stage.root().insertWithTag("holder", cUI::newGroup());
    // Mirroring about 0 would put the screen left of the stage; the shift by 750 brings it back,
    // so that a point at 100 lands at 650.
    if (parent == mirrored) holder.xScale = -1, holder.x = 750;
    if (parent == turned) holder.rotation = 90, holder.x = 750;
    screen = &ui::insertPlaced(holder.as<Group>(), {"assets.fabs.demo.demoFabs", "createCusTextView"}, {750, 1334});
  }
  Object& box(std::string_view group) { return screen->child(group).as<Group>().child("imgBox"); }
  Stage stage;
  ui::PrefabRoot* screen;
};

// A box follows its text's size, the text's scale and its own as they stand, whichever was written last and whether
// frames came between: the same writes in another order, with no frame till the last, draw the same picture.
TEST(SelfSizing, ABoxDrawsTheSameWhateverOrderItsTextAndTheScalesWereWrittenIn) {
  using Step = std::function<void(BoxesOnStage&)>;
  struct Case {
    std::string_view what;
    // Each step of a case must write something different, since the steps are also run backwards:
    // two writes of one property would leave two different trees.
    std::vector<Step> steps;
  };
  const auto text = [](std::string_view field, std::string_view words) {
    return [=](BoxesOnStage& on) { on.screen->field<ui::Label>(field).setText(words); };
  };
  const Case cases[] = {
      {"a text's width scaled",
       {text("_txt1", "第四赛季的排行榜冠军玩家"), [](BoxesOnStage& on) { on.screen->field("_txt1").xScale = 0.55F; }}},
      {"a text mirrored and taller",
       {text("_txt2", "一\n二\n三"), [](BoxesOnStage& on) { on.screen->field("_txt2").xScale = -1.3F; },
        [](BoxesOnStage& on) { on.screen->field("_txt2").yScale = 1.7F; }}},
      {"the box scaled",
       {text("_txt3", "排行榜"), [](BoxesOnStage& on) { on.box("g3").yScale = 1.45F; },
        [](BoxesOnStage& on) { on.box("g3").xScale = 0.8F; }}},
      {"a rich text and its box scaled",
       {text("_txt5", "<font color='#ff0000'>第四</font>赛季的排行榜冠军"),
        [](BoxesOnStage& on) { on.screen->field("_txt5").yScale = 2.2F; },
        [](BoxesOnStage& on) { on.box("g5").yScale = 0.6F; }}},
      {"the text only", {text("_txt4", "第四赛季的排行榜冠军玩家\n第二行")}},
  };
  for (const Case& each : cases) {
    for (BoxesOnStage::Parent parent : {BoxesOnStage::upright, BoxesOnStage::mirrored, BoxesOnStage::turned}) {
      SCOPED_TRACE(std::string(each.what) + " in parent " + std::to_string(static_cast<int>(parent)));
      // One written step by step, a frame after each; one written in the opposite order before its first frame.
      BoxesOnStage stepped(parent), atOnce(parent);
      const DrawList first = stepped.stage.frame();
      for (const Step& step : each.steps) {
        step(stepped);
        stepped.stage.frame();
      }
      // No frame has been drawn on this stage yet, so even a case of one step differs from the
      // stepped stage, which drew before its write.
      for (auto step = each.steps.rbegin(); step != each.steps.rend(); ++step) (*step)(atOnce);
      const DrawList& drawn = stepped.stage.frame();
      EXPECT_EQ(drawn, atOnce.stage.frame());
      // Two pictures that both ignored the writes would be equal too, so the last must differ from
      // the one before them.
      EXPECT_NE(drawn, first);
    }
  }
}

}  // namespace
