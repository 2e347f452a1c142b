// What the screens of the red packets have in common.
#pragma once

#include <span>

#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::redPacketView {

inline constexpr std::string_view kChatBubble = "assets/image/chat/chat22.png";

/// The places of the awards on either side of a packet: the left column, then the right.
inline constexpr Point kAwardSlots[] = {{-288, -140}, {-288, 5}, {-288, 154}, {288, -135}, {288, 10}, {288, 155}};

/// The empty groups `g1`, `g2` and so on.
inline void addSlots(Handle parent, std::span<const Point> places) {
  int number = 1;
  for (Point place : places) parent.insertWithTag(Joined("g", number++), newGroup()).at(place);
}

/// A button whose art carries its label; it shrinks while pressed.
inline Owned newShrinkButton(std::string_view path) {
  const Face face{path, kButtonInsets};
  return newButton({.default_ = face, .over = face, .overScale = 0.9});
}

inline Owned newLinePlate(Num width) { return newSprite9Image({art::plate, {14, 86, 14, 86}, width}); }

}  // namespace assets::fabs::active::redPacketView
