/*
 * Puts together one application row as a prefab whose origin is the row's centre. The head, the
 * VIP slot and the text lines are left empty under their tags, and the look decides only whether
 * the VIP slot and a third line exist.
 */
#include "assets/fabs/common/families/applicationRow.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {
namespace {

// Lines are 40 apart either way: two stand at -19 and 21, three at -40, 0 and 40. An empty tag
// means no third line, so the tag is also the switch.
void addLines(Handle row, std::string_view thirdLineTag) {
  auto addLine = [&](std::string_view tag, Num x, Num y) {
    row.insertWithTag(tag, newRichText({.anchorX = 0, .color = color::name})).at(x, y);
  };
  if (thirdLineTag.empty()) {
    addLine("_rtxtName", -148.7383, -19);
    addLine("_rtxtArea", -148.7383, 21);
  } else {
    addLine("_rtxtName", -148.74, -40);
    addLine("_rtxtArea", -148.74, 0);
    addLine(thirdLineTag, -148.74, 40);
  }
}

}  // namespace

Prefab applicationRow(const ApplicationRow& look) {
  constexpr double kHeadX = -221.2384, kButtonX = 216.0005;
  Prefab root;
  root.insertWithTag("img_434", newSprite9Image({art::row, {27, 207, 27, 207}, natural, 172.4582}));
  root.insertWithTag("_gHead", newGroup()).at(kHeadX, 0);
  // Without `hasVipSlot` there is no `_gVip` node at all.
  if (look.hasVipSlot) root.insertWithTag("_gVip", newGroup()).at(kHeadX, 58).scaled(0.65);
  addLines(root, look.thirdLineTag);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(kButtonX, -35);
  root.insertWithTag("_btnRefuse", common::newBtn_red::createBtn()).at(kButtonX, 35);
  return root;
}

}  // namespace assets::fabs::families
