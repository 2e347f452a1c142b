/*
 * Supplies the parts from which recruiting screens are put together, each inserted under a handle
 * that the caller owns. The top bar, date plate and date lines have fixed places and expect a
 * parent whose origin is the screen's top-left corner. The cards and the bond page are placed from
 * their parent's origin instead. The two speciality texts are returned unattached, for the caller
 * to insert and place.
 */
#include "assets/fabs/common/families/recruitParts.hpp"

namespace assets::fabs::families {
namespace {

constexpr std::string_view kHeadFrame = "assets/newImage/scene/currencyRecruit/16/imgHead.png";
constexpr std::string_view kNamePlate = "assets/newImage/scene/waibangCome/image/img7.png";

// With anchorX 0 the text starts at its x and grows to the right, so both date lines keep the same
// left edge whatever their length.
Owned newDateText() { return newRichText({.size = 22, .anchorX = 0, .color = color::green}); }

}  // namespace

Handle addRecruitTopBar(Handle root) {
  return root.insertWithTag("_gTop", common::topView4::createTopView()).at(375, 32);
}

void addRecruitDatePlate(Handle root, std::string_view tag) {
  // Centred at 110.62 and 72.3 high, the plate spans about 74.5 to 146.8. The lines at 97.06 and
  // 127.04 fall inside it, so move the three together. Insert the plate before the lines, or it
  // covers them.
  root.insertWithTag(tag, newImage("assets/newImage/common/image9/img30.png", 375, 110.62)).sized(406.7491, 72.3024);
}

void addRecruitDateLine(Handle root) { root.insertWithTag("_rtxtDate", newDateText()).at(196, 97.06); }

void addRecruitTimeLine(Handle root) { root.insertWithTag("_rtxtTime", newDateText()).at(196, 127.04); }

Handle addBlankSpecialityCard(Handle parent, std::string_view tag) {
  auto card = parent.insertWithTag(tag, newGroup());
  card.insertWithTag("img_11", newImage("assets/image/scene/servantPF/box/box3.png")).sized(146, 208);
  card.insertWithTag("img_14", newImage("assets/image/button/btn38.png")).scaled(0.5);
  return card;
}

void addSpecialityCards(Handle parent, std::initializer_list<Point> places, Num scale, std::string_view tag) {
  int number = 0;
  for (Point place : places) {
    // The counter is raised here, before the icon's path is built, so tag and icon share a number:
    // the first place gives `gSpecialty1` with 1.png, the second `gSpecialty2` with 2.png.
    // Reordering `places` therefore changes which icon stands where.
    auto card = addBlankSpecialityCard(parent, Joined(tag, ++number)).at(place).scaled(scale);
    // The card's scale applies to its children too: at 0.9 the icon is drawn at 0.9 * 0.7 = 0.63
    // of its size.
    card.insertWithTag("img_18", newImage(Joined("assets/image/book/icon/", number, ".png"), -3.25, 10.57)).scaled(0.7);
  }
}

Owned newSpecialityHeading() {
  return newRichText({.size = 28, .anchorX = 0, .anchorY = 0, .color = color::orange, .yDis = "3"});
}

Owned newSpecialityDescription() {
  return newBodyText({.size = 23, .width = 340, .anchorX = 0, .anchorY = 0, .yDis = "7"});
}

void addBondPage(Handle page, Point rule) {
  // Head, name plate and name of one side share its constant. `_txtTip2` at -175 and `_txtTip3` at
  // 185 have their own x and must be moved separately.
  constexpr double kViceX = -170, kMainX = 178;
  auto plate = page.insertWithTag("_gRule", newGroup()).at(rule);
  plate.insertWithTag("imgRule", newImage("assets/newImage/scene/currencyRecruit/16/imgRule.png"));
  plate.insertWithTag("_txtRule", newStrokeText({.size = 22, .color = {255, 236, 185}, .strokeColor = {39, 35, 25}}));

  page.insertWithTag("imgViceHead", newImage(kHeadFrame)).at(kViceX, 133);
  page.insertWithTag("imgMainHead", newImage(kHeadFrame)).at(kMainX, 133);
  page.insertWithTag("imgArrow", newImage("assets/newImage/scene/trainingSoldier/other/arrow.png", 8, 130)).scaled(1.3);
  page.insertWithTag("imgStand", newImage("assets/newImage/scene/servantQizhens/image/image27.png")).at(0, 175);
  page.insertWithTag("_txtTip1", newRichText({.color = color::name})).at(0, 28);
  page.insertWithTag("_txtTip2", newBodyText({.width = 320, .align = 0.5})).at(-175, 240);
  page.insertWithTag("_txtTip3", newRichText({.color = color::name})).at(185, 227);
  page.insertWithTag("_txtTip4", newRichText({.color = color::name})).at(0, 175);
  page.insertWithTag("imgViceName", newImage(kNamePlate)).at(kViceX, 180);
  page.insertWithTag("imgMainName", newImage(kNamePlate)).at(kMainX, 180);
  // The names have the same places as their plates and come after them, so that they are drawn on
  // top.
  page.insertWithTag("_bmVice", newBMText({.size = 30, .font = font::title})).at(kViceX, 180);
  page.insertWithTag("_bmMain", newBMText({.size = 30, .font = font::title})).at(kMainX, 180);
}

}  // namespace assets::fabs::families
