// The twelve bronzes, each of four parts stacked about the origin, and the pieces of their labels.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::summerPalaceView::BronzeFabs {
namespace {

struct Part {
  double y, width, height;
};

void addPart(Handle figure, int artNumber, int number, const Part& part) {
  constexpr std::string_view kArt = "assets/newImage/scene/summerPalace/part/part";
  constexpr double kGlow = 16;
  figure.insertWithTag(Joined("_part_", number), newImage(Joined(kArt, artNumber, "_", number, ".png")))
      .at(0, part.y)
      .sized(part.width, part.height);
  figure.insertWithTag(Joined("_part_light_", number), newImage(Joined(kArt, artNumber, "_", number, "_light.png")))
      .at(0, part.y)
      .sized(part.width + kGlow, part.height + kGlow);
}

/// The lower two parts are those of the first bronze in all of them.
Prefab bronze(int animal) {
  constexpr Part kParts[] = {{160, 218, 156}, {20, 185, 188}, {-125, 184, 193}, {-225, 138, 54}};
  Prefab root;
  for (int number = 1; number <= 4; ++number) addPart(root, number <= 2 ? 1 : animal, number, kParts[number - 1]);
  auto labels = root.insertWithTag("_gTxtPart", newGroup());
  auto animations = root.insertWithTag("gAnim", newGroup());
  for (int number = 1; number <= 4; ++number) {
    const double y = kParts[number - 1].y;
    labels.insertWithTag(Joined("gPart_", number), newGroup()).at(number % 2 == 1 ? -200 : 200, y);
    animations.insertWithTag(Joined("_ganim_", number), newGroup()).at(0, y);
  }
  return root;
}

Prefab createBronze_1() { return bronze(1); }
Prefab createBronze_2() { return bronze(2); }
Prefab createBronze_3() { return bronze(3); }
Prefab createBronze_4() { return bronze(4); }
Prefab createBronze_5() { return bronze(5); }
Prefab createBronze_6() { return bronze(6); }
Prefab createBronze_7() { return bronze(7); }
Prefab createBronze_8() { return bronze(8); }
Prefab createBronze_9() { return bronze(9); }
Prefab createBronze_10() { return bronze(10); }
Prefab createBronze_11() { return bronze(11); }
Prefab createBronze_12() { return bronze(12); }

/// A part's badge, centred on its origin.
Prefab createPartName() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/summerPalace/image9/img1.png")).sized(105, 102);
  root.insertWithTag("_gProgress", newGroup());
  root.insertWithTag("_gTip1", newGroup()).at(-14, -16);
  root.insertWithTag("_gTip2", newGroup()).at(14, 16);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(38, -38).sized(24, 24);
  return root;
}

/// `towards` is 1 for a line that runs to the right and -1 for one that runs to the left.
Prefab leader(int towards) {
  Prefab root;
  root.insertWithTag("_line1", newImage("assets/newImage/scene/summerPalace/image9/img9.png"))
      .at(towards * 94, 14)
      .sized(40, 14)
      .rotated(towards * 50);
  root.insertWithTag("_line2", newRect({83, 2, color::green})).at(towards * 41.5, 0);
  root.insertWithTag("_gName", newGroup()).at(towards * -50, 0);
  return root;
}

/// The line from a label left of the bronze to its part.
Prefab createPartLeft() { return leader(1); }

/// The same for a label right of it.
Prefab createPartRight() { return leader(-1); }

Prefab createMainView() { return emptyPrefab("MainView"); }

}  // namespace

FABS_MODULE(createBronze_1, createBronze_2, createBronze_3, createBronze_4, createBronze_5, createBronze_6,
            createBronze_7, createBronze_8, createBronze_9, createBronze_10, createBronze_11, createBronze_12,
            createPartName, createPartLeft, createPartRight, createMainView);
// "An empty `createMainView`": nothing to place, an empty group at the screen's origin.
FABS_PLACE(screen, createMainView);
// "The left leader fits the label places left of the figure (`gPart_1`, `gPart_3`) and the right leader those right of
// it (`gPart_2`, `gPart_4`), the line of each running from the name toward the figure": shown at the first of each.
FABS_PLACE(in("createBronze_1", "_gTxtPart/gPart_1").at(0, 0), createPartLeft);
FABS_PLACE(in("createBronze_1", "_gTxtPart/gPart_2").at(0, 0), createPartRight);
// "The controller puts the current bronze figure ... into `_gBronze`", "the figure place, on the centre line in the
// upper half"; each figure is built "around its origin, with x 0 as the figure's centre line".
FABS_PLACE(in("active.summerPalaceView.MainViewFabs", "createBronzeView", "gStand/_gBronze").at(0, 0), createBronze_1,
           createBronze_2, createBronze_3, createBronze_4, createBronze_5, createBronze_6, createBronze_7,
           createBronze_8, createBronze_9, createBronze_10, createBronze_11, createBronze_12);
// "The label badge fits a leader's `_gName`", the badge "centred on its origin", "a badge put there is drawn over the
// inner end of the line".
FABS_PLACE(in("createPartLeft", "_gName").at(0, 0), createPartName);
}  // namespace assets::fabs::active::summerPalaceView::BronzeFabs
