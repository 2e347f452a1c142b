// The fight of the children's battle.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::childBattle::battleViewFabs {
namespace {

/// Has nothing in it.
Prefab createGroup_1() { return emptyPrefab("Group_1"); }

}  // namespace

FABS_MODULE(createGroup_1);
// It has "no elements": an empty group, at the screen's origin.
FABS_PLACE(screen, createGroup_1);
}  // namespace assets::fabs::active::childBattle::battleViewFabs
