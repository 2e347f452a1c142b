#include "display/standIn.hpp"

#include <algorithm>
#include <span>

namespace display {
namespace {

using enum StandIn::Shape;
using enum StandIn::Fit;

constexpr Color kScenery{44, 54, 72, 150};
constexpr Color kFrame{52, 58, 76, 255};
constexpr Color kPanel{120, 140, 176, 70};
constexpr Color kArt{130, 170, 170, 76};
constexpr Color kLettering{214, 184, 120, 90};
constexpr Color kLine{190, 196, 210, 70};
constexpr Color kButton{176, 130, 66, 190};
constexpr Color kPressed{236, 196, 128, 230};
constexpr Color kRed{226, 64, 52, 255};
constexpr Color kGold{230, 190, 80, 170};
constexpr Color kGreen{84, 170, 104, 230};

/// Applies to a path or tag that holds `part`. The first rule that applies holds.
struct Rule {
  std::string_view part;
  StandIn standIn;
};

constexpr Rule kSharedArt[] = {
    {"/other/red.", {kDisc, {32, 32}, kRed}},
    {"/other/redNum.", {kDisc, {32, 32}, kRed}},
    {"/other/rank4.", {kDisc, {53, 46}, kArt}},
    {"/other/directionRight", {kArrow, {34, 53}, kGold}},
    {"/other/tick.", {kDisc, {40, 40}, kGreen}},
    {"/other/dialog", {kPlate, {260, 110}, kPanel}},
    {"/other/numtip.", {kPlate, {88, 71}, kPanel}},
    {"common/image9/img1.", {kPlate, {704, 426}, kFrame}},
    {"common/image9/img26.", {kPlate, {750, 227}, kPanel}},
    {"common/box/4.", {kPlate, {692, 65}, kPanel}},
    {"common/box/6.", {kPlate, {750, 71}, kPanel}},
    {"common/box/19.", {kPlate, {750, 56}, kPanel}},
    {"common/box/21.", {kPlate, {750, 71}, kPanel}},
    {"common/box/27.", {kPlate, {750, 62}, kPanel}},
    {"common/box/35.", {kPlate, {750, 78}, kPanel}},
    {"common/box/36.", {kPlate, {228, 61}, kPanel}},
    {"common/box/37", {kPlate, {750, 73}, kPanel}},
    {"common/bg/2.png", {kBlock, {750, 514}, kScenery}},
    {"common/bg/3.png", {kBlock, {750, 514}, kScenery}},
    {"common/bg/4.", {kBlock, {750, 290}, kScenery}},
    {"common/button/btn1.", {kDisc, {44, 44}, kButton}},
    {"common/button/btn2.", {kPlate, {170, 64}, kButton}},
    {"common/button/btn3.", {kPlate, {170, 64}, kButton}},
    {"common/button/btn4.", {kPlate, {170, 64}, kButton}},
    {"common/button/btn5.", {kPlate, {170, 64}, kButton}},
    {"common/button/btn6.", {kPlate, {150, 54}, kButton}},
    {"common/button/btn8.", {kPlate, {100, 62}, kButton}},
    {"common/button/btn14.", {kDisc, {54, 54}, kButton}},
    {"common/button/btn15.", {kDisc, {54, 54}, kButton}},
    {"common/button/btn24.", {kPlate, {140, 60}, kButton}},
    {"image/button/btn153.", {kPlate, {154, 67}, kButton}},
    {"image/button/btn154.", {kPlate, {167, 73}, kButton}},
    // The dashes of the campaign's routes and the museum road, 14.3 apart or more, each turned along its course from
    // the slant of 28 degrees below the horizontal at which its art holds its stroke.
    {"whiteReligion/other/line3.", {kStroke, {11, 5.85F}, kGold}},
    // The small bullet before a caption line, and the end marks of a heading.
    {"trade/other/iconTag.", {kDisc, {16, 16}, kGold}},
    // The short dashes of the sea trade's dotted route, 22.6 apart or more, each turned along its course: not the
    // separators that other art called "line" is.
    {"trade/other/line5.", {kBlock, {14, 4}, kGold}},
    // Dots: of a pager, a page at rest and the page shown (the second also a small notice mark), and the small ones of
    // a row of marks or beside a name.
    {"common/other/point0.", {kDisc, {21, 21}, kArt}},
    {"common/other/point1.", {kDisc, {21, 21}, kRed}},
    {"updateNotice/img2.", {kDisc, {20, 20}, kArt}},
    {"updateNotice/img3.", {kDisc, {20, 20}, kGold}},
    {"buildMuseum/image/img13.", {kDisc, {14, 14}, kGold}},
    {"common/other/dian.", {kDisc, {12, 12}, kGold}},
    {"/other/money.", {kDisc, {32, 32}, kGold}},
    {"/other/gold", {kDisc, {32, 32}, kGold}},
    {"/headBg/", {kPlate, {160, 180}, kArt}},
};

constexpr Rule kButtons[] = {
    {"rrow", {kArrow, {44, 56}, kButton}},
    {"/tab", {kPlate, {150, 54}, kButton}},
};

constexpr Rule kKinds[] = {
    {"/image9/", {kPlate, {240, 48}, kPanel, kBehind}},
    {"/line", {kBlock, {620, 3}, kLine}},
    {".jpg", {kBlock, {750, 1624}, kScenery, kBehind}},
    {"titlebox", {kPlate, {240, 56}, kPanel, kBehind}},
    {"Line", {kBlock, {620, 3}, kLine}},
    {"rrow", {kArrow, {40, 40}, kGold}},
    {"/res/", {kDisc, {48, 48}, kGold}},
    {"/progress/", {kPlate, {400, 22}, kPanel}},
    {"/button/", {kPlate, {84, 72}, kButton}},
    {"/btn", {kPlate, {84, 72}, kButton}},
    {"itle", {kPlate, {240, 44}, kLettering}},
    {"/tip", {kPlate, {130, 40}, kLettering}},
    {"/cn", {kPlate, {130, 40}, kLettering}},
    {"/language/", {kPlate, {130, 40}, kLettering}},
    {"/full/", {kPlate, {480, 640}, kArt}},
    {"/bg/", {kPlate, {240, 56}, kPanel, kBehind}},
    {"/box", {kPlate, {240, 56}, kPanel, kBehind}},
};

constexpr StandIn kStrip{kPlate, {200, 44}, kPanel, kBehind};
constexpr StandIn kUnknown{kPlate, {72, 72}, kArt, kByTag};

constexpr Rule kTags[] = {
    {"Bg", kStrip},
    {"bg", kStrip},
    {"Plate", kStrip},
    {"Panel", kStrip},
    {"Strip", kStrip},
    {"Band", kStrip},
    {"Bubble", kStrip},
    {"imgRed", {kDisc, {32, 32}, kRed}},
    {"Line", {kBlock, {620, 3}, kLine}},
    {"Arrow", {kArrow, {40, 40}, kGold}},
    {"Title", {kPlate, {240, 44}, kLettering, kBehind}},
};

const StandIn* findRule(std::span<const Rule> rules, std::string_view path) {
  auto rule = std::ranges::find_if(rules, [&](const Rule& each) { return path.find(each.part) != path.npos; });
  return rule == rules.end() ? nullptr : &rule->standIn;
}

StandIn byRules(std::string_view path, std::span<const Rule> rules, const StandIn& otherwise) {
  const StandIn* found = findRule(kSharedArt, path);
  if (!found) found = findRule(rules, path);
  return found ? *found : otherwise;
}

}  // namespace

StandIn standInFor(std::string_view path, Role role) {
  switch (role) {
    case Role::button:
    case Role::pressedButton: {
      StandIn button = byRules(path, kButtons, {kPlate, {84, 72}, kButton, kBehind});
      button.color = role == Role::button ? kButton : kPressed;
      return button;
    }
    case Role::clearBox:
      return {kPlate, {42, 42}, kButton};
    case Role::tickedBox:
      return {kPlate, {42, 42}, kGreen};
    case Role::track:
      return {kPlate, {400, 24}, kPanel};
    case Role::bar:
      return {kPlate, {400, 20}, kGreen};
    case Role::knob:
      return {kDisc, {36, 36}, kPressed};
    case Role::image:
      break;
  }
  return byRules(path, kKinds, kUnknown);
}

StandIn standInForTag(std::string_view tag) {
  const StandIn* found = findRule(kTags, tag);
  return found ? *found : kUnknown;
}

bool isBackgroundTag(std::string_view tag) {
  constexpr std::string_view kNames[] = {"imgBg", "imgbg", "img_bg", "imgPanel", "imgFrame", "imgBack"};
  if (tag.starts_with('_')) tag.remove_prefix(1);
  return std::ranges::any_of(kNames, [tag](std::string_view name) { return tag.starts_with(name); });
}

}  // namespace display
