// What every module includes: the element library, the game's style and the shared controls.
#pragma once

#include "assets/fabs/common/style.hpp"

// clang-format off
namespace assets::fabs::common {

// Caption buttons, centred on their origin: the button `btn` under the caption `tip` (`bm_tip` in btn_commonTitle).
namespace newBtn_yellow { Prefab createBtn(); }
namespace newBtn_red { Prefab createBtn(); }
namespace newBtn_blue { Prefab createBtn(); }
namespace btn_yellow { Prefab createBtn(); }
namespace btn_red { Prefab createBtn(); }
namespace summitBtn { Prefab createBtn(); }
namespace btn_commonTitle { Prefab createBtn(); }
namespace commonBtn::btn_pruple { Prefab createBtn(); }
namespace commonBtn::btn_yellowBox { Prefab createBtn(); }

// Popup frames, 704 wide. The origin is the centre of the title plate, 38 below the top edge.
namespace commonBox426 { Prefab createCommonBox426(); }
namespace commonBox546 { Prefab createCommonBox546(); }
namespace commonBox736 { Prefab createCommonBox736(); }
namespace commonBox946 { Prefab createCommonBox946(); }
namespace commonBox1166 { Prefab createCommonBox946(); }

// Bars across the top of a screen.
namespace topView { Prefab createTopView(); }
namespace topView2 { Prefab createTopView(); }
namespace topView3 { Prefab createTopView(); }
namespace topView4 { Prefab createTopView(); }
namespace topView5 { Prefab createTopView(); }
namespace topView6 { Prefab createTopView(); }
namespace topView7 { Prefab createTopView(); }
namespace topView8 { Prefab createTopView(); }
namespace topView9 { Prefab createTopView(); }
namespace topView10 { Prefab createTopView(); }
namespace activeTitle { Prefab createTitle(); }

// The home screen's tab bar, which stands on its origin.
namespace homeBottom { Prefab createBottomView(); }

}  // namespace assets::fabs::common
// clang-format on
