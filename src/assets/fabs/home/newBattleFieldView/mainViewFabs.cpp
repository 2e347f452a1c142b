// The controls over the battlefield screen.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::newBattleFieldView::mainViewFabs {
namespace {

/// Full screen; every place is a share of the screen's size.
Prefab createmainView() {
  Prefab root;
  root.insertWithTag("imgTitleBg", newImage(art::imperialStrip)).at(0.495 * W(), 0, Top).sized(744, 67);
  root.insertWithTag("_gImgTitle", newGroup()).at(0.5 * W(), 0.02399999 * H());
  root.insertWithTag("_btnClose", newOverButton("assets/image/scene/battlefield/button/btn10.png"))
      .at(W(), 0, TopRight)
      .sized(166, 70);
  auto addEntry = [&](std::string_view tag, std::string_view path, double across, double down) {
    return root.insertWithTag(tag, newTintButton(path)).at(across * W(), down * H());
  };
  addEntry("_btnAcademy", "assets/image/scene/battlefield/button/cn_type1.png", 0.07, 0.5).sized(64, 138);
  addEntry("_btnBusiness", "assets/image/scene/battlefield/button/cn_type3.png", 0.93, 0.5).sized(64, 138);
  addEntry("_btnGuan", "assets/image/scene/battlefield/button/cn_type2.png", 0.5, 0.8678001).sized(138, 64);
  addEntry("_btnJDMsg", "assets/image/scene/battlefield/button/cn_btn1.png", 0.1, 0.85).sized(114, 107);
  addEntry("_btnRandomFight", "assets/image/scene/battlefield/button/btn4.png", 0.9, 0.85).sized(114, 107);
  root.insertWithTag("_gNotice", newGroup()).at(0.5 * W(), H());
  return root;
}

}  // namespace

FABS_MODULE(createmainView);
// The battlefield entry panel, the overlay of the battlefield screen.
FABS_PLACE(screen, createmainView);
}  // namespace assets::fabs::home::newBattleFieldView::mainViewFabs
