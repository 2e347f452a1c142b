// An application to join a team, 172 high and centred on the origin: the applicant's head, name and server, and at the
// right `_btnOk` over `_btnRefuse`.
//
//   families::applicationRow({.thirdLineTag = "_rtxtScore"})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct ApplicationRow {
  bool hasVipSlot = false;        ///< `_gVip`, under the head
  std::string_view thirdLineTag;  ///< of a line under the server's, if there is one
};

Prefab applicationRow(const ApplicationRow& look = {});

}  // namespace assets::fabs::families
