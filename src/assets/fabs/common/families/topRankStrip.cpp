/*
 * Assembles two versions of the strip from the same regions, which differ in their heights and in
 * what serves as a toggle. The collapsed and the expanded background both go into the prefab, and
 * nothing here hides either one. The region functions return the empty toggle group, which the
 * caller then fills. The heads are added last, so their band lies over both backgrounds.
 */
#include "assets/fabs/common/families/topRankStrip.hpp"

namespace assets::fabs::families {
namespace {

constexpr std::string_view kBackground = "assets/newImage/scene/canal/image/image2.png";

}  // namespace

Prefab topRankStrip() {
  Prefab root;
  addCollapsedStrip(root, 100.0418, 100.1892).insertWithTag("_btnMoreLine", newTintButton(kToggleLine)).flipped();
  // The toggle's offset adds to that of its group: 225 + 23.7586 = 248.7586, just above the foot
  // at 252.4229.
  addExpandedStrip(root, 252.4229, 225).insertWithTag("_btnLessLine", newTintButton(kToggleLine)).at(0, 23.7586);
  // Needs the expanded strip to be in place, since `_GroupLess` is found by its tag.
  addMoreRanksLink(root.exposed("_GroupLess"));
  addStripHeads(root, {
                          {"_txtRank", "Ranking", -301.7322},
                          {"_txtName", "Player", -154.7615},
                          {"_txtArea", "Area", 90.376},
                          {"_txtScore", "Score", 271.9128},
                      });
  return root;
}

Prefab touchTopRankStrip(const RankPlaces& heads) {
  Prefab root;
  auto more = addCollapsedStrip(root, 86.5947, 83);
  more.insertWithTag("_imgMore", newTouchArea(383, 42)).at(0, -15);
  // The same line art serves both forms, turned by 180 degrees here and left upright in the
  // expanded one.
  more.insertWithTag("imgLine", newImage(kToggleLine)).at(0, 4).rotated(180);

  auto less = addExpandedStrip(root, 196.8521, 192);
  // Centred at 192 - 16 = 176 and 42 high, the touch area ends at 197, level with the background's
  // foot at 196.8521.
  less.insertWithTag("_imgLess", newTouchArea(156, 42)).at(0, -16);
  less.insertWithTag("imgLine", newImage(kToggleLine)).at(0, 2);

  addStripHeads(root, {
                          {"_txtRank", "name", heads.rank},
                          {"_txtName", "nickname", heads.name},
                          {"_txtArea", "area", heads.area},
                          {"_txtScore", "score", heads.score},
                      });
  return root;
}

Handle addCollapsedStrip(Handle root, Num height, Num toggleY) {
  auto strip = root.insertWithTag("_GroupMore", newGroup());
  // The top anchor keeps the upper edge at the origin, so the height extends the strip downwards.
  strip.insertWithTag("_imgBgMore", newImage(kBackground)).sized(750, height).anchor(Top);
  return strip.insertWithTag("_GMore", newGroup()).at(0, toggleY);
}

Handle addExpandedStrip(Handle root, Num height, Num toggleY) {
  auto strip = root.insertWithTag("_GroupLess", newGroup());
  strip.insertWithTag("_imgBgLess", newSprite9Image({kBackground, {41, 247, 41, 247}, 750, height})).anchor(Top);
  return strip.insertWithTag("_GLess", newGroup()).at(0, toggleY);
}

Handle addMoreRanksLink(Handle expanded) {
  auto link = expanded.insertWithTag("_GroupClickMore", newGroup()).at(257.8404, 219.5538);
  link.insertWithTag("rect_2", newTouchArea(130, 36.1766));
  link.insertWithTag("txt_1", newText({.text = "查看更多", .color = color::highlight}));
  link.insertWithTag("line", newRect({110, 2, color::highlight})).at(0, 15);
  return link;
}

Handle addStripHeads(Handle root, RankColumns heads) {
  // The band is 40 high from the origin down, so the texts' group at y 20 runs along its middle.
  root.insertWithTag("img_104", newImage("assets/newImage/scene/canal/image/image1.png")).sized(750, 40).anchor(Top);
  auto texts = root.insertWithTag("GroupTopText", newGroup()).at(0, 20);
  addRankTexts(texts, heads, {.size = 26});
  return texts;
}

}  // namespace assets::fabs::families
