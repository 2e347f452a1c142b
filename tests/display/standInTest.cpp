#include "support/trees.hpp"

namespace {

using namespace cUI;
using display::Vec;

TEST(StandIn, ABackgroundHoldsWhatLiesOnItAndKeepsToItsFrame) {
  ui::Prefab row;
  row.insertWithTag("_imgBg", newImage("plate.png")).width(600);
  row.insertWithTag("award", newRect({80, 80})).at(-200, 50);
  row.insertWithTag("_imgIcon", newImage("icon.png"));
  EXPECT_EQ(row.field("_imgBg").extent(), (Vec{600, 208}));
  EXPECT_EQ(row.field("_imgIcon").extent(), (Vec{72, 72}));

  ui::Prefab popup;
  popup.insertWithTag("frame", newRect({700, 800}));
  popup.insertWithTag("_picture", newImage("scene.jpg")).at(0, -200);
  popup.insertWithTag("footer", newRect({700, 80})).at(0, 350);
  EXPECT_EQ(popup.field("_picture").extent(), (Vec{672, 372}));
}

}  // namespace
