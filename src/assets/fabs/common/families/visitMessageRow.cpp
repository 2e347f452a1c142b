/*
 * Builds the pieces of a visit-log row by inserting tagged nodes at the points the caller passes,
 * and leaves the row's height and the order of its pieces to the caller.
 */
#include "assets/fabs/common/families/visitMessageRow.hpp"

namespace assets::fabs::families {

void addVisitHeading(Handle row, Point badge, Point number, Point name) {
  row.insertWithTag("imgIndexBg", newImage(art::rankBadge)).at(badge);
  row.insertWithTag("_gNumRank", newGroup()).at(number);
  addVisitLine(row, "_rtxtPlayName", {.text = "playerName", .color = {238, 176, 90}}, name);
}

// A field that `style` already sets wins over the default here. The name in the heading passes its
// own colour but no size, so it comes out at 22.
Handle addVisitLine(Handle row, std::string_view tag, RichTextOptions style, Point corner) {
  style.size = style.size.orElse(22);
  style.color = style.color.orElse({234, 226, 213});
  return row.insertWithTag(tag, newRichText(style)).at(corner, TopLeft);
}

Handle addVisitTime(Handle row, Point rightEnd) {
  return row.insertWithTag("_rtxtTime", newText({.text = "12:52:30", .size = 20, .color = color::grey}))
      .at(rightEnd, Right);
}

Handle addVisitSeparator(Handle row, std::string_view tag, Point centre) {
  return row.insertWithTag(tag, newImage("assets/image/other/line24.png")).at(centre).width(660);
}

}  // namespace assets::fabs::families
