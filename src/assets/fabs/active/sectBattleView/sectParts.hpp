// The art and the small pieces that the sect battle's modules share.
#pragma once

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::active::sectBattleView {

using families::addRankRichTexts;
using families::addRankTexts;
using families::RankColumn;

inline constexpr std::string_view kPagePlate = "assets/newImage/common/image9/img85.png";
inline constexpr std::string_view kLabelPlate = "assets/newImage/common/image9/img25.png";
inline constexpr std::string_view kNameLine = "assets/newImage/common/line/line7.png";
inline constexpr std::string_view kSubTab = "assets/newImage/common/button/btn68.png";
inline constexpr std::string_view kJoinedStamp = "assets/newImage/common/tip/tip61.png";
inline constexpr std::string_view kReceivedMark = "assets/newImage/common/tip/tip2.png";
inline constexpr std::string_view kTextPlate = "assets/newImage/scene/sectBattle/image/image11.png";
inline constexpr std::string_view kBuildingBackdrop = "assets/newImage/scene/sectBattle/image/image12.png";
inline constexpr std::string_view kBuildingNamePlate = "assets/newImage/scene/sectBattle/image/image3.png";
inline constexpr std::string_view kCountdownPlate = "assets/newImage/scene/sectBattle/image/image2.png";
inline constexpr Color kSubTabGrey{148, 155, 164};

inline constexpr ProgressOptions kBuildingHp{
    .sBgPath = art::barTrack, .sProgressPath = art::greenFill, .iBgWidth = 436.547};

/// `_gBox`, the 1166-high popup frame.
inline Handle addTallFrame(Handle root) {
  return root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
}

/// A rich text that begins at its position.
inline Owned newLine(Color fill = color::body, Num size = 24) {
  return newRichText({.size = size, .anchorX = 0, .color = fill});
}

/// A column of centred rows with a margin above and below.
inline Owned newPaddedList(CusListOptions options) {
  options.hAlign = 1;
  options.topPadding = options.bottomPadding = 10;
  return newColumnList(options);
}

}  // namespace assets::fabs::active::sectBattleView
