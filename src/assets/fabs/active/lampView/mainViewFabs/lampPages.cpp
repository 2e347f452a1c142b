// The full-screen pages of one lamp: while it is sent, as it flies off, and when it is looked at.
#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::lampView::mainViewFabs {
namespace {

using namespace draws;

constexpr Color kBlessingBrown{140, 96, 29};
constexpr Color kTipOrange{255, 159, 0};
// The three detail pages pass this sky to `addLamp`, the three send pages the next one. Page size
// and placing are the same for both.
constexpr std::string_view kDetailSky = "assets/newImage/scene/lamp/bg/bg1.jpg";
constexpr std::string_view kSendSky = "assets/newImage/scene/lamp/bg/bg9.jpg";
constexpr std::string_view kTitlePlate = "assets/newImage/scene/lamp/img/img1.png";
constexpr std::string_view kDayPlate = "assets/newImage/scene/lamp/img/img22.png";
// Backs the names and blessing lines of the third kind only. Behind a name it is set to a height
// of 65; behind the other lines it keeps its own height.
constexpr std::string_view kHalfPlate = "assets/newImage/scene/lamp/img/img34.png";
constexpr std::string_view kOrnament = "assets/newImage/scene/lamp/img/img17.png";
constexpr std::string_view kHand = "assets/newImage/scene/lamp/img/img36.png";

// Indexed by kind minus one: the page for kind 2 takes entry 1. The order must therefore stay that
// of the kinds.
constexpr std::string_view kDetailTitles[] = {"assets/newImage/scene/lamp/img/img10.png",
                                              "assets/newImage/scene/lamp/img/img11.png",
                                              "assets/newImage/scene/lamp/img/img12.png"};
// Same order as above. Besides the send pages, the award page walks this list and derives its tags
// from the order, so a swap here would also change what `imgTip1` to `imgTip3` show.
constexpr std::string_view kSendTitles[] = {"assets/newImage/scene/lamp/img/img19.png",
                                            "assets/newImage/scene/lamp/img/img20.png",
                                            "assets/newImage/scene/lamp/img/img21.png"};

// Sets no width, unlike `newName` and `newBlessing`, so it suits short texts that need not wrap.
Owned newLine(Num size, Color fill, std::string_view text = kPlaceholder) {
  return newRichText({.text = text, .size = size, .color = fill});
}

// The fixed width with alignment 0.5 keeps a name of any length centred on its plate or under its
// figure.
Owned newName(Num width, Color fill = color::ink, std::string_view text = kPlaceholder) {
  return newRichText({.text = text, .size = 28, .width = width, .color = fill, .align = 0.5});
}

// The defaults fit a page with one blessing in the middle. The third send page passes a width of
// 290 so that two fit side by side: centred on x 209 and 560 they cover 64 to 354 and 415 to 705.
Owned newBlessing(Num size = 28, Num width = 400, std::string_view text = kPlaceholder) {
  return newRichText({.text = text, .size = size, .width = width, .color = kBlessingBrown, .align = 0.5, .yDis = "5"});
}

/// The group `gLamp` on the screen's middle, with the sky, the lamp and its title.
Handle addLamp(Handle root, int kind, std::string_view sky, std::string_view title, Num pictureY = 0) {
  // Children count y from the screen's middle, so negative values lie above it. On a height of
  // 1334 the origin is at 667.
  auto lamp = root.insertWithTag("gLamp", newGroup()).at(0, 0.5 * H());
  // Anchored by its left middle, the sky reaches 812 above and below the origin, enough for
  // screens up to 1624 high. It goes in first so that everything else is drawn over it.
  lamp.insertWithTag("imgBg", newImage(sky)).anchor(Left).sized(750, 1624);
  const Joined picture("assets/newImage/scene/lamp/img/lampBg", kind, ".png");
  lamp.insertWithTag("img_1", newImage(picture)).at(375, pictureY).sized(750, 1161);
  // The title of the third kind sits 50 lower. For the others, -550 on a 1334 screen is y 117 and
  // the plate's -533 is y 134, the same heights that the award page writes out directly.
  const int titleY = kind == 3 ? -500 : -550;
  lamp.insertWithTag("img_2", newImage(kTitlePlate)).at(375, titleY + 17);
  lamp.insertWithTag("img_3", newImage(title)).at(375, titleY);
  return lamp;
}

// The figure's window hangs from -507 to -197, and the name follows just beneath it at -190.
void addOwner(Handle lamp) {
  lamp.insertWithTag("_container", newContainer(750, 310)).at(375, -507, Top);
  lamp.insertWithTag("_txtName", newName(500)).at(375, -190);
}

/// The windows for the receiver's figure and, in front of it, the sender's.
void addTwoFigures(Handle lamp) {
  // The windows cover x 350 to 750 and 0 to 400, so they overlap by 50 in the middle. The order of
  // these two lines decides which figure is in front there.
  lamp.insertWithTag("_container2", newContainer(400, 330)).at(750, -48, BottomRight);
  lamp.insertWithTag("_container", newContainer(400, 330)).at(0, -48, BottomLeft);
}

/// Returns the left one, which is still to be turned round.
Handle addOrnaments(Handle lamp, Num y) {
  // The pair stands 100 to either side of the centre line, x 375. It takes the tags `img_4` and
  // `img_5`, which is why pages that use it number their own pictures from `img_6`.
  auto left = lamp.insertWithTag("img_4", newImage(kOrnament)).at(275, y);
  lamp.insertWithTag("img_5", newImage(kOrnament)).at(475, y);
  return left;
}

// The ornaments share the text's y, so the three move together when `y` changes.
void addOrnamentedTip(Handle lamp, std::string_view tag, Num size, Num y) {
  lamp.insertWithTag(tag, newLine(size, color::ink)).at(375, y);
  addOrnaments(lamp, y).rotated(180);
}

// Both heights come from the page, since the lines above end at different places: kind 1 passes 34
// and 93, kind 2 passes 50 and 112.
void addBlessingAndScore(Handle lamp, Num blessingY, Num scoreY) {
  lamp.insertWithTag("_txtBlessDetail", newBlessing()).at(375, blessingY);
  lamp.insertWithTag("_txtScore", newLine(26, {8, 129, 88})).at(375, scoreY);
}

// The origin is the foot of the 1334 layout, passed through `getRelativeOffsetY`. Children
// therefore use negative y: -400 is 400 above the foot.
Handle addBottom(Handle root, std::string_view tag) {
  return root.insertWithTag(tag, newGroup()).at(0, getRelativeOffsetY(1334));
}

// Grows upward from the group's origin by `height`. Call it before adding texts to the group, or
// the panel would cover them.
void addTipPanel(Handle bottom, Num height) {
  auto panel = newSprite9Image({"assets/newImage/scene/lamp/img/img13.png", {19, 19, 19, 19}, 750, height});
  bottom.insertWithTag("img_1", std::move(panel)).at(375, 0, Bottom);
}

// The plate goes in before the text, which is drawn over it at the same height.
void addPlatedTip(Handle bottom, std::string_view tag, Num y) {
  bottom.insertWithTag("img_2", newImage("assets/newImage/scene/lamp/img/img3.png")).at(375, y);
  bottom.insertWithTag(tag, newLine(26, color::lemon)).at(375, y);
}

void addThreeTips(Handle bottom, Num firstY, Num secondY, Num thirdY) {
  addPlatedTip(bottom, "_txtTip4", firstY);
  bottom.insertWithTag("_txtTip5", newLine(34, kTipOrange)).at(375, secondY);
  bottom.insertWithTag("_txtTip6", newLine(26, color::body)).at(375, thirdY);
}

// The two small pictures stand 175 to either side of the text's centre and share its y.
void addFootLine(Handle bottom, Num y = -40) {
  bottom.insertWithTag("_txtTip7", newLine(26, color::midGrey)).at(375, y);
  bottom.insertWithTag("_img7L", newImage("assets/newImage/scene/lamp/img/img32.png")).at(200, y);
  bottom.insertWithTag("_img7R", newImage("assets/newImage/scene/lamp/img/img18.png")).at(550, y);
}

/// The awards for a lamp that has flown, full screen.
Prefab createFlyAwardView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/lamp/bg/bg2.jpg"));
  root.insertWithTag("_gMan", newGroup()).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("img_2", newImage(kTitlePlate)).at(375, 134);
  int kind = 1;
  // All three titles lie on the same spot and start hidden; `kind` counts from 1, giving `imgTip1`
  // to `imgTip3`.
  for (auto title : kSendTitles) root.insertWithTag(Joined("imgTip", kind++), newImage(title)).at(375, 117).hidden();

  auto firstKind = addBottom(root, "_gBottom1");
  addTipPanel(firstKind, 370);
  addThreeTips(firstKind, -333, -281, -239);

  // Shares its origin with `_gBottom1`, and neither starts hidden, so both are present until one
  // is switched off.
  auto otherKinds = addBottom(root, "_gBottom23");
  addTipPanel(otherKinds, 302);
  otherKinds.insertWithTag("_txtTip9", newRichText({.size = 26, .width = 700, .align = 0.5, .yDis = "4"}))
      .at(375, -255);

  // Has no panel of its own. Added last, it is drawn over whichever panel is behind it: its
  // highest part, at -190, lies within both the 370 and the 302 high one.
  auto awards = addBottom(root, "_gBottom");
  addPlatedTip(awards, "_txtTip8", -190);
  awards.insertWithTag("_gAward", newGroup()).at(375, -155);
  addFootLine(awards, -30);
  return root;
}

/// A lamp of the first kind, with its day and achievement; full screen.
Prefab createDetailView1() {
  Prefab root;
  auto lamp = addLamp(root, 1, kDetailSky, kDetailTitles[0]);
  addOwner(lamp);
  lamp.insertWithTag("img_6", newImage(kDayPlate)).at(375, -120);
  // Set 6 above the plate's centre; the second kind repeats the pair of heights for its number.
  lamp.insertWithTag("_txtDay", newLine(28, color::ink)).at(375, -126);
  addOrnamentedTip(lamp, "_txtTip1", 26, -73);
  lamp.insertWithTag("_txtAchieve", newLine(30, color::warning)).at(375, -38);
  addBlessingAndScore(lamp, 34, 93);

  auto bottom = addBottom(root, "gBottom");
  addTipPanel(bottom, 300);
  addThreeTips(bottom, -265, -188, -129);
  addFootLine(bottom);
  return root;
}

/// A lamp of the second kind, with its blessing; full screen.
Prefab createDetailView2() {
  Prefab root;
  // Only the lamp's picture moves up by 31; the title and the lines below keep their places.
  auto lamp = addLamp(root, 2, kDetailSky, kDetailTitles[1], -31);
  addOwner(lamp);
  lamp.insertWithTag("img_6", newImage("assets/newImage/scene/lamp/img/img26.png")).at(375, -120);
  lamp.insertWithTag("_txtNum", newLine(28, color::ink)).at(375, -126);
  addOrnamentedTip(lamp, "_txtTip1", 26, -65);
  lamp.insertWithTag("_txtBless", newLine(30, color::warning)).at(375, -33);
  addBlessingAndScore(lamp, 50, 112);
  // No panel on this page: the foot line stands directly on the sky.
  addFootLine(addBottom(root, "gBottom"));
  return root;
}

/// A lamp of the third kind, from one player to another; full screen.
Prefab createDetailView3() {
  Prefab root;
  auto lamp = addLamp(root, 3, kDetailSky, kDetailTitles[2]);
  addTwoFigures(lamp);
  lamp.insertWithTag("img_6", newImage(kHalfPlate)).at(207, -90).height(65);
  lamp.insertWithTag("img_7", newImage(kHalfPlate)).at(580, -90).height(65);
  lamp.insertWithTag("_txtName", newName(350, color::darkOutline)).at(207, -90);
  lamp.insertWithTag("_txtToName", newName(350)).at(580, -90);
  // Standing on 177 with a height of 235, the frame reaches up to -58. The lines from -37 to 155
  // lie inside it, so it must be added before them.
  auto frame = newSprite9Image({"assets/newImage/scene/lamp/img/img33.png", {65, 138, 65, 138}, natural, 235});
  lamp.insertWithTag("img_8", std::move(frame)).at(375, 177, Bottom);
  lamp.insertWithTag("_txtNum", newLine(30, color::ink)).at(375, -37);
  addOrnaments(lamp, 4).mirrored();
  lamp.insertWithTag("_txtBlessTip", newLine(26, color::ink)).at(375, 4);
  lamp.insertWithTag("_txtBless", newLine(30, color::warning)).at(375, 41);
  addBlessingAndScore(lamp, 100, 155);
  addFootLine(addBottom(root, "gBottom"));
  return root;
}

/// The group of the texts that fade in as the hand writes them.
Handle addUnwritten(Handle lamp) { return lamp.insertWithTag("_gAlpha", newGroup()).alpha(0); }

// `tipTag` varies because each page already uses the other name in its lamp: the second has
// `_txtTip` there and passes `_txtTip2`, the third the reverse.
void addBlessingChoice(Handle root, std::string_view tipTag) {
  auto bottom = addBottom(root, "_gBottom");
  addTipPanel(bottom, 440);
  addPlatedTip(bottom, tipTag, -400);
  auto choices = bottom.insertWithTag("_gBtn", newGroup());
  // Rows at -300, -200 and -100, below the tip at -400. The texts follow in a loop of their own,
  // at the same heights, so all of them are drawn over the buttons.
  for (int i = 1; i <= 3; ++i) choices.insertWithTag(Joined("btn", i), newOverButton(art::row)).at(375, 100 * i - 400);
  for (int i = 1; i <= 3; ++i)
    choices.insertWithTag(Joined("txt", i), newRichText({.size = 28})).at(375, 100 * i - 400);
}

void addTopBar(Handle root) { root.insertWithTag("_gTitle", common::topView7::createTopView()).at(375, 39); }

/// Sending a lamp of the first kind, full screen.
Prefab createSendView1() {
  Prefab root;
  auto lamp = addLamp(root, 1, kSendSky, kSendTitles[0]);
  addOwner(lamp);
  addOrnamentedTip(lamp, "_txtTip1", 30, -73);
  lamp.insertWithTag("img_6", newImage(kDayPlate)).at(375, -120);
  lamp.insertWithTag("_txtDay", newLine(28, color::ink)).at(355, -126);
  auto unwritten = addUnwritten(lamp);
  unwritten.insertWithTag("_txtAchieve", newLine(32, color::warning)).at(375, -38);
  // Kept apart from `_txtDay` so that the number alone can fade in; that text stands at x 355
  // instead of 375 to leave room.
  unwritten.insertWithTag("_txtDayNum", newLine(28, color::ink, "111")).at(435, -126);
  // Lies in the lamp itself, not in the fading group, so unlike on the other two send pages it is
  // visible from the start.
  lamp.insertWithTag("_txtBlessDetail", newBlessing(32)).at(375, 50);
  // Added after the fading group, so the hand passes in front of the texts.
  lamp.insertWithTag("_imgHand", newImage(kHand)).at(672, 15);

  auto bottom = addBottom(root, "_gBottom");
  bottom.insertWithTag("_btnUse", newTintButton("assets/newImage/scene/lamp/btn/btn2.png")).at(375, -256);
  auto strip = newSprite9Image({"assets/newImage/scene/lamp/img/img2.png", {19, 247, 19, 247}, 750, 148});
  bottom.insertWithTag("img_1", std::move(strip)).at(375, 0, Bottom);
  bottom.insertWithTag("_txtTip", newLine(26, color::body)).at(375, -117);
  addTopBar(root);
  return root;
}

/// Sending a lamp of the second kind, full screen.
Prefab createSendView2() {
  Prefab root;
  auto lamp = addLamp(root, 2, kSendSky, kSendTitles[1], -27);
  // Standing on -156 with a height of 350, the window reaches up to -506, about the top that
  // `addOwner` gives.
  lamp.insertWithTag("_container", newContainer(750, 350)).at(375, -156, Bottom);
  lamp.insertWithTag("_txtName", newName(500)).at(375, -174);
  lamp.insertWithTag("img_6", newImage("assets/newImage/scene/lamp/img/img27.png")).at(375, -120);
  addOrnamentedTip(lamp, "_txtTip", 30, -82);
  auto unwritten = addUnwritten(lamp);
  unwritten.insertWithTag("_txtBless", newLine(32, color::warning)).at(375, -49);
  unwritten.insertWithTag("_txtBlessDetail", newBlessing()).at(375, 55);
  lamp.insertWithTag("_imgHand", newImage(kHand)).at(675, -2);
  addBlessingChoice(root, "_txtTip2");
  addTopBar(root);
  return root;
}

/// Sending a lamp of the third kind, full screen: the sender's half at the left, the receiver's at the right.
Prefab createSendView3() {
  Prefab root;
  auto lamp = addLamp(root, 3, kSendSky, kSendTitles[2]);
  addTwoFigures(lamp);
  lamp.insertWithTag("img_4", newImage(kHalfPlate)).at(207, -72).height(65);
  lamp.insertWithTag("_txtName", newName(380, color::darkOutline)).at(207, -72);
  lamp.insertWithTag("img_5", newImage(kHalfPlate)).at(207, 0);
  lamp.insertWithTag("_txtTip2", newLine(30, color::warning)).at(100, 0, Left);
  // The receiver's plate starts hidden and the name empty, leaving the place to the search group
  // `_gFind` below.
  lamp.insertWithTag("_imgNameBg", newImage(kHalfPlate)).at(560, -72).height(65).hidden();
  lamp.insertWithTag("_txtToName", newName(300, color::ink, "")).at(560, -72);
  lamp.insertWithTag("_txtChange", newLine(28, color::lemon)).at(550, 40);

  auto unwritten = addUnwritten(lamp);
  // Starts at x 180, to the right of the tip that begins at x 100 on the same line.
  unwritten.insertWithTag("_txtBless", newLine(30, color::warning, "")).at(180, 0, Left);
  unwritten.insertWithTag("_txtBlessDetail", newBlessing(28, 290, "")).at(209, 82);
  unwritten.insertWithTag("img_1", newImage(kHalfPlate)).at(560, 0);
  unwritten.insertWithTag("_txtBlessR", newLine(30, color::warning, "")).at(560, 0);
  unwritten.insertWithTag("_txtBlessDetailR", newBlessing(28, 290, "")).at(560, 82);

  // One group for button, plate and tip, so that the search can be hidden as a whole once a
  // receiver is known.
  auto search = lamp.insertWithTag("_gFind", newGroup());
  search.insertWithTag("_btnFind", newTintButton("assets/newImage/scene/servantQizhens/image/image7.png"))
      .at(550, -140);
  search.insertWithTag("img_1", newImage(kHalfPlate)).at(550, -55);
  search.insertWithTag("_txtTip3", newLine(26, color::ink)).at(550, -55);
  lamp.insertWithTag("_imgHand", newImage(kHand)).at(834, 55);
  addBlessingChoice(root, "_txtTip");
  addTopBar(root);
  return root;
}

}  // namespace

// The pages have internal linkage, so this list is what names them to the outside.
FABS_MODULE(createFlyAwardView, createDetailView1, createDetailView2, createDetailView3, createSendView1,
            createSendView2, createSendView3);
// Full-screen views of a lamp: the flying award view, the detail view of each kind and the send views.
FABS_PLACE(screen, createFlyAwardView, createDetailView1, createDetailView2, createDetailView3, createSendView1,
           createSendView2);
// A full-screen send view of a lamp of the third kind, the lamp split into the player's and the receiver's halves.
FABS_PLACE(screen.larger(edge::right, "the hand of the third lamp stands with its centre beyond the right edge"),
           createSendView3);
}  // namespace assets::fabs::active::lampView::mainViewFabs
