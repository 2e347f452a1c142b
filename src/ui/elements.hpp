// The element classes, for controllers. Modules don't include this: ui/module.hpp is all they need.
#pragma once

#include "display/container.hpp"
#include "display/group.hpp"
#include "display/image.hpp"
#include "display/lookupError.hpp"
#include "display/maskedGroup.hpp"
#include "display/rect.hpp"
#include "display/scrollView.hpp"
#include "ui/bmText.hpp"
#include "ui/button.hpp"
#include "ui/cUI.hpp"
#include "ui/checkBox.hpp"
#include "ui/cusList.hpp"
#include "ui/cusScrollView.hpp"
#include "ui/delayView.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/progress.hpp"
#include "ui/richText.hpp"
#include "ui/shadowText.hpp"
#include "ui/slider.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/strokeText.hpp"
#include "ui/text.hpp"

namespace ui {

using display::Container;
using display::Group;
using display::Image;
using display::LookupError;
using display::MaskedGroup;
using display::Object;
using display::Rect;
using display::ScrollView;

}  // namespace ui
