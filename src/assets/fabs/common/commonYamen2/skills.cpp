// The defender's skills, and the badges that show a skill in play.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::commonYamen2 {
namespace {

constexpr std::string_view kBanner = "assets/image/bg/bg23.png";
constexpr std::string_view kBackdrop = "assets/image/servant/activeSkill/bg1.png";
constexpr std::string_view kLostStamp = "assets/newImage/common/tip/cn_tip_ysx.png";
constexpr std::string_view kRing = "assets/image/servant/activeSkill/cir_2.png";

/// A label on the origin over a bar for skill icons.
Prefab createDefendSkillComp() {
  Prefab root;
  root.insertWithTag("imgBar", newImage("assets/image/scene/battleRank/image/image2.png"))
      .at(0, 57.6165)
      .width(642.4719)
      .scaled(0.65);
  root.insertWithTag("imgPlate", newImage("assets/newImage/common/image9/img104.png")).scaled(0.7).alpha255(127);
  root.insertWithTag("_bm_tip", newBMText({.size = 40, .font = font::activeTip}));
  root.insertWithTag("_g_skill", newGroup()).at(-0.7624, 57.9037);
  return root;
}

/// An icon on that bar, centred on its origin.
Prefab createDefendSkillItem() {
  Prefab root;
  root.insertWithTag("imgRing", newImage("assets/image/servant/activeSkill/cir_1.png"));
  root.insertWithTag("_img_light", newImage("assets/image/servant/activeSkill/cir_3.png"));
  root.insertWithTag("_g_icon", newGroup()).scaled(0.38);
  return root;
}

/// A badge with a detail line; its ring lies on the origin.
Prefab createPlaySkill() {
  Prefab root;
  auto badge = root.insertWithTag("_g_skill", newGroup());
  badge.insertWithTag("imgBanner", newImage(kBanner)).at(93.9644, 0).scaled(0.9);
  badge.insertWithTag("_img_bg", newImage(kBackdrop)).anchor(Left).scaled(0.45);
  badge.insertWithTag("imgRing", newImage(kRing)).scaled(0.45);
  badge.insertWithTag("_gIcon", newGroup()).at(3.2628, 3.2626).scaled(0.4);
  badge.insertWithTag("_gName", newGroup()).at(108.2821, -28.5526).scaled(0.5);
  badge.insertWithTag("_rtxtDetail", newRichText({.color = color::name})).at(113.2503, 7.7654);
  root.insertWithTag("_img_lose", newImage(kLostStamp)).at(225.3619, -2.0843).scaled(0.55);
  return root;
}

struct BadgeScales {
  double ring, icon, name;
};

/// The ring with the icon on it, left of the origin, and the name right of the origin.
void addRingAndName(Handle badge, const BadgeScales& scale) {
  double ringX = -190 * scale.ring;
  badge.insertWithTag("img_166", newImage(kRing)).at(ringX, 0).scaled(scale.ring);
  badge.insertWithTag("_gIcon", newGroup()).at(ringX, 0).scaled(scale.icon);
  badge.insertWithTag("_gName", newGroup()).at(60 * scale.ring, 0).scaled(scale.name);
}

/// The small badge, centred on its origin.
Prefab createPlaySkill2() {
  Prefab root;
  root.insertWithTag("img_bg", newImage(kBackdrop)).at(25.0001, 0).scaled(0.3, 0.25);
  addRingAndName(root, {.ring = 0.35, .icon = 0.25, .name = 0.38});
  root.insertWithTag("_img_lose", newImage(kLostStamp)).at(13.9922, 0.092).scaled(0.3);
  return root;
}

/// The medium badge, centred on its origin.
Prefab createPlaySkill3() {
  Prefab root;
  root.insertWithTag("img_bg", newImage(kBackdrop)).scaled(0.6);
  addRingAndName(root, {.ring = 0.6, .icon = 0.5, .name = 0.6});
  return root;
}

/// The large badge on a banner, centred on its origin.
Prefab createPlaySkill4() {
  Prefab root;
  root.insertWithTag("imgBanner", newImage(kBanner)).at(-194.4991, 0, Left).sized(488.8117, 70.3749).scaled(1, 1.3);
  root.insertWithTag("img_bg", newImage(kBackdrop)).scaled(0.7);
  addRingAndName(root, {.ring = 0.65, .icon = 0.6, .name = 0.7});
  return root;
}

}  // namespace

FABS_MODULE(createDefendSkillComp, createDefendSkillItem, createPlaySkill, createPlaySkill2, createPlaySkill3,
            createPlaySkill4);
// A skill, "centred on its origin", for "`_g_skill`: an empty group on the bar (−0.7624, 57.9037) that takes the
// icons of `createDefendSkillItem`".
FABS_PLACE(in("createDefendSkillComp", "_g_skill").centredOnOrigin(), createDefendSkillItem);
// The defend skill strip and the skill badges are centred on their origin.
FABS_PLACE(popup, createDefendSkillComp, createPlaySkill, createPlaySkill2, createPlaySkill3, createPlaySkill4);
}  // namespace assets::fabs::common::commonYamen2
