/*
 * Builds element trees for fight screens in two ways: the functions that return `Owned` hand back
 * a loose element for the caller to insert, while the `add` functions insert into a given parent
 * at once. Parts inserted later are drawn over earlier ones, so the order of insertion is also the
 * layering. Texts and slot groups are mostly left empty here, and callers reach them by tag.
 */
#include "assets/fabs/common/courtOffice.hpp"

#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::common {

Owned newCourtFightBar(std::string_view fill, Num width) {
  return newProgress({.sBgPath = courtArt::barTrack, .sProgressPath = fill, .iBgWidth = width});
}

Owned newCourtAnswerButton() { return newOverButton("assets/newImage/scene/yamen/btn/3.png"); }

Owned newCourtTopStrip() {
  return newSprite9Image({"assets/newImage/scene/hundredOfficer/image/img7.png", {27, 247, 27, 247}, 750, 96});
}

// The returned group is left unplaced, so the caller positions ribbon and label together. The
// label's offset of -15 lies inside the rotated group, so it shifts the text at right angles to
// its own line, not straight up.
Handle addCornerRibbon(Handle parent, std::string_view tag, std::string_view ribbon, std::string_view labelTag,
                       Owned label) {
  auto corner = parent.insertWithTag(tag, newGroup());
  corner.insertWithTag("imgTag", newImage(ribbon));
  corner.insertWithTag("gText", newGroup()).rotated(-43).insertWithTag(labelTag, std::move(label)).at(0, -15);
  return corner;
}

Handle addServantNote(Handle row) {
  auto note = row.insertWithTag("_g_info", newGroup());
  auto plate = note.insertWithTag("imgPlate", newImage("assets/newImage/common/image9/img107.png"));
  plate.anchor(Left).width(153.4415);
  // The plate has to exist before these options are built, because they carry its handle so that
  // the text can resize it.
  RichTextOptions text{.color = color::body, .change_comp = plate, .change_w = 1, .change_ow = 102};
  note.insertWithTag("_txt_tip", newRichText(text)).at(15.9997, 0, Left);
  return note;
}

void addStockPlate(Handle parent, std::string_view side, Point centre) {
  parent.insertWithTag(Joined("imgPlate", side), newImage("assets/newImage/common/image9/img60.png")).at(centre);
  parent.insertWithTag(Joined("imgCircle", side), newImage("assets/newImage/common/other/circle1.png"))
      .at(centre.x.value() - 88, centre.y);
}

void addFlankedTip(Handle parent, std::string_view tag, Num size, Num y) {
  parent.insertWithTag(tag, newRichText({.size = size, .color = color::name})).at(0, y);
  parent.insertWithTag("imgArrowL", newImage(courtArt::flankArrow)).at(-180, y);
  parent.insertWithTag("imgArrowR", newImage(courtArt::flankArrow)).at(180, y).mirrored();
}

// The offsets are added to each position instead of being set on a group, so the parts placed here
// stay direct children of `row`. With `left` 10, the five texts start at x 235.8632.
void addMemberDetails(Handle row, double left, double top) {
  families::addNumberedRankBadge(row).at(left + 38.5894, top + 37.928);
  row.insertWithTag("_gHead", newGroup()).at(left + 138.3182, top + 103.3712);
  row.insertWithTag("_gHonor", newGroup()).at(left + 138.3171, top + 169.3613).scaled(0.8);
  double textX = left + 225.8632;
  row.insertWithTag("_txtName", newRichText({.width = 403.233, .color = color::orange})).at(textX, top + 40.2702, Left);
  row.insertWithTag("_richTextPower", newRichText()).at(textX, top + 86.4077, Left);
  row.insertWithTag("_richTextSerNum", newRichText()).at(textX, top + 117.5459, Left);
  row.insertWithTag("_richTextScore", newRichText()).at(textX, top + 148.6844, Left);
  row.insertWithTag("_richTextRank", newRichText()).at(textX, top + 179.8235, Left);
}

void addRoundResult(Handle row, const RoundResult& look) {
  // Mirrors one fighter about the centre line. Each text is anchored at its outer end and so grows
  // inwards: with `textX` 300, the left name starts at -300 and the right one ends at 300.
  auto addFighter = [&](std::string_view side, int direction, Anchor outerEnd) {
    double textX = direction * look.textX, barX = direction * look.barX;
    RichTextOptions detail{.size = 20, .color = color::grey};
    row.insertWithTag(Joined("_txtName", side), newRichText({.size = 20})).at(textX, -28, outerEnd);
    row.insertWithTag(Joined("_txtServant", side), newRichText(detail)).at(textX, -3, outerEnd);
    row.insertWithTag(Joined("_txtApt", side), newRichText(detail)).at(textX, 22, outerEnd);
    auto bar = row.insertWithTag(Joined("_progress", side), newHpBar(look.barWidth)).at(barX, 49).scaled(1, 0.7);
    row.insertWithTag(Joined("_txtProgress", side), newRichText({.size = 18})).at(barX, 49);
    return bar;
  };
  addFighter("L", -1, Left).setValue(50);
  addFighter("R", 1, Right);
  // Both marks share one spot and neither is hidden here, with the lose mark on top.
  row.insertWithTag("_imgWin", newImage("assets/image/scene/war/other/win.png")).at(0, look.markY);
  row.insertWithTag("_imgLose", newImage("assets/image/scene/war/other/lose.png")).at(0, look.markY);
}

}  // namespace assets::fabs::common
