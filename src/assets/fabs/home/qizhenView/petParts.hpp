// The art and regions that the screens of pets and treasures share.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::home::qizhenView {

inline constexpr std::string_view kStarPlate = "assets/newImage/scene/servantQizhens/image/image14.png";
inline constexpr std::string_view kNamePlate = "assets/newImage/scene/servantQizhens/image/image2.png";

struct ServantShadow {
  Num scale = 1;
  Num textSize = 20;
  std::string_view silhouetteTag = "_imgSerShadow";
};

/// `_gSerShadow`, which stands in for the head of the carrying servant when there is none.
void addServantShadow(Handle parent, Point place, const ServantShadow& look = {});
/// `_gBreed`, the tag at the top right of a pet that is breeding.
void addBreedingTag(Handle parent, Point place);

}  // namespace assets::fabs::home::qizhenView
