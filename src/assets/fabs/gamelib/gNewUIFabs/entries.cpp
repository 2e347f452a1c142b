// The ways into account binding and into the companion feature.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs {
namespace {

/// The two ways of binding the account, from the screen's centre.
Prefab createBindView() {
  constexpr RichTextOptions kOffer{.color = color::lemon};
  constexpr std::string_view kBound = "assets/newImage/common/tip/tip50.png";
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/31.png")).sized(750, 1624);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title104.png")).at(0, -300);
  root.insertWithTag("_txtTip1", newRichText({.width = 450, .color = color::ink})).at(-225, -213.4, TopLeft);
  root.insertWithTag("_txtTip2", newRichText(kOffer)).at(0, -95);
  root.insertWithTag("_txtTip3", newRichText(kOffer)).at(0, 116);
  root.insertWithTag("_txtTip4", newRichText({.size = 22, .color = color::detail})).at(0, 409);
  root.insertWithTag("_gAward1", newGroup()).at(0, -24);
  root.insertWithTag("_gAward2", newGroup()).at(0, 189);
  root.insertWithTag("_btnBind1", common::newBtn_yellow::createBtn()).at(0, 52);
  root.insertWithTag("_btnBind2", common::newBtn_yellow::createBtn()).at(0, 271);
  root.insertWithTag("_imgBind1", newImage(kBound)).at(0, 52).scaled(0.8);
  root.insertWithTag("_imgBind2", newImage(kBound)).at(0, 271).scaled(0.8);
  root.insertWithTag("_btnClose", newOverButton("assets/newImage/common/button/btn70.png")).at(282, -121);
  return root;
}

/// The companion's three entries, full screen around the middle.
Prefab createYanyunerEnter() {
  constexpr std::string_view kSideButton = "assets/newImage/scene/yanyuner/btn/btn2.png";
  Prefab root;
  auto panel = root.insertWithTag("g_202", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  panel.insertWithTag("imgScene", newImage("assets/newImage/scene/yanyuner/image/img11.png"))
      .at(375, -800)
      .sized(750, 710);
  panel.insertWithTag("imgLower", newImage("assets/newImage/scene/yanyuner/image/img1.png"))
      .at(375, -400)
      .sized(750, 412);
  panel.insertWithTag("imgTitle", newImage("assets/newImage/scene/yanyuner/language/cn_5.png")).at(375, -580);
  panel.insertWithTag("_img_close", newImage("assets/newImage/common/button/btn70.png")).at(690, -1030);
  auto addEntry = [&](std::string_view tag, Point place, std::string_view button, std::string_view caption) {
    auto entry = panel.insertWithTag(tag, newGroup()).at(place);
    entry.insertWithTag("imgButton", newImage(button));
    entry.insertWithTag("imgCaption", newImage(caption));
    return entry;
  };
  auto dialogue = addEntry("_g_dialog", {150, -410}, kSideButton, "assets/newImage/scene/yanyuner/language/cn_1.png");
  dialogue.insertWithTag("_img_dialogRed", newImage(art::redCount)).at(62, -50);
  auto missions = addEntry("_g_mission", {375, -380}, "assets/newImage/scene/yanyuner/btn/btn1.png",
                           "assets/newImage/scene/yanyuner/language/cn_2.png");
  missions.insertWithTag("_img_missionRed", newImage(art::redCount)).at(62, -50);
  addEntry("_g_movie", {600, -410}, kSideButton, "assets/newImage/scene/yanyuner/language/cn_3.png");
  panel.insertWithTag("_txt_time", newRichText({.size = 20})).at(40, -245, Left);
  return root;
}

}  // namespace

FABS_MODULE(createBindView, createYanyunerEnter);
// The binding screen is laid out around the screen's middle, its origin.
FABS_PLACE(popup, createBindView);
// "A panel laid out on the design canvas (x 375 the centre line)" in a group "placed middle-relative at design y 1334".
FABS_PLACE(screen, createYanyunerEnter);
}  // namespace assets::fabs::gamelib::gNewUIFabs
