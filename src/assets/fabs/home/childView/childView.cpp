// A child's placard with its lines in two columns.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/childView/placard.hpp"

namespace assets::fabs::home::childView::childView {
namespace {

/// The placard, on the design canvas.
Prefab createPlacardView() {
  Prefab root = placardBackground();
  root.child("imgLight").sized(683, 602);
  root.child("imgLine").sized(455, 15);
  root.insertWithTag("imgDefault", newImage("Default/ImageFile.png")).at(0, 1334).sized(46, 46);
  auto texts = addPlacardHeadings(root, 269.1982);
  root.child("imgTitle").sized(325, 131);
  for (int i = 0; i < 6; ++i) {
    texts.insertWithTag(kPlacardLines[i], newRichText()).at(i < 3 ? -230 : 60, -35 + 34.51 * (i % 3), Left);
  }
  return root;
}

}  // namespace

FABS_MODULE(createPlacardView);
// The child's placard in its second layout, across the canvas.
FABS_PLACE(screen.larger(edge::left | edge::bottom.onShort(),
                         "the default image, 46 by 46, is centred on the design canvas's corner at (0, 1334): half of "
                         "it lies past the left edge and below a 1334 screen's bottom"),
           createPlacardView);
}  // namespace assets::fabs::home::childView::childView
