// The island's notices of kills, debuffs and the box.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/plaiIslandView/islandArt.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::plaiIslandView::plaiIslandFabs2 {
namespace {

using color::ink;

constexpr std::string_view kOrnament = "assets/newImage/scene/plaiIsland/image/img18.png";
constexpr std::string_view kOtherFrame = "assets/newImage/scene/plaiIsland/image/img8.png";

void addNoticePanel(Handle parent, Num y) {
  const Sprite9Options panel{"assets/newImage/scene/plaiIsland/image/img4.png", {70, 46, 50, 46}};
  parent.insertWithTag("_img_bg", newSprite9Image(panel)).at(0, y, Top);
}

Owned newNoticeText(Num width, std::string_view yDis, Color fill = color::body) {
  return newRichText({.size = 26, .width = width, .color = fill, .align = 0.5, .yDis = yDis});
}

void addPortraitFrame(Handle portrait, std::string_view tag, std::string_view path) {
  portrait.insertWithTag(tag, newImage(path)).sized(378, 375);
}

void addPortraitBody(Handle portrait, int number, Point place) {
  auto window = portrait.insertWithTag("maskRole", cui::newGroup()).at(0, -10);
  window.mask("assets/newImage/scene/plaiIsland/image/mask1.jpg");
  window.insertWithTag(Joined("_g_body", number), newGroup()).at(place).scaled(0.5);
}

void addWifeName(Handle parent, int number, Point place) {
  auto name = parent.insertWithTag("g_name", newGroup()).at(place);
  name.insertWithTag("img3", newImage("assets/image/scene/lingyange/box/box3.png")).anchor(Top).scaled(0.7);
  name.insertWithTag(Joined("_txt_name", number), newText({.text = "Text", .color = color::highlight}))
      .at(0, 29.6, Top);
}

/// Returns the group of one side of a kill, with its portrait.
Handle addDuellist(Handle root, int number, Num x, std::string_view frame, Point body) {
  auto side = root.insertWithTag(Joined("g_role", number), newGroup()).at(x, -19);
  auto portrait = side.insertWithTag(Joined("_g_wife", number), newGroup()).at(7, 13).scaled(0.85);
  addPortraitFrame(portrait, "img_141", frame);
  addPortraitBody(portrait, number, body);
  return side;
}

/// The player was killed; the banner hangs from its origin.
Prefab createKilledView() {
  Prefab root;
  families::addBanner(root, "imgBg", 470.6, art::lossBanner);
  root.insertWithTag("_bm_title", dungeon::newBannerTitle(50)).at(0, 173);
  root.insertWithTag("_txt_tip1", newRichText({.size = 28, .width = 660, .align = 0.5, .yDis = "10"})).at(0, 330);
  families::addBannerNote(root, "_txt_tip2").at(0, 498);
  return root;
}

/// A new debuff; the notice hangs from its origin.
Prefab createDebuffPop() {
  Prefab root;
  addNoticePanel(root, 38);
  root.insertWithTag("img_288", newImage(kOrnament)).at(0, -24, Top);
  root.insertWithTag("_txt_title", newText({.size = 26, .color = color::yellow})).at(0, 24);
  root.insertWithTag("_txt_info1", newNoticeText(540, "5")).at(0, 77, Top);
  root.insertWithTag("_txt_info2", newNoticeText(140, "9")).at(-163, 110, Top);
  root.insertWithTag("_txt_info3", newNoticeText(400, "5")).at(-86, 110, TopLeft);
  return root;
}

/// The wife at the left has beaten the one at the right; around the origin.
Prefab createKillPop() {
  Prefab root;
  auto loser = addDuellist(root, 2, 132, "assets/newImage/scene/plaiIsland/image/img9.png", {17, 61});
  loser.insertWithTag("_g_hurt", newGroup()).scaled(2);
  addWifeName(loser, 2, {-65, -140});
  addWifeName(addDuellist(root, 1, -149, kOtherFrame, {2, 64}), 1, {-116, -140});

  const RichTextOptions news{.size = 28, .width = 540, .color = color::yellow, .align = 0.5, .yDis = "10"};
  auto message = root.insertWithTag("g_txt", newGroup());
  addNoticePanel(message, 69);
  message.insertWithTag("img_287", newImage(kOrnament)).at(0, 42);
  message.insertWithTag("imgBg", newImage(dungeon::kStrip)).at(0, 115).width(160).alpha(0.6);
  message.insertWithTag("_txt_title", newRichText()).at(0, 55);
  message.insertWithTag("_txt_info1", newRichText(news)).at(0, 101.6, Top);

  addBoxFigure(root.insertWithTag("_g_box1", newGroup()).at(235, 43), {"img_528", "img_box"});
  root.insertWithTag("_g_box2", newGroup()).at(-247.4, 46.9);
  return root;
}

/// A wife has opened the box; the origin lies on the panel's top edge, left of its middle.
Prefab createBoxPop() {
  Prefab root;
  root.insertWithTag("_img_Bg",
                     newSprite9Image({"assets/newImage/scene/plaiIsland/image/img12.png", {100, 300, 100, 300}}))
      .at(71.4, 0, Top);

  auto owner = root.insertWithTag("_g_left", newGroup()).at(-228, 131);
  auto portrait = owner.insertWithTag("g_wife1", newGroup()).at(0, 4).scaled(0.85);
  addPortraitFrame(portrait, "_img_other", kOtherFrame);
  addPortraitFrame(portrait, "_img_my", "assets/newImage/scene/plaiIsland/image/img7.png");
  addPortraitBody(portrait, 1, {2, 64});
  addWifeName(owner, 1, {-121.5, -146.5});
  addBoxFigure(owner, {.standTag = "img_529", .boxTag = "img_box", .at = {-94, 103}});

  auto content = root.insertWithTag("g_content", newGroup()).at(104, 21);
  content.insertWithTag("img_9", newImage("assets/newImage/scene/loopBoss/bg/bg_details.png")).at(0, 46.3);
  content.insertWithTag("_txt_name", newRichText({.size = 26, .color = color::ink}));
  content.insertWithTag("_txt_title", newText({.size = 28, .color = color::lemon})).at(0, 46);
  content.insertWithTag("_g_icon", newGroup()).at(0, 111.7).scaled(0.9);
  auto tips = content.insertWithTag("_g_txt", newGroup()).at(0, 160);
  tips.insertWithTag("_txt_tip1", newText({.size = 26, .color = color::ink})).anchor(Top);
  tips.insertWithTag("img_bmBg", newImage("assets/newImage/common/image9/img63.png")).at(0, 55).sized(338.8, 41.6);
  tips.insertWithTag("_bm_tip2", newBMText({.size = 42, .font = font::title})).at(0, 58);
  return root;
}

/// What holding the box yields; the notice hangs from its origin.
Prefab createBoxHoldPop() {
  constexpr double kCentre = 90;  // the notice's centre line, within `g_txt`
  Prefab root;
  addNoticePanel(root, 67.5);
  root.insertWithTag("img_288", newImage(kOrnament)).at(0, 5, Top);
  root.insertWithTag("_txt_title", newRichText({.color = {254, 252, 186}})).at(0, 53);
  root.insertWithTag("img_box", newImage(kBox)).at(238.5, 171.8);

  auto texts = root.insertWithTag("g_txt", newGroup()).at(-kCentre, 0);
  texts.insertWithTag("_txt_info1", newNoticeText(384.46, "5", color::green)).at(kCentre, 106, Top);
  auto table = texts.insertWithTag("_g_down", newGroup());
  auto addRow = [&](std::string_view labelTag, std::string_view valueTag, Num y) {
    table.insertWithTag(labelTag, newNoticeText(natural, "9")).at(kCentre + 19, y, TopRight);
    table.insertWithTag(valueTag, newBodyText({.size = 26, .yDis = "5"})).at(kCentre + 151, y, TopRight);
  };
  addRow("_txt_info2", "_txt_info3", 137);
  addRow("_txt_info4", "_txt_info5", 175);
  table.insertWithTag("_txt_info6", newNoticeText(460, "5")).at(kCentre, 211.4, Top);
  return root;
}

}  // namespace

FABS_MODULE(createKilledView, createDebuffPop, createKillPop, createBoxPop, createBoxHoldPop);
// The kill notice is laid out about its origin, the portraits on either side of its centre line.
FABS_PLACE(popup, createKillPop);
// The debuff notice's ornament is "anchored at its top centre 24 above the origin", the box-holding notice's "5 below
// the origin", both "laid out about the vertical line through their origin". No holder or place is given for them:
// each is shown alone.
FABS_PLACE(row, createBoxHoldPop, createDebuffPop);
// "The box popup": its "origin lies on the panel's top edge, 71.4 left of the panel's centre", and the wife portrait,
// 378 by 375 at scale 0.85, stands "228 left of the centre line", so that on the screen's middle it reaches past the
// left edge; so does her name plate, "121.5 left of and 146.5 above the column's origin", centred 25.5 from the edge.
FABS_PLACE(popup.larger(edge::left,
                        "the wife portrait reaches 14 past the left edge, and her name plate, centred 25.5 inside it, "
                        "past it too"),
           createBoxPop);
// The killed notice hangs from its origin, the top centre of its panel.
FABS_PLACE(centred, createKilledView);
}  // namespace assets::fabs::active::plaiIslandView::plaiIslandFabs2
