// The rows of the case investigation's team.
#include "assets/fabs/common/families/applicationRow.hpp"
#include "assets/fabs/common/families/emptySeat.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1 {
namespace {

/// An empty seat, centred on its origin.
Prefab createMemberItem2() {
  const Sprite9Options background{families::kEmptySeatArt, {47, 181, 47, 181}, natural, 144.7563};
  return families::emptySeat("imgBg", newSprite9Image(background), {.textY = 0});
}

/// An application to join the team, centred on its origin.
Prefab createApplyItem() { return families::applicationRow(); }

}  // namespace

FABS_MODULE(createMemberItem2, createApplyItem);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1
