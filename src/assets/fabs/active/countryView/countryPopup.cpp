/*
 * Builds the frame and the two-section body that the country popups share, all measured from the
 * title plate's place. detailSections adds each part at a distance below it, so changing x and y
 * in DetailSections moves the whole body together. Parts inserted later lie over earlier ones,
 * which is why both panels go in before the texts.
 */
#include "assets/fabs/active/countryView/countryPopup.hpp"

namespace assets::fabs::active::countryView {
namespace {

void addSectionHeader(Handle root, std::string_view tag, Point place, std::string_view title) {
  auto header = root.insertWithTag(tag, newGroup()).at(place);
  header.insertWithTag("imgBg", newImage("assets/newImage/scene/country/image12.png"));
  header.insertWithTag("imgTitle", newImage(title));
}

}  // namespace

void addCountryFrame(Handle root, Point plate) {
  auto frame = root.insertWithTag("_gTop", common::commonBox1166::createCommonBox946()).at(plate);
  frame.insertWithTag("img_16", newImage("assets/newImage/scene/country/cn_title9.png"));
}

Prefab detailSections(const DetailSections& look) {
  auto below = [&](double distance) { return Point{look.x, look.y + distance}; };
  Prefab root;
  addCountryFrame(root, below(0));
  root.insertWithTag("img_13", newPanel(650, look.lowerHeight)).at(below(look.lowerCentre));
  // Hung by its top edge, so upperHeight moves only the lower end. The other panel is placed by
  // its centre: a change of lowerHeight needs lowerCentre shifted by half as much to keep its top
  // edge.
  root.insertWithTag("img_13_0", newPanel(650, look.upperHeight)).at(below(116.9), Top);
  auto name = root.insertWithTag("Group_16", newGroup()).at(below(71.36));
  name.insertWithTag("imgBg", newImage("assets/image/scene/country/image/47.png"));
  name.insertWithTag("_txtName", newText({.size = look.nameSize}));
  addSectionHeader(root, "Group_17", below(139), "assets/newImage/scene/country/cn_title10.png");
  root.insertWithTag("_txtNoBase", newText({.size = 22})).at(below(277.5));
  addSectionHeader(root, "Group_17_0", below(look.lowerHeader), "assets/newImage/scene/country/cn_title11.png");
  root.insertWithTag("_txtNoServant", newText({.size = 22})).at(below(728));
  return root;
}

}  // namespace assets::fabs::active::countryView
