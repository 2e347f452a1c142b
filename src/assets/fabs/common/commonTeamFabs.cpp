// The popups and rows that team events share.
#include "assets/fabs/common/families/applicationRow.hpp"

namespace assets::fabs::common::commonTeamFabs {
namespace {

/// An application with the applicant's VIP badge, centred on its origin.
Prefab createApplyItem() { return families::applicationRow({.hasVipSlot = true}); }

/// An application with the applicant's score, centred on its origin.
Prefab createApplyItem2() { return families::applicationRow({.thirdLineTag = "_rtxtScore"}); }

}  // namespace

FABS_MODULE(createApplyItem, createApplyItem2);
}  // namespace assets::fabs::common::commonTeamFabs
