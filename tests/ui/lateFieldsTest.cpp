// Elements that a controller puts under a `_` tag into a tree already built, by a group's own insertWithTag: fields of
// the nearest root above them, gone once they leave, but for a list's rows and what a prefab put into the tree holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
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

}  // namespace
