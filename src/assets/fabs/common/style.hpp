// The game's look: the colours, art and ready-made elements that screens all over it use.
#pragma once

#include "ui/module.hpp"

namespace assets::fabs {

using namespace cUI;
using namespace layout;
using namespace ui;

namespace color {
inline constexpr Color white = display::kWhite;
inline constexpr Color black = display::kBlack;
inline constexpr Color body{226, 218, 203};
inline constexpr Color name{255, 241, 223};  ///< names and scores
inline constexpr Color highlight{255, 252, 178};
inline constexpr Color title{255, 227, 183};
inline constexpr Color grey{156, 156, 155};
inline constexpr Color lightGrey{191, 191, 191};
inline constexpr Color greyBlue{188, 206, 213};
inline constexpr Color paleBlue{230, 246, 255};
inline constexpr Color warning{223, 50, 10};
inline constexpr Color green{108, 255, 0};
inline constexpr Color yellow{254, 233, 89};
inline constexpr Color amber{242, 182, 96};
inline constexpr Color orange{255, 160, 0};
inline constexpr Color darkOutline{30, 14, 0};
inline constexpr Color tab{197, 168, 146};
inline constexpr Color tabPressed{89, 39, 15};
inline constexpr Color touch{150, 200, 255};
inline constexpr Color pressed{178.5, 178.5, 178.5};  ///< the tint of a pressed button, 0.7
}  // namespace color

namespace art {
inline constexpr std::string_view redDot = "assets/image/other/red.png";
inline constexpr std::string_view redCount = "assets/newImage/common/other/redNum.png";  ///< a dot that holds a number
inline constexpr std::string_view frame = "assets/newImage/common/image9/img1.png";      ///< a popup's outer panel
inline constexpr std::string_view panel = "assets/newImage/common/image9/img2.png";      ///< the content panel
inline constexpr std::string_view plate = "assets/newImage/common/image9/img7.png";      ///< behind a line of text
inline constexpr std::string_view row = "assets/newImage/common/image9/img10.png";       ///< behind a list's row
inline constexpr std::string_view card = "assets/newImage/common/image9/img94.png";
inline constexpr std::string_view veil = "assets/newImage/common/image9/img0.png";  ///< plain black
inline constexpr std::string_view arrowRight = "assets/image/other/directionRight.png";
inline constexpr std::string_view titlePlate = "assets/newImage/common/box/4.png";
inline constexpr std::string_view line = "assets/newImage/common/line/line1.png";
inline constexpr std::string_view gold = "assets/image/res/4.png";
inline constexpr std::string_view tabButton = "assets/newImage/common/button/btn6.png";
inline constexpr std::string_view closeButton = "assets/newImage/common/button/btn8.png";
}  // namespace art

namespace font {
inline constexpr std::string_view popupTitle = kTitleFont;
inline constexpr std::string_view btnTitle = "assets/bmFont/common/btnTitle.fnt";
inline constexpr std::string_view activeTip = "assets/bmFont/common/activeTip.fnt";
inline constexpr std::string_view title = "assets/bmFont/common/title.fnt";
inline constexpr std::string_view commonTitle = "assets/bmFont/common/commonTitle.fnt";
inline constexpr std::string_view rewardTitle = "assets/bmFont/common/rewardTitle.fnt";
inline constexpr std::string_view zxTitle = "assets/bmFont/common/zxTitle.fnt";
inline constexpr std::string_view goldTitle = "assets/bmFont/common/goldTitle.fnt";
}  // namespace font

inline constexpr Insets kButtonInsets{11, 15, 11, 15};

/// A full-screen picture, 750 x 1624, centred on the screen.
Owned newBackdrop(std::string_view path);
/// A black layer over the whole screen, centred on it.
Owned newDimmer(Num alphaIn255ths);
/// An all but invisible rectangle that takes the touches of a row or control.
Owned newTouchArea(Num width, Num height);
Owned newTouchArea(Num width, Num height, Color fill);

/// The content panel, art::panel as a nine-slice; its insets are 50 all round unless given.
Owned newPanel(Num width, Num height);
Owned newPanel(Num width, Num height, Insets edge);
/// A title in font::popupTitle that reads "Text Label" until it is set.
Owned newPopupTitle(Num size);

// Buttons from one art name, at the art's natural size until `sized`. `more` gives the caption and any other option.

/// Nine-slices of `path` at rest and of its "_over" twin while pressed.
Owned newOverButton(std::string_view path);
Owned newOverButton(std::string_view path, ButtonOptions more);
/// One nine-slice for both states, darkened while pressed.
Owned newTintButton(std::string_view path);
Owned newTintButton(std::string_view path, ButtonOptions more);
/// One plain image with no pressed image, darkened while pressed.
Owned newImageButton(std::string_view path);
Owned newImageButton(std::string_view path, ButtonOptions more);
/// art::tabButton, or `path`, with its "_over" twin and a caption in the tab colours.
Owned newTabButton(std::string_view text, Num size);
Owned newTabButton(std::string_view text, Num size, std::string_view path);

/// A check box that shows `path` when clear and its "_over" twin when ticked; the status "over" starts it ticked.
Owned newOverCheckBox(std::string_view path, std::string_view status = {});
/// The slider with which a quantity is chosen; `options` gives all but its art.
Owned newQuantitySlider(SliderOptions options);

/// Scroll views that move in one direction only.
Owned newVerticalScrollView(Num width, Num height);
Owned newHorizontalScrollView(Num width, Num height);

// Virtual lists. A gap that is left out is 6.

/// One column that scrolls up and down.
Owned newColumnList(CusListOptions options);
/// One row that scrolls sideways.
Owned newRowList(CusListOptions options);
/// Rows of `columnCount` items that scroll up and down.
Owned newGridList(CusListOptions options);

}  // namespace assets::fabs
