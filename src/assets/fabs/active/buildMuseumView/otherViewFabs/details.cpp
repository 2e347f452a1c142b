// The museum escort's NPCs, its ranks and the sheet of one team.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/cityNpc.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::buildMuseumView::otherViewFabs {
namespace {

/// An NPC's servants, centred on the origin.
Prefab createNpcDetailView() {
  Prefab root = families::npcServantsPopup(families::NpcHeadBand::black);
  root.exposed("_txtServantNum").hidden();
  return root;
}

/// One of them, centred on its origin.
Prefab createNpcDetailViewItem() { return families::npcServantRow(); }

/// An NPC and what it yields, hanging from its origin.
Prefab createPreviewItem() { return families::cityNpcCard("_txtZZ", "_txtSX"); }

/// Rank popup, centred on its origin.
Prefab createRankView() { return families::rankListPopup({.emptyText = "xxxxxxxx"}); }

/// Its row, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns, .size = 20}); }

constexpr std::string_view kHeadingPlate = "assets/newImage/common/box/29.png";
constexpr RichTextOptions kValue{.size = 20};

Owned newBox(Num height, Insets edge = {50, 49, 50, 50}) {
  return newSprite9Image({art::pagePanel, edge, 700, height});
}

void addHeading(Handle section, std::string_view tag) {
  section.insertWithTag("imgHeadingBg", newImage(kHeadingPlate)).at(0, -28);
  section.insertWithTag(tag, newText({.size = 20})).at(0, -28);
}

void addSheet(Handle root) {
  auto sheet = root.insertWithTag("gTeam", newGroup());
  sheet
      .insertWithTag("_imgBg1",
                     newSprite9Image({"assets/newImage/scene/buildMuseum/image/img1.png", {140, 50, 99, 50}, 750, 933}))
      .anchor(Top);
  sheet.insertWithTag("imgTitleBg", newImage(kHeadingPlate)).at(0, 30);
  sheet.insertWithTag("_txtTeamNum", newRichText({.size = 22})).at(0, 30);
  auto values = sheet.insertWithTag("_gInfo", newGroup()).at(0, 68);
  values.insertWithTag("_rtxtZz", newRichText(kValue)).at(-345, 0, Left);
  values.insertWithTag("_rtxtHp", newRichText(kValue));
  values.insertWithTag("_rtxtRelicNum", newRichText(kValue)).at(345, 0, Right);
  sheet.insertWithTag("_imgBg2_0", newBox(140)).at(0, 84, Top);
  sheet.insertWithTag("_gServant", newGroup()).at(0, 154);
  sheet.insertWithTag("_btnClose", newImage("assets/image/button/btn175.png")).at(335, 26);
}

/// One team's servants, buffs and relics, hanging from the origin. The buff panel lies "under the servant box" and the
/// relic panel "under the buff panel" on a sheet "about 933 high": they share its height, 126 between each box and
/// the next heading and below the last line, rather than leaving its lower third empty.
Prefab createMyTeamView() {
  Prefab root;
  addSheet(root);
  root.insertWithTag("_gLineText", newGroup())
      .at(120, 30)
      .insertWithTag("_imgDown", newImage("assets/image/other/angle.png"))
      .scaled(0.73);

  auto buffs = root.insertWithTag("_gDetail", newGroup()).at(0, 398);
  buffs.insertWithTag("_imgBg2", newBox(88)).anchor(Top);
  addHeading(buffs, "_txtBuffTip");
  buffs.insertWithTag("_rtxtBuffAtk", newRichText(kValue)).at(-230, 44);
  buffs.insertWithTag("_rtxtBuffCritical", newRichText(kValue)).at(0, 44);
  buffs.insertWithTag("_rtxtBuffHp", newRichText(kValue)).at(230, 44);

  auto relics = root.insertWithTag("_gRelic", newGroup()).at(0, 660);
  relics.insertWithTag("_imgBg3", newBox(121, {50, 50, 50, 50})).anchor(Top);
  addHeading(relics, "_txtRelicTip");
  relics.insertWithTag("_txtNoRelic", newText({.size = 22})).at(0, 60);
  relics.insertWithTag("_rtxtRelicNum2", newRichText(kValue)).at(185, -42, Left);
  relics.insertWithTag("_rtxtRelicScore", newRichText(kValue)).at(185, -16, Left);
  relics.insertWithTag("_gRelicItems", newGroup()).at(-340, 10);
  relics.insertWithTag("_txtDownTip", newText({.size = 20})).at(350, 128, TopRight);
  return root;
}

}  // namespace

FABS_MODULE(createNpcDetailView, createNpcDetailViewItem, createPreviewItem, createRankView, createRankViewItem,
            createMyTeamView);
// The rank popup's 1166-high frame and the NPC detail popup's 946-high one each hang from above the root's origin:
// raised over it, as in the flag battle's rank and NPC detail popups, which these are.
FABS_PLACE(popup, createRankView, createNpcDetailView);
// "The NPC preview card, a tall card of one NPC", and "the my-team panel of one escort team: a tall sheet": no holder
// or place is given for either, so each is shown alone. The sheet is "750 wide and about 933 high ... top-anchored",
// its "upper edge at the origin"; the card is at its art's natural width.
FABS_PLACE(row, createPreviewItem);
FABS_PLACE(row.box(750, 0).origin(375, 0), createMyTeamView);
// The rank rows have "a black touch area 630 by 65 centred on the row"; an NPC detail row is "one row, 145 high", its
// touch area over the whole row, about its origin: the kit's common form, "a table row 666.88 wide and 145 high".
FABS_PLACE(in("createRankView", "_tableView").box(630, 65, 315, 32.5), createRankViewItem);
FABS_PLACE(in("createNpcDetailView", "_tableView").box(666.88, 145, 333.44, 72.5), createNpcDetailViewItem);
}  // namespace assets::fabs::active::buildMuseumView::otherViewFabs
