// The op rank board.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/warView.hpp"

namespace assets::fabs::active::opRankView::mainViewFabs {
namespace {

struct Presenter {
  std::string_view name;
  std::string_view figureTag, figure, bubbleTag;
};

/// A figure under a bubble of two lines.
Handle addPresenter(Handle root, const Presenter& look) {
  auto group = root.insertWithTag(Joined("_g", look.name), newGroup()).at(375, getRelativeOffsetY(1000));
  group.insertWithTag(look.figureTag, newImage(look.figure));
  group.insertWithTag(look.bubbleTag, newImage("assets/image/chat/chat19.png")).at(0, -380).width(360);
  group.insertWithTag(Joined("_txtTip", look.name, 1), newRichText({.color = color::name})).at(0, -404);
  group.insertWithTag(Joined("_txtTip", look.name, 2), newRichText({.size = 26})).at(0, -370);
  return group;
}

/// The rank board, full screen. The controller shows one of its two presenters.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0.5 * W(), 0.5 * H());
  families::addLimitAndRankPlace(root);
  families::addWarTitle(families::addWarTopBar(root));
  families::addDetailButton(root);

  addPresenter(root, {"Child", "img_2", "assets/image/wives/child/adult/boy/7/4.png", "img_6_0"});
  auto servant = addPresenter(root, {"Servant", "img_16", "assets/image/servant/full/1.png", "img_6"});
  servant.insertWithTag("img_9", newImage("assets/newImage/common/image9/img93.png"))
      .at(375, 240, Right)
      .sized(496, 36.1);
  servant.insertWithTag("_txtTip", newText({.size = 22})).at(360, 240, Right);

  auto time = root.insertWithTag("_gTime", newGroup()).at(375, 1100);
  time.insertWithTag("img_1", newImage(art::shade)).sized(650, 180);
  time.insertWithTag("_txtTime", newBodyText({.size = 26, .width = 600, .align = 0.5, .yDis = "20"}));
  families::addChatPlace(root).at(0, 80);
  return root;
}

/// A row of six values, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// A row for `_gTopRank`, centred on its origin.
Prefab createTopRankItem() { return families::richTopRankRow(); }

}  // namespace

FABS_MODULE(createMainView, createRankViewItem, createTopRankItem);
// The op rank board, a full-screen page in screen coordinates: the root's origin is the screen's top-left corner.
FABS_PLACE(screen, createMainView);
// "The rich-text top-rank row, 750 wide and 35 high", its touch area "750 x 35 ... centred on the row's origin", for
// `_gTopRank`, which "receives the top-rank rows" "on the centre line `0.5 * _W`, under the bar": no point of the
// group is given, so the first row stands at its origin.
FABS_PLACE(in("createMainView", "_gTopRank").box(750, 35, 375, 17.5), createTopRankItem);
// A rank row of six values, 630 by 65 and centred on its origin; the module builds no list of its own for it.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::opRankView::mainViewFabs
