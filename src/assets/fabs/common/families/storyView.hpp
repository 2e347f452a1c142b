// The story with which an event opens: `_gFirst` holds a picture centred on the origin and, on it, the block `_gStory`
// of the lines `txt1`, `txt2` and so on.
//
//   families::storyView({{"县内因你而变的一片祥和，", -163.5, -36.9}, {"text", -113, -1.4}}, {.blockX = 22})
#pragma once

#include <initializer_list>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// A line and its place in the block.
struct StoryLine {
  std::string_view text;
  Num x, y;
};

struct StoryCard {
  Num width = natural, height = natural;  ///< of the picture
  Num blockX = 0;
  Anchor lineAnchor = Left;
};

Prefab storyView(std::initializer_list<StoryLine> lines, const StoryCard& look = {});

/// The same as a region of a larger scene. Returns `_gFirst`.
Handle addStoryCard(Handle parent, std::initializer_list<StoryLine> lines, const StoryCard& look = {});

}  // namespace assets::fabs::families
