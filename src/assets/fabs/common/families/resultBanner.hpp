// The got-award and defeat popups: a banner 750 wide that hangs from the origin, with a title picture and a message.
// Under the message stand the award icons, or a second line and two buttons.
//
//   families::gotAwardPopup({.title = "assets/newImage/common/title/cn_title_jgjl.png", .iconY = 297})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kGotAwardTitle = "assets/newImage/common/title/cn_title25.png";
inline constexpr std::string_view kDefeatTitle = "assets/newImage/common/title/cn_title4.png";

/// The message `_txtTip1`, which grows downwards from `y`.
struct BannerMessage {
  Num width = 700;
  Num y = 241.7281;
  std::string_view yDis;
};

struct GotAwardPopup {
  std::string_view title = kGotAwardTitle;
  Num height = 505.1423;
  BannerMessage message;
  Num iconY = 321.8593;
};

/// The banner with its icon group `_gIcon`, and the note `_txtTip2` below it.
Prefab gotAwardPopup(const GotAwardPopup& look = {});
/// The same without the note.
Prefab gotAwardBanner(const GotAwardPopup& look = {});

struct DefeatPopup {
  Num messageY = 235;
  RichTextOptions secondLine = {.size = 26, .color = color::name};  ///< `_txtTip2`
  Point secondLineAt = {0, 340};
  Num buttonSpread = 140;  ///< from the centre line to each button
};

Prefab defeatPopup(const DefeatPopup& look = {});

// Regions, for a banner that is put together otherwise.

Handle addBanner(Handle root, std::string_view tag, Num height, std::string_view path = art::banner);
Handle addBannerTitle(Handle root, std::string_view path = kGotAwardTitle);
Handle addBannerMessage(Handle root, const BannerMessage& message = {});
/// The grey line below the banner.
Handle addBannerNote(Handle root, std::string_view tag = "_txtTip2");
/// The second line, `confirmButton` as `_btnConfirm` and a red `_btnCancel`.
void addBannerChoice(Handle root, Prefab&& confirmButton, const DefeatPopup& look = {});

}  // namespace assets::fabs::families
