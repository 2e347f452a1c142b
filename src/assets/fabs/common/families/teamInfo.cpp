/*
 * Builds the team popup and its member rows as detached prefabs, with the texts and the table
 * still to be filled by whoever looks them up by tag. The popup stacks a frame, a summary panel
 * and a table under a band of heads, and the row's columns have to line up with those heads.
 */
#include "assets/fabs/common/families/teamInfo.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::families {
namespace {

void addSummary(Handle root) {
  auto summary = root.insertWithTag("gInfo", newGroup()).at(0, 200.12);
  summary.insertWithTag("img_556", newPanel(667, 186.92));
  // The lines land at y -60, -20, 20 and 60, evenly about the group's origin; a fifth tag would
  // upset that balance.
  int y = -60;
  for (std::string_view tag : {"_rtxtTeamName", "_rtxtNum", "_rtxtNickname", "_rtxtScore"}) {
    summary.insertWithTag(tag, newRichText({.anchorX = 0})).at(-306.4, y);
    y += 40;
  }
}

}  // namespace

Prefab teamInfoPopup(const TeamInfoPopup& look) {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  // With an empty title, img_538 is not created at all, so a lookup of that tag finds no node.
  if (!look.title.empty()) frame.insertWithTag("img_538", newImage(look.title));
  root.insertWithTag("img_556_0", newPanel(667, 757.87)).at(0, 318.94, Top);
  root.insertWithTag(look.headingTag, newText({.text = look.heading, .size = 26})).at(-265.3, 80.9);
  addSummary(root);

  auto band = root.insertWithTag("_gTop", newGroup()).at(0, 354.7);
  band.insertWithTag("rect_1_0", newPanel(668, 70, {20, 50, 20, 50}));
  addRankTexts(band, look.heads, {.y = 3.29, .color = color::highlight});
  root.insertWithTag("_dTableView", newDelayTableView({639, 639})).at(0, 404, Top);
  return root;
}

Prefab teamInfoRow() {
  // These x values follow the default heads at -118.5, 56.5 and 226.5, so move both together.
  constexpr RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWW", -135},
      {"_txtInfo", "10001", 58, 0, kNearCenter},
      {"_txtScore", "9999999999", 224},
  };
  return playerRankRow({.columns = kColumns});
}

}  // namespace assets::fabs::families
