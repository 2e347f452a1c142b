/*
 * Fills a seat with a head slot, a run of numbered values and a role label. The functions don't
 * depend on one another and keep no state: each inserts children under the seat it is given, at
 * places counted from that seat's origin.
 */
#include "assets/fabs/common/families/memberSeat.hpp"

namespace assets::fabs::families {

void addSeatHead(Handle seat, Point place) { seat.insertWithTag("_gHead", newGroup()).at(place).scaled(0.7); }

void addSeatValues(Handle seat, std::initializer_list<Point> places, const RichTextOptions& style) {
  // The counter lives beside the range loop, so the first place gets `_txtNum1` and the second
  // `_txtNum2`; an empty list adds nothing.
  for (int number = 1; Point place : places) {
    seat.insertWithTag(Joined("_txtNum", number++), newRichText(style)).at(place, Left);
  }
}

void addSeatRoleLabel(Handle seat, Point place) {
  auto label = seat.insertWithTag("_gTapBtn", newGroup()).at(place);
  label.insertWithTag("_imgBgLeader", newImage("assets/newImage/scene/treasureShip/image/image11.png"));
  label.insertWithTag("_imgBgMem", newImage("assets/newImage/scene/treasureShip/image/image12.png"));
  label.insertWithTag("_rtxtTap", newBodyText({.size = 22})).at(-0.0001, -4.9996);
}

}  // namespace assets::fabs::families
