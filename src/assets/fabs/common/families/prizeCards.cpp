/*
 * Builds prize cards 665 wide, laid out from their top left corner, and a story page laid out
 * about its centre. A card begins with its background, because later inserts are drawn over it;
 * the skin and role cards then add a masked scene and a group of information below. The builders
 * for the background, the role scene and the halo stand outside the unnamed namespace and return
 * what they added, so a caller can move it or add to it.
 */
#include "assets/fabs/common/families/prizeCards.hpp"

namespace assets::fabs::families {

namespace {

constexpr std::string_view kTextBacking = "assets/newImage/scene/lingyange/box/box1.png";
constexpr std::string_view kRule = "assets/newImage/common/line/line14.png";

/// Returns the masked group for the scene's picture.
Handle addSceneWindow(Handle scene, std::string_view tag, Point centre) {
  auto window = scene.insertWithTag(tag, newContainer(610.6742, 360.8184)).at(centre);
  // Pictures have to go into this inner group. They are much larger than the window, 750 by 1334
  // or more, and would spill over the card if they were put into `window` itself.
  auto masked = window.insertWithTag("Mask_3", cui::newGroup()).at(-1.173309, 3.359802);
  return masked.mask("assets/newImage/scene/bazhenFood/image/mask1.jpg");
}

void addSkinScene(Handle card) {
  auto scene = card.insertWithTag("group2", newGroup()).at(330.9999, 410);
  auto window = addSceneWindow(scene, "container_8", {-0.0004, -205.5656});
  auto picture = window.insertWithTag("imgScene", newImage("assets/image/scene/lingyange/bg/bg3.jpg"));
  // Placed by its bottom left, so the top lies at 765.0422 - 1334 = -568.9578 and only the slice
  // behind the mask shows.
  picture.at(-371.6244, 765.0422, BottomLeft).sized(750, 1334);
  // The figures belong to `scene` and not to the masked group, so the mask does not cut them off.
  scene.insertWithTag("_gRole1", newGroup()).at(0, -20).scaled(0.75);
  scene.insertWithTag("_gRole2", newGroup()).at(0, -26).scaled(0.4);

  auto banner = scene.insertWithTag("Group_1919", newGroup()).at(234.5065, -397.0821);
  banner.insertWithTag("imgNameBg", newImage("assets/image/scene/lingyange/box/box3.png")).anchor(Top);
  banner.insertWithTag("_gTag", newGroup()).at(-25, 70);
  // The sample has a break after each character because the name runs down the banner. No width is
  // set to wrap it, so a real name needs its own breaks; it grows downwards from 115.
  banner.insertWithTag("_txtPifuName", newText({.text = "1\n2\n3", .color = color::highlight})).at(3.9634, 115, Top);
}

void addSkinEffect(Handle card) {
  auto info = card.insertWithTag("_gInfo", newGroup()).at(330.9999, 451.1982);
  info.insertWithTag("img_225", newImage("assets/newImage/scene/lingyange/title/cn_title4.png")).at(0.0004, 23.9978);
  info.insertWithTag("_imgEBg", newImage(kTextBacking)).at(0.9586, 59.1596, Top).width(619.3345);
  const TextOptions effect{.size = 22, .width = 590.0878, .color = color::grey, .align = "center"};
  info.insertWithTag("_txtEffect", newText(effect)).at(0.0018, 72.1594, Top);
  const CusListOptions books{.width = 600, .height = 220, .hAlign = 1, .columnCount = 2};
  info.insertWithTag("_CusListBook", newGridList(books)).at(0, 104.3461, Top);
}

void addRoleTips(Handle info) {
  // Sliced here because the backing is stretched in height too; addSkinEffect sets only the width
  // of the same art.
  info.insertWithTag("_imgEBg", newSprite9Image({kTextBacking, {15, 146, 15, 146}, 622.3157, 230.4448}))
      .at(0, -62, Top);
  info.insertWithTag("_rtxtBtip", newBodyText()).at(-0.6662, -34.3044);
  info.insertWithTag("imgLine2", newImage(kRule)).at(0, -10).width(610);
  // The tips stand at fixed heights and nothing here moves them: the first has 49.2657 - 3.4932 =
  // 45.77 before the second begins, the second 31.77 before the third. Longer text runs into the
  // next tip.
  info.insertWithTag("_rtxtTip1", newRichText({.width = 572.6168})).at(-289.382, 3.4932, TopLeft).scaled(0.9961, 1);
  auto greyTip = info.insertWithTag("_rtxtTip2", newRichText({.width = 573.899, .color = color::grey}));
  greyTip.at(-289.382, 49.2657, TopLeft).scaled(0.9961, 1);
  info.insertWithTag("_imgLine", newImage(kRule)).width(610);
  info.insertWithTag("_rtxtTip3", newRichText({.width = 574.6417})).at(-289.382, 81.0383, TopLeft);
}

void addPropBubble(Handle halo) {
  auto prop = halo.insertWithTag("_gProp", newGroup()).at(71.2544, 104.4426);
  const Sprite9Options dialog{art::bubble, {48, 123, 48, 123}, 289.1389, 88.6839};
  auto bubble = prop.insertWithTag("imgBubble", newSprite9Image(dialog)).at(-70.3365, -1.7161).mirrored();
  // The bubble has to exist before the words, whose options take its handle. The words go into
  // `prop` and not into the bubble, so its mirroring does not flip them.
  const RichTextOptions words{.size = 20, .width = 255.7218, .change_comp = bubble, .change_h = 1, .change_oh = 20};
  prop.insertWithTag("_rtxtProp", newRichText(words)).at(-73.001, -13);
}

}  // namespace

Prefab awardPrizeCard() {
  Prefab root;
  addPrizeCardBackground(root, natural);
  // 332.5 is half of the background's 665, as x counts from the card's left edge.
  root.insertWithTag("_gAward", newGroup()).at(332.5, 58.3566);
  root.insertWithTag("_rtxtBtip", newBodyText({.size = 26})).at(332.5, 35.8334);
  root.insertWithTag("_rtxtPR", newRichText({.color = color::grey})).at(332.5001, 64.257);
  return root;
}

Prefab skinPrizeCard() {
  Prefab root;
  addPrizeCardBackground(root, 604.5364).at(-0.0001, -0.0027);
  addSkinScene(root);
  addSkinEffect(root);
  const RichTextOptions tip{.size = 26, .width = 602.42, .color = color::body, .align = 0.5};
  // Belongs to the root here, while the role card keeps its `_rtxtBtip` in `_gInfo`; moving
  // `_gInfo` therefore leaves this one behind.
  root.insertWithTag("_rtxtBtip", newRichText(tip)).at(330.9999, 425.3186);
  root.insertWithTag("_rtxtPR", newRichText({.color = color::grey})).at(332.5001, 454.7591);
  return root;
}

Prefab rolePrizeCard(PropBubble bubble) {
  Prefab root;
  addPrizeCardBackground(root, 552.6043).at(0, -0.0144);
  addPrizeRoleScene(root);
  auto info = root.insertWithTag("_gInfo", newGroup()).at(332.5, 464.9999);
  addRoleTips(info);
  // Comes after the tips because it lies on their backing, which runs from -62 to 168.4 while the
  // halo's origin is at 85.7.
  auto halo = addPrizeHalo(info);
  if (bubble == PropBubble::shown) addPropBubble(halo);
  halo.insertWithTag("_imgUse", newImage("assets/newImage/common/button/btn57.png")).at(74.0071, 173.7794);
  // Held by its right edge, so longer text grows to the left and keeps 14.8 clear of the card's
  // edge at 665.
  root.insertWithTag("_txtTip", newText({.size = 22, .color = color::grey})).at(650.2264, 566.2726, Right);
  return root;
}

Prefab storyOpener() {
  Prefab root;
  const Sprite9Options frame{art::banner, {344, 374, 169, 374}, 750, 722.7711};
  root.insertWithTag("imgFrame", newSprite9Image(frame)).at(0, -0.0001);
  root.insertWithTag("imgStory", newImage("assets/newImage/scene/vtBaoHouse/bg/bg2.jpg")).at(0, 108.0004);
  // The strip reaches from 324.5 up to 219.3. The story stands on 312.9 and grows upwards, so it
  // has about 93 before it leaves the strip.
  root.insertWithTag("_rectBg", newRect({677, 105.1758, color::black})).at(0.0001, 324.5004, Bottom).alpha(0.6);
  root.insertWithTag("_txtStory", newText({.width = 629.03})).at(-315.7833, 312.8699, BottomLeft);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/vtBaoHouse/tip/cn_tip4.png")).at(-1.6045, -197.3322);
  return root;
}

// The width is the same for all cards and only the height varies, so children centred at 332.5 fit
// each of them.
Handle addPrizeCardBackground(Handle card, Num height, std::string_view tag) {
  const Sprite9Options background{art::card, {30, 30, 30, 30}, 665, height};
  return card.insertWithTag(tag, newSprite9Image(background)).anchor(TopLeft);
}

// Returns the scene and not its window, so what a caller adds is not cut by the mask.
Handle addPrizeRoleScene(Handle card) {
  auto scene = card.insertWithTag("group2", newGroup()).at(332.5, 409.9999);
  auto window = addSceneWindow(scene, "container_8_0", {0.0007, -203.9828});
  auto picture = window.insertWithTag("imgScene", newImage("assets/image/scene2/show/type/bg/1_424.jpg"));
  picture.at(-361.0064, 954.0798, BottomLeft).sized(750, 1624);
  scene.insertWithTag("_gRole", newGroup()).at(0.0019, -12).scaled(0.75);

  auto name = scene.insertWithTag("Group_1919", newGroup()).at(-0.8251, -31.2641);
  const Sprite9Options plate{"assets/newImage/scene/fjMeifuSearch/image/image4.png", {10, 22, 10, 22}};
  name.insertWithTag("imgNameBg", newSprite9Image(plate)).at(0.0004, -8.0006);
  name.insertWithTag("_txtName", newText({.text = "aaa", .size = 30, .color = color::yellow})).at(0.0002, -17.0005);
  return scene;
}

Handle addPrizeHalo(Handle info) {
  auto halo = info.insertWithTag("_gHalo", newGroup()).at(0.0002, 85.6838);
  halo.insertWithTag("_gHaloImg", newGroup()).at(-198.2533, 130.8627);
  auto tag = halo.insertWithTag("_gTag", newGroup()).at(-255.2404, 50.2151);
  tag.insertWithTag("img_88", newImage("assets/newImage/scene/currencyRecruit/13/img3.png"));
  // The five lines are held by their left edge at one x, so their starts stay aligned whatever
  // their length.
  halo.insertWithTag("_txt1", newText({.size = 26, .color = color::orange})).at(-94.5574, 24.7712, Left);
  halo.insertWithTag("_txt2", newText()).at(-94.5574, 65.4758, Left);
  halo.insertWithTag("_txt3", newText({.color = color::green})).at(-94.5574, 93.1799, Left);
  halo.insertWithTag("_txt4", newText()).at(-94.5575, 145.8845, Left);
  halo.insertWithTag("_txt5", newText({.color = color::green})).at(-94.5575, 173.7792, Left);
  return halo;
}

}  // namespace assets::fabs::families
