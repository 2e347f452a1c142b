// The scene in which a child is congratulated.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::childCongrat::childCongratFabs {
namespace {

// Builds one full-screen tree with three figure slots, a text panel and a dialogue over a tall
// background, plus an overlay for announcements. createMainView makes the root and a content group
// placed from the canvas's foot, which addFigures, addTextPanel and addDialogue fill at negative
// heights. Their call order sets the layering, figures first and dialogue last, and the overlay
// then goes over them all.
constexpr std::string_view kStrip = "assets/image/bg/bg24.png";

void addFigures(Handle content) {
  auto figures = content.insertWithTag("gRoles", newGroup()).at(0, -760);
  figures.insertWithTag("_gRoleL", newGroup()).at(-210, 0).scaled(0.9);
  figures.insertWithTag("_gRoleR", newGroup()).at(210, 25).scaled(0.9);
  figures.insertWithTag("_gRoleC", newGroup()).at(0, 40).scaled(0.9);
  figures.insertWithTag("_gChat", newGroup()).at(210, -290);
}

void addTextPanel(Handle content) {
  auto panel = content.insertWithTag("_gTxt", newGroup()).at(0, -440);
  panel.insertWithTag("imgPlate", newImage("assets/newImage/scene/childCongrat/image/image4.png")).anchor(Top);
  panel.insertWithTag("_imgNameBg", newImage("assets/image/scene/lingyange/other/other1.png")).at(0, 38);
  panel.insertWithTag("_rtxtName", newRichText({.size = 26})).at(0, 38);
  // Rows hang from their top edge, 35.37 apart: _rtxtValue1 starts at 72 and _rtxtValue4 at
  // 178.11. The spacing leaves room for one line of text per row.
  for (int i = 1; i <= 4; ++i) {
    panel.insertWithTag(Joined("_rtxtValue", i), newBodyText({.width = 600, .align = 0.5}))
        .at(0, 72 + 35.37 * (i - 1), Top);
  }
}

void addDialogue(Handle content) {
  constexpr Insets kInsets{30, 30, 30, 30};
  // 135 high from -190, so its middle is -122.5, level with the button and the text at -122.
  content.insertWithTag("imgStrip", newSprite9Image({kStrip, {15, 170, 60, 170}, 884.5831, 135})).at(0, -190, Top);
  content
      .insertWithTag("_btnDialogue",
                     newButton({{art::row, kInsets}, {"assets/newImage/common/image9/img10_over.png", kInsets}}))
      .at(0, -122);
  content.insertWithTag("_rtxtDialogue", newRichText({.width = 568.5665, .align = 0.5})).at(0, -122, {0.5019, 0.5});
}

/// Three figures, the child's values and a dialogue, full screen.
Prefab createMainView() {
  Prefab root;
  // Hangs from the top and is 289 higher than the 1334 canvas, so it still covers screens up to
  // 1623 high.
  root.insertWithTag("imgBg", newImage("assets/image/scene/qinJia/bg/1.jpg")).at(375, 0, Top).sized(750, 1623);
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  bar.insertWithTag("_bmTitle", newBMText({.size = 40, .font = font::title})).at(0, 3);
  root.insertWithTag("imgTimeBg", newSprite9Image({kStrip, {14, 50, 14, 50}, 490, 60})).at(375, 118);
  root.insertWithTag("_rtxtTime", newBodyText()).at(375, 118);

  auto content = root.insertWithTag("gContent", newGroup()).at(375, getRelativeOffsetY(1334));
  addFigures(content);
  content.insertWithTag("_gDesk", newGroup()).at(0, -500);
  content
      .insertWithTag("imgTable",
                     newSprite9Image({"assets/newImage/scene/officalBanquet/image/6.png", {47, 225, 47, 225}}))
      .at(0, -330)
      .sized(738.3712, 194.9693)
      .hidden();
  addTextPanel(content);
  addDialogue(content);

  // Unlike the content group, this one keeps x 0, so its children use canvas coordinates: (375,
  // 667) is the middle of 750 by 1334.
  auto overlay = root.insertWithTag("_gShowTip", newGroup()).at(0, getRelativeOffsetY(0));
  auto announcement = overlay.insertWithTag("_gShowTxt", newGroup()).at(375, 667).scaled(1.3);
  announcement.insertWithTag("imgPlate", newImage(art::plate)).width(400);
  announcement.insertWithTag("_bmTip1", newPopupTitle(36));
  overlay.insertWithTag("_gFinger", newGroup()).at(660, 1334 - 42.879).scaled(0.7);
  return root;
}

}  // namespace

FABS_MODULE(createMainView);
// The congratulation scene over a full-screen background.
FABS_PLACE(screen, createMainView);
}  // namespace assets::fabs::home::childCongrat::childCongratFabs
