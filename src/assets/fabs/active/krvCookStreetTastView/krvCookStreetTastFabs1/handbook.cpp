// The street kitchen's handbook and the upgrades of its entries.
#include "assets/fabs/active/krvCookStreetTastView/kitchenArt.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::krvCookStreetTastView::krvCookStreetTastFabs1 {
namespace {

// Builds the handbook's screen, its list row, its upgrade popup and its coin strip as trees of
// tagged nodes. Each builder fills a fresh Prefab with children under string tags and sets their
// places and sample texts; the tags are what tells the pieces apart. The list row and the popup
// share one set of upgrade columns through addUpgradeColumns, and their differences sit in two
// UpgradePanel constants. The module and placement macros at the end name every builder.
constexpr std::string_view kCoin = "assets/newImage/scene/krvCookStreetTast/image/image1.png";

/// Where the upgrade panel's time and finish columns stand; the price column is the same everywhere.
struct UpgradePanel {
  struct {
    Num frame, icon, texts, button;
  } time;
  struct {
    // All of these are x positions except unlockWidth, which is the width of the "unlock" text.
    Num frame, icon, lock, text, unlockWidth;
  } finish;
  Num maxTextY;
  std::string_view costPlaceholder;
  // When false, _img_redPrice and _img_redTime are not created at all, rather than created hidden.
  bool hasRedDots;
};

// Filled by position: four time values, five finish values, then the shared fields. Nearly all are
// plain numbers, so two swapped values would still compile and only show as a shifted column.
constexpr UpgradePanel kRowPanel{
    {335.37, 334.94, 335.32, 336.23}, {553.74, 555.48, 556.27, 552.34, 207.19}, 450.8, "100", true};
// Against the row, the time frame stands 7 further left (328.37 for 335.37) and the finish frame
// 18 further left (535.74 for 553.74).
constexpr UpgradePanel kPopupPanel{
    {328.37, 327.94, 324.32, 330.23}, {535.74, 537.48, 538.27, 535.34, 207}, 449.14, kPlaceholder, false};

// The prefix makes the tags: "_txt_time" gives _txt_timeNext, _txt_timeNow and _txt_timeLv. On
// screen they read the other way round, with Lv on top at 355.79, Now at 384.46 and Next below,
// hung from its top edge at 402.46.
void addLevelTexts(Handle panel, std::string_view prefix, Num x) {
  panel.insertWithTag(Joined(prefix, "Next"), newBodyText()).at(x, 402.46, Top);
  panel.insertWithTag(Joined(prefix, "Now"), newRichText({.color = color::green})).at(x, 384.46);
  panel.insertWithTag(Joined(prefix, "Lv"), newBodyText()).at(x, 355.79);
}

void addCostButton(Handle panel, std::string_view tag, std::string_view textTag, Num x, std::string_view cost) {
  const StrokeTextOptions style{
      .text = cost, .size = 26, .color = {255, 249, 237}, .strokeColor = {108, 52, 1}, .offset = 2};
  // Coin and cost are placed relative to this group, so moving a button takes only its x. With x
  // 119.5 the coin stands at 90.81 and the cost at 139.32.
  auto button = panel.insertWithTag(tag, newGroup()).at(x, 468.06);
  button.insertWithTag("img_2", newImage("assets/newImage/common/button/btn64_over.png"));
  button.insertWithTag("img_3", newImage(kCoin)).at(-28.69, 0).scaled(0.4);
  button.insertWithTag(textTag, newStrokeText(style)).at(19.82, 0);
}

// Each upgradable column gets both its "max" text and its cost button, at nearly the same height
// (450.8 and 468.06 in the row). Nothing here hides either, so both exist until the code using the
// prefab chooses.
void addUpgradeColumns(Handle panel, const UpgradePanel& look) {
  constexpr std::string_view kColumnFrame = "assets/newImage/scene/krvCookStreetTast/image/image20.png";
  constexpr Num kIconY = 270;
  panel.insertWithTag("img_priceBg", newImage(kColumnFrame)).at(120.28, kIconY);
  panel.insertWithTag("img_timeBg", newImage(kColumnFrame)).at(look.time.frame, kIconY);
  panel.insertWithTag("img_finishBg", newImage(kColumnFrame)).at(look.finish.frame, kIconY);

  const RichTextOptions unlock{
      .text = "unlock", .width = look.finish.unlockWidth, .color = color::warning, .align = 0.5};
  const RichTextOptions topLevel{.text = "max", .color = color::warning};
  const RichTextOptions condition{.width = 200, .color = color::body, .align = 0.5, .yDis = "8"};
  // The tag ends in Max like the next two, but the sample text is "unlock" and it has a width of
  // its own.
  panel.insertWithTag("_txt_finishMax", newRichText(unlock)).at(look.finish.frame, look.maxTextY, Top);
  panel.insertWithTag("_txt_timeMax", newRichText(topLevel)).at(look.time.frame, look.maxTextY, Top);
  panel.insertWithTag("_txt_priceMax", newRichText(topLevel)).at(120.28, look.maxTextY, Top);
  panel.insertWithTag("_txt_finish", newRichText(condition)).at(look.finish.text, 342.79, Top);
  addLevelTexts(panel, "_txt_time", look.time.texts);
  addCostButton(panel, "_g_btnTime", "_txt_btnTime", look.time.button, look.costPlaceholder);
  addCostButton(panel, "_g_btnPrice", "_txt_btnPrice", 119.5, look.costPlaceholder);
  // These x values are fixed and fit the row's columns, about 56 right of each button's centre
  // (119.5 and 336.23). Moving the row's columns means moving them by hand.
  if (look.hasRedDots) {
    panel.insertWithTag("_img_redPrice", newImage(art::redCount)).at(175, 450);
    panel.insertWithTag("_img_redTime", newImage(art::redCount)).at(392, 450);
  }
  addLevelTexts(panel, "_txt_price", 122.22);

  panel.insertWithTag("img_price", newImage(kCoin)).at(117.04, kIconY);
  panel.insertWithTag("img_time", newImage(kCookingIcon)).at(look.time.icon, kIconY);
  panel.insertWithTag("img_finish", newImage(kAutomaticIcon)).at(look.finish.icon, kIconY);
  // Stands practically on the finish icon, at the same height and less than 1 apart in x, and is
  // inserted after it.
  panel.insertWithTag("_img_lock", newImage("assets/newImage/common/other/lock_golden.png"))
      .at(look.finish.lock, kIconY)
      .scaled(0.95);
}

/// Nothing: the game's screen is in the other module.
Prefab createMainView() { return emptyPrefab("MainView"); }

/// The handbook's list under two tabs, full screen.
Prefab createHandbookView() {
  Prefab root;
  families::addAwardBackdrop(root, families::kOffCentreBackdrop);
  families::addAwardTopBar(root, {.titleY = -2, .tags = families::snakeCaseAwardTags()});
  // The panel and the list below start at fixed heights, 142.58 and 160, but take their own
  // heights from screen-relative helpers. Change them together to keep the list inside the panel.
  root.insertWithTag("imgContentBg", newPanel(718, getRelativeOffsetHeight(1165), {20, 20, 20, 20}))
      .at(375, 142.58, Top);
  root.insertWithTag("_btn_tab1", newTabButton(kPlaceholder, 28)).at(120, 111.7).sized(185, 62);
  root.insertWithTag("_btn_tab2", newTabButton(kPlaceholder, 28)).at(312, 111.7).sized(185, 62);
  // Each dot stands 83 right of its tab's centre: 120 + 83 = 203 and 312 + 83 = 395.
  families::addAwardDot(root, "_img_red1", 203, 88);
  families::addAwardDot(root, "_img_red2", 395, 88);
  // itemWidth must match the 688-wide row built by createHandbookItem. With the left padding a row
  // ends at 6 + 688 = 694, inside the 718 width.
  auto entries = newColumnList({.width = 718,
                                .height = getRelativeOffsetY(1142),
                                .itemWidth = 688,
                                .hAlign = 1,
                                .lineGap = 0,
                                .columnGap = 0,
                                .leftPadding = 6});
  root.insertWithTag("_cusListView", std::move(entries)).at(375, 160, Top);
  root.insertWithTag("img_numBg", newImage("assets/newImage/scene/krvCookStreetTast/image/image2.png")).at(640, 108);
  root.insertWithTag("_txt_num", newBodyText()).at(590, 95, TopLeft);
  root.insertWithTag("img_coin", newImage(kCoin)).at(562, 108).scaled(0.38);
  return root;
}

/// An entry that opens downwards into its upgrades, 688 wide from its top-left corner.
Prefab createHandbookItem() {
  Prefab root;
  // The drawer goes in before the button face. It starts at y 34.59, so its upper part lies behind
  // the 158-high face, while the column icons at y 270 stay clear of it. The group keeps the row's
  // origin, so column coordinates are also row coordinates.
  auto panel = root.insertWithTag("_g_down", newGroup());
  auto drawer =
      newSprite9Image({"assets/newImage/scene/krvCookStreetTast/image/image12.png", {69, 59, 31, 49}, 670, 510});
  panel.insertWithTag("_imgBg", std::move(drawer)).at(2.55, 34.59, TopLeft);
  addUpgradeColumns(panel, kRowPanel);

  // Both faces share insets and size, so a press changes the picture without changing the button's
  // size.
  constexpr Face kRest{art::row, kButtonInsets, 688, 158};
  constexpr Face kPressed{"assets/newImage/common/image9/img10_over.png", kButtonInsets, 688, 158};
  root.insertWithTag("_btn_bg", newButton({.default_ = kRest, .over = kPressed})).at(-4.42, 0, TopLeft);
  root.insertWithTag("img_iconBg", newImage(kIconFrame)).at(85, 79).scaled(0.85);
  root.insertWithTag("_gIcon", newGroup()).at(85, 79);
  root.insertWithTag("_img_red", newImage(art::redCount)).at(135, 30);
  root.insertWithTag("_txt_name", newText({.size = 26, .color = color::yellow})).at(170, 24, TopLeft);
  root.insertWithTag("_txt_price", newBodyText()).at(170, 66, TopLeft);
  root.insertWithTag("_txt_time", newBodyText()).at(170, 102, TopLeft);
  // The negative y scale turns the arrow upside down.
  root.insertWithTag("_img_arrow", newImage("assets/newImage/scene/heroPK/other/arrow.png"))
      .at(339.58, 152)
      .scaled(0.6, -0.6);
  return root;
}

/// One entry's upgrades; the origin is the centre of the title plate.
Prefab createUpgradeLevelView() {
  Prefab root;
  // Everything else hangs from this box rather than from the root, so all positions below are
  // relative to it.
  auto frame = root.insertWithTag("_g_box", common::commonBox736::createCommonBox736());
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  frame.insertWithTag("img_bg", newPanel(658, 535)).at(0, 49, Top);
  frame.insertWithTag("img_line", newImage(art::line)).at(0, 215);
  // The columns are measured from a left edge, but the frame from its centre, hence the shift: the
  // price frame lands at 120.28 - 338.02 = -217.74 and the finish frame at 535.74 - 338.02 =
  // 197.72.
  addUpgradeColumns(frame.insertWithTag("_g_down", newGroup()).at(-338.02, 58.36), kPopupPanel);
  frame.insertWithTag("_txt_time", newBodyText()).at(-160, 156, TopLeft);
  frame.insertWithTag("_txt_price", newBodyText()).at(-160, 120, TopLeft);
  frame.insertWithTag("_txt_name", newText({.size = 26, .color = color::yellow})).at(-160, 78, TopLeft);
  frame.insertWithTag("img_iconBg", newIconFrame()).at(-245, 133).scaled(0.85);
  frame.insertWithTag("_gIcon", newGroup()).at(-245, 133);
  return root;
}

/// Tells of the coins earned, hanging from the origin.
Prefab createGetCoin() {
  Prefab root;
  families::addBanner(root, "imgBg", 446.93).at(-1.19, -1.19);
  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(0, 177.9);
  root.insertWithTag("_txt_info", newRichText({.width = 600, .align = 0.5, .yDis = "15"})).at(0, 323.18);
  return root;
}

}  // namespace

// The builders have internal linkage, so other source files cannot call them by name; a new one
// has to be listed here and given a place below.
FABS_MODULE(createMainView, createHandbookView, createHandbookItem, createUpgradeLevelView, createGetCoin);
// The empty main view and the handbook screen, full screen.
FABS_PLACE(screen, createMainView, createHandbookView);
// A list row, 688 wide, its origin at its top left corner.
FABS_PLACE(in("createHandbookView", "_cusListView").box(688, 0).origin(0, 0), createHandbookItem);
// The upgrade popup sits in the 736-high frame, which hangs from its origin.
FABS_PLACE(centred, createUpgradeLevelView);
// The coin strip is centred on the root's x and hung from its origin.
FABS_PLACE(centred, createGetCoin);
}  // namespace assets::fabs::active::krvCookStreetTastView::krvCookStreetTastFabs1
