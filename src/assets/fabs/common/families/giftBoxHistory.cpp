/*
 * Builds the scroll and the nine entries that go on it, which differ in picture, paper size and
 * text places. `historyScroll` returns the frame with an empty `_cusScrollMapView`, and the
 * entries are separate Prefabs for the caller to add. The plain entries combine `addPaper`,
 * `addPicture` and `newStory`; entries 4, 6 and 8 pass a `Speaker` to `addSpeaker` instead of
 * placing a picture and story themselves. Tags repeat from entry to entry but do not always mean
 * the same thing, so check the entry before filling one.
 */
#include "assets/fabs/common/families/giftBoxHistory.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families::giftBox {
namespace {

constexpr std::string_view kPaper = "assets/newImage/scene/znqGiftBox/image/img27.png";
constexpr Insets kPaperInsets{32, 32, 32, 32}, kFigurePaperInsets{20, 0, 20, 0};

Handle addPaper(Handle entry, Point place, Insets edge, Num width, Num height) {
  return entry.insertWithTag("img1", newSprite9Image({kPaper, edge, width, height})).at(place, TopLeft);
}

// Returns the handle so that the caller can set a size, as entries 5 and 7 do for the height;
// without that the picture keeps its own.
Handle addPicture(Handle entry, std::string_view path, Point place) {
  return entry.insertWithTag("img2", newImage(path)).at(place, TopLeft);
}

// Centred unless told otherwise; `addSpeaker` passes 0, because its text stands beside the figure
// and starts from the left.
Owned newStory(Num width, Align align = 0.5) {
  return newRichText({.size = 28, .width = width, .color = color::ink, .align = align});
}

/// A framed figure with a speech bubble that grows with its words, beside the entry's text.
struct Speaker {
  // The frame is placed by its top left corner, the window by its own origin. In entry 4 the
  // frame's middle is 430.3 + 137.5 = 567.8 across and 82.8 + 138.5 = 221.3 down, close to the
  // window at 569.8, 218.6. Move both by the same amount.
  Point frame, window;
  std::string_view figureTag;
  // Relative to the window, unlike the other points here, which are relative to the entry.
  Point figure;
  Point bubble, words;
  // Mirrors the bubble's picture only. The bubble and its words stay where their own points put
  // them.
  bool speaksLeft;
  Point story;
  Num storyWidth;
};

void addSpeaker(Handle entry, const Speaker& speaker) {
  addPicture(entry, "assets/newImage/scene/znqGiftBox/image/img20.png", speaker.frame).sized(275, 277);
  auto window = entry.insertWithTag("mask", cui::newGroup()).at(speaker.window);
  // Clips the figure to the shape of this picture, so a figure larger than the window does not
  // spill over the frame.
  window.mask("assets/newImage/scene/znqGiftBox/image/img29.jpg");
  window.insertWithTag(speaker.figureTag, newGroup()).at(speaker.figure);
  auto bubble = entry.insertWithTag(
      "img3", newSprite9Image({"assets/newImage/common/other/dialog_half.png", {50, 70, 50, 120}, 205}));
  bubble.at(speaker.bubble);
  if (speaker.speaksLeft) bubble.mirrored();
  entry.insertWithTag("_rtxt", newStory(speaker.storyWidth, 0)).at(speaker.story, TopLeft);
  // The bubble has to exist before these options, since they hold its handle to make it grow with
  // the text. Inserting it first also puts the words on top. They are 175 wide in a bubble of 205,
  // which leaves about 15 on either side.
  const TextOptions words{.text = "txt",
                          .width = 175,
                          .color = color::ink,
                          .align = "center",
                          .change_comp = bubble,
                          .change_h = 1,
                          .change_oh = 55};
  entry.insertWithTag("_txt", newText(words)).at(speaker.words);
}

}  // namespace

Prefab historyScroll() {
  constexpr Insets kRollInsets{21, 15, 21, 15};
  Prefab root;
  root.insertWithTag("img1", newSprite9Image({"assets/newImage/scene/znqGiftBox/image/img31.png", {445, 15, 261, 15}}))
      .at(374.996, 39.97864, Top)
      .height(getRelativeOffsetHeight(1245.827));
  root.insertWithTag("_imgScroll", newImage("assets/newImage/scene/znqGiftBox/image/img33.png"))
      .at(369.6131, 131.5972, Top)
      .sized(734, 1080);
  // Slightly smaller than the 734 x 1080 picture behind it. The entries' coordinates are relative
  // to their own corner, so 728 is the width they have to work with.
  auto entries = newVerticalScrollView(728, getRelativeOffsetY(1070));
  root.insertWithTag("_cusScrollMapView", std::move(entries)).at(-1.4571, 134.3146, TopLeft);
  // Anchored at its bottom edge and 153 high, the lower roll covers 98.5 to 251.5. That is near
  // the top of the scroll and not at its end, so whoever opens the scroll to its full length has
  // to move it.
  root.insertWithTag("_imgBottom", newSprite9Image({"assets/newImage/scene/znqGiftBox/image/img32.png", kRollInsets}))
      .at(375, 251.4994, Bottom)
      .sized(750, 153);

  // This group stays at x 0 and its children carry the 375, while `_gTop` is itself at 375 and its
  // children count from the middle.
  auto button = root.insertWithTag("_btn", newGroup()).at(0, 1097.862);
  button.insertWithTag("_btnClose", newButton({.default_ = "assets/newImage/scene/znqGiftBox/btn/btn5.png"}))
      .at(375, 64.58);
  button.insertWithTag("_txtBtn", newStrokeText({.size = 32, .offset = 2})).at(375, 64.58);
  button.insertWithTag("Group_193", newGroup()).at(375, 127.38);

  // Inserted after the scroll view, so that entries scrolled upwards pass behind the title and the
  // close button.
  auto top = root.insertWithTag("_gTop", newGroup()).at(375, 0);
  top.insertWithTag("img2", newImage("assets/newImage/scene/znqGiftBox/image/img28.png"))
      .at(0, 78.0779, Top)
      .sized(750, 64);
  top.insertWithTag("_bmTitle", newBMText({.font = font::zxTitle})).at(1.5275, 108.782);
  top.insertWithTag("_btnTopClose", newTintButton("assets/image/scene2/luckyBuy/btnClose.png")).at(316.0524, 96.5914);
  root.insertWithTag("img5", newSprite9Image({"assets/newImage/scene/znqGiftBox/image/img30.png", kRollInsets}))
      .at(662.3634, getRelativeOffsetY(1118.65), Top);
  return root;
}

Prefab historyEntry1() {
  Prefab root;
  addPaper(root, {36.0564, -0.3807}, {32, 0, 32, 0}, 671.053, 444.8444);
  addPicture(root, "assets/newImage/scene/znqGiftBox/image/img21.png", {54.5279, 11.4366});
  root.insertWithTag("_txt", newText({.text = "txt", .size = 28, .color = {8, 129, 88}})).at(375.3064, 345.9106);
  // Hung from its top edge to grow downwards. The paper ends near 444.5, which leaves about 73
  // below 371.75, or two lines at size 28; a longer story needs a taller paper.
  root.insertWithTag("_rtxt", newStory(572.8715)).at(374.9997, 371.7516, Top);
  return root;
}

Prefab historyEntry2() {
  Prefab root;
  addPaper(root, {36.0557, 2.3843}, kPaperInsets, 671.053, 423.3679);
  addPicture(root, "assets/newImage/scene/znqGiftBox/image/img22.png", {54.5279, 11.4366});
  // The second anchor value 0 hangs the text from its top edge, and 0.4989 is all but its middle.
  // About 86 is left before the paper ends at 425.8.
  root.insertWithTag("_rtxt", newStory(572.8715)).at(372.7332, 339.6484, {0.4989, 0});
  return root;
}

Prefab historyEntry3() {
  Prefab root;
  addPaper(root, {36.0563, 2.3983}, kPaperInsets, 671.053, 399.5353);
  addPicture(root, "assets/newImage/scene/znqGiftBox/image/img23.png", {48.6237, 11.4366});
  // Starts much higher than in entry 2, because the picture is low, and so has about 146 of paper
  // for the story.
  root.insertWithTag("_rtxt", newStory(572.8715)).at(373.5352, 255.8553, {0.5003, 0});
  return root;
}

Prefab historyEntry4() {
  Prefab root;
  addPaper(root, {34.5001, 58.6114}, kFigurePaperInsets, 705.6705, 308.9381);
  addSpeaker(root, {.frame = {430.3334, 82.8483},
                    .window = {569.7659, 218.5693},
                    .figureTag = "_gServant",
                    .figure = {0.7198029, 5.582397},
                    .bubble = {596.3317, 62.857},
                    .words = {596, 51},
                    .speaksLeft = false,
                    .story = {52.3805, 83.0435},
                    .storyWidth = 573.9503});
  return root;
}

Prefab historyEntry5() {
  const TextOptions heading{
      .text = "Text label\n", .size = 28, .width = 590.6538, .color = color::ink, .align = "center"};
  Prefab root;
  addPaper(root, {36.0564, -0.3799}, kPaperInsets, 671.053, 538.7921);
  // Fixed at 316 high, the picture ends at 403.1, just above the story at 412.
  addPicture(root, "assets/newImage/scene/znqGiftBox/image/img24.png", {46.5748, 87.1003}).height(316);
  root.insertWithTag("_txt", newText(heading)).at(366.8901, 14.429, Top);
  root.insertWithTag("_rtxt", newStory(614.3398)).at(371.3403, 412, Top);
  return root;
}

Prefab historyEntry6() {
  Prefab root;
  // Stretched as a whole, not as a nine-part sprite, so the paper's border scales along with it.
  root.insertWithTag("img1", newImage(kPaper)).at(27.385, 46.3103, TopLeft).sized(714.1238, 330.9972);
  addSpeaker(root, {.frame = {430.3334, 82.8483},
                    .window = {569.7658, 218.5724},
                    .figureTag = "_gServant",
                    .figure = {0.7198029, 5.582397},
                    .bubble = {365.5, 111.5},
                    .words = {366, 100.0001},
                    .speaksLeft = true,
                    .story = {71.2185, 162.6792},
                    .storyWidth = 370.1964});
  return root;
}

Prefab historyEntry7() {
  const RichTextOptions opening{.size = 28, .width = 614.3398, .color = color::ink, .align = 0.5, .valign = 0.5};
  Prefab root;
  root.insertWithTag("_imgBg", newImage(kPaper)).at(36.0564, -0.3803, TopLeft).sized(671.053, 530.9199);
  addPicture(root, "assets/newImage/scene/znqGiftBox/image/img25.png", {48.0281, 133.545}).height(292);
  // Centred on its point in both directions, so a longer opening grows up and down alike, towards
  // the picture at 133.5. In this entry `_rtxt` is the opening and `_rtxt1` the story below the
  // picture.
  root.insertWithTag("_rtxt", newRichText(opening)).at(366.1291, 67.0594);
  root.insertWithTag("_rtxt1", newStory(614.3398)).at(381.3401, 441.0576, Top);
  return root;
}

Prefab historyEntry8() {
  Prefab root;
  addPaper(root, {32.6519, 65.0815}, kFigurePaperInsets, 708.5596, 284.515);
  addSpeaker(root, {.frame = {430.333, 63.7878},
                    .window = {572.5654, 199.508},
                    .figureTag = "_gOutlook",
                    .figure = {-2.432999, 95.9624},
                    .bubble = {365.25, 92.62},
                    .words = {366, 81},
                    .speaksLeft = true,
                    .story = {77.8841, 145.532},
                    .storyWidth = 396.1156});
  return root;
}

Prefab historyEntry9() {
  Prefab root;
  // Tagged `_img1`, not the `img1` that `addPaper` gives. It ends near 551.8, which leaves about
  // 221 for the story from 330.9.
  root.insertWithTag("_img1", newImage(kPaper)).at(36.0564, -0.3807, TopLeft).sized(671.053, 552.2063);
  addPicture(root, "assets/newImage/scene/znqGiftBox/image/img26.png", {46.5275, 11.4365});
  root.insertWithTag("_rtxt", newStory(625.89)).at(373.6729, 330.9418, Top);
  return root;
}

}  // namespace assets::fabs::families::giftBox
