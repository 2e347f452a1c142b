// The game's look: the colours, art and ready-made elements that screens all over it use.
#pragma once

#include "ui/module.hpp"

namespace assets::fabs {

// The names that modules write unqualified. Declared one by one, so that a file which includes this gets these and
// no whole namespace.

// The element constructors.
using cUI::newBMText, cUI::newButton, cUI::newCheckBox, cUI::newContainer, cUI::newCusList, cUI::newCusScrollView,
    cUI::newDelayScrollView, cUI::newDelayTableView, cUI::newGroup, cUI::newImage, cUI::newInputField, cUI::newProgress,
    cUI::newRect, cUI::newRichText, cUI::newScrollView, cUI::newShadowText, cUI::newSlider, cUI::newSprite9Image,
    cUI::newStrokeText, cUI::newText;
// The screen's size and the offsets from its edges.
using layout::getRelativeOffsetHeight, layout::getRelativeOffsetMiddleY, layout::getRelativeOffsetY, layout::H,
    layout::W;
// Handles, values and option records.
using ui::Align, ui::Anchor, ui::BMTextOptions, ui::ButtonOptions, ui::CheckBoxOptions, ui::Color, ui::CusListOptions,
    ui::emptyPrefab, ui::Face, ui::Handle, ui::InputFieldOptions, ui::Insets, ui::Joined, ui::kPlaceholder, ui::natural,
    ui::Num, ui::Owned, ui::Point, ui::Prefab, ui::ProgressOptions, ui::RectOptions, ui::RichTextOptions,
    ui::ScrollViewOptions, ui::SliderOptions, ui::Sprite9Options, ui::StrokeTextOptions, ui::TextOptions;
// The nine standard anchors.
using ui::Bottom, ui::BottomLeft, ui::BottomRight, ui::Center, ui::Left, ui::Right, ui::Top, ui::TopLeft, ui::TopRight;
// The screen's edges, as a placement names those that a tree passes.
namespace edge = ui::edge;

namespace color {
inline constexpr Color white = display::kWhite;
inline constexpr Color black = display::kBlack;
inline constexpr Color body{226, 218, 203};
inline constexpr Color detail{226, 219, 203};  ///< a shade off `body`, in tables and on the older screens
inline constexpr Color name{255, 241, 223};    ///< names and scores
inline constexpr Color highlight{255, 252, 178};
inline constexpr Color lemon{255, 252, 179};  ///< a shade off `highlight`
inline constexpr Color title{255, 227, 183};
inline constexpr Color grey{156, 156, 155};
inline constexpr Color midGrey{156, 156, 156};  ///< a shade off `grey`
inline constexpr Color lightGrey{191, 191, 191};
inline constexpr Color greyBlue{188, 206, 213};
inline constexpr Color paleBlue{230, 246, 255};
inline constexpr Color warning{223, 50, 10};
inline constexpr Color green{108, 255, 0};
inline constexpr Color yellow{254, 233, 89};
inline constexpr Color amber{242, 182, 96};
inline constexpr Color orange{255, 160, 0};
inline constexpr Color darkOutline{30, 14, 0};
inline constexpr Color blackOutline{16, 16, 16};
inline constexpr Color ink{89, 39, 16};  ///< on parchment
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
inline constexpr std::string_view shade = "assets/newImage/common/image9/img6.png";  ///< darkens what is behind
inline constexpr std::string_view page = "assets/newImage/common/bg/1.jpg";  ///< the plain full-screen background
inline constexpr std::string_view pagePanel = "assets/newImage/common/image9/img9.jpg";  ///< the panel on it
inline constexpr std::string_view banner = "assets/newImage/common/bg/2.png";            ///< behind good news, 750 wide
inline constexpr std::string_view lossBanner = "assets/newImage/common/bg/3.png";
inline constexpr std::string_view bubble = "assets/newImage/common/other/dialog.png";
inline constexpr std::string_view rankBadge = "assets/image/other/rank4.png";
inline constexpr std::string_view headingPlate = "assets/newImage/scene/newMultiActive/image/1.png";
inline constexpr std::string_view titlePlate = "assets/newImage/common/box/4.png";
inline constexpr std::string_view line = "assets/newImage/common/line/line1.png";
inline constexpr std::string_view gold = "assets/image/res/4.png";
inline constexpr std::string_view tabButton = "assets/newImage/common/button/btn6.png";
inline constexpr std::string_view closeButton = "assets/newImage/common/button/btn8.png";
/// The older screens' title strip and the close button on it.
inline constexpr std::string_view imperialStrip = "assets/image/scene/imperial/box/box6.png";
inline constexpr std::string_view imperialCloseButton = "assets/image/scene/imperial/button/14.png";
inline constexpr std::string_view addButton = "assets/newImage/common/button/btn1.png";
inline constexpr std::string_view tickBox = "assets/newImage/common/button/btn22.png";
inline constexpr std::string_view barTrack = "assets/newImage/common/progress/16_bg.png";
inline constexpr std::string_view greenFill = "assets/newImage/common/progress/16_green.png";
inline constexpr std::string_view orangeFill = "assets/newImage/common/progress/16_orange.png";
}  // namespace art

namespace font {
inline constexpr std::string_view popupTitle = ui::kTitleFont;
inline constexpr std::string_view btnTitle = "assets/bmFont/common/btnTitle.fnt";
inline constexpr std::string_view activeTip = "assets/bmFont/common/activeTip.fnt";
inline constexpr std::string_view title = "assets/bmFont/common/title.fnt";
inline constexpr std::string_view commonTitle = "assets/bmFont/common/commonTitle.fnt";
inline constexpr std::string_view rewardTitle = "assets/bmFont/common/rewardTitle.fnt";
inline constexpr std::string_view zxTitle = "assets/bmFont/common/zxTitle.fnt";
inline constexpr std::string_view goldTitle = "assets/bmFont/common/goldTitle.fnt";
}  // namespace font

inline constexpr Insets kButtonInsets{11, 15, 11, 15};

/// A place on the design canvas that keeps its distance from the bottom edge.
Point fromBottom(Point design);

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
/// art::plate as a nine-slice, behind a few lines of text.
Owned newTextPlate(Num width, Num height);
/// What lies behind the entries of an open drop-down.
Owned newDropDownPlate(Num width, Num height);

// Texts. Each reads "Text Label" until it is set, unless it is given another.

/// A title in font::popupTitle.
Owned newPopupTitle(Num size);
/// The caption of a picture button, in font::btnTitle; an icon's is set tightly.
Owned newButtonCaption(Num size, Num charSpace);
Owned newIconCaption(Num size, std::string_view text = kPlaceholder);
/// A rich text in color::body.
Owned newBodyText();
Owned newBodyText(RichTextOptions style);
/// A rich text whose lines are centred both ways.
Owned newCentredText(RichTextOptions style = {});
Owned newOutlined(Num size, Color fill, Color outline, Num thickness = 2, std::string_view text = kPlaceholder);
/// Texts whose `plate` widens with them, keeping the margin that it has over `designWidth`.
Owned newFittedText(Handle plate, Num designWidth, TextOptions style = {});
Owned newFittedRichText(Handle plate, Num designWidth, RichTextOptions style = {});
/// A centred input field that reads "Text Field" while it is empty.
Owned newTextField(Num size, Num width, Num height);

// Progress bars. With `edge` the track is a nine-slice.

Owned newHpBar(Num width, Insets edge = {});
/// `fill` on art::barTrack.
Owned newBar(std::string_view fill, Num width, Insets edge = {});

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
/// The plain image `path` at rest and its "_over" twin while pressed.
Owned newSwapButton(std::string_view path, ButtonOptions more = {});
/// One face for both states, drawn at `pressedScale` while pressed.
Owned newShrinkButton(Face face, Num pressedScale);
/// Skips a fight's animation.
Owned newSkipButton();
/// art::tabButton, or `path`, with its "_over" twin and a caption in the tab colours.
Owned newTabButton(std::string_view text, Num size);
Owned newTabButton(std::string_view text, Num size, std::string_view path);
/// The same from plain images, reading "btn1".
Owned newPlainTab();

/// A check box that shows `path` when clear and its "_over" twin when ticked; the status "over" starts it ticked.
Owned newOverCheckBox(std::string_view path, std::string_view status = {});
/// The usual one: art::tickBox, 44 x 45.
Owned newTickBox(std::string_view status = {});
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
