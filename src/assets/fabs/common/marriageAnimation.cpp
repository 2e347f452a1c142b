// The wedding of two children.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::marriageAnimation {
namespace {

// The tags are built from `child`: "Boy" gives `_txtBoyName`, `_txtBoyPlayerName` and
// `_txtBoyAttr`. The lines stand at 428, 474.2 and 512.64 in the parent, each measured from
// `kNameY`, so changing that moves all three together.
void addChildLines(Handle parent, std::string_view child, Num x, Color nameColor) {
  constexpr double kNameY = 428;
  parent.insertWithTag(Joined("_txt", child, "Name"), newRichText({.size = 28, .color = nameColor}))
      .at(x, kNameY, Left);
  parent.insertWithTag(Joined("_txt", child, "PlayerName"), newRichText({.size = 28, .color = color::yellow}))
      .at(x, kNameY + 46.2, Left);
  parent.insertWithTag(Joined("_txt", child, "Attr"), newRichText({.size = 28, .color = color::tab}))
      .at(x, kNameY + 46.2 + 38.44, Left);
}

/// The couple behind their name plates, full screen. The controller shows one of the three titles.
Prefab createMarriageAnimation() {
  constexpr Sprite9Options kNamePlate{"assets/newImage/common/image9/img91.png", {29, 29, 29, 29}, 355.8002, 171.2914};
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/newImage/common/bg/33.jpg")).at(375, 667).sized(750, 1624);
  // All three titles lie on one point and start visible, so they overlap until the others are
  // hidden.
  auto titles = root.insertWithTag("_gTip", newGroup()).at(375, 150);
  titles.insertWithTag("imgTitle", newImage("assets/newImage/common/other/marrMj.png"));
  titles.insertWithTag("_img496", newImage("assets/newImage/common/tip/childbattleTip.png"));
  titles.insertWithTag("_img527", newImage("assets/newImage/scene/groomSearch/language/cn_tip3.png"));
  auto subtitle = root.insertWithTag("gSubtitle", newGroup()).at(375, 280).hidden();
  subtitle.insertWithTag("_gImgHx", newGroup());
  subtitle.insertWithTag("_imgYjtx", newImage("assets/newImage/common/tip/tip64.png"));

  // Everything below hangs from this converted height. The plate, 484 high around 427, ends at
  // 669, which is 665.55 + 669, or about 1334, on the design: its bottom edge.
  auto couple = root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(665.5547));
  couple.insertWithTag("_gGirl", newGroup()).at(150, 0);
  couple.insertWithTag("_gBoy", newGroup()).at(-150, 0);
  couple.insertWithTag("imgPlate", newImage("assets/newImage/common/bg/34.png")).at(0, 427).sized(750, 484);
  // Widened by 1.024, each plate is about 364 wide, so the boy's ends near -4 and the girl's
  // begins near 4.
  couple.insertWithTag("imgBoyPlate", newSprite9Image(kNamePlate)).at(-186, 470).scaled(1.024, 1);
  couple.insertWithTag("imgGirlPlate", newSprite9Image(kNamePlate)).at(186, 470).scaled(1.024, 1);
  addChildLines(couple, "Boy", -340, {140, 235, 240});
  addChildLines(couple, "Girl", 50, {236, 94, 109});
  // Overrides the left anchor for this one line, which sets the girl's name about 2% of its height
  // lower. It finds the node by tag, so it has to follow the call that inserts it.
  root.exposed("_txtGirlName").anchor(0, 0.48);
  couple.insertWithTag("_gAction", newGroup()).at(0, 470);
  return root;
}

}  // namespace

FABS_MODULE(createMarriageAnimation);
// The wedding scene, its background "centred at the design middle (375, 667), not through a placement function".
FABS_PLACE(
    screen.larger(edge::top.onTall(),
                  "the 1624-long background stays at a fixed design point and reaches 145 above a 1624 screen's top"),
    createMarriageAnimation);
}  // namespace assets::fabs::common::marriageAnimation
