// Elements that a controller puts under a `_` tag into a tree already built, by a group's own insertWithTag, alone or
// within what it inserts: fields of the nearest root above them, gone once they leave, but for a list's rows and what a
// prefab put into the tree holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

constexpr std::string_view kModule = "active.slotsMasterView.slotsMasterFabs";

bool hasField(const ui::PrefabRoot& root, std::string_view name) {
  const std::vector<std::string_view> names = root.fieldNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// However the box that takes it stands, a button put in late is a field, and one whose handler frees it is gone.
TEST(LateFields, AnElementPutInUnderAnUnderscoreTagIsAFieldUntilItsOwnHandlerRemovesIt) {
  struct Case {
    const char* box;
    float xScale, rotation;
  };
  for (const Case& each : {Case{"upright", 1, 0}, Case{"mirrored", -1, 0}, Case{"turned", 1, 90}}) {
    SCOPED_TRACE(each.box);
    display::Stage stage({750, 1334});
    ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
    auto& box = ranking.field<ui::Group>("_gBox");
    box.xScale = each.xScale, box.rotation = each.rotation;
    auto& claim =
        box.insertWithTag("_btnLate",
                          cUI::newButton({.default_ = {"assets/newImage/common/button/btn8.png"}, .text = "领取"}))
            .as<ui::Button>();
    claim.x = -200, claim.y = -32;  // on the title's bar, where nothing lies over it
    auto& deep = box.insertWithTag("gLate", cUI::newGroup())
                     .as<ui::Group>()
                     .insertWithTag("_txtLate", cUI::newText({.text = "已领取"}));
    EXPECT_EQ(ranking.findField<ui::Button>("_btnLate"), &claim);
    EXPECT_EQ(&ranking.field<ui::Text>("_txtLate"), &deep);
    EXPECT_TRUE(hasField(ranking, "_btnLate"));

    int taps = 0;
    claim.onTap = [&] {
      ++taps;
      claim.removeSelf();  // the handler frees the button that it runs in
    };
    stage.frame();
    const display::Vec middle = display::toStage(claim)(claim.bounds()).centre();
    stage.touch(display::Touch::began, middle);
    stage.touch(display::Touch::ended, middle);
    stage.frame();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(box.findChild("_btnLate"), nullptr);
    EXPECT_EQ(ranking.findField("_btnLate"), nullptr);
    EXPECT_FALSE(hasField(ranking, "_btnLate"));
    EXPECT_EQ(&ranking.field("_txtLate"), &deep);
  }
}

// A prefab put into the tree keeps its fields, and takes what is put into it late; a list's rows make none of the
// screen's, whether the list's source made them or the controller put them in.
TEST(LateFields, APrefabPutIntoTheTreeAndAListsRowsKeepTheirFieldsFromTheScreen) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  auto& box = ranking.field<ui::Group>("_gBox");

  auto& title =
      box.insertWithTag("_gTitle", catalog::create("common.activeTitle", "createTitle").release()).as<ui::PrefabRoot>();
  display::Object& mark = title.insertWithTag("_imgMark", cUI::newImage("assets/newImage/common/other/rank4.png"));
  EXPECT_EQ(&ranking.field("_gTitle"), &title);
  EXPECT_EQ(ranking.findField("_txtTitle"), nullptr);
  EXPECT_NE(title.findField("_txtTitle"), nullptr);
  EXPECT_EQ(ranking.findField("_imgMark"), nullptr);
  EXPECT_EQ(title.findField("_imgMark"), &mark);

  auto& players = ranking.field<ui::List>("_tableView");
  players.setRows({3, [](std::size_t) { return catalog::create(kModule, "createPlayerItem"); },
                   [](ui::PrefabRoot& /*row*/, std::size_t /*index*/) {}});
  stage.frame();
  ASSERT_FALSE(players.children().empty());
  auto& row = players.children().front()->as<ui::PrefabRoot>();
  display::Object& badge = row.insertWithTag("_imgBadge", cUI::newImage("assets/newImage/common/other/rank4.png"));
  EXPECT_EQ(row.findField("_imgBadge"), &badge);
  EXPECT_EQ(ranking.findField("_imgBadge"), nullptr);

  display::Stage plain({750, 1334});
  ui::PrefabRoot& other = ui::insertPlaced(plain.root(), {kModule, "createPlayerRank"}, plain.size());
  auto& list = other.field<ui::List>("_tableView");
  auto& added = list.insertWithTag("_gRow", cUI::newGroup()).as<ui::Group>();
  added.insertWithTag("_txtRow", cUI::newText({.text = "玩家"}));
  EXPECT_EQ(other.findField("_gRow"), nullptr);
  EXPECT_EQ(other.findField("_txtRow"), nullptr);
}

/// A group built apart, as a panel is, holding the button under `_btnLate`.
display::Owned lateGroup(display::Owned button) {
  display::Owned group = cUI::newGroup();
  group->as<ui::Group>().insertWithTag("_btnLate", std::move(button));
  return group;
}

// A `_` element that comes into the screen within what is inserted, by any call, is a field of the screen, however deep
// it lies in what came in and however the box that takes it stands, till its own handler takes it out with its panel.
TEST(LateFields, WhatIsInsertedBringsTheElementsUnderItsUnderscoreTagsAsFields) {
  struct Way {
    const char* name;
    bool isBeforeShown;
    /// Brings `late` into the screen, `view` before it shows, `ranking` after.
    std::function<void(ui::Prefab& view, ui::PrefabRoot* ranking, display::Owned late)> bringIn;
  };
  const Way ways[] = {
      {"a loose panel put into the box by the box's own insertWithTag", false,
       [](ui::Prefab& /*view*/, ui::PrefabRoot* ranking, display::Owned late) {
         display::Owned panel = cUI::newGroup();
         panel->as<ui::Group>().insertWithTag("_gLate", std::move(late));
         ranking->field<ui::Group>("_gBox").insertWithTag("gPanel", std::move(panel));
       }},
      {"a group of the screen taken out, given the child and put back", false,
       [](ui::Prefab& /*view*/, ui::PrefabRoot* ranking, display::Owned late) {
         auto& box = ranking->field<ui::Group>("_gBox");
         display::Owned top = box.child("gTop").detach();
         top->as<ui::Group>().insertWithTag("_gLate", std::move(late));
         box.insertWithTag("gTop", std::move(top));
       }},
      {"a loose panel put in through the screen's handle before it shows", true,
       [](ui::Prefab& view, ui::PrefabRoot* /*ranking*/, display::Owned late) {
         display::Owned panel = cUI::newGroup();
         panel->as<ui::Group>().insertWithTag("_gLate", std::move(late));
         view.exposed("_gBox").insertWithTag("gPanel", std::move(panel));
       }},
  };
  struct Box {
    const char* name;
    float xScale, rotation;
  };
  for (const Box& stands : {Box{"upright", 1, 0}, Box{"mirrored", -1, 0}, Box{"turned", 1, 90}}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(way.name) + ", " + stands.name);
      display::Stage stage({750, 1334});
      ui::Prefab view = catalog::create(kModule, "createPlayerRank");
      display::Owned button = cUI::newButton({.default_ = {"assets/newImage/common/button/btn8.png"}, .text = "领取"});
      auto& claim = button->as<ui::Button>();
      claim.x = -200, claim.y = -32;  // on the title's bar, where nothing lies over it
      display::Owned late = lateGroup(std::move(button));
      const display::Object* group = late.get();
      ui::PrefabRoot* shown = nullptr;
      auto show = [&] {
        shown = &std::move(view).insertInto(stage.root(), "ranking");
        ui::place(*shown, stage.size());
      };
      if (!way.isBeforeShown) show();
      way.bringIn(view, shown, std::move(late));
      if (way.isBeforeShown) show();
      ui::PrefabRoot& ranking = *shown;
      auto& box = ranking.field<ui::Group>("_gBox");
      box.xScale = stands.xScale, box.rotation = stands.rotation;
      EXPECT_EQ(ranking.findField<ui::Button>("_btnLate"), &claim);
      EXPECT_EQ(ranking.findField("_gLate"), group);
      EXPECT_TRUE(hasField(ranking, "_btnLate"));

      int taps = 0;
      claim.onTap = [&] {
        ++taps;
        claim.parent()->parent()->removeSelf();  // the panel that holds the button, and so the button
      };
      stage.frame();
      const display::Vec middle = display::toStage(claim)(claim.bounds()).centre();
      stage.touch(display::Touch::began, middle);
      stage.touch(display::Touch::ended, middle);
      stage.frame();
      EXPECT_EQ(taps, 1);
      EXPECT_EQ(ranking.findField("_btnLate"), nullptr);
      EXPECT_EQ(ranking.findField("_gLate"), nullptr);
      EXPECT_FALSE(hasField(ranking, "_btnLate"));
    }
  }
}

// A prefab that a factory put into the screen, taken out, takes what is put into it meanwhile, as a tree alone would;
// put back, by the parent's insertWithTag or through the screen's handle, it hands that on to the screen, and keeps the
// fields that its own factory made: `_gBox` of the rank popup has none, `_gTop` of the vote screen three.
TEST(LateFields, AnEmbeddedPrefabTakenOutAndPutBackHandsOnWhatCameIntoItMeanwhile) {
  struct Case {
    const char* name;
    std::string_view module, factory, embedded, own;  // `own`, where given, a field of the embedded prefab's factory
    bool isThroughHandle;
  };
  const Case cases[] = {
      {"the rank popup's box, by insertWithTag", kModule, "createPlayerRank", "_gBox", "", false},
      {"the rank popup's box, through the handle", kModule, "createPlayerRank", "_gBox", "", true},
      {"the vote screen's bar, by insertWithTag", "active.allianceMvpVote.allianceMvpVoteViewFabs", "createVoteView",
       "_gTop", "_btnClose", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ui::Prefab view = catalog::create(each.module, each.factory);
    auto& box = view.field<ui::PrefabRoot>(each.embedded);
    display::Group& holder = *box.parent()->asGroup();
    display::Owned taken = box.detach();
    display::Object& tip = box.insertWithTag("_tip", cUI::newText({.text = "提示"}));
    auto& deep = box.insertWithTag("gLate", lateGroup(cUI::newGroup())).as<ui::Group>();
    EXPECT_EQ(box.findField("_tip"), &tip) << "a tree alone holds what goes into it";
    EXPECT_EQ(view.findField("_tip"), nullptr);

    if (each.isThroughHandle) {
      view.insertWithTag(each.embedded, std::move(taken));
    } else {
      holder.insertWithTag(each.embedded, std::move(taken));
    }
    EXPECT_EQ(view.findField(each.embedded), &box);
    EXPECT_EQ(view.findField("_tip"), &tip);
    EXPECT_EQ(view.findField("_btnLate"), deep.findChild("_btnLate"));
    EXPECT_EQ(box.findField("_tip"), nullptr) << "what goes into it is the screen's";
    if (!each.own.empty()) {
      EXPECT_NE(box.findField(each.own), nullptr);
      EXPECT_EQ(view.findField(each.own), nullptr);
    }

    // Once the screen is on the stage, the same again: and a second `_tip` put in later stands over the first.
    display::Stage stage({750, 1334});
    ui::PrefabRoot& screen = std::move(view).insertInto(stage.root(), "screen");
    ui::place(screen, stage.size());
    display::Owned again = box.detach();
    display::Object& later = box.insertWithTag("_tip", cUI::newText({.text = "新提示"}));
    EXPECT_EQ(screen.findField("_tip"), nullptr);
    holder.insertWithTag(each.embedded, std::move(again));
    EXPECT_EQ(screen.findField("_tip"), &later);
    later.removeSelf();
    EXPECT_EQ(screen.findField("_tip"), &tip);
  }
}

// Of several elements under one tag the last still in the tree is the field: the screen's own once the later is taken
// out, the later again once it is put back. So too within a list's row and a prefab put into the screen, which keep
// their fields, those that come into them with a panel among them.
TEST(LateFields, OfSeveralUnderOneTagTheLastStillInTheTreeIsTheField) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  auto& box = ranking.field<ui::Group>("_gBox");
  auto& players = ranking.field<ui::List>("_tableView");
  players.setRows({3, [](std::size_t) { return catalog::create(kModule, "createPlayerItem"); },
                   [](ui::PrefabRoot& /*row*/, std::size_t /*index*/) {}});
  stage.frame();
  ASSERT_FALSE(players.children().empty());
  auto& row = players.children().front()->as<ui::PrefabRoot>();
  auto& title =
      box.insertWithTag("_gTitle", catalog::create("common.activeTitle", "createTitle").release()).as<ui::PrefabRoot>();

  struct Tree {
    const char* name;
    ui::PrefabRoot& root;
    ui::Group& takes;  // where the panel goes
    const char* tag;   // a field of the tree's own, which the panel brings again
  };
  const Tree trees[] = {{"the screen", ranking, box, "_txtTopRank"},
                        {"a list's row", row, row, "_txtIndex"},
                        {"a prefab put into the screen", title, title, "_txtTitle"}};
  for (const Tree& tree : trees) {
    SCOPED_TRACE(tree.name);
    display::Object& own = tree.root.field(tree.tag);
    display::Owned panel = cUI::newGroup();
    display::Object& later = panel->as<ui::Group>().insertWithTag(tree.tag, cUI::newText({.text = "later"}));
    display::Object& holder = tree.takes.insertWithTag("gPanel", std::move(panel));
    EXPECT_EQ(&tree.root.field(tree.tag), &later);

    display::Owned taken = holder.detach();
    EXPECT_EQ(&tree.root.field(tree.tag), &own);
    tree.takes.insertWithTag("gPanel", std::move(taken));
    EXPECT_EQ(&tree.root.field(tree.tag), &later);
    later.removeSelf();
    EXPECT_EQ(&tree.root.field(tree.tag), &own);
    const std::vector<std::string_view> names = tree.root.fieldNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), tree.tag), 1);
  }
  EXPECT_EQ(ranking.findField("_txtIndex"), nullptr);
  EXPECT_EQ(ranking.findField("_txtTitle"), nullptr);
}

// A panel put into a list's row brings its fields to the row, not to the screen; one that a controller puts into the
// list as a row makes none; and a prefab built apart within a panel keeps its own, where the panel's others are the
// screen's.
TEST(LateFields, APanelBringsItsFieldsToTheNearestTreeThatHoldsThem) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  auto& players = ranking.field<ui::List>("_tableView");
  players.setRows({3, [](std::size_t) { return catalog::create(kModule, "createPlayerItem"); },
                   [](ui::PrefabRoot& /*row*/, std::size_t /*index*/) {}});
  stage.frame();
  ASSERT_FALSE(players.children().empty());
  auto& row = players.children().front()->as<ui::PrefabRoot>();

  auto panelOf = [](const char* tag) {
    display::Owned panel = cUI::newGroup();
    panel->as<ui::Group>()
        .insertWithTag("gInner", cUI::newGroup())
        .as<ui::Group>()
        .insertWithTag(tag, cUI::newImage("assets/newImage/common/other/rank4.png"));
    return panel;
  };
  row.child<ui::Group>("_gRank").insertWithTag("gPanel", panelOf("_deep"));
  EXPECT_NE(row.findField("_deep"), nullptr);
  EXPECT_EQ(ranking.findField("_deep"), nullptr);

  players.insertWithTag("gRow", panelOf("_rowsOwn"));
  EXPECT_EQ(ranking.findField("_rowsOwn"), nullptr);

  ui::Prefab apart;
  display::Object& kept =
      *apart.insertWithTag("_imgKept", cUI::newImage("assets/newImage/common/other/rank4.png")).element();
  display::Owned panel = panelOf("_imgBeside");
  auto& inner = panel->as<ui::Group>().insertWithTag("gApart", std::move(apart).release()).as<ui::PrefabRoot>();
  ranking.field<ui::Group>("_gBox").insertWithTag("gPanel", std::move(panel));
  EXPECT_NE(ranking.findField("_imgBeside"), nullptr);
  EXPECT_EQ(ranking.findField("_imgKept"), nullptr);
  EXPECT_EQ(inner.findField("_imgKept"), &kept);
}

}  // namespace
