#include <cmath>
#include <nlohmann/json.hpp>

#include "catalog/catalog.hpp"
#include "cli/treeFormat.hpp"
#include "support/trees.hpp"
#include "ui/label.hpp"

namespace {

using namespace display;

/// A self-sizing text and the box that follows it.
struct Follower {
  ui::Label* text;
  Object* box;
  bool width, height;
};

std::vector<Follower> followersIn(const ui::Prefab& tree) {
  std::vector<Follower> found;
  for (const ui::Object* element : support::allElements(tree.root())) {
    auto* text = const_cast<ui::Label*>(dynamic_cast<const ui::Label*>(element));
    if (!text) continue;
    nlohmann::json options = nlohmann::json::parse(cli::toJson(*text));
    if (!options.contains("change_comp")) continue;
    Object* box = nullptr;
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
  EXPECT_GT(checked, 100);
}

TEST(SelfSizing, TheFightViewsWidenedPlateKeepsItsMarginAroundTheAutoFightLabel) {
  ui::Prefab fight = support::build("assets.fabs.active.addChessView.addChessViewFabs", "createFightView");
  auto& plate = support::find(fight, "_gFight/gAuto/img_68");
  auto& label = fight.field<ui::RichText>("_txtAuto");
  fight.root().update(0);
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
  EXPECT_EQ(root.field("_box").extent(), (Vec{100, 78}));
}

}  // namespace
