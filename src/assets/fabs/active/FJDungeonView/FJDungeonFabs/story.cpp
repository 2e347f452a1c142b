// The FJ dungeon's guide strip and comic pages.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::FJDungeonView::FJDungeonFabs {
namespace {

/// A panel or a speech bubble; the tag's number gives the reading order.
struct Picture {
  std::string_view tag, file;
  Num x, y, width, height;
};

Prefab comicPage(std::initializer_list<Picture> pictures) {
  Prefab root;
  auto page = root.insertWithTag("_gImg", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  for (const auto& [tag, file, x, y, width, height] : pictures) {
    page.insertWithTag(tag, newImage(Joined("assets/newImage/scene/FJDungeon/dynamic/comic/", file)))
        .at(x, y)
        .sized(width, height);
  }
  return root;
}

/// A strip that hangs from its origin and grows with its text.
Prefab createGuideView1() {
  Prefab root;
  auto strip =
      root.insertWithTag("imgGBg", newSprite9Image({"assets/image/bg/bg24.png", {14, 39, 14, 39}, 726.987, 80}));
  strip.anchor(Top).alpha(0.8);
  const RichTextOptions tip{
      .size = 26, .width = 655, .align = 0.5, .change_comp = strip, .change_h = 1, .change_oh = 24};
  root.insertWithTag("_txtGTip1", newRichText(tip)).at(0, 28, Top);
  return root;
}

/// First page of the comic, full screen.
Prefab createComicView1() {
  return comicPage({
      {"left_1", "1_1.png", 220, -1020},
      {"chat_2", "1_1_1.png", 150, -1130},
      {"right_3", "1_2.png", 560, -1020},
      {"left_4", "1_3.png", 375, -680},
      {"chat_5", "1_3_1.png", 160, -770},
      {"chat_6", "1_3_2.png", 590, -610},
      {"right_7", "1_4.png", 200, -330},
      {"right_8", "1_5.png", 550, -270},
  });
}

/// Second page, full screen. Two of its bubbles reach over the panel that follows them.
Prefab createComicView2() {
  return comicPage({
      {"left_1", "2_1.png", 255, -1020, 479, 332},
      {"right_3", "2_2.png", 610, -1100},
      {"chat_2", "2_1_1.png", 430, -1130},
      {"right_4", "2_3.png", 610, -930},
      {"left_5", "2_4.png", 375, -680},
      {"chat_6", "2_4_1.png", 570, -760},
      {"left_7", "2_5.png", 200, -320},
      {"right_9", "2_6.png", 550, -320},
      {"chat_8", "2_5_1.png", 340, -430},
  });
}

/// Third page, full screen.
Prefab createComicView3() {
  return comicPage({
      {"left_1", "3_1.png", 190, -1020},
      {"right_2", "3_2.png", 540, -1020},
      {"chat_3", "3_2_1.png", 440, -1130},
      {"chat_4", "3_2_2.png", 630, -920},
      {"left_5", "3_3.png", 200, -670},
      {"right_6", "3_4.png", 550, -670},
      {"chat_7", "3_4_1.png", 620, -570},
      {"left_8", "3_5.png", 375, -310},
  });
}

/// Fourth page, full screen.
Prefab createComicView4() {
  return comicPage({
      {"left_1", "4_1.png", 190, -1020},
      {"right_2", "4_2.png", 540, -1020},
      {"chat_3", "4_2_1.png", 440, -1130},
      {"chat_4", "4_2_2.png", 630, -920},
      {"left_5", "4_3.png", 200, -670},
      {"right_6", "4_4.png", 550, -670},
      {"left_7", "4_5.png", 200, -310},
      {"right_8", "4_6.png", 550, -310},
  });
}

}  // namespace

FABS_MODULE(createGuideView1, createComicView1, createComicView2, createComicView3, createComicView4);
// The four comic pages keep their pictures in `_gImg`, placed relative to the screen's middle.
FABS_PLACE(screen, createComicView1, createComicView2, createComicView3, createComicView4);
// "A guide strip hanging down from the origin", 726.987 by 80 and growing "downwards with its text"; no holder or
// place is given for it, so it is shown alone.
FABS_PLACE(row.box(726.987, 0).origin(363.4935, 0), createGuideView1);
}  // namespace assets::fabs::active::FJDungeonView::FJDungeonFabs
