// The unlocking of a term's entries.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::hundredLeader::hundredLeaderOtherFabs {
namespace {

/// Has nothing in it.
Prefab createEntryUnlockView() { return emptyPrefab("EntryUnlockView"); }

}  // namespace

FABS_MODULE(createEntryUnlockView);
// An empty group: nothing to place but its origin, at the screen's middle.
FABS_PLACE(popup, createEntryUnlockView);
}  // namespace assets::fabs::active::hundredLeader::hundredLeaderOtherFabs
