// Scene play: the screen on which a figure is met in a scene, its cells, and its award and level-up popups.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::playSceneView::playSceneFabs {
namespace {

constexpr Color kBrown{89, 39, 15};
constexpr std::string_view kStrip = "assets/newImage/common/image9/img30.png";
constexpr std::string_view kBubble = "assets/newImage/common/image9/img104.png";
// Shared by the play page's lock group and the figure cells, where it is scaled to 0.8, so a new
// picture has to suit both sizes.
constexpr std::string_view kLock = "assets/newImage/scene/dqFactory/imgLock.png";
// The favour panel and the level-up overlay both stretch this plate, each with its own edge
// insets; a picture with other borders means checking both sets.
constexpr std::string_view kLevelPlate = "assets/newImage/scene2/playScene/image/img2.png";

// Adds a strip and a text that resizes it: the strip goes in first because the text's options need
// its handle, and so that it lies underneath. Both hang by their top edge, so a longer text pushes
// only the foot down while the 16 above the text stays. Each call adds an "imgStrip" to its
// parent, which is why the two callers pass different parents.
void addGrowingTip(Handle parent, std::string_view tag, int top) {
  auto strip = parent.insertWithTag("imgStrip", newImage(kStrip)).at(0, top, Top).sized(701.9, 56.6);
  parent
      .insertWithTag(tag,
                     newText({.width = 561.2, .align = "center", .change_comp = strip, .change_h = 1, .change_oh = 24}))
      .at(0, top + 16, Top);
}

void addFigureRow(Handle page) {
  // The page is middle-relative too, so on a tall screen the row moves twice as far.
  auto row = page.insertWithTag("_g_list", newGroup()).at(0, getRelativeOffsetMiddleY(889.51));
  row.insertWithTag("_img_nolistbg",
                    newSprite9Image({"assets/newImage/scene2/playScene/image/img7.png", {55, 44, 55, 41}}))
      .at(-370, 0, Left);
  // The negative vertical scale turns the bubble upside down. The text is a sibling and not a
  // child, otherwise it would be flipped and shrunk too.
  row.insertWithTag("_img_nointipbg", newImage(kBubble)).at(-230, -95).scaled(0.6, -0.8);
  row.insertWithTag("_txt_nointip", newText({.color = color::highlight})).at(-230, -100);
  // From -355 the list's 711 runs to 356, so it sits almost centred on the page. Its 127 leaves
  // room for one row of cells from createRoleItem2, and at 185 each not quite four show at once.
  row.insertWithTag("_cl_noinrole", newRowList({.width = 711, .height = 127})).at(-355, 0, Left);
}

void addPurchasePage(Handle root) {
  // The group itself carries the shift for tall screens, so children with plain numbers keep their
  // distances to one another. With x 375 as the canvas's middle, children run from -375 to 375.
  auto page = root.insertWithTag("_g_none", newGroup()).at(375, getRelativeOffsetMiddleY(0)).hidden();
  page.insertWithTag("imgPicture", newImage("assets/newImage/scene/wife/box/7.png")).at(0, 380);
  addGrowingTip(page, "_txt_buytip", 570);
  auto buy = page.insertWithTag("_g_buy", newGroup()).at(0, 705);
  buy.insertWithTag("_btn_buy", newTintButton("assets/newImage/scene/newYearCollectCard/img/imgOpen.png"));
  buy.insertWithTag("_txt_buy", newStrokeText({.size = 28, .color = {255, 249, 215}, .strokeColor = {77, 40, 24}}))
      .at(0, -4);
  // Takes the same place as "_g_buy" and starts hidden, since the two would cover each other. The
  // top of -28 is about half the strip's 56.6, which centres a strip of that height on the spot
  // where the button stands.
  addGrowingTip(page.insertWithTag("_g_buytip", newGroup()).at(0, 705).hidden(), "_txt_buytip2", -28);
  page.insertWithTag("_bm_tip", newBMText({.size = 40, .font = font::commonTitle, .lineSpace = 6})).at(0, 510);
  addFigureRow(page);
}

void addTextBand(Handle page) {
  // Moves down by the full extra height, as the scene row does, so the two stay together. The
  // row's picture is 361 high and begins at 1334 - 361 = 973; the band's foot at 979.26 therefore
  // tucks about 6 under it, and the row, added later, covers the seam.
  auto band = page.insertWithTag("_g_dec", newGroup()).at(0, getRelativeOffsetY(979.26));
  auto shade = band.insertWithTag("_img_decbg", newImage(art::veil));
  // Anchored at the foot, as the text is, so that a longer text makes the shade grow upwards, away
  // from the scene row. The handle is kept because the text's options refer to it.
  shade.anchor(Bottom).sized(750, 33.18).alpha(0.6);
  band.insertWithTag("_txt_dec", newText({.width = 721.1, .change_comp = shade, .change_h = 1, .change_oh = 20}))
      .at(0, -6, Bottom);
  // 32.2 up is roughly the top edge of the shade as first built, 33.18 high. The three groups
  // inside are empty holders whose places count from there.
  auto buttons = band.insertWithTag("_g_btn", newGroup()).at(0, -32.2);
  buttons.insertWithTag("imgBase", newImage("assets/newImage/scene2/playScene/image/img14.png"))
      .at(375, 0, BottomRight);
  buttons.insertWithTag("_g_btnchat", newGroup()).at(305, -185);
  buttons.insertWithTag("_g_btngift", newGroup()).at(290, -65);
  buttons.insertWithTag("_g_btnaward", newGroup()).at(-300, -65);
}

void addFavourPanel(Handle page) {
  constexpr ProgressOptions kBar{.sBgPath = "assets/newImage/scene/chickenBattle/other/imgNone.png",
                                 .sProgressPath = "assets/newImage/common/progress/16_pink.png",
                                 .iBgWidth = 370.8};
  // Plain numbers from the top of the screen, so the panel does not move on a tall one. On the
  // canvas it is centred at x 215 and, 414.8 wide, spans about 8 to 422.
  auto panel = page.insertWithTag("_g_info", newGroup()).at(-160, 150);
  panel.insertWithTag(
      "imgBg", newSprite9Image({"assets/newImage/scene2/playScene/image/img3.png", {16, 16, 16, 16}, 414.8, 120}));
  panel.insertWithTag("imgLevel", newSprite9Image({kLevelPlate, {16, 23, 16, 21}, 145.7, 39})).at(-118, -35);
  // Added before the bar so that it lies beneath. Both are centred at (0, 6), and 378.5 against
  // 370.8 lets the track show 3.85 past each end; move one and the other has to follow, along with
  // "_txt_favor".
  panel.insertWithTag("imgTrack", newSprite9Image({art::barTrack, {9, 35, 9, 35}, 378.5})).at(0, 6);
  panel.insertWithTag("_pro_favor", newProgress(kBar)).at(0, 6).setValue(50);
  panel.insertWithTag("_txt_lv", newRichText()).at(-118, -35);
  panel.insertWithTag("_txt_maxtip", newText({.size = 20})).at(-188, 39, Left);
  panel.insertWithTag("_txt_favor", newText({.size = 20})).at(0, 6);
  panel.insertWithTag("_g_love", newGroup()).at(-15, -35);
}

void addGiftPanel(Handle page) {
  // Starts hidden and is added after the text band and the favour panel, so when shown it lies
  // over whatever it meets of them. It keeps its distance to the foot of the screen, and 742.4
  // wide it leaves 3.8 free on either side.
  auto panel = page.insertWithTag("_g_gift", newGroup()).at(0, getRelativeOffsetY(858.06)).hidden();
  panel.insertWithTag("imgBg",
                      newSprite9Image({"assets/newImage/scene2/playScene/image/img10.png", {62, 77, 62, 77}, 742.4}));
  panel.insertWithTag("imgStrip", newImage(kStrip)).at(0, 85).width(605.9);
  panel.insertWithTag("imgBubble", newImage(kBubble)).at(-180, -95).scaled(0.8, -0.8);
  panel.insertWithTag("_txt_noprop", newText({.size = 26, .color = kBrown}));
  panel.insertWithTag("_img_back", newImage("assets/image/button/btn122.png")).at(330, -90);
  panel.insertWithTag("_txt_gifttip1", newText()).at(0, 85);
  panel.insertWithTag("_txt_gifttip2", newText({.color = color::highlight})).at(-180, -100);
  panel.insertWithTag("_g_giftformat", newGroup());
}

void addFigureList(Handle page) {
  auto list = page.insertWithTag("_g_haslist", newGroup()).at(300, 90);
  list.insertWithTag("_img_showbg",
                     newSprite9Image({"assets/newImage/scene2/playScene/image/img1.png", {66, 54, 66, 54}}))
      .anchor(Top);
  // The list is 135 wide: the padding of 10 and a cell of 118.4 take up 128.4. The height is
  // fixed, so the list does not lengthen on a tall screen; at 125 a cell, six fit whole in 783.
  list.insertWithTag("_cl_haslist", newColumnList({.width = 135, .height = 783, .leftPadding = 10})).at(0, 12, Top);
  list.insertWithTag("_g_head", newGroup()).at(-58, 12);
  auto toggle = list.insertWithTag("_g_showlist", newGroup()).at(0, 162);
  toggle.insertWithTag("_txt_change", newText({.color = kBrown}));
  toggle.insertWithTag("_img_arrow", newImage("assets/newImage/scene/multiChange/img3.png")).at(0, 32).rotated(90);
}

void addPlayPage(Handle root) {
  // Unlike the purchase page, this group stays at the top, and each part chooses its own shift. On
  // a screen 200 taller than the canvas the figure moves 100 (502.12 to 602.12), the text band 200
  // (979.26 to 1179.26) and the favour panel not at all.
  auto page = root.insertWithTag("_g_has", newGroup()).at(375, 0);
  page.insertWithTag("_g_role", newGroup()).at(0, getRelativeOffsetMiddleY(502.12));
  // Shares its point with "_g_role", so contents of the two groups line up and this one lies in
  // front. Change both numbers together, and the shadow's, which is 55.55 lower.
  page.insertWithTag("_g_part", newGroup()).at(0, getRelativeOffsetMiddleY(502.12));
  page.insertWithTag("_img_shadow", newImage("assets/newImage/scene2/playScene/image/img22.png"))
      .at(0, getRelativeOffsetMiddleY(557.67));
  page.insertWithTag("g_33", newGroup());
  addTextBand(page);
  addFavourPanel(page);
  addGiftPanel(page);
  addFigureList(page);
  auto lock = page.insertWithTag("_g_lock", newGroup()).at(0, getRelativeOffsetY(767.93)).hidden();
  lock.insertWithTag("imgBg", newImage("assets/image/scene2/limitWelfare/img1.png"));
  lock.insertWithTag("imgLock", newImage(kLock)).at(0, -35);
  lock.insertWithTag("_txt_lock", newText({.size = 40, .color = color::highlight})).at(0, 35);
  page.insertWithTag("_g_chat", newGroup()).at(200, 230);
}

void addSceneRow(Handle root) {
  // The canvas is 1334 high, so this origin is the foot of the screen at every height, and the
  // children count upwards with negative y.
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  bottom.insertWithTag("imgBg", newImage("assets/newImage/scene2/playScene/language/tip1.png"))
      .anchor(Bottom)
      .sized(750, 361);
  bottom.insertWithTag("_cl_scene", newRowList({.width = 717, .height = 304})).at(0, -10, Bottom);
  // The list's foot is at -10 and it is 304 high, so its middle is at -10 - 152 = -162, the
  // arrows' y. At 348 out they stand within the list's half width of 358.5 and have to be added
  // after it to lie over the cells.
  bottom.insertWithTag("_img_larrow", newImage("assets/newImage/scene/clothChange/left.png"))
      .at(-348, -162)
      .scaled(0.8);
  bottom.insertWithTag("_img_rarrow", newImage("assets/newImage/scene/clothChange/right.png"))
      .at(348, -162)
      .scaled(0.8);
}

/// The scene play screen, full screen. The purchase page waits, hidden, under the play page.
Prefab createMainView() {
  // The order of insertion is the order of drawing: backdrop, the two pages, the scene row, the
  // floating gain, the chat, and last the top bar, which stays above an open chat.
  Prefab root;
  auto backdrop = root.insertWithTag("_g_bg", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  // Higher than the canvas and centred on the screen's middle: at 1334 it overhangs by 145 above
  // and below, and it still covers a screen up to 1624 high.
  backdrop.insertWithTag("imgBg", newImage("assets/image/bg/bg131.jpg")).sized(750, 1624);
  addPurchasePage(root);
  addPlayPage(root);
  addSceneRow(root);
  auto floater = root.insertWithTag("_g_addFavor", newGroup()).at(574.27, getRelativeOffsetMiddleY(400.56)).hidden();
  auto gain = floater.insertWithTag("_g_addtxt", newGroup());
  gain.insertWithTag("_txt_num", newText({.size = 40, .color = color::green}));
  gain.insertWithTag("_bm_favor", newBMText({.size = 40, .font = font::activeTip, .align = 0.5}));
  root.insertWithTag("_g_chatView", newGroup());
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A cell of the scene row, from its top left corner.
Prefab createSceneItem() {
  Prefab root;
  auto cell = root.insertWithTag("_g_tap", newGroup()).at(110.6, 149.1);
  cell.insertWithTag("imgFrame", newImage("assets/newImage/scene2/playScene/image/img11.png"));
  // Half of 201 to the left centres the window across the cell. It runs from -137 to 98, so the
  // name at 120 stands below it.
  auto window = cell.insertWithTag("container", newContainer(201, 235)).at(-100.5, -137, TopLeft);
  // At 0.3 a scene as wide as the 750 canvas comes out 225 wide, enough to fill the window's 201.
  window.insertWithTag("_g_scene", newGroup()).scaled(0.3);
  auto corner = cell.insertWithTag("_g_tag", newGroup()).at(68, -105);
  corner.insertWithTag("imgTag", newImage("assets/newImage/common/tag/4.png")).rotated(90);
  corner.insertWithTag("_txt_tag", newText({.text = "aaa", .size = 20}));
  cell.insertWithTag("_img_red", newImage(art::redDot)).at(98, -136);
  cell.insertWithTag("_txt_name", newText({.size = 26, .color = color::highlight})).at(0, 120);
  cell.insertWithTag("_txt_no", newText({.size = 32, .color = {147, 88, 61}}));
  return root;
}

/// A cell of the play page's figure list, from its top left corner.
Prefab createRoleItem1() {
  Prefab root;
  auto cell = root.insertWithTag("_g_tap", newGroup()).at(59.2, 62.5);
  cell.insertWithTag("imgFrame", newImage("assets/newImage/scene2/playScene/image/img6.png"));
  auto window = cell.insertWithTag("container", newContainer(116.9, 122.3));
  // The scale is on the masked group, so "_g_role" inside keeps a scale of its own that can be set
  // without disturbing the mask.
  auto masked = window.insertWithTag("gMask", cui::newGroup()).mask("assets/image/other/mask5.jpg").scaled(0.77);
  auto figure = masked.insertWithTag("_g_role", newGroup());
  figure.insertWithTag("imgSample", newImage("assets/image/servant/full/1.png")).hidden();
  // The lock's shade, the selection, the lock and the red dot are all visible as built, so filling
  // a cell means setting each of them. Their order puts the lock above its shade and the name
  // strip above both.
  cell.insertWithTag("_img_lockbg", newImage("assets/newImage/scene/dqFactory/img2.png")).scaled(1.2);
  cell.insertWithTag("_img_select", newImage("assets/newImage/scene2/playScene/image/img17.png"));
  cell.insertWithTag("_img_lock", newImage(kLock)).scaled(0.8);
  cell.insertWithTag("_img_red", newImage(art::redDot)).at(48, -50);
  cell.insertWithTag("imgName", newImage("assets/newImage/scene2/playScene/image/img5.png")).at(0, 48);
  // Anchored at its right end, so a longer level grows to the left and stays inside the cell,
  // whose edge is at 59.2.
  cell.insertWithTag("_txt_lv", newText({.color = kBrown})).at(52, -44, Right);
  cell.insertWithTag("_txt_name", newText({.size = 20, .color = color::highlight})).at(0, 48);
  return root;
}

/// A cell of the purchase page's figure row, from its top left corner. The band grows with the name.
Prefab createRoleItem2() {
  constexpr double kMiddleX = 92.8, kHeight = 127.3;
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene2/playScene/image/img21.png")).at(kMiddleX, kHeight / 2);
  auto window = root.insertWithTag("container", newContainer(150, 126.8)).at(kMiddleX, 0, Top);
  window.insertWithTag("_g_role", newGroup()).scaled(0.6);
  root.insertWithTag("_img_nodown", newImage("assets/newImage/scene2/playScene/image/img15.png")).at(kMiddleX, 58);
  // Band and name both stand on the cell's foot at kHeight, so a name that wraps raises the band
  // over the figure and does not push it out of the cell.
  auto band = root.insertWithTag("_rt_namebg", newRect({185, 21.4, {114, 51, 48}}));
  band.at(kMiddleX, kHeight, Bottom).alpha255(127);
  // Cannot be constexpr like the other option sets: it holds the band's handle, which exists only
  // at run time. The band must therefore be inserted first.
  const TextOptions name{.size = 22,
                         .width = 184.1,
                         .color = color::detail,
                         .align = "center",
                         .change_comp = band,
                         .change_h = 1,
                         .change_oh = 20};
  root.insertWithTag("_txt_name", newText(name)).at(kMiddleX, kHeight, Bottom);
  return root;
}

/// An answer in the chat, standing on the origin.
Prefab createChatItem() {
  Prefab root;
  root.insertWithTag("_img_bg",
                     newSprite9Image({"assets/newImage/scene2/playScene/image/img8.png", {27, 207, 27, 207}}))
      .anchor(Bottom);
  // Wraps at 532 and is centred 34.5 above the foot, so further lines spread both up and down. No
  // option ties the bubble's size to the text.
  root.insertWithTag("_txt_answer", newRichText({.width = 532, .color = kBrown})).at(0, -34.5);
  return root;
}

/// The screen's own caption button, centred on the origin.
Prefab createCommBtn() {
  Prefab root;
  root.insertWithTag("_btn", newOverButton("assets/newImage/scene2/playScene/button/btn2.png"));
  root.insertWithTag("_img_light", newImage("assets/newImage/scene2/playScene/image/img19.png")).at(0, -3.7);
  root.insertWithTag("_bm_tip", newBMText({.size = 42, .font = font::activeTip})).at(0, 9);
  return root;
}

/// The board of every level's awards, in screen coordinates.
Prefab createPreviewView() {
  Prefab root;
  root.insertWithTag("imgBoard", newImage("assets/newImage/common/box/box55.png")).at(375, 701.5);
  root.insertWithTag("rectBand", newRect({562.1, 42.3, {179, 145, 95}})).at(375, 352);
  root.insertWithTag("_txt_title", newText({.size = 26})).at(375, 297);
  root.insertWithTag("_txt_tip", newText()).at(375, 352);
  // Starts just under the band, which ends at 352 + 21.15 = 373.15, and reaches down to 1104. The
  // width of 540 takes the 539.6 of createAwardItem's rows.
  root.insertWithTag("_cl_award", newColumnList({.width = 540, .height = 726})).at(375, 378, Top);
  root.insertWithTag("_btn_close", newTintButton("assets/image/button/btn188.png")).at(640, 297);
  return root;
}

/// A level's row on that board, from its top left corner.
Prefab createAwardItem() {
  constexpr Sprite9Options kRow{"assets/newImage/scene2/playScene/image/img9.png", {40, 39, 40, 39}, 539.6};
  constexpr Sprite9Options kPlate{"assets/newImage/scene2/playScene/image/img18.png", {15, 86, 15, 56}, 152.9};
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image(kRow)).anchor(TopLeft);
  // Plate and text are both anchored at their left ends, so the plate widens to the right only. A
  // text 60 wide makes it 60 + 102 = 162: 14 before the text and 88 after it.
  auto plate = root.insertWithTag("_img_titlebg", newSprite9Image(kPlate)).at(4, 26, Left);
  root.insertWithTag("_txt_lv",
                     newText({.color = color::yellow, .change_comp = plate, .change_w = 1, .change_ow = 102}))
      .at(18, 26, Left);
  root.insertWithTag("_g_love", newGroup()).at(270, 26).scaled(0.9);
  root.insertWithTag("_g_award", newGroup()).at(20, 55);
  return root;
}

/// The level-up overlay, in screen coordinates.
Prefab createUpgradeView() {
  Prefab root;
  root.insertWithTag("_g_anim", newGroup()).at(375, 401.5);
  auto level = root.insertWithTag("_g_info", newGroup()).at(375, 737);
  level.insertWithTag("_g_bg", newGroup()).at(0, -36.9);
  // Here plate and text are centred on the same point, so the added 110 splits into 55 on each
  // side; a text 50 wide gives a plate of 160.
  auto plate = level.insertWithTag("imgPlate", newSprite9Image({kLevelPlate, {16, 16, 16, 16}, 126.3})).at(0, -28);
  level.insertWithTag("_txt_lv", newText({.size = 26, .change_comp = plate, .change_w = 1, .change_ow = 110}))
      .at(0, -28);
  level.insertWithTag("_g_love", newGroup()).at(0, 28);
  auto tip = root.insertWithTag("_g_tip", newGroup()).at(375, 636.7);
  tip.insertWithTag("_g_light", newGroup());
  tip.insertWithTag("_bm_tip", newBMText({.text = "", .size = 65, .font = font::activeTip, .charSpace = 8}));
  return root;
}

/// The overlay of awards just won, in screen coordinates.
Prefab createGetAwardView() {
  Prefab root;
  // Added first so that the figure stands behind both plates. The tip at 630 lies on the first
  // plate and the awards at 810 on the second, so those plates have to come before them.
  root.insertWithTag("_g_role", newGroup()).at(375, 990.2);
  root.insertWithTag("_img_bg1", newImage("assets/newImage/scene2/playScene/image/img20.png")).at(375, 640);
  root.insertWithTag("_img_bg2", newImage("assets/newImage/scene2/playScene/image/img4.png")).at(375, 780);
  root.insertWithTag("_img_title", newImage("assets/newImage/scene2/playScene/language/tip2.png")).at(250, 500);
  root.insertWithTag("_txt_tip", newText({.size = 32, .width = 491.1, .color = color::highlight})).at(375, 630);
  root.insertWithTag("_g_award", newGroup()).at(375, 810);
  return root;
}

}  // namespace

// Lists the functions that return a prefab. The add helpers stay out, since they only fill a
// handle passed to them.
FABS_MODULE(createMainView, createSceneItem, createRoleItem1, createRoleItem2, createChatItem, createCommBtn,
            createPreviewView, createAwardItem, createUpgradeView, createGetAwardView);
// The scene play screen, the award preview board on the design canvas, and the level-up and got-award overlays on the
// centre line.
FABS_PLACE(screen, createMainView, createPreviewView, createUpgradeView, createGetAwardView);
// "A cell of the scene row `_cl_scene` (304 high), its content centred 110.6 right of and 149.1 below its top-left
// origin", and "a figure cell ... its content centred 59.2 right of and 62.5 below its top-left origin": cells of
// twice those, 221.2 by 298.2 and 118.4 by 125, drawn from their top-left corner.
FABS_PLACE(in("createMainView", "g_bottom/_cl_scene").box(221.2, 298.2), createSceneItem);
// The path repeats the tags given in addPlayPage and addFigureList, so renaming a group there
// means changing it here as well.
FABS_PLACE(in("createMainView", "_g_has/_g_haslist/_cl_haslist").box(118.4, 125), createRoleItem1);
// "A figure cell with a name band, about 185 wide and 127.3 high, for the purchase page's figure row", drawn from its
// top-left corner.
FABS_PLACE(in("createMainView", "_g_none/_g_list/_cl_noinrole").box(185, 127.3), createRoleItem2);
// "A row of the award list `_cl_award`, 539.6 wide", its background anchored at its top-left corner on the origin.
FABS_PLACE(in("createPreviewView", "_cl_award").box(539.6, 0).origin(0, 0), createAwardItem);
// "A chat bubble whose origin is its bottom centre; the bubble keeps its natural size", with no frame or container:
// its size is not given, and no holder is named.
FABS_PLACE(row, createChatItem);
// The screen's caption button, centred on its origin.
FABS_PLACE(popup, createCommBtn);
}  // namespace assets::fabs::home::playSceneView::playSceneFabs
